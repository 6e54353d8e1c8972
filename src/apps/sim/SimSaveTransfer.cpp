/*
 * Brings an outside save into the simulator's save file, or prints the saved game as a code. Both
 * functions build a SaveTransfer over the game's file tool and save handler, read the text into a
 * SaveImport::Result and go on only when that result can be used. Messages go to err, so out
 * carries nothing but the exported code.
 */
#include "sim/SimSaveTransfer.h"

#include <sys/stat.h>

#include <iterator>

#include "DemoGameCore/logic/IslandSaveNames.h"
#include "DemoGameCore/logic/IslandSaveSummary.h"
#include "gamelib/save/file/SaveTransfer.h"
#include "sim/SimGame.h"
#include "sim/SimulatorRun.h"

namespace SimSaveTransfer {
namespace {

SaveTransfer<RootSaveData> transferOf(SimGame& game) {
    return SaveTransfer<RootSaveData>(*game.fileSaveTool, *game.saveHandler, IslandSaveNames::CODE_GAME);
}

}  // namespace

std::optional<int> importSave(SimGame& game, const std::string& source, std::istream& in, std::ostream& err) {
    SaveTransfer<RootSaveData> transfer = transferOf(game);
    SaveImport::Result read;
    if (source == "-") {
        // Takes the stream to its end with spaces and newlines kept, as istreambuf_iterator skips
        // nothing.
        read = transfer.readText(std::string(std::istreambuf_iterator<char>(in), {}));
    } else {
        read = transfer.readFile(source);
    }
    const std::string named = source == "-" ? std::string("standard input") : source;
    // Decided before replaceSavedGame is reached, so a refused text ends here with the saved game
    // still in place.
    const std::optional<SaveTransfer<RootSaveData>::Offer> offer = transfer.offerOf(read);
    if (!offer) {
        err << "verdalo-sim: cannot import " << named << ": " << read.reason << "; nothing was changed\n";
        return SIM_EXIT_NO_SAVE_TO_CONTINUE;
    }
    for (const std::string& repair : offer->repairs)
        err << "verdalo-sim: import: not used as written: " << repair << '\n';
    if (!transfer.replaceSavedGame(offer->gameplay, RestorePointKinds::IMPORT)) {
        err << "verdalo-sim: " << named << " could not be written as " << game.fileSaveTool->savePath()
            << " (the errors above say why); the save is as it was\n";
        return SIM_EXIT_SAVE_FAILED;
    }
    const IslandSaveSummary summary = IslandSaveSummary::of(offer->gameplay);
    err << "verdalo-sim: imported " << named << " (" << summary.stageId.value_or("no stage") << ", "
        << summary.constructions << " constructions) into " << game.fileSaveTool->savePath() << '\n';
    // Empty rather than SIM_EXIT_DONE, because runSimulation takes any value, even 0, as the
    // reason to stop.
    return std::nullopt;
}

int exportCode(SimGame& game, std::ostream& out, std::ostream& err) {
    SaveTransfer<RootSaveData> transfer = transferOf(game);
    const std::optional<std::string> text = transfer.savedText();
    // The saved text must pass the same reading as an import before it is exported. Without a text
    // the default Result only fills the variable, and its reason is not printed.
    const SaveImport::Result read = text ? transfer.readText(*text) : SaveImport::Result{};
    if (!text || !read.usable()) {
        err << "verdalo-sim: no readable game to export in " << game.fileSaveTool->savePath();
        if (text) err << ": " << read.reason;
        err << '\n';
        return SIM_EXIT_NO_SAVE_TO_CONTINUE;
    }
    // The time it was written, as the game's export gives it.
    std::optional<int64_t> savedAt;
    struct stat info {};
    // When stat fails the time stays empty, and the code is printed all the same.
    if (::stat(game.fileSaveTool->savePath().c_str(), &info) == 0)
        savedAt = static_cast<int64_t>(info.st_mtime);
    out << transfer.codeOf(*text, savedAt) << '\n';
    return SIM_EXIT_DONE;
}

}  // namespace SimSaveTransfer

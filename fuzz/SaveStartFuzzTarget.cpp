// libFuzzer target over the path a start takes: save file -> save tool -> save handler -> continue
// -> a few logic frames -> save. It checks that the game holds exactly what the decoder accepted,
// after the documented repairs, and that a damaged file is kept aside and never continued.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "gamelib/save/file/SaveRecordJson.h"
#include "gamelib/construction/AbstractConstructionPrototype.h"
#include "gamelib/construction/BaseConstructionFactory.h"
#include "sim/SimGame.h"

namespace fs = std::filesystem;

namespace {

// Ends the process with abort, which is how libFuzzer learns that an input broke a rule; the
// target's return value of 0 reports nothing.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "save start fuzz: %s\n", what.c_str());
    std::abort();
}

void check(bool holds, const std::string& what) {
    if (!holds) fail(what);
}

// Every helper in one process shares this folder: the static path is fixed on the first call,
// although base is worked out again each time. The process id keeps fuzz processes that run side
// by side out of each other's files.
const fs::path& folder() {
    // In memory where there is a memory file system: every input writes and renames files.
    std::error_code error;
    // The error_code overload makes a missing /dev/shm a plain false instead of an exception.
    const fs::path base =
        fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    static const fs::path path = base / ("verdalo-fuzz-" + std::to_string(::getpid()));
    return path;
}

// Clears whatever the previous input left, including copies kept aside, so that keptAside can only
// find a file made for the current input. The temporary stream closes at the end of its statement,
// so the bytes are in the file before a game is started on it.
void freshFolderWith(const std::string& bytes) {
    fs::remove_all(folder());
    fs::create_directories(folder());
    std::ofstream(folder() / "save.json", std::ios::binary) << bytes;
}

// Judges the first file whose name begins with the prefix and looks no further, which relies on
// the folder having been emptied for this input. The comparison is binary and over the whole
// content, so an empty input matches an empty copy.
bool keptAside(const std::string& bytes) {
    for (const auto& entry : fs::directory_iterator(folder())) {
        if (entry.path().filename().string().rfind("save.json.unreadable-", 0) != 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str() == bytes;
    }
    return false;
}

std::string readSave() {
    std::ifstream in(folder() / "save.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The records the game must run after loading, by the rules written for players: records without
// a kind, of an unknown kind, without a position or beyond a million cells out are left out, the
// first record on a cell wins, and values are brought into the kind's ranges.
std::vector<ConstructionSaveData> expectedRecords(const GameplaySaveData& save,
                                                  BaseConstructionFactory& factory) {
    std::vector<ConstructionSaveData> kept;
    std::unordered_set<GridPosition> taken;
    // The map's iteration order decides which record comes first on a cell and also the order of
    // the result, which the caller compares element by element.
    for (const auto& [key, saved] : save.constructionSaveDataMap) {
        // The order of these tests matters: getPrototype and the position are used further down
        // only for records that passed here.
        if (saved.prototypeId.empty() || !factory.hasPrototype(saved.prototypeId) || !saved.position)
            continue;
        // A coordinate of exactly 1000000 or -1000000 is still kept; 1000001 is left out.
        const int64_t x = saved.position->x;
        const int64_t y = saved.position->y;
        if (x > 1000000 || x < -1000000 || y > 1000000 || y < -1000000) continue;
        // Claims the cell only after the tests above, so a record that is left out never blocks a
        // later one on the same cell.
        if (!taken.insert(*saved.position).second) continue;
        const SavedValueRanges& ranges = factory.getPrototype(saved.prototypeId).savedValueRanges;
        ConstructionSaveData record = saved;
        // The level is clamped first because it is the upper limit of the working level. With
        // maxLevel 5, a saved level of 9 and working level of 8 become 5 and 5.
        record.level = std::clamp(record.level, 0, ranges.maxLevel);
        // The max keeps the upper bound from falling below the lower one, which std::clamp does
        // not allow: with minWorkingLevel 1 and level 0 the range is 1 to 1.
        record.workingLevel = std::clamp(record.workingLevel, ranges.minWorkingLevel,
                                         std::max(ranges.minWorkingLevel, record.level));
        record.proficiency = std::clamp(record.proficiency, ranges.minProficiency, ranges.maxProficiency);
        kept.push_back(record);
    }
    return kept;
}

}  // namespace

// Decodes the bytes directly to get a reference result, then starts a game on the same bytes and
// compares the two. Refused text ends after the damage checks, and text without a gameplay part
// ends after the start-up checks.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    freshFolderWith(bytes);

    // Stays empty when the text is refused. An exception of another type is not caught and ends
    // the run as a finding.
    std::optional<PairRootSaveParts> decoded;
    try {
        decoded = SaveRecordJson::fromJsonText(bytes);
    } catch (const SaveFormatError&) {
    }

    std::ostringstream out;
    std::ostringstream err;
    // The save file must already be in place here, since the checks that follow look at what
    // start-up made of it.
    SimGame game(7, out, err, false, folder().string(), std::nullopt);
    DemoSaveHandler& handler = *game.saveHandler;
    IdleGameplayExport& gameplay = *game.gameplay;
    const SaveReadReport& report = handler.saveReadReport();

    check(gameplay.language.has_value(), "no language after start-up");
    if (!decoded) {
        check(report.damagedFileFound, "refused text not reported as damage");
        check(!handler.hasContinuedGameplaySave(), "refused text offered to continue");
        check(keptAside(bytes), "refused text not kept aside byte for byte");
        check(gameplay.language == Language::EN, "damaged save did not start in the starter language");
        return 0;
    }
    check(!report.damagedFileFound, "accepted text reported as damage");
    check(gameplay.language ==
              (decoded->systemSettingSaveData ? decoded->systemSettingSaveData->language : Language::EN),
          "language differs from the file's");
    // A file may be accepted with system settings alone; then there is nothing to continue.
    check(handler.hasContinuedGameplaySave() == decoded->gameplaySave.has_value(),
          "continue offered wrongly");
    if (!decoded->gameplaySave) return 0;

    // Uses the game's own factory, so known kinds and value ranges are the ones the game itself
    // loads with.
    const std::vector<ConstructionSaveData> expected =
        expectedRecords(*decoded->gameplaySave, *game.context().constructionFactory);
    handler.gameplayLoadOrStarter(-1);
    IdleGameplayContext& context = game.context();
    std::vector<ConstructionSaveData> running;
    for (const auto& [id, construction] : context.constructionManager->runningConstructionModelMap)
        running.push_back(construction->saveData);
    // Compared before any logic frame runs, because frames may change amounts and progress. The
    // vectors must agree in order as well as in content.
    check(running == expected, "running constructions differ from the accepted records");
    check(context.storageManager->ownResoueces == decoded->gameplaySave->ownResoueces, "amounts differ");
    check(context.storageManager->unlockedResourceTypes == decoded->gameplaySave->unlockedResourceTypes,
          "unlocked resources differ");
    check(context.achievementManager->unlockedAchievementIds == decoded->gameplaySave->unlockedAchievementIds,
          "unlocked achievements differ");
    check(gameplay.stageId == decoded->gameplaySave->stageId, "stage differs");

    for (int frame = 0; frame < 3; ++frame) gameplay.onLogicFrame();
    check(handler.gameSaveCurrent(), "save after continuing failed");
    // Decoded outside a try block, so a refusal of the game's own save also ends the run as a
    // finding.
    const PairRootSaveParts saved = SaveRecordJson::fromJsonText(readSave());
    check(saved.repairs.empty(), "written save needs repairs");
    // After three frames the values may have moved on, so only the number of constructions is
    // compared.
    check(saved.gameplaySave && saved.gameplaySave->constructionSaveDataMap.size() ==
                                    context.constructionManager->runningConstructionModelMap.size(),
          "written save does not hold the running constructions");
    return 0;
}

/*
 * Moves saved islands out of the game and back in. An export reads the save once and hands that
 * text out as a file and as a clipboard code. Imports from text, file, drop or clipboard all meet
 * in offered(), which either refuses with a reason or builds an offer with its preview. Accepting
 * is a separate step: take() replaces the save and raises a flag, which continueTakenIsland()
 * later lowers as it loads the new island. Play frames are counted as well, so that an autosave
 * can leave an hourly restore point.
 */
#include "DemoGameCore/IslandSaves.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "DemoGameCore/DemoIdleGame.h"
#include "DemoGameCore/logic/SaveTransferTexts.h"
#include "gamelib/achievement/AchievementManager.h"
#include "gamelib/save/file/SaveExport.h"

namespace {

constexpr const char* TAG = "IslandSaves";
// In the browser the file is made among the program's own files, then offered as a download.
constexpr const char* BROWSER_EXPORT_FOLDER = "/tmp/verdalo-export";

// Fractions are cut off: 1,999 ms after the epoch gives 1.
int64_t unixSeconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

// The game, tool and platform are kept as plain pointers and must outlive this object. Inside the
// initializers the bare names mean the parameters, so transfer_ is built from the tool passed in,
// not from the member pointer.
IslandSaves::IslandSaves(DemoIdleGame& game, FileSaveTool<RootSaveData>& tool, engine::Platform& platform,
                         SaveFile::UtcClock clock, DocumentsFolder documents)
    : game(&game),
      tool(&tool),
      platform(&platform),
      clock(std::move(clock)),
      documents(std::move(documents)),
      transfer_(tool, game.demoSaveHandler(), IslandSaveNames::CODE_GAME) {}

// Read afresh for each message, with English when the run has set no language.
Language IslandSaves::language() const {
    return game->idleGameplayExport().language.value_or(Language::EN);
}

IslandSaves::Message IslandSaves::exportSave(bool gameRunning) {
    const Language lang = language();
    const std::string title = SaveTransferTexts::exportTitle(lang);
    // A failed save still leaves the last one written to export (and in a browser without storage
    // the new one, which lives only in the page).
    if (gameRunning && !game->saveGame())
        game->frontend().log(TAG, "error: the save before the export failed");
    const std::optional<std::string> text = transfer_.savedText();
    // The text must pass the same reader an import uses, so an export that could not be taken back
    // is not handed out.
    if (!text || !transfer_.readText(*text).usable())
        return {title, SaveTransferTexts::nothingToExport(lang)};
    const std::chrono::system_clock::time_point now = clock();
    std::optional<int64_t> savedAt;
    struct stat info {};
    // The code carries the save file's modification time; when stat fails, the current time stands
    // in.
    savedAt =
        ::stat(tool->savePath().c_str(), &info) == 0 ? static_cast<int64_t>(info.st_mtime) : unixSeconds(now);
    const bool browser = engine::Platform::runsInBrowser();
    std::string written;
    try {
        // The documents folder is asked for on the desktop only. A write that throws ends as a
        // message to the player, not as an exception in the caller.
        written = SaveExport::writeFile(browser ? std::string(BROWSER_EXPORT_FOLDER) : documents().string(),
                                        IslandSaveNames::EXPORT_STEM, *text, now);
    } catch (const std::exception& e) {
        game->frontend().log(TAG, std::string("error: export not written: ") + e.what());
        return {title, SaveTransferTexts::exportFailed(lang, e.what())};
    }
    const std::string name = std::filesystem::path(written).filename().string();
    // A refused download ends the export here, before the clipboard is overwritten.
    if (browser && !platform->offerDownload(written, name)) {
        game->frontend().log(TAG, "error: the page offered no download of " + written);
        return {title, SaveTransferTexts::exportFailed(lang, name)};
    }
    // The file is already written, so a clipboard that refuses the code changes the message but
    // does not fail the export.
    const bool copied = platform->setClipboardText(transfer_.codeOf(*text, savedAt));
    game->frontend().log(TAG, "exported to " + written + (copied ? ", code on the clipboard" : ""));
    return {title, SaveTransferTexts::exported(lang, browser ? name : written, browser, copied)};
}

// `restore` changes nothing but the title. An unusable result must carry its problem, since that
// is dereferenced for the refusal text.
IslandSaves::Offered IslandSaves::offered(const SaveImport::Result& read, bool restore) {
    const Language lang = language();
    if (!read.usable()) {
        game->frontend().log(TAG, "refused: " + read.reason);
        return {std::nullopt,
                {SaveTransferTexts::refusedTitle(lang), SaveTransferTexts::refusal(lang, *read.problem)}};
    }
    Offered result;
    result.offer = transfer_.offerOf(read);
    const std::size_t inAll =
        game->idleGameplayExport().gameplayContext->achievementManager->getAchievementInfoPackage().total;
    result.message.title =
        restore ? SaveTransferTexts::restoreTitle(lang) : SaveTransferTexts::importQuestion(lang);
    result.message.text = SaveTransferTexts::preview(
        lang, IslandSaveSummary::of(result.offer->gameplay), inAll, result.offer->savedAtUnixSeconds,
        result.offer->repairs.size(), game->playerSettings().current().numberNotation);
    return result;
}

IslandSaves::Offered IslandSaves::offerText(const std::string& text) {
    return offered(transfer_.readText(text), false);
}

IslandSaves::Offered IslandSaves::offerFile(const std::string& path) {
    game->frontend().log(TAG, "offered the file " + path);
    return offered(transfer_.readFile(path), false);
}

IslandSaves::Offered IslandSaves::offerDrop(const engine::Platform::Drop& drop) {
    return drop.kind == engine::Platform::Drop::Kind::File ? offerFile(drop.value) : offerText(drop.value);
}

IslandSaves::Offered IslandSaves::offerClipboard() {
    const std::string text = platform->clipboardText();
    // Blank text counts as nothing: a clipboard holding just a line break gets the help message
    // instead of a refusal.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        const Language lang = language();
        return {std::nullopt,
                {SaveTransferTexts::importTitle(lang),
                 SaveTransferTexts::nothingOnClipboard(lang, engine::Platform::runsInBrowser())}};
    }
    return offerText(text);
}

// The running game is saved first so that the restore point made by the replacement holds its
// latest progress. If the replacement fails, neither the flag nor the frame count is touched.
bool IslandSaves::take(const Transfer::Offer& offer, const std::string& kind, bool gameRunning) {
    if (gameRunning && !game->saveGame())
        game->frontend().log(TAG, "error: the save before the replacement failed");
    if (!transfer_.replaceSavedGame(offer.gameplay, kind)) {
        game->frontend().log(TAG, "error: the island could not be written; the save is as it was");
        return false;
    }
    takenIslandWaits = true;
    playFrames = 0;
    game->frontend().log(TAG, "the saved game was replaced (" + kind + ")");
    return true;
}

bool IslandSaves::continueTakenIsland() {
    if (!takenIslandWaits) return false;
    // Lowered before loading, so one taken island is applied once and a second call returns false.
    takenIslandWaits = false;
    game->saveHandler().gameplayLoadOrStarter(-1);
    game->startStatistics();
    return true;
}

std::vector<IslandSaves::EarlierIsland> IslandSaves::earlierIslands() {
    const Language lang = language();
    const std::size_t inAll =
        game->idleGameplayExport().gameplayContext->achievementManager->getAchievementInfoPackage().total;
    std::vector<EarlierIsland> islands;
    // Each point's file is read and checked on every call. One that cannot be read or used still
    // gets its line, without a summary or an offer.
    for (const RestorePoints::Point& point : transfer_.restorePoints().list()) {
        EarlierIsland island;
        island.point = point;
        std::optional<IslandSaveSummary> summary;
        if (const std::optional<std::string> text = transfer_.restorePoints().read(point)) {
            SaveImport::Result read = transfer_.readText(*text);
            if (read.usable()) {
                // Set before offered() builds the offer, so the preview is dated by when the point
                // was kept.
                read.savedAtUnixSeconds = unixSeconds(point.keptAt);
                island.offered = offered(read, true);
                summary = IslandSaveSummary::of(island.offered->offer->gameplay);
            }
        }
        island.line = SaveTransferTexts::pointLine(lang, unixSeconds(point.keptAt), point.kind, summary,
                                                   inAll, game->playerSettings().current().numberNotation);
        islands.push_back(std::move(island));
    }
    return islands;
}

std::optional<std::string> IslandSaves::keepRestorePoint(const std::string& kind) {
    // Hourly points have their own limit, apart from the one used for the other kinds.
    const std::size_t most =
        kind == RestorePointKinds::HOURLY ? RestorePointKinds::MAX_HOURLY : RestorePoints::MAX_POINTS;
    std::optional<std::string> kept = transfer_.restorePoints().keepSave(kind, most);
    if (kept) game->frontend().log(TAG, "restore point " + *kept);
    return kept;
}

void IslandSaves::afterAutosave() {
    // The threshold is 3600 * 30 = 108,000 frames: at 107,999 nothing happens, and the next
    // autosave at or past it keeps a point. The count then restarts from zero, whether or not a
    // point was kept.
    if (playFrames < HOURLY_POINT_FRAMES) return;
    playFrames = 0;
    keepRestorePoint(RestorePointKinds::HOURLY);
}

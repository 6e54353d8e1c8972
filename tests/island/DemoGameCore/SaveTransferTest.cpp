// Saves that travel, in the real game: the export writes a file and puts the code on the clipboard;
// the import (a code on the clipboard, a file dropped on the window) shows the island before it is
// taken and refuses what cannot be used, changing nothing; the earlier islands are kept, listed and
// gone back to; never more of them than the limit.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DemoGameCore/GameFixture.h"
#include "DemoGameCore/IslandSaves.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/SaveTransferTexts.h"
#include "engine/ui/Text.h"
#include "gamelib/achievement/AchievementManager.h"
#include "gamelib/resource/StorageManager.h"
#include "gamelib/save/file/RestorePoints.h"
#include "gamelib/save/file/SaveCode.h"
#include "gamelib/save/file/SaveRecordJson.h"
#include "panels/EarlierIslandsBoard.h"
#include "panels/SaveTransferBoard.h"
#include "support/FileText.h"

using testsupport::readFile;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;

// 2024-03-05 07:08:09 UTC.
const Clock::time_point NOW = Clock::time_point(std::chrono::seconds(1709622489));
// The same moment as NOW, in the form that file names carry. The exported file and the restore
// points are looked up by it, so NOW and STAMP have to change together.
const std::string STAMP = "20240305T070809Z";

// The same board exists twice, once under the menu's popup root and once on the play scene's
// canvas, so a test has to ask the one in the scene it is in. The prefixes end in a slash so that
// child names can be appended.
const std::string MENU_BOARD = MENU + "_popupRoot/SaveTransfer/";
const std::string PLAY_BOARD = "Canvas/SaveTransfer/";
// Ends in a slash like the others; where the object itself is wanted, the tests cut the last
// character off.
const std::string EARLIER = MENU + "_popupRoot/EarlierIslands/";

// An island of stage 2 with these coins, as another machine saved it.
std::string otherIsland(int64_t coins, int language = 0) {
    // The import preview test repeats these contents by hand: stage 2, 321 wood, two constructions
    // (a and b) and one unlocked achievement. A change here must be made in its expected summary
    // as well.
    return "{\"gameplaySave\": {\"stageId\": \"STAGEID_2\", \"ownResoueces\": {\"ENUM_RESC@COIN\": " +
           std::to_string(coins) +
           ", \"ENUM_RESC@WOOD\": 321}, \"unlockedResourceTypes\": [\"ENUM_RESC@COIN\"], "
           "\"constructionSaveDataMap\": {\"a\": {\"prototypeId\": \"ENUM_CSTR@DIRT\", \"level\": 1, "
           "\"workingLevel\": 1, \"proficiency\": 0, \"position\": {\"x\": 0, \"y\": 0}}, \"b\": "
           "{\"prototypeId\": "
           "\"ENUM_CSTR@SMALL_TREE\", \"level\": 1, \"workingLevel\": 1, \"proficiency\": 0, \"position\": "
           "{\"x\": "
           "1, \"y\": 0}}}, \"unlockedAchievementIds\": [\"ENUM_ACHI@SMALL_FOREST_1\"]}, "
           "\"systemSettingSaveData\": "
           "{\"language\": " +
           std::to_string(language) + "}}";
}

// Gives bare file names, not paths, so they can be compared with literals and joined to the folder
// again for reading.
std::vector<std::string> filesStarting(const fs::path& folder, const std::string& start) {
    std::vector<std::string> names;
    // A folder that does not exist counts as holding nothing; iterating over it would throw.
    if (!fs::exists(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match at the very start and nowhere else, which
        // makes this a prefix test.
        if (name.rfind(start, 0) == 0) names.push_back(name);
    }
    // Directory iteration has no defined order, so the names are sorted before a test compares a
    // whole list or takes an element by index.
    std::sort(names.begin(), names.end());
    return names;
}

// Runs each test once per language on a real game whose clock is the field `now` and whose
// documents folder lies inside the test's own folder. Both are handed over as callbacks, so a test
// moves time on by changing `now`.
class SaveTransfer : public GameTest, public ::testing::WithParamInterface<Language> {
public:
    // Kept under the fixture's folder so that exports do not land among the real documents of
    // whoever runs the tests.
    fs::path documents() const { return folder / "Documents"; }
    Language language() const { return GetParam(); }

    void SetUp() override {
        // The base class sets the fixture up first; the record written next takes effect through
        // the restart at the end.
        GameTest::SetUp();
        // The language of the run comes from the save.
        std::ofstream(saveFile()) << "{\"gameplaySave\": null, \"systemSettingSaveData\": {\"language\": "
                                  << static_cast<int>(language()) << "}}";
        // Goes through restartGame() and not plain restart(), since the clock and the documents
        // folder have to be put in place as well.
        restartGame();
    }
    // Another run on the same save folder, with the test's clock and documents folder.
    void restartGame() {
        // The options below are set on the game that runs after this call, so restarting has to
        // come first. A test that called restart() directly would lose the fixed clock and the
        // expected file names with it.
        restart();
        DemoIdleGame::OfflineOptions options;
        // Reads the field at each call instead of copying its value, so a later `now +=` is seen
        // by the running game.
        options.utcNow = [this] { return now; };
        game().setOfflineOptions(options);
        game().saves().setDocumentsFolder([this] { return documents(); });
    }

    // Expects a save without an island, as SetUp leaves it: a New Game over an existing one asks
    // for confirmation first. It ends in stage 1 with an island on disk. A failed ASSERT in here
    // leaves this helper but not the calling test.
    void playStageOne() {
        clickUi(UI + "buttonNewGame");
        clickUi(STAGES + "board/childrenRoot/stage1Board/textButton");
        step();
        ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
        // Thirty steps make a second, so this is ten seconds plus two steps of margin: 302 steps.
        steps(10 * 30 + 2);  // the first autosave
    }
    // Works from the play scene with the system menu closed, because the pause button has to open
    // the menu before one of its buttons can be clicked.
    void openSystemMenuButton(const std::string& name) {
        clickUi("Canvas/SystemMenu/PauseBtn");
        clickUi("Canvas/SystemMenu/ingameMenu/" + name);
        step();
    }
    std::string boardText(const std::string& board, std::string_view child) {
        return component<engine::Text>(board + std::string(child)).text();
    }
    // Looks at the child named "board", which is what opens and closes; the prefix already ends in
    // a slash.
    bool boardShown(const std::string& board) { return object(board + "board").activeSelf(); }
    int64_t coins() {
        // The live stock of the running island, which can be ahead of what the save file holds.
        // Tests use that difference to tell whether a save took place.
        return game().idleGameplayExport().gameplayContext->storageManager->getResourceNumOrZero(
            ResourceType::COIN);
    }
    // Each language gets its own picture, so the two runs of a test do not overwrite each other.
    void shot(const std::string& name) {
        const fs::path file = fs::path(VERDALO_TEST_OUTPUT_DIR) / "saves-that-travel" /
                              (name + (language() == Language::CN ? "-cn" : "-en") + ".png");
        fs::create_directories(file.parent_path());
        // One more step before the capture, so that the picture shows the state after the last
        // click.
        step();
        app->saveFramePng(file);
    }

    // Starts at NOW for each test, since a new fixture object is made each time. Tests move it
    // forward to give restore points different times.
    Clock::time_point now = NOW;
};

TEST_P(SaveTransfer, ExportFromTheSystemMenuWritesTheSavedIslandAndCopiesItsCode) {
    playStageOne();
    // These coins arrive after the autosave, so the file on disk is out of date when the export
    // starts. Finding the new total in it afterwards proves that the export saved first.
    game().idleGameplayExport().gameplayContext->storageManager->modifyAllResourceNum(
        ResourceAmountMap{{ResourceType::COIN, 1000}}, true);
    openSystemMenuButton("ExportBtn");
    // Saved first: the file and the code hold the island as it is now.
    const std::string saved = readSave();
    ASSERT_NE(saved.find(std::to_string(coins())), std::string::npos);
    const fs::path file = documents() / ("verdalo-island-" + STAMP + ".json");
    ASSERT_TRUE(fs::exists(file));
    // The exported file is compared as text with the save itself, so it must be an exact copy and
    // not a rewritten record.
    EXPECT_EQ(readFile(file), saved);
    const std::string code = app->platform().clipboardText();
    EXPECT_EQ(code.rfind("VERDALO-1:", 0), 0u) << code.substr(0, 40);
    // The round trip: decoding the clipboard must give back the same text as the file, so both
    // ways of carrying the island agree.
    EXPECT_EQ(SaveCode::decode("VERDALO", code, 1u << 26).recordText, saved);
    ASSERT_TRUE(boardShown(PLAY_BOARD));
    EXPECT_EQ(boardText(PLAY_BOARD, SaveTransferBoard::MESSAGE),
              SaveTransferTexts::exported(language(), file.string(), false, true));
    shot("exported");
    clickUi(PLAY_BOARD + std::string(SaveTransferBoard::OK_BUTTON));
    EXPECT_FALSE(boardShown(PLAY_BOARD));
}

TEST_P(SaveTransfer, CodeOnTheClipboardIsShownThenTakenInPlace) {
    playStageOne();
    // Makes the live island differ from its last autosave. The restore point checked further down
    // must hold this amount, which it can only do if the import saves the current island before
    // replacing it.
    game().idleGameplayExport().gameplayContext->storageManager->modifyAllResourceNum(
        ResourceAmountMap{{ResourceType::COIN, 31}}, true);
    const int64_t played = coins();
    // The time packed into the code, 1709600000, is 22489 seconds (6 h 14 min 49 s) before NOW.
    // The preview must show this time and not the time of the import.
    app->platform().setClipboardText(SaveCode::encode("VERDALO", otherIsland(4242), 1709600000));
    openSystemMenuButton("ImportBtn");
    ASSERT_TRUE(boardShown(PLAY_BOARD));
    const std::string preview = boardText(PLAY_BOARD, SaveTransferBoard::MESSAGE);
    // Written out by hand from otherIsland() instead of being computed by the game's own summary
    // code, which would hide a mistake made there.
    IslandSaveSummary summary;
    summary.stageId = StageId::STAGE_2;
    summary.coins = 4242;
    summary.wood = 321;
    summary.constructions = 2;
    summary.achievements = 1;
    // The total comes from the running game, because the record lists just the achievements that
    // were unlocked.
    const auto inAll = static_cast<std::size_t>(
        game().idleGameplayExport().gameplayContext->achievementManager->getAchievementInfoPackage().total);
    EXPECT_EQ(preview,
              SaveTransferTexts::preview(language(), summary, inAll, 1709600000, 0, NumberNotation::FULL));
    shot("import-preview");
    // Nothing has been replaced up to here; confirming is what swaps the island. The play scene is
    // still the current one afterwards, now with stage 2 in it.
    clickUi(PLAY_BOARD + std::string(SaveTransferBoard::CONFIRM_BUTTON));
    step();
    ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    EXPECT_EQ(coins(), 4242);
    EXPECT_EQ(game().idleGameplayExport().stageId, StageId::STAGE_2);
    // The island it replaced: copied aside, and an earlier island.
    const std::vector<std::string> replaced = filesStarting(saveFolder(), "save.json.replaced-");
    ASSERT_EQ(replaced.size(), 1u);
    const std::vector<std::string> points = filesStarting(saveFolder(), RestorePoints::PREFIX);
    // The name is made of the save's own name, the time and, after the last dot, the kind of the
    // point. Comparing the whole list also proves that there is just one.
    ASSERT_EQ(points, std::vector<std::string>{"save.json.restore-" + STAMP + ".import"});
    // Compared inside EXPECT_TRUE so that a failure does not print two whole saves.
    EXPECT_TRUE(readFile(saveFolder() / points[0]) == readFile(saveFolder() / replaced[0]));
    EXPECT_EQ(*SaveRecordJson::fromJsonText(readFile(saveFolder() / points[0]))
                   .gameplaySave->ownResoueces.findValue(ResourceType::COIN),
              played)
        << "the island played was saved first";
    // The file holds the imported island with this run's language, and the next start continues it.
    const PairRootSaveParts written = SaveRecordJson::fromJsonText(readSave());
    // otherIsland() wrote language 0 into the record. In the run whose language has another
    // number, this shows that the import keeps the player's own setting.
    EXPECT_EQ(written.systemSettingSaveData->language, language());
    EXPECT_EQ(*written.gameplaySave->ownResoueces.findValue(ResourceType::COIN), 4242);
    // Starting again and choosing Continue proves that the import reached the disk and not just
    // the running scene.
    restartGame();
    clickUi(UI + "buttonContinueGame");
    step();
    EXPECT_EQ(game().idleGameplayExport().stageId, StageId::STAGE_2);
}

// One kind of unusable clipboard with the refusal it must get. The text is made by a function, so
// encoding happens when the test runs and not while static objects are being set up. `what` names
// the case in failure messages and also picks the one that is photographed.
struct Refused {
    const char* what;
    std::function<std::string()> clipboard;
    SaveImportProblem problem;
};

const Refused REFUSED[] = {
    {"cut short",
     [] {
         // Takes the last 20 characters away and leaves the beginning intact, so the code is still
         // recognised and is found to be too short.
         const std::string c = SaveCode::encode("VERDALO", otherIsland(1), 1);
         return c.substr(0, c.size() - 20);
     },
     SaveImportProblem::Truncated},
    {"mistyped",
     [] {
         std::string c = SaveCode::encode("VERDALO", otherIsland(1), 1);
         // Swaps one character for a different letter: an 'A' becomes 'B', anything else becomes
         // 'A'. The length stays the same, so the damage has to be found from the content.
         c[30] = c[30] == 'A' ? 'B' : 'A';
         return c;
     },
     SaveImportProblem::Altered},
    {"another game's", [] { return SaveCode::encode("BEEGARDEN", otherIsland(1), 1); },
     SaveImportProblem::OtherGame},
    {"a chat line", [] { return std::string("see you tomorrow"); }, SaveImportProblem::NotASave},
    {"settings only", [] { return std::string("{\"gameplaySave\": null}"); }, SaveImportProblem::NoGame},
};

// Goes through the whole table in one run of the game, so a refusal must also leave the game able
// to take the next attempt.
TEST_P(SaveTransfer, WhatCannotBeUsedIsRefusedByNameAndChangesNothing) {
    playStageOne();
    for (const Refused& c : REFUSED) {
        // Taken anew for each case, so a change is blamed on the case that caused it.
        const std::string before = readSave();
        const int64_t coinsBefore = coins();
        app->platform().setClipboardText(c.clipboard());
        openSystemMenuButton("ImportBtn");
        ASSERT_TRUE(boardShown(PLAY_BOARD)) << c.what;
        EXPECT_EQ(boardText(PLAY_BOARD, SaveTransferBoard::TITLE),
                  SaveTransferTexts::refusedTitle(language()));
        EXPECT_EQ(boardText(PLAY_BOARD, SaveTransferBoard::MESSAGE),
                  SaveTransferTexts::refusal(language(), c.problem))
            << c.what;
        // With no confirm button there is no way to take the refused island; OK just closes the
        // board.
        EXPECT_FALSE(object(PLAY_BOARD + std::string(SaveTransferBoard::CONFIRM_BUTTON)).activeSelf());
        if (std::string(c.what) == "cut short") shot("import-refused");
        clickUi(PLAY_BOARD + std::string(SaveTransferBoard::OK_BUTTON));
        EXPECT_EQ(readSave(), before) << c.what;
        EXPECT_EQ(coins(), coinsBefore);
    }
    // Checked once after all the cases: an accepted import would have left a copy and a restore
    // point, a refused one must leave neither.
    EXPECT_TRUE(filesStarting(saveFolder(), "save.json.replaced-").empty());
    EXPECT_TRUE(filesStarting(saveFolder(), RestorePoints::PREFIX).empty());
    // An empty clipboard says how to import.
    app->platform().setClipboardText("");
    // Empty text gets its own message and is not reported as something that is not a save.
    openSystemMenuButton("ImportBtn");
    EXPECT_EQ(boardText(PLAY_BOARD, SaveTransferBoard::MESSAGE),
              SaveTransferTexts::nothingOnClipboard(language(), false));
}

// Uses the menu's board first and the play scene's board at the end, because a drop is shown in
// whichever scene is current.
TEST_P(SaveTransfer, FileDroppedOnTheMenuIsShownAndCancelLeavesTheSave) {
    playStageOne();
    clickUi("Canvas/SystemMenu/PauseBtn");
    clickUi("Canvas/SystemMenu/ingameMenu/BackMenuBtn");
    step();
    ASSERT_EQ(app->scene().name(), DemoMenuScreen::SCENE_NAME);
    // Read after the return to the menu, so that anything written while leaving play is already in
    // it and the comparison covers the drop and the cancel alone.
    const std::string before = readSave();
    // The time in this name, midnight UTC on 1 January 2024, is 1704067200 in seconds, the number
    // looked for in the preview. The record itself carries no time.
    const fs::path dropped = folder / "verdalo-island-20240101T000000Z.json";
    std::ofstream(dropped) << otherIsland(777);
    injector->dropFile(dropped.string());
    step();
    ASSERT_TRUE(boardShown(MENU_BOARD));
    EXPECT_NE(boardText(MENU_BOARD, SaveTransferBoard::MESSAGE)
                  .find(SaveTransferTexts::when(language(), 1704067200)),
              std::string::npos)
        << "the time comes from the exported file's name";
    clickUi(MENU_BOARD + std::string(SaveTransferBoard::CANCEL_BUTTON));
    EXPECT_FALSE(boardShown(MENU_BOARD));
    EXPECT_EQ(readSave(), before);
    // Taken from the menu, the island is played at once.
    injector->dropFile(dropped.string());
    step();
    clickUi(MENU_BOARD + std::string(SaveTransferBoard::CONFIRM_BUTTON));
    step();
    ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    EXPECT_EQ(coins(), 777);
    // A dropped text is read as a code.
    injector->dropText("VERDALO-1:12");
    // The dropped text had the right beginning but almost nothing after it. It must be refused as
    // cut short, not as something that is no save. The board asked next is the play scene's, since
    // the confirmed import has changed the scene.
    step();
    EXPECT_EQ(boardText(PLAY_BOARD, SaveTransferBoard::MESSAGE),
              SaveTransferTexts::refusal(language(), SaveImportProblem::Truncated));
}

TEST_P(SaveTransfer, SettingsPageExportsAndImportsFromTheMenuToo) {
    playStageOne();
    // Remembered before the restart: exporting from the menu, where no island is being played,
    // must give out this very text.
    const std::string saved = readSave();
    restartGame();
    clickUi(UI + "settingsBtn");
    EXPECT_EQ(component<engine::Text>(MENU_PAGE + "saveRow/exportBtn/label").text(),
              SaveTransferTexts::exportLabel(language()));
    EXPECT_EQ(component<engine::Text>(MENU_PAGE + "saveRow/importBtn/label").text(),
              SaveTransferTexts::importLabel(language()));
    clickUi(MENU_PAGE + "saveRow/exportBtn");
    ASSERT_TRUE(boardShown(MENU_BOARD));
    EXPECT_EQ(readFile(documents() / ("verdalo-island-" + STAMP + ".json")), saved);
    clickUi(MENU_BOARD + std::string(SaveTransferBoard::OK_BUTTON));
    // The order matters: the import reads the clipboard, and the export just above is what put a
    // code there.
    clickUi(MENU_PAGE + "saveRow/importBtn");
    ASSERT_TRUE(boardShown(MENU_BOARD));
    EXPECT_EQ(boardText(MENU_BOARD, SaveTransferBoard::TITLE), SaveTransferTexts::importQuestion(language()));
    EXPECT_TRUE(object(MENU_BOARD + std::string(SaveTransferBoard::CONFIRM_BUTTON)).activeSelf())
        << "the code just copied is offered";
}

TEST_P(SaveTransfer, EarlierIslandsAreListedAndGoneBackTo) {
    playStageOne();
    // Gives the first island an amount of its own, so that it can be recognised when it comes
    // back.
    game().idleGameplayExport().gameplayContext->storageManager->modifyAllResourceNum(
        ResourceAmountMap{{ResourceType::COIN, 5555}}, true);
    clickUi("Canvas/SystemMenu/PauseBtn");
    clickUi("Canvas/SystemMenu/ingameMenu/BackMenuBtn");
    step();
    // Taken from the file and not from coins(), because the record on disk is what the New Game is
    // about to replace.
    const int64_t firstCoins =
        *SaveRecordJson::fromJsonText(readSave()).gameplaySave->ownResoueces.findValue(ResourceType::COIN);
    // A New Game over it keeps it.
    now += std::chrono::minutes(5);
    // The clock has moved five minutes on, so the point kept by this New Game gets a later time
    // than the first island's saves.
    clickUi(UI + "buttonNewGame");
    clickUi(STAGES + "board/childrenRoot/stage3Board/textButton");
    // A step that playStageOne() does not have: with an island already saved, New Game asks before
    // it replaces it.
    clickUi(MENU + "_popupRoot/newGameConfirmBoard/board/startButton");
    step();
    ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    // Long enough for an autosave, so the stage 3 island is on disk and can itself be kept when it
    // is replaced below.
    steps(10 * 30 + 2);
    clickUi("Canvas/SystemMenu/PauseBtn");
    clickUi("Canvas/SystemMenu/ingameMenu/BackMenuBtn");
    step();

    clickUi(UI + std::string(DemoMenuScreen::BUTTON_EARLIER_ISLANDS));
    ASSERT_TRUE(object(EARLIER.substr(0, EARLIER.size() - 1)).activeSelf());
    // Exactly one earlier island is listed: the empty notice is hidden, the first row is shown and
    // the second is not.
    EXPECT_FALSE(object(EARLIER + "panel/empty").activeSelf());
    EXPECT_TRUE(object(EARLIER + "panel/rows/row0").activeSelf());
    EXPECT_FALSE(object(EARLIER + "panel/rows/row1").activeSelf());
    const std::string line = component<engine::Text>(EARLIER + "panel/rows/row0/text").text();
    EXPECT_NE(line.find(SaveTransferTexts::pointKind(language(), RestorePointKinds::NEW_GAME)),
              std::string::npos)
        << line;
    EXPECT_NE(line.find(SaveTransferTexts::stageName(language(), StageId::STAGE_1)), std::string::npos)
        << line;
    shot("earlier-islands");
    // Going back uses the same board as an import, with another title, and nothing changes until
    // it is confirmed.
    clickUi(EARLIER + "panel/rows/row0/restoreButton");
    ASSERT_TRUE(boardShown(MENU_BOARD));
    EXPECT_EQ(boardText(MENU_BOARD, SaveTransferBoard::TITLE), SaveTransferTexts::restoreTitle(language()));
    shot("restore-preview");
    clickUi(MENU_BOARD + std::string(SaveTransferBoard::CONFIRM_BUTTON));
    step();
    ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    EXPECT_EQ(game().idleGameplayExport().stageId, StageId::STAGE_1);
    EXPECT_EQ(coins(), firstCoins);
    shot("restored");
    // The stage 3 island it replaced is an earlier island now.
    const std::vector<RestorePoints::Point> points = game().saves().transfer().restorePoints().list();
    // Going back does not use up the point: the one from the New Game is still there, and the
    // replaced island adds a second.
    ASSERT_EQ(points.size(), 2u);
    // `now` has not moved since the New Game, so both points were taken at the same clock time;
    // the later one must still be listed first.
    EXPECT_EQ(points[0].kind, RestorePointKinds::RESTORE);
    EXPECT_NE(readFile(saveFolder() / points[0].fileName).find("STAGEID_3"), std::string::npos);
}

TEST_P(SaveTransfer, AnHourOfPlayKeepsARestorePointAndTheListNeverPassesItsLimit) {
    playStageOne();
    IslandSaves& saves = game().saves();
    // The play scene counts its logic frames; an hour of them gathers before the next autosave.
    for (int64_t i = 0; i < IslandSaves::HOURLY_POINT_FRAMES; ++i) saves.notePlayFrame();
    steps(10 * 30);
    std::vector<RestorePoints::Point> points = saves.transfer().restorePoints().list();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].kind, RestorePointKinds::HOURLY);
    // Another autosave falls into these steps, and with the hour's count started again it must not
    // add a second point.
    steps(10 * 30);
    EXPECT_EQ(saves.transfer().restorePoints().list().size(), 1u) << "one an hour, not one a save";

    // Lists the points afresh at each call, so it can be used before and after more of them are
    // kept.
    const auto countOf = [&](const std::string& kind) {
        const std::vector<RestorePoints::Point> all = saves.transfer().restorePoints().list();
        return std::count_if(all.begin(), all.end(), [&](const auto& p) { return p.kind == kind; });
    };
    // Hourly ones for the last day of play; all of them at most forty, the oldest gone first.
    for (int i = 0; i < 30; ++i) {
        // A minute apart, so each point has its own time and it is clear which one is the oldest.
        now += std::chrono::minutes(1);
        saves.keepRestorePoint(RestorePointKinds::HOURLY);
    }
    // Thirty were added to the one already there, and their own limit cut the 31 down. count_if
    // gives a signed number, hence the cast.
    EXPECT_EQ(countOf(RestorePointKinds::HOURLY), static_cast<long>(RestorePointKinds::MAX_HOURLY));
    for (int i = 0; i < 30; ++i) {
        now += std::chrono::minutes(1);
        saves.keepRestorePoint(RestorePointKinds::NEW_GAME);
    }
    points = saves.transfer().restorePoints().list();
    EXPECT_EQ(points.size(), RestorePoints::MAX_POINTS);
    // The new game points are the younger ones, so all thirty survive, and with forty places in
    // total ten are left for hourly ones.
    EXPECT_EQ(countOf(RestorePointKinds::NEW_GAME), 30);
    clickUi("Canvas/SystemMenu/PauseBtn");
    clickUi("Canvas/SystemMenu/ingameMenu/BackMenuBtn");
    step();
    clickUi(UI + std::string(DemoMenuScreen::BUTTON_EARLIER_ISLANDS));
    EarlierIslandsBoard& list = component<EarlierIslandsBoard>(EARLIER.substr(0, EARLIER.size() - 1));
    // Forty points on eight pages means five rows a page.
    EXPECT_EQ(list.pages(), 8u);
    // The list opens on its first page, so one press leads to "2/8".
    clickUi(EARLIER + "panel/nextButton");
    EXPECT_EQ(component<engine::Text>(EARLIER + "panel/page").text(), "2/8");
    shot("earlier-islands-page-2");
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveTransfer, ::testing::Values(Language::EN, Language::CN),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             // Becomes the end of each test's name; the test library accepts just
                             // letters, digits and underscores there.
                             return info.param == Language::EN ? std::string("EN") : std::string("CN");
                         });

}  // namespace

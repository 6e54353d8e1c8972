/*
 * Follows a saved game on its way out of one game and into another: the saved text becomes a code
 * or a file, is read into parts, is turned into an offer held to the game's rules, and then
 * replaces the save on disk. Replacing changes the file and not the running core; the core takes
 * over the new game when the handler loads with -1. The tests share a fixture whose folder, game,
 * tool and handler are already started and saved once. Naming of exported files is checked apart
 * from it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "gamelib/save/FakeGame.h"
#include "gamelib/save/file/SaveExport.h"
#include "gamelib/save/file/SaveTransfer.h"

namespace {

namespace fs = std::filesystem;
using namespace fakegame;
using Clock = std::chrono::system_clock;

// 2024-03-05 07:08:09 UTC.
const Clock::time_point NOW = Clock::time_point(std::chrono::seconds(1709622489));

// A game started on stage A in a folder of its own, saved once.
class SaveTransferTest : public ::testing::Test {
protected:
    // The declaration order matters: members are initialised from top to bottom, and each
    // initialiser below uses ones above it, the tool the folder and the game, the handler the
    // tool, the transfer both.
    fs::path folder = freshFolder();
    FakeGame game;
    // The clock stands still at NOW, which is what lets the tests spell out file names with
    // 20240305T070809Z in them.
    FileSaveTool<FakeRoot> tool{game.frontend, folder.string(), FakeRootExtension::INSTANCE,
                                [] { return NOW; }};
    FakeSaveHandler handler{game.frontend, tool};
    SaveTransfer<FakeRoot> transfer{tool, handler, "FAKEGAME"};

    void SetUp() override {
        // The gameplay is registered before anything is loaded, and the settings are loaded before
        // the game. The save at the end puts save.json on disk, which the tests read or replace;
        // if it fails, the fatal assertion keeps the test body from running.
        handler.lazyInitOnGameCreate();
        handler.registerSubHandler(game.gameplay());
        handler.systemSettingLoadOrStarter();
        handler.gameplayLoadOrStarter(0);
        ASSERT_TRUE(handler.gameSaveCurrent());
    }

    // Differs from the running game in its stage and in its 4242 coins, where the running game has
    // 500, so one look at the coins tells which of the two is loaded.
    static GameplaySaveData otherIsland() {
        GameplaySaveData save = FakeSaveHandler::stageB();
        save.ownResoueces.insertOrAssign(COIN, int64_t{4242});
        return save;
    }
    static std::string textOf(const GameplaySaveData& gameplay) {
        return SaveRecordJson::toJsonText({gameplay, SystemSettingSaveData(Language::CN)});
    }
};

TEST_F(SaveTransferTest, CodeOfTheSaveImportsAsTheSameGame) {
    const std::optional<std::string> saved = transfer.savedText();
    ASSERT_TRUE(saved);
    // Goes the whole way round: text to code, code to parts, parts to offer. The 9 is the time
    // packed into the code, and it has to come back as savedAtUnixSeconds.
    const std::optional<SaveTransfer<FakeRoot>::Offer> offer =
        transfer.offerOf(transfer.readText(transfer.codeOf(*saved, 9)));
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->gameplay, *tool.readRootSaveData()->gameplay);
    EXPECT_TRUE(offer->repairs.empty());
    EXPECT_EQ(offer->savedAtUnixSeconds, 9);
    EXPECT_TRUE(offer->fromCode);
}

// A game of other languages than the island's takes saves in its own, by code or as a file; a save
// in a language it does not speak keeps its game and loses its settings, with a line saying so, as
// the save at start-up would.
TEST_F(SaveTransferTest, ImportsAreHeldToTheLanguagesTheGameSpeaks) {
    // Set on the tool, yet it governs what the transfer reads. It has to come before the first
    // reading.
    tool.setLanguages({Language::EN, Language{2}});
    const auto textIn = [](Language language) {
        return SaveRecordJson::toJsonText({otherIsland(), SystemSettingSaveData(language)});
    };
    const SaveImport::Result own = transfer.readText(transfer.codeOf(textIn(Language{2}), 5));
    ASSERT_TRUE(own.usable()) << own.reason;
    EXPECT_EQ(own.parts->systemSettingSaveData->language, Language{2});
    const fs::path file = folder / "other.json";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before readFile opens it.
    std::ofstream(file, std::ios::binary) << textIn(Language::CN);
    for (const SaveImport::Result& chinese :
         {transfer.readText(textIn(Language::CN)), transfer.readFile(file.string())}) {
        ASSERT_TRUE(chinese.usable()) << chinese.reason;
        // Language 0 is not among 1 and 2: the import stays usable, the settings part is empty and
        // one repair says why.
        EXPECT_FALSE(chinese.parts->systemSettingSaveData);
        ASSERT_EQ(chinese.parts->repairs.size(), 1u);
        EXPECT_NE(chinese.parts->repairs[0].find("unknown language 0"), std::string::npos)
            << chinese.parts->repairs[0];
    }
}

TEST_F(SaveTransferTest, OfferIsHeldToTheGamesRules) {
    GameplaySaveData odd = otherIsland();
    // The first added record names a prototype the game does not have, and the second puts land on
    // (5, 5), where this island already has land. Of three records one is left, with a repair for
    // each one dropped.
    odd.constructionSaveDataMap.insertOrAssign("ghost", record("FAKE_CSTR@GHOST", 9, 9));
    odd.constructionSaveDataMap.insertOrAssign("twin", record(LAND, 5, 5));
    const auto offer = transfer.offerOf(transfer.readText(textOf(odd)));
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->gameplay.constructionSaveDataMap.size(), 1u);
    EXPECT_EQ(offer->repairs.size(), 2u);
    // Text that is no save gives an empty offer here; nothing is thrown at the caller.
    EXPECT_FALSE(transfer.offerOf(transfer.readText("not a save")));
}

TEST_F(SaveTransferTest, ReplacingKeepsTheOldSaveAsARestorePointAndACopy) {
    // Has to be read before the replacement, as both the copy and the restore point are compared
    // with it.
    const std::string before = readBytes(folder / "save.json");
    ASSERT_TRUE(transfer.replaceSavedGame(otherIsland(), "import"));
    EXPECT_EQ(readBytes(folder / "save.json.replaced-20240305T070809Z"), before);
    const std::vector<RestorePoints::Point> points = transfer.restorePoints().list();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].kind, "import");
    EXPECT_EQ(*transfer.restorePoints().read(points[0]), before);

    // The file holds the new game with this run's settings; Continue applies it.
    const std::optional<FakeRoot> written = tool.readRootSaveData();
    ASSERT_TRUE(written && written->gameplay);
    EXPECT_EQ(*written->gameplay, otherIsland());
    EXPECT_EQ(written->system, SystemSettingSaveData(Language::EN));
    EXPECT_TRUE(handler.hasContinuedGameplaySave());
    // Until the game is continued, a save (the menu's) keeps it: the old game still in the core is
    // not written over it.
    ASSERT_TRUE(handler.gameSaveCurrent());
    EXPECT_EQ(*tool.readRootSaveData()->gameplay, otherIsland());
    // With -1 the handler loads the saved game, whereas SetUp passed 0 to begin a starter. From
    // here on the core holds the imported island.
    handler.gameplayLoadOrStarter(-1);
    EXPECT_EQ(game.context().storageManager->getResourceNumOrZero(COIN), 4242);
    EXPECT_EQ(game.constructionsInRunningOrder(), std::vector<std::string>{LAND + "@(5,5)"});
}

TEST_F(SaveTransferTest, FailedWriteLeavesTheSaveAsItWas) {
    // A tool whose writes go to a temporary file in a folder that is not there, once told to.
    bool failing = false;
    // Works in the same folder as the fixture's tool, so it finds the save that SetUp wrote.
    FileSaveTool<FakeRoot> failingTool{game.frontend,
                                       folder.string(),
                                       FakeRootExtension::INSTANCE,
                                       [] { return NOW; },
                                       SaveFile::systemOpener(),
                                       [&failing](const std::string& target) {
                                           // While failing, the path leads into save.json.missing,
                                           // a folder that does not exist, so the temporary file
                                           // cannot be opened. The flag is captured by reference,
                                           // and setting it later in the test takes effect at the
                                           // next write.
                                           return failing ? target + ".missing/tmp" : target + ".tmp-test";
                                       }};
    FakeSaveHandler failingHandler{game.frontend, failingTool};
    failingHandler.lazyInitOnGameCreate();
    failingHandler.registerSubHandler(game.gameplay());
    failingHandler.systemSettingLoadOrStarter();
    SaveTransfer<FakeRoot> failingTransfer{failingTool, failingHandler, "FAKEGAME"};
    const std::string before = readBytes(folder / "save.json");
    failing = true;
    EXPECT_FALSE(failingTransfer.replaceSavedGame(otherIsland(), "import"));
    EXPECT_EQ(readBytes(folder / "save.json"), before);
    // Continuing after the failure brings back the old game with its 500 coins: the refused island
    // was left neither in the file nor in the handler.
    failingHandler.gameplayLoadOrStarter(-1);
    EXPECT_EQ(game.context().storageManager->getResourceNumOrZero(COIN), 500);
}

TEST(SaveExport, WritesANewFileEachTimeNamedByTheTime) {
    const fs::path folder = freshFolder() / "Documents";
    const std::string first = SaveExport::writeFile(folder.string(), "fake-island", "{1}", NOW);
    // Same name and same second as the first export: the second file gets the suffix -2 and the
    // first keeps its content.
    const std::string second = SaveExport::writeFile(folder.string(), "fake-island", "{2}", NOW);
    EXPECT_EQ(first, (folder / "fake-island-20240305T070809Z.json").string());
    EXPECT_EQ(second, (folder / "fake-island-20240305T070809Z-2.json").string());
    EXPECT_EQ(readBytes(first), "{1}");
    EXPECT_EQ(readBytes(second), "{2}");
    // A plain file stands where the folder should be, so the export cannot be written and has to
    // throw.
    writeBytes(folder.parent_path() / "file", "");
    EXPECT_THROW(SaveExport::writeFile((folder.parent_path() / "file").string(), "x", "{}", NOW),
                 std::runtime_error);
}

}  // namespace

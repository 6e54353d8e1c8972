/*
 * Drives a save handler through whole sessions of a fake game: start-up, starting or continuing,
 * play and saving. Sub-handlers are registered first; the settings load then reads the stored root
 * and applies the language, gameplayLoadOrStarter applies a starter for an index from 0 or the
 * stored game for -1, and gameSaveCurrent asks the sub-handlers to fill a record that goes to the
 * save tool. HandlerTest keeps the root in memory, where tests can set and inspect it, while
 * HandlerOnFileTest puts the real file tool underneath.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/save/FakeGame.h"
#include "gamelib/save/GameFields.h"
#include "gamelib/save/file/FileSaveTool.h"
#include "gamelib/save/file/SaveRecordJson.h"

namespace {

namespace fs = std::filesystem;
using namespace fakegame;

// The values of a construction map in order, without the keys (which are new ids after a load).
std::vector<ConstructionSaveData> recordsOf(const GameplaySaveData& save) {
    std::vector<ConstructionSaveData> records;
    for (const auto& [key, record] : save.constructionSaveDataMap) records.push_back(record);
    return records;
}

// Separate from recordsOf so that ids and contents can be compared on their own: a load renews the
// ids and keeps the contents.
std::vector<std::string> keysOf(const GameplaySaveData& save) {
    std::vector<std::string> keys;
    for (const auto& [key, record] : save.constructionSaveDataMap) keys.push_back(key);
    return keys;
}

class HandlerTest : public ::testing::Test {
protected:
    // The game and the tool are declared before the handler because members are built in this
    // order and the handler's constructor takes both. They are also destroyed after it.
    FakeGame game;
    MemorySaveTool tool;
    FakeSaveHandler handler{game.frontend, tool};

    // What the game object does at start-up.
    void startUp() {
        // The order matters: the settings load applies the language at once, so a sub-handler
        // registered after it would miss that call.
        handler.lazyInitOnGameCreate();
        handler.registerSubHandler(game.gameplay());
        handler.systemSettingLoadOrStarter();
    }
    std::vector<std::string> handlerLines() const { return game.frontend.linesWith("[FakeSaveHandler] "); }
};

TEST_F(HandlerTest, FirstStartWithoutFileUsesTheStarterRecords) {
    startUp();
    EXPECT_EQ(tool.initCalls, 1);
    // With nothing stored the handler goes straight to the starter settings and does not try a
    // read.
    EXPECT_EQ(tool.reads, 0);
    EXPECT_EQ(game.languagesAsked, std::vector<Language>{Language::EN});
    EXPECT_EQ(game.gameplay().language, Language::EN);
    EXPECT_FALSE(handler.hasContinuedGameplaySave());
    EXPECT_TRUE(game.frontend.logged("[IdleGameplayExport] applySystemSetting done"));

    // Index 1 is the stage B starter: one piece of land at (5,5) and 7 coins, as the next checks
    // show.
    handler.gameplayLoadOrStarter(1);
    EXPECT_EQ(game.gameplay().stageId, STAGE_B);
    EXPECT_EQ(game.constructionsInRunningOrder(), std::vector<std::string>{LAND + "@(5,5)"});
    EXPECT_EQ(game.context().storageManager->getResourceNumOrZero(COIN), 7);

    // These are assertions that stop the test, because the lines after them dereference the stored
    // root and its optional game.
    ASSERT_TRUE(handler.gameSaveCurrent());
    ASSERT_TRUE(tool.stored);
    EXPECT_EQ(tool.stored->system, SystemSettingSaveData(Language::EN));
    ASSERT_TRUE(tool.stored->gameplay);
    EXPECT_EQ(tool.stored->gameplay->stageId, STAGE_B);
    // Values are compared without keys, since the running constructions received new ids when the
    // starter was applied.
    EXPECT_EQ(recordsOf(*tool.stored->gameplay), recordsOf(FakeSaveHandler::stageB()));

    // The complete list pins the order of the steps as well as their wording. The dirty flag is
    // True because a game was started; a save with no game started logs False.
    EXPECT_EQ(handlerLines(),
              (std::vector<std::string>{
                  "[FakeSaveHandler] IdleGameplayExport register as ISubGameplaySaveHandler",
                  "[FakeSaveHandler] IdleGameplayExport register as ISubSystemSettingSaveHandler",
                  "[FakeSaveHandler] systemSettingLoadOrStarter call",
                  "[FakeSaveHandler] starterIndex = 1",
                  "[FakeSaveHandler] saveCurrent called",
                  "[FakeSaveHandler] currentSituationToRootSaveData by gameSaveDirty = True",
                  "[FakeSaveHandler] systemSettingSave = SystemSettingSaveData(language=EN)",
              }));
}

TEST_F(HandlerTest, FileWithoutGameStillGivesItsLanguageAndASaveKeepsNoGame) {
    tool.stored = FakeRoot{std::nullopt, SystemSettingSaveData(Language::CN)};
    startUp();
    EXPECT_EQ(tool.reads, 1);
    EXPECT_FALSE(handler.hasContinuedGameplaySave());
    EXPECT_EQ(game.languagesAsked, std::vector<Language>{Language::CN});

    ASSERT_TRUE(handler.gameSaveCurrent());
    // The language is collected from the live game, while the game part stays empty: without an
    // applied game there is nothing to collect, and an empty game must not appear in its place.
    EXPECT_EQ(*tool.stored, (FakeRoot{std::nullopt, SystemSettingSaveData(Language::CN)}));
    EXPECT_TRUE(
        game.frontend.logged("[FakeSaveHandler] currentSituationToRootSaveData by gameSaveDirty = False"));
}

TEST_F(HandlerTest, SaveBeforeAnyGameStartedKeepsTheFilesGameUnchanged) {
    GameplaySaveData fileGame = FakeSaveHandler::stageA();
    // The extra id sets this game apart from the plain stage A starter, so a starter written in
    // its place would be noticed.
    fileGame.unlockedAchievementIds.insert("FAKE_ACHI@X");
    tool.stored = FakeRoot{fileGame, SystemSettingSaveData(Language::EN)};
    startUp();
    EXPECT_TRUE(handler.hasContinuedGameplaySave());

    ASSERT_TRUE(handler.gameSaveCurrent());
    // The game read at start-up is passed through as it was. Collecting from the live game here
    // would have written one without constructions and lost the player's progress.
    EXPECT_EQ(tool.stored->gameplay, fileGame);
    EXPECT_TRUE(game.constructionsInRunningOrder().empty());
}

TEST_F(HandlerTest, ContinueAppliesTheFilesGameAndLaterSavesWriteTheLiveState) {
    GameplaySaveData fileGame = FakeSaveHandler::stageA();
    fileGame.unlockedAchievementIds.insert("FAKE_ACHI@X");
    tool.stored = FakeRoot{fileGame, SystemSettingSaveData(Language::EN)};
    startUp();

    // -1 asks for the game read at start-up, while 0 and above choose a starter.
    handler.gameplayLoadOrStarter(-1);
    EXPECT_EQ(game.gameplay().stageId, STAGE_A);
    EXPECT_EQ(game.constructionsInRunningOrder(),
              (std::vector<std::string>{LAND + "@(0,0)", HUT + "@(1,0)"}));
    EXPECT_EQ(game.context().achievementManager->unlockedAchievementIds, fileGame.unlockedAchievementIds);
    ConstructionManager& manager = *game.context().constructionManager;
    for (const auto& [id, construction] : manager.runningConstructionModelMap) {
        EXPECT_FALSE(fileGame.constructionSaveDataMap.contains(id))
            << "a loaded construction keeps its old id";
    }
    EXPECT_EQ(manager.getConstructionAt(GridPosition(1, 0))->saveData, record(HUT, 1, 0, 2, 40));

    // Play: pay, lose the hut, build another one elsewhere.
    game.context().storageManager->modifyAllResourceNum(ResourceAmountMap{{COIN, 600}}, false);
    manager.addToRemoveQueue(manager.getConstructionAt(GridPosition(1, 0)));
    manager.addToCreateQueue(HUT, GridPosition(-1, 0));
    // The removal and the creation above are queued requests; this frame carries them out, so it
    // has to run before the save is taken.
    game.gameplay().onLogicFrame();

    ASSERT_TRUE(handler.gameSaveCurrent());
    const GameplaySaveData first = *tool.stored->gameplay;
    EXPECT_EQ(first.stageId, STAGE_A);
    // Stage A starts with 500 coins and 600 are taken, which gives -100. A negative amount is
    // saved as it stands and is not raised to zero.
    EXPECT_EQ(first.ownResoueces.at(COIN), -100);
    EXPECT_EQ(first.unlockedAchievementIds, fileGame.unlockedAchievementIds);
    std::vector<std::string> runningIds;
    for (const auto& [id, construction] : manager.runningConstructionModelMap) runningIds.push_back(id);
    // The save uses the live ids in running order, so the hut built last also comes last in the
    // file.
    EXPECT_EQ(keysOf(first), runningIds);
    EXPECT_EQ(recordsOf(first), (std::vector<ConstructionSaveData>{record(LAND, 0, 0), record(HUT, -1, 0)}));

    ASSERT_TRUE(handler.gameSaveCurrent());
    // Ids are made when a construction is loaded or created, not when it is saved, so a second
    // save with no play between them has the same keys.
    EXPECT_EQ(keysOf(*tool.stored->gameplay), keysOf(first));
}

TEST_F(HandlerTest, StartingAStageAppliesThatStarterGame) {
    startUp();
    handler.gameplayLoadOrStarter(0);
    EXPECT_EQ(game.gameplay().stageId, STAGE_A);
    EXPECT_EQ(game.constructionsInRunningOrder(),
              (std::vector<std::string>{LAND + "@(0,0)", HUT + "@(1,0)"}));
    EXPECT_EQ(game.context().storageManager->ownResoueces, FakeSaveHandler::stageA().ownResoueces);
    EXPECT_EQ(game.context().storageManager->unlockedResourceTypes,
              FakeSaveHandler::stageA().unlockedResourceTypes);
    // Starters are numbered from 0, and 2 is one past the last. It throws, whereas -1 without a
    // stored game is accepted and does nothing.
    EXPECT_THROW(handler.gameplayLoadOrStarter(2), std::out_of_range);
}

TEST_F(HandlerTest, ContinueWithoutASavedGameAppliesNothing) {
    startUp();
    handler.gameplayLoadOrStarter(-1);
    EXPECT_TRUE(game.constructionsInRunningOrder().empty());
    // The stage stays unset, which shows that no starter was quietly chosen in place of the
    // missing game.
    EXPECT_FALSE(game.gameplay().stageId);
    EXPECT_TRUE(game.frontend.logged("[FakeSaveHandler] starterIndex = -1"));
}

TEST_F(HandlerTest, UnknownConstructionKindIsSkippedAndTheRestLoads) {
    GameplaySaveData fileGame = FakeSaveHandler::stageA();
    // The unusable record comes before a usable one, so the test also shows that the loop goes on
    // after a skip.
    fileGame.constructionSaveDataMap.insertOrAssign("gone", record("FAKE_CSTR@GONE", 3, 3));
    fileGame.constructionSaveDataMap.insertOrAssign("late", record(HUT, 4, 4));
    tool.stored = FakeRoot{fileGame, SystemSettingSaveData(Language::EN)};
    startUp();
    handler.gameplayLoadOrStarter(-1);
    EXPECT_EQ(game.constructionsInRunningOrder(),
              (std::vector<std::string>{LAND + "@(0,0)", HUT + "@(1,0)", HUT + "@(4,4)"}));
    EXPECT_TRUE(game.frontend.logged(
        "[IdleGameplayExport] skipped saved construction gone: unknown kind FAKE_CSTR@GONE"));
    // The one dropped record counts as one repair. The constructions around it and the 500 coins
    // are unaffected.
    EXPECT_EQ(handler.saveReadReport().repairs.size(), 1u);
    EXPECT_EQ(game.context().storageManager->getResourceNumOrZero(COIN), 500);
}

// Sub-handlers that write what they are asked into one journal.
struct JournalGameplayHandler : ISubGameplaySaveHandler<GameplaySaveData> {
    JournalGameplayHandler(std::string name, std::vector<std::string>& journal)
        : name(std::move(name)), journal(&journal) {}
    void applyGameplaySaveData(const GameplaySaveData& save) override {
        journal->push_back(name + " apply " + save.stageId.value_or("-"));
    }
    void currentSituationToGameplaySaveData(GameplaySaveData& save) override {
        journal->push_back(name + " fill");
        // Each handler adds its own name to the record it is given. Finding both names in the
        // saved set proves that they filled one shared record and that the second did not
        // overwrite the first.
        save.unlockedAchievementIds.insert(name);
    }
    std::string name;
    // Points to the vector owned by the test, which must outlive the handler. Sharing one vector
    // is what makes the order of calls across several handlers visible.
    std::vector<std::string>* journal;
};

struct JournalSystemHandler : ISubSystemSettingSaveHandler<SystemSettingSaveData> {
    explicit JournalSystemHandler(std::vector<std::string>& journal) : journal(&journal) {}
    void applySystemSetting(const SystemSettingSaveData& save) override {
        journal->push_back(save.ToString());
    }
    void currentSituationToSystemSetting(SystemSettingSaveData& save) override {
        journal->push_back("system fill");
        save.language = Language::EN;
    }
    std::vector<std::string>* journal;
};

// A record type the handler under test does not work with. Its sub-handler fails the test if
// either of its methods is reached.
struct OtherRecord {};
struct OtherRecordHandler : ISubGameplaySaveHandler<OtherRecord> {
    void applyGameplaySaveData(const OtherRecord&) override { ADD_FAILURE(); }
    void currentSituationToGameplaySaveData(OtherRecord&) override { ADD_FAILURE(); }
};

// The virtual destructor makes the type polymorphic, as a dynamic_cast to a save interface
// requires; it implements none of those interfaces.
struct Unrelated {
    virtual ~Unrelated() = default;
};

TEST_F(HandlerTest, SubHandlersAreCalledInRegistrationOrderAndOthersIgnored) {
    std::vector<std::string> journal;
    JournalGameplayHandler first("first", journal);
    JournalSystemHandler system(journal);
    JournalGameplayHandler second("second", journal);
    OtherRecordHandler other;
    Unrelated unrelated;

    handler.lazyInitOnGameCreate();
    // Counted after the initialisation, which may log lines of its own, so that growth can come
    // only from the two registrations that follow. Objects that do not fit are passed over without
    // a line.
    const std::size_t before = game.frontend.lines.size();
    handler.registerSubHandler(other);
    handler.registerSubHandler(unrelated);
    EXPECT_EQ(game.frontend.lines.size(), before);

    handler.registerSubHandler(first);
    handler.registerSubHandler(system);
    handler.registerSubHandler(second);
    EXPECT_EQ(handlerLines(),
              (std::vector<std::string>{
                  "[FakeSaveHandler] JournalGameplayHandler register as ISubGameplaySaveHandler",
                  "[FakeSaveHandler] JournalSystemHandler register as ISubSystemSettingSaveHandler",
                  "[FakeSaveHandler] JournalGameplayHandler register as ISubGameplaySaveHandler",
              }));

    handler.systemSettingLoadOrStarter();
    handler.gameplayLoadOrStarter(1);
    handler.gameSaveCurrent();
    // Order of registration holds within each kind, not across kinds: system was registered
    // between first and second, yet its fill comes last because the game part is collected before
    // the settings. At start-up it is called first, since the settings are applied before a game
    // is chosen.
    EXPECT_EQ(journal, (std::vector<std::string>{"SystemSettingSaveData(language=EN)",
                                                 "first apply FAKE_STAGE_B", "second apply FAKE_STAGE_B",
                                                 "first fill", "second fill", "system fill"}));
    EXPECT_EQ(tool.stored->gameplay->unlockedAchievementIds, (OrderedSet<std::string>{"first", "second"}));
}

// A game's own fields, through a sub handler of its own beside the export.
struct FieldsHandler : ISubGameplaySaveHandler<GameplaySaveData> {
    void applyGameplaySaveData(const GameplaySaveData& save) override {
        // The whole list is taken over, including members the game has no use for, which is how
        // they find their way back into the next save.
        fields.readFrom(save.unknownMembers);
    }
    void currentSituationToGameplaySaveData(GameplaySaveData& save) override {
        fields.writeInto(save.unknownMembers);
    }
    GameFields fields;
};

TEST_F(HandlerTest, TheGamesOwnFieldsAreSavedBesideAnotherVersionsMembersAndANewGameDropsThem) {
    GameplaySaveData saved = FakeSaveHandler::stageA();
    // weather plays the member of another version and best the game's own field. Both arrive
    // through the same list, as the record itself cannot tell them apart.
    saved.unknownMembers = {{"weather", "[1]"}, {"best", "3"}};
    tool.stored = FakeRoot{saved, SystemSettingSaveData(Language::EN)};
    FieldsHandler fields;
    handler.lazyInitOnGameCreate();
    handler.registerSubHandler(game.gameplay());
    handler.registerSubHandler(fields);
    handler.systemSettingLoadOrStarter();

    handler.gameplayLoadOrStarter(-1);
    EXPECT_EQ(fields.fields.integer("best"), 3);
    fields.fields.setInteger("best", 9);
    fields.fields.setText("name", "Ana");
    ASSERT_TRUE(handler.gameSaveCurrent());
    // best goes from 3 to 9 without moving, weather keeps its raw text, and the new name is added
    // at the end.
    EXPECT_EQ(tool.stored->gameplay->unknownMembers,
              (UnknownMembers{{"weather", "[1]"}, {"best", "9"}, {"name", "\"Ana\""}}));

    // A starter game has no unknown members, so applying it empties the fields. If they were kept,
    // the best value of the old game would leak into the new one with the next save.
    handler.gameplayLoadOrStarter(0);
    EXPECT_FALSE(fields.fields.integer("best"));
    ASSERT_TRUE(handler.gameSaveCurrent());
    EXPECT_TRUE(tool.stored->gameplay->unknownMembers.empty());
}

// The handler over the real file tool: what a damaged save means for the menu.
class HandlerOnFileTest : public ::testing::Test {
protected:
    // Declared first because the tool below takes the folder's path while it is being constructed.
    fs::path folder = freshFolder();
    FakeGame game;
    FileSaveTool<FakeRoot> tool{game.frontend, folder.string(), FakeRootExtension::INSTANCE};
    FakeSaveHandler handler{game.frontend, tool};

    void startUp() {
        handler.lazyInitOnGameCreate();
        handler.registerSubHandler(game.gameplay());
        handler.systemSettingLoadOrStarter();
    }
};

TEST_F(HandlerOnFileTest, DamagedSaveWithCleanBackupContinuesTheBackupsGame) {
    GameplaySaveData backupGame = FakeSaveHandler::stageA();
    // The backup uses CN, while the starter settings use EN, so the language check below tells a
    // restored backup from a first start.
    writeBytes(folder / "save.json.bak",
               SaveRecordJson::toJsonText({backupGame, SystemSettingSaveData(Language::CN)}));
    // The text ends where a value is due, so it cannot be parsed at all. That makes it damage,
    // unlike a readable save with unusable values, which is repaired.
    writeBytes(folder / "save.json", "{\"gameplaySave\": {\"stageId\": ");
    startUp();

    EXPECT_TRUE(handler.hasDamagedSaveFile());
    EXPECT_TRUE(handler.isSaveRestoredFromBackup());
    // The damaged save alone is set aside; the backup was readable and is not listed.
    EXPECT_EQ(handler.saveReadReport().keptDamagedFiles.size(), 1u);
    EXPECT_TRUE(handler.hasContinuedGameplaySave());
    EXPECT_EQ(game.gameplay().language, Language::CN);
    handler.gameplayLoadOrStarter(-1);
    EXPECT_EQ(game.gameplay().stageId, STAGE_A);
}

TEST_F(HandlerOnFileTest, DamagedSaveWithoutBackupStartsLikeAFirstRun) {
    writeBytes(folder / "save.json", "garbage");
    startUp();

    EXPECT_TRUE(handler.hasDamagedSaveFile());
    EXPECT_FALSE(handler.isSaveRestoredFromBackup());
    EXPECT_FALSE(handler.hasContinuedGameplaySave());
    EXPECT_EQ(game.gameplay().language, Language::EN);
    // The report gives the full path, so the kept file can be opened directly. Its bytes are those
    // the player had, however useless they look.
    EXPECT_EQ(readBytes(handler.saveReadReport().keptDamagedFiles.at(0)), "garbage");

    handler.gameplayLoadOrStarter(0);
    ASSERT_TRUE(handler.gameSaveCurrent());
    // Read again after a new save: that write goes to save.json and must leave the kept file as it
    // is.
    EXPECT_EQ(readBytes(handler.saveReadReport().keptDamagedFiles.at(0)), "garbage");
}

TEST_F(HandlerOnFileTest, SavedGameReadInANewRunAndSavedAgainKeepsEveryValue) {
    startUp();
    handler.gameplayLoadOrStarter(0);
    ASSERT_TRUE(handler.gameSaveCurrent());
    const PairRootSaveParts first = SaveRecordJson::fromJsonText(readBytes(folder / "save.json"));

    // A second game with its own frontend, tool and handler plays a restart of the program. The
    // folder is all the two runs share, so whatever reaches the second came through the file.
    FakeGame nextRun(12);
    FileSaveTool<FakeRoot> nextTool(nextRun.frontend, folder.string(), FakeRootExtension::INSTANCE);
    FakeSaveHandler nextHandler(nextRun.frontend, nextTool);
    nextHandler.lazyInitOnGameCreate();
    nextHandler.registerSubHandler(nextRun.gameplay());
    nextHandler.systemSettingLoadOrStarter();
    ASSERT_TRUE(nextHandler.hasContinuedGameplaySave());
    nextHandler.gameplayLoadOrStarter(-1);
    ASSERT_TRUE(nextHandler.gameSaveCurrent());
    const PairRootSaveParts second = SaveRecordJson::fromJsonText(readBytes(folder / "save.json"));

    EXPECT_EQ(second.systemSettingSaveData, first.systemSettingSaveData);
    GameplaySaveData a = *first.gameplaySave;
    GameplaySaveData b = *second.gameplaySave;
    EXPECT_EQ(recordsOf(b), recordsOf(a));
    EXPECT_NE(keysOf(b), keysOf(a));
    // Contents and ids were compared separately because the ids must differ. With the maps
    // emptied, the last comparison covers the remaining members, so a member added to the record
    // later is checked too.
    a.constructionSaveDataMap.clear();
    b.constructionSaveDataMap.clear();
    EXPECT_EQ(b, a);
}

TEST_F(HandlerTest, ContinueLaterInTheSameRunGoesOnWithTheGameLastWritten) {
    startUp();
    ASSERT_FALSE(handler.hasContinuedGameplaySave());
    handler.gameplayLoadOrStarter(1);
    StorageManager& storage = *game.context().storageManager;
    storage.modifyAllResourceNum(ResourceAmountMap{{COIN, 3}}, true);
    ASSERT_TRUE(handler.gameSaveCurrent());
    EXPECT_TRUE(handler.hasContinuedGameplaySave());

    // A write that fails leaves the game to continue as it was last written.
    storage.modifyAllResourceNum(ResourceAmountMap{{COIN, 100}}, true);
    tool.failWrites = true;
    EXPECT_FALSE(handler.gameSaveCurrent());
    // Starting stage A replaces the live state, so the continue that follows has to rebuild stage
    // B from the game the handler remembers.
    handler.gameplayLoadOrStarter(0);
    handler.gameplayLoadOrStarter(-1);
    EXPECT_EQ(game.gameplay().stageId, STAGE_B);
    EXPECT_EQ(game.constructionsInRunningOrder(), std::vector<std::string>{LAND + "@(5,5)"});
    // Stage B starts with 7 coins and 3 were added before the successful save, which makes 10. The
    // further 100 were part of the failed write alone, so they are gone.
    EXPECT_EQ(storage.getResourceNumOrZero(COIN), 10);
    EXPECT_EQ(tool.reads, 0) << "nothing read back from the file";
}

TEST_F(HandlerTest, SaveWithoutSystemPartGetsTheStarterSettings) {
    tool.stored = FakeRoot{FakeSaveHandler::stageA(), std::nullopt};
    startUp();
    EXPECT_EQ(game.gameplay().language, Language::EN);
    EXPECT_EQ(game.languagesAsked, std::vector<Language>{Language::EN});
    EXPECT_TRUE(game.frontend.logged(
        "[FakeSaveHandler] the save holds no usable system settings; the starter settings are used"));
    EXPECT_TRUE(handler.hasContinuedGameplaySave());
    // An absent settings part is filled from the starter and logged but is not a repair, whereas a
    // language value that cannot be used does count as one.
    EXPECT_TRUE(handler.saveReadReport().repairs.empty());
    handler.gameplayLoadOrStarter(-1);
    EXPECT_EQ(game.constructionsInRunningOrder(),
              (std::vector<std::string>{LAND + "@(0,0)", HUT + "@(1,0)"}));
    ASSERT_TRUE(handler.gameSaveCurrent());
    EXPECT_EQ(tool.stored->system, SystemSettingSaveData(Language::EN));
}

TEST_F(HandlerTest, RecordsTheGameCannotUseAreLeftOutOrClampedEachWithALine) {
    GameplaySaveData fileGame;
    fileGame.stageId = STAGE_A;
    // Insertion order matters here: when two records claim one cell the earlier one stays, so
    // first has to be added before second.
    auto add = [&](const std::string& key, ConstructionSaveData record) {
        fileGame.constructionSaveDataMap.insertOrAssign(key, std::move(record));
    };
    add("first", record(HUT, 2, 3, 2, 50));
    add("noKind", ConstructionSaveData("", 1, 1, 0, GridPosition(9, 9)));
    add("unknown", record("FAKE_CSTR@GONE", 8, 8));
    add("nowhere", ConstructionSaveData(HUT, 1, 1, 0, std::nullopt));
    // Coordinates may run from -1000000 to 1000000. This record and the next are one step outside,
    // on different axes and sides, while edge lies exactly on both limits and still loads.
    add("far", record(LAND, 1000001, 0));
    add("farBelow", record(LAND, 0, -1000001));
    add("edge", record(LAND, -1000000, 1000000));
    add("second", record(LAND, 2, 3));
    // The lowest int is written as a difference because 2147483648 does not fit an int, so its
    // negated literal would have a wider type.
    add("huge", ConstructionSaveData(HUT, 2147483647, 2147483647, -2147483647 - 1, GridPosition(4, 4)));
    add("workingAbove", ConstructionSaveData(HUT, 3, 4, 100, GridPosition(5, 4)));
    tool.stored = FakeRoot{fileGame, SystemSettingSaveData(Language::EN)};
    startUp();

    // Six records are left out (noKind, unknown, nowhere, far, farBelow, second) and two are
    // clamped (huge, workingAbove), which makes eight. huge has three values out of range and
    // still counts once. The count is complete before a game is applied, so the repairs happen
    // while the save is read.
    EXPECT_EQ(handler.saveReadReport().repairs.size(), 8u);
    EXPECT_TRUE(game.frontend.logged(
        "[IdleGameplayExport] skipped saved construction second: cell (2,3) already taken by first"));
    EXPECT_TRUE(
        game.frontend.logged("[IdleGameplayExport] skipped saved construction far: position "
                             "(1000001,0) beyond the grid"));
    handler.gameplayLoadOrStarter(-1);
    EXPECT_EQ(game.constructionsInRunningOrder(),
              (std::vector<std::string>{HUT + "@(2,3)", LAND + "@(-1000000,1000000)", HUT + "@(4,4)",
                                        HUT + "@(5,4)"}));
    ConstructionManager& manager = *game.context().constructionManager;
    EXPECT_EQ(manager.getConstructionAt(GridPosition(2, 3))->saveData, record(HUT, 2, 3, 2, 50));
    // Both large numbers come down to 5 and the lowest int comes up to 0.
    EXPECT_EQ(manager.getConstructionAt(GridPosition(4, 4))->saveData,
              ConstructionSaveData(HUT, 5, 5, 0, GridPosition(4, 4)));
    // The second number may not exceed the first, so 4 becomes 3. The 100 is within its range and
    // stays.
    EXPECT_EQ(manager.getConstructionAt(GridPosition(5, 4))->saveData,
              ConstructionSaveData(HUT, 3, 3, 100, GridPosition(5, 4)));
}

TEST_F(HandlerOnFileTest, RepairedSaveIsCopiedOnceBeforeAnySaveReplacesIt) {
    // This is well-formed JSON whose values the game cannot use in part, so the save is repaired
    // and still played, not set aside as damaged.
    const std::string original = R"({"gameplaySave": {"stageId": "FAKE_STAGE_A", "constructionSaveDataMap": {
        "a": {"prototypeId": "FAKE_CSTR@HUT", "level": 9, "position": {"x": 0, "y": 0}},
        "b": {"prototypeId": "FAKE_CSTR@GONE", "position": {"x": 1, "y": 0}}}},
        "systemSettingSaveData": {"language": 5}})";
    writeBytes(folder / "save.json", original);
    startUp();
    const SaveReadReport& report = handler.saveReadReport();
    // Level 9 is lowered to 5, the record of an unknown kind is dropped and the language 5 gives
    // way to the starter's, which makes three. Members that are merely absent from a record do not
    // count.
    ASSERT_EQ(report.repairs.size(), 3u);
    ASSERT_TRUE(report.repairedCopy);
    // Here the report holds a bare file name that has to be joined with the folder, while kept
    // damaged files are reported with their full path. Searching from position 0 for a match at 0
    // tests for a prefix.
    EXPECT_EQ(report.repairedCopy->rfind("save.json.repaired-", 0), 0u);
    EXPECT_EQ(readBytes(folder / *report.repairedCopy), original);
    EXPECT_EQ(game.gameplay().language, Language::EN);

    // A save before any game keeps the repaired game, the copy keeps the original bytes.
    ASSERT_TRUE(handler.gameSaveCurrent());
    const PairRootSaveParts saved = SaveRecordJson::fromJsonText(readBytes(folder / "save.json"));
    // The repaired form has now replaced the original in save.json: one hut at level 5. From here
    // on the copy is the one place where level 9 and the dropped record still exist.
    EXPECT_EQ(recordsOf(*saved.gameplaySave),
              (std::vector<ConstructionSaveData>{ConstructionSaveData(HUT, 5, 0, 0, GridPosition(0, 0))}));
    ASSERT_TRUE(handler.gameSaveCurrent());
    EXPECT_EQ(readBytes(folder / *report.repairedCopy), original);
    int copies = 0;
    // Each comparison adds 1 for a name with the prefix and 0 otherwise. Two saves have run by
    // now, and a copy made by each of them would show up here.
    for (const auto& entry : fs::directory_iterator(folder))
        copies += entry.path().filename().string().rfind("save.json.repaired-", 0) == 0;
    EXPECT_EQ(copies, 1);
}

}  // namespace

/*
 * Plays the island in whole sessions on a real save folder, checking both what reaches the disk
 * and what a later session gets back. Each IslandRun loads the system settings while it is
 * constructed; gameplayLoadOrStarter then starts a stage by its index from 0, or continues the
 * saved game when given -1, and gameSaveCurrent writes save.json. A second IslandRun on the same
 * folder plays the part of the next launch, sharing only the files with the first. The later tests
 * put edited, damaged or repairable files in the folder first, then look at the read report as
 * well as the running game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "DemoGameCore/logic/DemoBuiltinConstructionsLoader.h"
#include "DemoGameCore/logic/DemoChildGameConfig.h"
#include "DemoGameCore/logic/DemoGameDictionary.h"
#include "DemoGameCore/logic/DemoSaveHandler.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/VerdaloAchievementLoader.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/save/FakeGame.h"
#include "gamelib/save/file/FileSaveTool.h"
#include "gamelib/save/file/SaveRecordJson.h"

namespace {

namespace fs = std::filesystem;
using fakegame::freshFolder;
using fakegame::readBytes;
using fakegame::RecordingFrontend;

// One run of the island as the game object sets it up: file tool, save handler, export.
struct IslandRun {
    // The seed feeds one RandomSource, used by both the save handler and the constructions loader.
    // Only the system settings are loaded here, so a test calls gameplayLoadOrStarter before it
    // looks at constructions, storage or records.
    IslandRun(const fs::path& folder, uint64_t seed)
        : random(seed),
          tool(frontend, folder.string(), RootSaveData::Factory::INSTANCE),
          handler(frontend, tool, random),
          game(frontend, dictionary, std::make_unique<DemoBuiltinConstructionsLoader>(random),
               std::make_unique<VerdaloAchievementLoader>(), 30, config) {
        // The game is registered before the settings are loaded so that the load can reach it:
        // tests read game.language as soon as the run is constructed.
        handler.lazyInitOnGameCreate();
        handler.registerSubHandler(game);
        handler.systemSettingLoadOrStarter();
    }

    ConstructionManager& constructions() { return *game.gameplayContext->constructionManager; }
    StorageManager& storage() { return *game.gameplayContext->storageManager; }
    // Copies the save records in the order of the running map and drops the map's ids. A continued
    // game gives its constructions new keys, so two runs are compared by these lists; comparing
    // vectors still makes the order count.
    std::vector<ConstructionSaveData> records() {
        std::vector<ConstructionSaveData> out;
        for (const auto& [id, construction] : constructions().runningConstructionModelMap) {
            out.push_back(construction->saveData);
        }
        return out;
    }
    std::vector<std::shared_ptr<BaseConstruction>> ofKind(const std::string& kind) {
        return constructions().getConstructionsOfPrototype(kind);
    }

    // Members are constructed in this order, whatever the initializer list says: random, frontend,
    // dictionary and config must come before the tool, handler and game that take them, and the
    // tool before the handler.
    RandomSource random;
    RecordingFrontend frontend;
    DemoGameDictionary dictionary;
    DemoChildGameConfig config;
    FileSaveTool<RootSaveData> tool;
    DemoSaveHandler handler;
    IdleGameplayExport game;
};

// Each stage gets a fresh folder, so there is no save to continue and the island comes from the
// starter alone. Index 0 gives STAGEID_1 with 82 constructions, index 1 gives STAGEID_2 with 62,
// index 2 gives STAGEID_3 with 76.
TEST(DemoSaveFlow, EachStageStartsWithItsIslandTheActorsAndTheStartingStock) {
    const int expectedConstructions[] = {82, 62, 76};
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage + 1);
        IslandRun run(freshFolder(), 3);
        EXPECT_EQ(run.game.language, Language::EN);
        EXPECT_FALSE(run.handler.hasContinuedGameplaySave());
        run.handler.gameplayLoadOrStarter(stage);

        EXPECT_EQ(run.game.stageId, "STAGEID_" + std::to_string(stage + 1));
        EXPECT_EQ(run.constructions().runningConstructionModelMap.size(),
                  static_cast<std::size_t>(expectedConstructions[stage]));
        EXPECT_EQ(run.storage().getResourceNumOrZero(ResourceType::COIN), 2000);
        EXPECT_EQ(run.storage().getResourceNumOrZero(ResourceType::WOOD), 50);
        EXPECT_EQ(run.storage().getResourceNumOrZero(ResourceType::CARBON), 20000);
        EXPECT_TRUE(run.game.gameplayContext->achievementManager->unlockedAchievementIds.empty());
        // at(0) throws when the stage has no such construction, so these two lines also require a
        // government and an organization on every stage.
        EXPECT_EQ(run.ofKind(ConstructionPrototypeId::GOVERNMENT).at(0)->saveData.proficiency, 10);
        EXPECT_EQ(run.ofKind(ConstructionPrototypeId::ORGANIZATION).at(0)->saveData.proficiency, 0);

        // Every construction land takes a forest or a factory at once; rubbish is out of reach.
        for (const auto& dirt : run.ofKind(ConstructionPrototypeId::DIRT)) {
            // These calls only ask whether the purchase is possible and buy nothing, so each land
            // is judged against the full starting stock.
            EXPECT_TRUE(run.constructions().canBuyInstanceOfPrototype(ConstructionPrototypeId::SMALL_TREE,
                                                                      dirt->position()));
            EXPECT_TRUE(run.constructions().canBuyInstanceOfPrototype(ConstructionPrototypeId::SMALL_FACTORY,
                                                                      dirt->position()));
        }
        for (const auto& rubbish : run.ofKind(ConstructionPrototypeId::RUBBISH)) {
            EXPECT_FALSE(rubbish->existenceComponent->canDestory());
        }
    }
}

TEST(DemoSaveFlow, UntouchedLakesAndDesertsKeepTheirStartingProgress) {
    IslandRun run(freshFolder(), 3);
    run.handler.gameplayLoadOrStarter(0);
    // Runs 900 frames with no player action, so a change in the values below could only come from
    // the island's own frame logic.
    for (int frame = 0; frame < 30 * 30; ++frame) run.game.onLogicFrame();
    for (const auto& lake : run.ofKind(ConstructionPrototypeId::LAKE))
        EXPECT_EQ(lake->saveData.proficiency, 50);
    for (const auto& desert : run.ofKind(ConstructionPrototypeId::DESERT))
        EXPECT_EQ(desert->saveData.proficiency, 0);
}

// The first run lives in its own block and is destroyed before the second opens the folder. What
// the second run knows about the game must therefore come from the files.
TEST(DemoSaveFlow, StageSavedInOneRunContinuesInTheNextWithEveryValue) {
    const fs::path folder = freshFolder();
    std::vector<ConstructionSaveData> played;
    OrderedMap<std::string, int64_t> stock;
    {
        IslandRun first(folder, 3);
        EXPECT_FALSE(first.tool.hasRootSave());
        first.handler.gameplayLoadOrStarter(1);
        const auto dirt = first.ofKind(ConstructionPrototypeId::DIRT).at(0);
        first.constructions().buyInstanceOfPrototype(ConstructionPrototypeId::SMALL_TREE, dirt->position());
        for (int frame = 0; frame < 300; ++frame) first.game.onLogicFrame();
        ASSERT_TRUE(first.handler.gameSaveCurrent());
        // Taken after the save with no frame in between, so these copies describe the same moment
        // as the file.
        played = first.records();
        stock = first.storage().ownResoueces;
        EXPECT_EQ(first.ofKind(ConstructionPrototypeId::SMALL_TREE).size(), 1u);
        EXPECT_TRUE(first.frontend.logged("[DemoSaveHandler] starterIndex = 1"));
        EXPECT_TRUE(first.frontend.logged(
            "[DemoSaveHandler] systemSettingSave = SystemSettingSaveData(language=EN)"));
    }
    const PairRootSaveParts file = SaveRecordJson::fromJsonText(readBytes(folder / "save.json"));
    ASSERT_TRUE(file.gameplaySave);
    EXPECT_EQ(file.gameplaySave->stageId, StageId::STAGE_2);
    // Stage 2 also starts with 62 constructions: the forest bought above took the place of its
    // land instead of adding a record.
    EXPECT_EQ(file.gameplaySave->constructionSaveDataMap.size(), 62u);

    // Another seed than the first run's, so that equal records below cannot be put down to the
    // same random sequence being drawn again.
    IslandRun second(folder, 4);
    EXPECT_TRUE(second.handler.hasContinuedGameplaySave());
    EXPECT_FALSE(second.handler.hasDamagedSaveFile());
    // With -1 no starter is named and the saved game is continued; the stage id checked next comes
    // from the file.
    second.handler.gameplayLoadOrStarter(-1);
    EXPECT_EQ(second.game.stageId, StageId::STAGE_2);
    EXPECT_EQ(second.records(), played);
    EXPECT_EQ(second.storage().ownResoueces, stock);
}

// A save of a newer version: every member it added, at every level, is in the saves this version
// makes of the continued game (the constructions by their records: their keys are new), and in the
// backup after the next save. Starting a new game leaves the old game's members with it.
TEST(DemoSaveFlow, MembersOfANewerVersionLiveOnThroughContinueAndEverySave) {
    const fs::path folder = freshFolder();
    {
        IslandRun first(folder, 3);
        first.handler.gameplayLoadOrStarter(0);
        ASSERT_TRUE(first.handler.gameSaveCurrent());
    }
    std::string text = readBytes(folder / "save.json");
    // Inserts behind the first match only, which is why a single lake and a single position
    // receive a member. A missing anchor fails the test and leaves the text as it was; ASSERT_NE
    // returns from the lambda, not from the test.
    const auto insertAfter = [&text](const std::string& anchor, const std::string& members) {
        const std::size_t at = text.find(anchor);
        ASSERT_NE(at, std::string::npos) << anchor;
        text.insert(at + anchor.size(), members);
    };
    // The anchors rely on the indented layout the save is written in. Each inserted member ends in
    // a comma, which keeps the JSON valid because another member follows it in the same object.
    insertAfter("{\n", "  \"formatVersion\": 2,\n");
    insertAfter("\"gameplaySave\": {\n", "    \"weather\": {\"rain\": [1, 2.0]},\n");
    insertAfter("\"prototypeId\": \"ENUM_CSTR@LAKE\",\n", "        \"fish\": 12,\n");
    insertAfter("\"position\": {\n", "          \"z\": -1,\n");
    insertAfter("\"systemSettingSaveData\": {\n", "    \"volume\": 0.5,\n");
    fakegame::writeBytes(folder / "save.json", text);

    // The first pass reads the edited file, the second reads what the first pass saved, so a
    // member that survives one round but not two is caught.
    for (int run = 0; run < 2; ++run) {
        IslandRun next(folder, 4 + run);
        ASSERT_TRUE(next.handler.hasContinuedGameplaySave());
        next.handler.gameplayLoadOrStarter(-1);
        for (int frame = 0; frame < 60; ++frame) next.game.onLogicFrame();
        ASSERT_TRUE(next.handler.gameSaveCurrent());
        // Saving a second time lets the backup hold a save made by this run, not just the file the
        // run started from.
        ASSERT_TRUE(next.handler.gameSaveCurrent());
        const PairRootSaveParts saved = SaveRecordJson::fromJsonText(readBytes(folder / "save.json"));
        EXPECT_EQ(saved.unknownMembers, (UnknownMembers{{"formatVersion", "2"}}));
        // Unknown values are kept as JSON text: the spaces are dropped, but 2.0 stays 2.0 and does
        // not become 2.
        EXPECT_EQ(saved.gameplaySave->unknownMembers, (UnknownMembers{{"weather", "{\"rain\":[1,2.0]}"}}));
        EXPECT_EQ(saved.systemSettingSaveData->unknownMembers, (UnknownMembers{{"volume", "0.5"}}));
        int lakes = 0;
        int positions = 0;
        // The map keys differ from those in the edited file, so the marked records are found by
        // their content. The extra z is counted on any kind of construction, since it went to
        // whichever position came first in the text.
        for (const auto& [key, record] : saved.gameplaySave->constructionSaveDataMap) {
            if (record.unknownPositionMembers == UnknownMembers{{"z", "-1"}}) ++positions;
            if (record.prototypeId == ConstructionPrototypeId::LAKE && !record.unknownMembers.empty()) {
                ++lakes;
                EXPECT_EQ(record.unknownMembers, (UnknownMembers{{"fish", "12"}}));
            }
        }
        EXPECT_EQ(lakes, 1) << "the one lake given a member";
        EXPECT_EQ(positions, 1);
        EXPECT_EQ(SaveRecordJson::fromJsonText(readBytes(folder / "save.json.bak")).unknownMembers,
                  saved.unknownMembers);
    }

    // Starting stage 3 over the continued game replaces only the gameplay part. Its unknown
    // members go with it, while those of the root and of the system settings stay.
    IslandRun fresh(folder, 9);
    fresh.handler.gameplayLoadOrStarter(2);
    ASSERT_TRUE(fresh.handler.gameSaveCurrent());
    const PairRootSaveParts replaced = SaveRecordJson::fromJsonText(readBytes(folder / "save.json"));
    EXPECT_TRUE(replaced.gameplaySave->unknownMembers.empty());
    EXPECT_EQ(replaced.unknownMembers, (UnknownMembers{{"formatVersion", "2"}}));
    EXPECT_EQ(replaced.systemSettingSaveData->unknownMembers, (UnknownMembers{{"volume", "0.5"}}));
}

// Holds the input files shared by the tests below. They are copied into a fresh folder before a
// run opens them, so the handler works on the copies.
const fs::path SAVE_DATA = fs::path(VERDALO_TEST_DATA_DIR) / "save";

// Every damaged file: set aside byte for byte, no game to continue, the starter language, and a
// new game that saves normally.
TEST(IslandSaveFiles, EveryDamagedFileIsKeptAsideAndTheIslandStartsAfresh) {
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(SAVE_DATA / "damaged")) {
        SCOPED_TRACE(entry.path().filename().string());
        ++files;
        const fs::path folder = freshFolder() / entry.path().stem();
        fs::create_directories(folder);
        fs::copy_file(entry.path(), folder / "save.json");
        IslandRun run(folder, 3);
        const SaveReadReport& report = run.handler.saveReadReport();
        EXPECT_TRUE(report.damagedFileFound);
        // Must stop the test here on a failure, because the next line reads element 0.
        ASSERT_EQ(report.keptDamagedFiles.size(), 1u);
        EXPECT_EQ(readBytes(report.keptDamagedFiles[0]), readBytes(entry.path()));
        EXPECT_FALSE(run.handler.hasContinuedGameplaySave());
        EXPECT_EQ(run.game.language, Language::EN);
        run.handler.gameplayLoadOrStarter(0);
        // 82 is the starting count of the first stage, so nothing of the damaged file was mixed
        // into the new game.
        EXPECT_EQ(run.records().size(), 82u);
        EXPECT_TRUE(run.handler.gameSaveCurrent());
    }
    // Without this an empty folder would pass, as the loop body would never run.
    EXPECT_GE(files, 8u);
}

// One input file and what the run must make of it. A repairs value of 0 also means that no copy of
// the original is expected; running lists the records in the order the continued game holds them.
struct RepairCase {
    const char* file;
    std::size_t repairs;
    Language language;
    std::vector<ConstructionSaveData> running;
    int64_t coins;
};

TEST(IslandSaveFiles, RepairedFilesLoadWhatCanBeUsedAndKeepTheOriginal) {
    const RepairCase cases[] = {
        {"two-on-one-cell.json",
         1,
         Language::EN,
         {ConstructionSaveData(ConstructionPrototypeId::DIRT, 0, 0, 0, GridPosition(0, 0)),
          ConstructionSaveData(ConstructionPrototypeId::SMALL_TREE, 1, 1, 20, GridPosition(1, 0))},
         2000},
        {"out-of-range-and-unknown.json",
         5,
         Language::EN,
         {ConstructionSaveData(ConstructionPrototypeId::SMALL_FACTORY, 5, 5, -50, GridPosition(0, 0)),
          ConstructionSaveData(ConstructionPrototypeId::DIRT, 0, 0, 0, GridPosition(-1, 0))},
         std::numeric_limits<int64_t>::max()},
        {"repeated-key.json",
         0,
         Language::CN,
         {ConstructionSaveData(ConstructionPrototypeId::DIRT, 0, 0, 0, GridPosition(0, 0)),
          ConstructionSaveData(ConstructionPrototypeId::DIRT, 0, 0, 0, GridPosition(1, 0)),
          ConstructionSaveData(ConstructionPrototypeId::RUBBISH, 0, 0, 0, GridPosition(2, 0))},
         0},
    };
    // None of these files counts as damaged, so each one leaves a game to continue. The third
    // needs no repair at all, and its language shows that the settings were read from the file and
    // did not fall back to EN.
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path folder = freshFolder() / fs::path(c.file).stem();
        fs::create_directories(folder);
        fs::copy_file(SAVE_DATA / "repair" / c.file, folder / "save.json");
        IslandRun run(folder, 3);
        const SaveReadReport& report = run.handler.saveReadReport();
        EXPECT_FALSE(report.damagedFileFound);
        EXPECT_EQ(report.repairs.size(), c.repairs);
        EXPECT_EQ(run.game.language, c.language);
        if (c.repairs > 0) {
            // The report holds the copy's name as an optional, so it has to be checked before it
            // is dereferenced on the next line.
            ASSERT_TRUE(report.repairedCopy);
            EXPECT_EQ(readBytes(folder / *report.repairedCopy), readBytes(SAVE_DATA / "repair" / c.file));
        } else {
            EXPECT_FALSE(report.repairedCopy);
        }
        ASSERT_TRUE(run.handler.hasContinuedGameplaySave());
        run.handler.gameplayLoadOrStarter(-1);
        // Records and coins are compared before the frames below run, since those may change them.
        EXPECT_EQ(run.records(), c.running);
        EXPECT_EQ(run.storage().getResourceNumOrZero(ResourceType::COIN), c.coins);
        // A few frames with the amount at the top (the sanitizer build fails on a wrap-round).
        for (int frame = 0; frame < 90; ++frame) run.game.onLogicFrame();
        EXPECT_TRUE(run.handler.gameSaveCurrent());
    }
    // The input itself must still be in the test data after the runs on its copy.
    EXPECT_TRUE(fs::exists(SAVE_DATA / "repair" / "two-on-one-cell.json"));
}

}  // namespace

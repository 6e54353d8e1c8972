#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "DemoGameCore/GameFixture.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "Map/MapController.h"
#include "engine/ui/Text.h"
#include "panels/SystemMenuController.h"

namespace {

namespace fs = std::filesystem;

const std::string PAUSE = "Canvas/SystemMenu/PauseBtn";
const std::string BACK_MENU = "Canvas/SystemMenu/ingameMenu/BackMenuBtn";
const std::string NOTICE = "Canvas/SaveText";
const std::string NEW_GAME_BOARD = MENU + "_popupRoot/newGameConfirmBoard";

// What makes an island this one: its stage, constructions in running order (without their ids,
// which are new after every load), store and unlocked achievements.
struct Island {
    std::optional<std::string> stage;
    std::vector<ConstructionSaveData> constructions;
    OrderedMap<std::string, int64_t> amounts;
    OrderedSet<std::string> achievements;
    bool operator==(const Island&) const = default;
};

Island islandOf(IdleGameplayExport& gameplay) {
    Island island;
    island.stage = gameplay.stageId;
    for (const auto& [id, construction] :
         gameplay.gameplayContext->constructionManager->runningConstructionModelMap)
        island.constructions.push_back(construction->saveData);
    island.amounts = gameplay.gameplayContext->storageManager->ownResoueces;
    island.achievements = gameplay.gameplayContext->achievementManager->unlockedAchievementIds;
    return island;
}

Island islandOf(const GameplaySaveData& record) {
    Island island;
    island.stage = record.stageId;
    for (const auto& [key, construction] : record.constructionSaveDataMap)
        island.constructions.push_back(construction);
    island.amounts = record.ownResoueces;
    island.achievements = record.unlockedAchievementIds;
    return island;
}

void saveLook(GameTest& t, const std::string& name) {
    const fs::path file = fs::path(VERDALO_TEST_OUTPUT_DIR) / "saves" / (name + ".png");
    fs::create_directories(file.parent_path());
    t.app->saveFramePng(file);
}

std::string fileStarting(const fs::path& folder, const std::string& start) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(start, 0) == 0) return name;
    }
    return "";
}

class BackToMenu : public GameTest {
protected:
    void startStage(int stage) {
        clickUi(UI + "buttonNewGame");
        clickUi(STAGES + "board/childrenRoot/stage" + std::to_string(stage) + "Board/textButton");
    }
    DemoPlayScreen& screen() { return component<DemoPlayScreen>("DemoPlayScreen"); }
    void runLogicFramesUntil(int32_t frames) {
        while (screen().logicFrameHelper->clockCount() < frames) step(1.0 / 30.0 + 1e-6);
    }
    IdleGameplayExport& gameplay() { return game().idleGameplayExport(); }
    IdleGameplayContext& context() { return *gameplay().gameplayContext; }
    void pressBackToMenu() {
        clickUi(PAUSE);
        clickUi(BACK_MENU);
    }
    // A small factory on the first dirt cell, in the island and paid for.
    void buildFactory() {
        ConstructionManager& manager = *context().constructionManager;
        const GridPosition at =
            manager.getConstructionsOfPrototype(ConstructionPrototypeId::DIRT).front()->position();
        ASSERT_TRUE(manager.canBuyInstanceOfPrototype(ConstructionPrototypeId::SMALL_FACTORY, at));
        manager.buyInstanceOfPrototype(ConstructionPrototypeId::SMALL_FACTORY, at);
    }
    // The starter island of the stage (1 to 3) as a new game lays it out.
    Island starterIsland(int stage) {
        const std::vector<RootSaveData> starters = game().demoSaveHandler().genereateStarterRootSaveData();
        return islandOf(
            *RootSaveData::Factory::INSTANCE.getGameplaySave(starters.at(static_cast<std::size_t>(stage))));
    }
};

TEST_F(BackToMenu, ContinueGoesOnWithTheSameIslandAndANewGameLeavesNothingOfIt) {
    startStage(1);
    step();
    ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    buildFactory();
    runLogicFramesUntil(90);
    ASSERT_EQ(
        context().constructionManager->countConstructionsOfPrototype(ConstructionPrototypeId::SMALL_FACTORY),
        1);
    ASSERT_TRUE(
        context().achievementManager->unlockedAchievementIds.contains(VerdaloAchievementId::SMALL_FACTORY_1));

    clickUi(PAUSE);
    saveLook(*this, "back_menu_system_menu");
    clickUi(BACK_MENU);
    step();
    ASSERT_EQ(app->scene().name(), DemoMenuScreen::SCENE_NAME);
    saveLook(*this, "back_menu_main_menu");
    // The island in memory is the one written, and no logic frame ran after the save.
    const Island left = islandOf(gameplay());
    EXPECT_NE(readSave().find(ConstructionPrototypeId::SMALL_FACTORY), std::string::npos);
    ASSERT_TRUE(component<engine::Button>(UI + "buttonContinueGame").interactable());
    // The lists do not grow from one visit of the play scene to the next. (A panel left in them
    // after its scene went is read after being freed once the game runs again: the sanitizer run
    // reports it.)
    const std::size_t listenersInMenu = context().eventManager->listenerCount();
    ASSERT_NE(game().statistics(), nullptr);
    const int64_t framesSampled = game().statistics()->frames();
    ASSERT_GT(framesSampled, 0);

    clickUi(UI + "buttonContinueGame");
    EXPECT_EQ(islandOf(gameplay()), left);
    // The same island's statistics go on.
    EXPECT_EQ(game().statistics()->frames(), framesSampled);
    step();
    ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    EXPECT_EQ(gameplay().stageId, StageId::STAGE_1);
    // The new scene's autosave keeps its ten seconds.
    runLogicFramesUntil(299);
    fs::remove(saveFile());
    runLogicFramesUntil(300);
    EXPECT_TRUE(fs::exists(saveFile()));

    pressBackToMenu();
    step();
    ASSERT_EQ(app->scene().name(), DemoMenuScreen::SCENE_NAME);
    EXPECT_EQ(context().eventManager->listenerCount(), listenersInMenu);
    const std::string savedIsland = readSave();

    // The island just saved is the saved island: a new game asks first and keeps a copy of it.
    startStage(2);
    ASSERT_TRUE(object(NEW_GAME_BOARD).activeSelf());
    clickUi(NEW_GAME_BOARD + "/board/startButton");
    EXPECT_EQ(islandOf(gameplay()), starterIsland(2));
    EXPECT_EQ(game().statistics()->frames(), 0);
    EXPECT_EQ(
        context().constructionManager->countConstructionsOfPrototype(ConstructionPrototypeId::SMALL_FACTORY),
        0);
    step();
    ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    // The map shows the cells of the new island and no other (the government and the organization
    // have none).
    Map::MapController& map = component<Map::MapController>("IslandMap");
    std::size_t cells = 0;
    for (const ConstructionSaveData& construction : starterIsland(2).constructions) {
        if (Map::MapController::specialConstructionPrototypeIds().contains(construction.prototypeId))
            continue;
        ++cells;
        EXPECT_NE(map.cellAt(*construction.position), nullptr) << construction.position->toShowText();
    }
    EXPECT_EQ(map.cellCount(), cells);
    const std::string copy = fileStarting(saveFolder(), "save.json.replaced-");
    ASSERT_FALSE(copy.empty());
    std::ifstream in(saveFolder() / copy, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), savedIsland);
    runLogicFramesUntil(300);
    EXPECT_NE(readSave().find("\"stageId\": \"STAGEID_2\""), std::string::npos);
    EXPECT_EQ(readSave().find(ConstructionPrototypeId::SMALL_FACTORY), std::string::npos);
}

struct FailedCase {
    Language language;
    const char* notice;
};

class BackToMenuWithFailingSave : public BackToMenu, public ::testing::WithParamInterface<FailedCase> {};

TEST_P(BackToMenuWithFailingSave, StaysInTheGameWithTheNoticeAndGoesOnceTheSaveIsWritten) {
    std::ofstream(saveFile()) << "{\"gameplaySave\": null, \"systemSettingSaveData\": {\"language\": "
                              << static_cast<int>(GetParam().language) << "}}";
    restart();
    startStage(1);
    step();
    ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    // A link into a folder that is not there: every save fails.
    fs::remove(saveFile());
    fs::create_symlink(saveFolder() / "unmounted" / "save.json", saveFile());

    pressBackToMenu();
    steps(3);
    EXPECT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    EXPECT_TRUE(object("Canvas/SystemMenu/ingameMenu").activeSelf());
    EXPECT_EQ(component<engine::Text>(NOTICE + "/Text").text(), GetParam().notice);
    EXPECT_EQ(component<engine::Text>(NOTICE + "/Text").colour().withAlpha(1.0f),
              SystemMenuController::FAILED_COLOUR);
    EXPECT_FALSE(fs::exists(saveFile()));
    saveLook(*this, std::string("back_menu_failed_") + (GetParam().language == Language::EN ? "EN" : "CN"));

    fs::remove(saveFile());
    clickUi(BACK_MENU);
    step();
    EXPECT_EQ(app->scene().name(), DemoMenuScreen::SCENE_NAME);
    EXPECT_TRUE(fs::exists(saveFile()));
}

INSTANTIATE_TEST_SUITE_P(Languages, BackToMenuWithFailingSave,
                         ::testing::Values(FailedCase{Language::EN, "Save failed!"},
                                           FailedCase{Language::CN, "保存失败！"}),
                         [](const auto& info) { return info.param.language == Language::EN ? "EN" : "CN"; });

}  // namespace

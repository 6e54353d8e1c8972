/*
 * Plays the headless game as a player would: tests click controls by scene path, step the manual
 * clock, then read the scene, the game's state or the save file. Tests on GameTest begin at the
 * menu, those on PlayingGame in stage 1. The game's clock moves only when a test steps it, so what
 * a check sees depends on the frames run before it. The save folder is emptied once per test, so a
 * save carries over only through a stop and start inside the same test.
 */
#include <gtest/gtest.h>

#include "DemoGameCore/GameFixture.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "Map/MapController.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "panels/AudioManager.h"
#include "panels/SystemMenuController.h"

namespace {

namespace fs = std::filesystem;

// The path must name the object that holds the Text itself, such as "Canvas/SaveText/Text", not
// its parent.
std::string textOf(GameTest& t, const std::string& path) {
    return t.component<engine::Text>(path).text();
}

// The reference points into the running scene; fetch it again after restart(), which destroys the
// application.
engine::Button& buttonOf(GameTest& t, const std::string& path) {
    return t.component<engine::Button>(path);
}

TEST_F(GameTest, FirstStartShowsTheEnglishMenuWithoutContinueAndTheStageBoard) {
    EXPECT_EQ(textOf(*this, UI + "title"), "[     Verdalo Island     ]");
    EXPECT_EQ(buttonOf(*this, UI + "buttonNewGame").label()->text(), "New Game");
    EXPECT_EQ(buttonOf(*this, UI + "buttonContinueGame").label()->text(), "Continue");
    EXPECT_TRUE(object(UI + "buttonContinueGame").activeInHierarchy());
    // SetUp emptied the save folder, so there is nothing to continue: the button is shown but
    // disabled.
    EXPECT_FALSE(buttonOf(*this, UI + "buttonContinueGame").interactable());

    EXPECT_FALSE(object(STAGE_BOARD).activeSelf());
    clickUi(UI + "buttonNewGame");
    EXPECT_TRUE(object(STAGE_BOARD).activeSelf());
    EXPECT_EQ(buttonOf(*this, STAGES + "board/childrenRoot/stage2Board/textButton").label()->text().empty(),
              false);
    clickUi(STAGES + "backTextButton");
    EXPECT_FALSE(object(STAGE_BOARD).activeSelf());

    // A click on the disabled Continue does nothing.
    clickUi(UI + "buttonContinueGame");
    EXPECT_EQ(app->scene().name(), DemoMenuScreen::SCENE_NAME);
}

TEST_F(GameTest, AStageButtonStartsThatStageInThePlaySceneWithTheSameGame) {
    // Taken before the scene changes, to prove below that the play scene uses the container's game
    // and does not make another.
    DemoIdleGame* menuGame = &game();
    clickUi(UI + "buttonNewGame");
    clickUi(STAGES + "board/childrenRoot/stage2Board/textButton");
    // clickUi runs only the frame that reads the click; one more runs before the new scene is
    // looked up.
    step();
    ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    DemoPlayScreen& screen = component<DemoPlayScreen>("DemoPlayScreen");
    EXPECT_EQ(screen.game, menuGame);
    EXPECT_EQ(game().idleGameplayExport().stageId, StageId::STAGE_2);
    EXPECT_EQ(screen.area(), GameArea::AREA_SINGLE);
    // Pins the number of constructions in stage 2 at its start; a change to that stage's layout
    // changes this number.
    EXPECT_EQ(
        game().idleGameplayExport().gameplayContext->constructionManager->runningConstructionModelMap.size(),
        62u);
}

class PlayingGame : public GameTest {
protected:
    // The base SetUp comes first because it makes the application and the injector that clickUi
    // needs. If the ASSERT fails, Google Test skips the test body, so tests can rely on being in
    // the play scene.
    void SetUp() override {
        GameTest::SetUp();
        clickUi(UI + "buttonNewGame");
        clickUi(STAGES + "board/childrenRoot/stage1Board/textButton");
        step();
        ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    }
    DemoPlayScreen& screen() { return component<DemoPlayScreen>("DemoPlayScreen"); }
    // Display frames of exactly one logic frame each, until the clock has counted `frames`.
    void runLogicFramesUntil(int32_t frames) {
        while (screen().logicFrameHelper->clockCount() < frames) step(1.0 / 30.0 + 1e-6);
    }
};

TEST_F(PlayingGame, AutosavesOnEveryThreeHundredthLogicFrameWithTheNotice) {
    // Stops one frame short of the autosave, so the pair 299 and 300 pins the exact frame.
    runLogicFramesUntil(299);
    EXPECT_FALSE(fs::exists(saveFile()));
    runLogicFramesUntil(300);
    ASSERT_TRUE(fs::exists(saveFile()));
    EXPECT_NE(readSave().find("\"stageId\": \"STAGEID_1\""), std::string::npos);
    EXPECT_TRUE(object("Canvas/SaveText").activeSelf());
    EXPECT_EQ(textOf(*this, "Canvas/SaveText/Text"), "Autosaved!");
    // The notice fades within 1.2 s.
    steps(40);
    // Forty frames of 1/30 s make about 1.33 s, just past the fade.
    EXPECT_FALSE(object("Canvas/SaveText").activeSelf());
    // Without the removal, the file from frame 300 would satisfy the last check. The 600 is a
    // total count, so the forty frames above are part of it.
    fs::remove(saveFile());
    runLogicFramesUntil(600);
    EXPECT_TRUE(fs::exists(saveFile()));
}

TEST_F(PlayingGame, TheSaveButtonSavesWithTheManualNoticeAndExitSavesAndQuits) {
    clickUi("Canvas/SystemMenu/PauseBtn");
    EXPECT_TRUE(object("Canvas/SystemMenu/ingameMenu").activeSelf());
    clickUi("Canvas/SystemMenu/ingameMenu/SaveBtn");
    EXPECT_TRUE(fs::exists(saveFile()));
    EXPECT_EQ(textOf(*this, "Canvas/SaveText/Text"), "Saved!");

    // Removed so that only a save made by the exit button can bring it back.
    fs::remove(saveFile());
    // The click is injected by hand because clickUi drops the result of step(), and here that
    // result matters: false means the application has quit.
    const engine::ScreenRect r = buttonOf(*this, "Canvas/SystemMenu/ingameMenu/ExitGameBtn").screenRect();
    injector->click({r.x + r.width / 2, r.y + r.height / 2});
    EXPECT_FALSE(step());
    EXPECT_TRUE(fs::exists(saveFile()));
}

TEST_F(PlayingGame, ContinueRestoresTheSavedGameInTheNextRun) {
    runLogicFramesUntil(300);
    // Read right after the autosave of frame 300, so the live numbers match the saved ones. They
    // are copied because restart() destroys this game.
    const std::size_t count =
        game().idleGameplayExport().gameplayContext->constructionManager->runningConstructionModelMap.size();
    const int64_t coins =
        game().idleGameplayExport().gameplayContext->storageManager->getResourceNumOrZero(ResourceType::COIN);
    restart();
    // restart() does not run SetUp, so the save folder survives and the new run opens at the menu.
    ASSERT_TRUE(buttonOf(*this, UI + "buttonContinueGame").interactable());
    clickUi(UI + "buttonContinueGame");
    step();
    ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    IdleGameplayContext& context = *game().idleGameplayExport().gameplayContext;
    EXPECT_EQ(context.constructionManager->runningConstructionModelMap.size(), count);
    EXPECT_EQ(context.storageManager->getResourceNumOrZero(ResourceType::COIN), coins);
    EXPECT_EQ(game().idleGameplayExport().stageId, StageId::STAGE_1);
}

TEST_F(PlayingGame, MusicChangeKeepsThePositionAndANewEffectCutsTheOldOne) {
    AudioManager& audio = component<AudioManager>("Canvas/AudioPanel");
    audio.MusicChange(0);
    steps(60);
    // Sixty frames are 2 s of music; the bound of 1.5 s leaves some slack.
    const float position = audio.musicPlayer->time();
    EXPECT_GT(position, 1.5f);
    audio.MusicChange(1);
    EXPECT_EQ(audio.musicPlayer->clip(), audio.music[1]);
    // No frame runs between the two readings, so a track that started over would be near 0 and
    // fail.
    EXPECT_NEAR(audio.musicPlayer->time(), position, 0.05f);
    EXPECT_TRUE(audio.musicPlayer->isPlaying());

    audio.AudioPlay(13);
    // Three frames, 0.1 s, move the first effect off its start, so a time of 0 below shows that
    // the second began afresh.
    steps(3);
    audio.AudioPlay(14);
    EXPECT_EQ(audio.audioPlayer->clip(), audio.audios[14]);
    EXPECT_NEAR(audio.audioPlayer->time(), 0.0f, 1e-6f);
    EXPECT_TRUE(audio.audioPlayer->isPlaying());
}

// The panels of the real play scene at work: a click on construction land plays its sound and
// glides the construction-land board in; the quest panel counts the quests.
TEST_F(PlayingGame, AClickOnConstructionLandOpensItsBoardWithItsSoundAndTheQuestPanelCounts) {
    step();
    IdleGameplayContext& context = *game().idleGameplayExport().gameplayContext;
    std::shared_ptr<BaseConstruction> land =
        context.constructionManager->getConstructionsOfPrototype(ConstructionPrototypeId::DIRT).front();
    const engine::Vec3 world = Map::MapController::CalculatePosition(land->position().x, land->position().y);
    // Land has no Button to ask for a rectangle, so the click point is worked out from grid cell
    // to world position to screen through the main camera.
    const engine::Vec2 screenPoint = app->scene().mainCamera()->worldToScreen({world.x, world.y});
    engine::SceneObject& board = object("Canvas/ConstructionBoards/IdleFieldBoard");
    EXPECT_FALSE(board.activeInHierarchy());
    injector->click(screenPoint);
    // One second, enough for the board to finish its glide before its position is read.
    steps(30);
    AudioManager& audio = component<AudioManager>("Canvas/AudioPanel");
    EXPECT_EQ(audio.audioPlayer->clip(), audio.audios[17]);
    EXPECT_TRUE(board.activeInHierarchy());
    EXPECT_NEAR(board.localPosition().x, 0.0f, 1.0f) << "glided in to its resting place";
    EXPECT_EQ(textOf(*this, "Canvas/Quests/QuestPanel/QuestNum"), "Quests 0/20");
}

TEST_F(GameTest, ThePlayScreenWiresItsPanelsBeforeItAnnouncesTheAreaAndLogsShowDone) {
    std::vector<std::string> lines;
    // SetUp has already started a run, and start() attaches the log output only if logLines is set
    // by then, hence stop, set, start.
    stop();
    logLines = &lines;
    start();
    clickUi(UI + "buttonNewGame");
    clickUi(STAGES + "board/childrenRoot/stage1Board/textButton");
    step();
    auto at = [&](const std::string& start) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].rfind(start, 0) == 0) return static_cast<long>(i);
        }
        return -1L;
    };
    const long mapBuilt = at("[MapController] MapController change to: ");
    const long shown = at("[DemoPlayScreen] show done");
    ASSERT_GE(mapBuilt, 0);
    // A missing "show done" line fails here too, since its -1 cannot exceed an index of 0 or more.
    EXPECT_GT(shown, mapBuilt);
    EXPECT_EQ(lines.at(static_cast<std::size_t>(shown)), "[DemoPlayScreen] show done");
}

TEST_F(GameTest, ADamagedSaveLeavesTheMenuWorkingAndTheFileKept) {
    stop();
    const std::string damaged = "{\"gameplaySave\": {\"stageId\": ";
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before start() reads the folder.
    std::ofstream(saveFile(), std::ios::binary) << damaged;
    start();
    EXPECT_EQ(textOf(*this, UI + "title"), "[     Verdalo Island     ]");
    EXPECT_FALSE(buttonOf(*this, UI + "buttonContinueGame").interactable());
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(saveFolder())) {
        // Matches by prefix because the kept copy's name goes on after it; the contents must equal
        // the damaged text byte for byte.
        if (entry.path().filename().string().rfind("save.json.unreadable-", 0) == 0) {
            std::ifstream in(entry.path(), std::ios::binary);
            kept = std::string(std::istreambuf_iterator<char>(in), {}) == damaged;
        }
    }
    EXPECT_TRUE(kept);
    // The menu says so first; OK uncovers it.
    ASSERT_TRUE(object(MENU + "_popupRoot/saveNoticeBoard").activeSelf());
    clickUi(MENU + "_popupRoot/saveNoticeBoard/board/okButton");
    clickUi(UI + "buttonNewGame");
    clickUi(STAGES + "board/childrenRoot/stage1Board/textButton");
    step();
    EXPECT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
}

TEST_F(GameTest, TheLanguageChoiceIsSavedAtOnceAndTakesEffectAtTheNextStart) {
    EXPECT_FALSE(buttonOf(*this, UI + "languageEN").interactable());
    clickUi(UI + "languageCN");
    EXPECT_NE(readSave().find("\"language\": 0"), std::string::npos) << readSave();
    // The language is saved without any game, which is why Continue is still disabled after the
    // restart although a save file exists.
    EXPECT_NE(readSave().find("\"gameplaySave\": null"), std::string::npos);
    EXPECT_TRUE(object(UI + "languageHint").activeSelf());
    // This run stays English.
    EXPECT_EQ(textOf(*this, UI + "title"), "[     Verdalo Island     ]");

    restart();
    EXPECT_EQ(textOf(*this, UI + "title"), "[     绿岛     ]");
    EXPECT_FALSE(buttonOf(*this, UI + "buttonContinueGame").interactable());
}

}  // namespace

// The play scene's keys, Escape, the keys page and the access page, and the names of the picture
// buttons, in both languages, as a player uses them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "DemoGameCore/GameFixture.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/ui/offline/StatisticsBoard.h"
#include "Map/CameraController.h"
#include "NewUI/board/BoardManager.h"
#include "NewUI/board/IdleFieldController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tooltip.h"
#include "engine/ui/UiRect.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/resource/StorageManager.h"
#include "panels/KeysPage.h"
#include "panels/SystemMenuController.h"
#include "panels/TutorialController.h"

namespace {

namespace fs = std::filesystem;
using engine::Key;

// Plays stage 1 through injected keys, clicks and finger touches, and reads the result from scene
// objects, game state and the settings file on disk. The fixture's SetUp brings the game into the
// play scene in the language of the test's parameter, so the tests start with no menu open. Object
// paths are built from the constants here, which end in a slash so that a child's name can be
// appended; the later ones are built from SYSTEM_MENU, which must therefore stay first. Expected
// texts are chosen by english().
const std::string SYSTEM_MENU = "Canvas/SystemMenu/";
const std::string IN_GAME_MENU = SYSTEM_MENU + "ingameMenu/";
const std::string KEYS_PAGE = SYSTEM_MENU + "KeysPage/";
const std::string ACCESS_PAGE = SYSTEM_MENU + "AccessPage/";
const std::string SETTINGS_PAGE = SYSTEM_MENU + "SettingsPage/";

// The parameter is the game's language, so a test here runs once per language and must hold in
// both.
class Controls : public GameTest, public ::testing::WithParamInterface<Language> {
protected:
    // The language is set through a save file with no play in it, just the language's number. The
    // base SetUp must come first, and the restart after the write, because the running game
    // started before the file was there. The file also gives the tests a write time to compare
    // with.
    void SetUp() override {
        GameTest::SetUp();
        std::ofstream(saveFile()) << "{\"gameplaySave\": null, \"systemSettingSaveData\": {\"language\": "
                                  << static_cast<int>(GetParam()) << "}}";
        restart();
        clickUi(UI + "buttonNewGame");
        clickUi(STAGES + "board/childrenRoot/stage1Board/textButton");
        step();
        ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
        step(0.5);
    }
    bool english() const { return GetParam() == Language::EN; }
    void press(Key key) {
        injector->keyPress(key);
        step();
    }
    // Takes the path by value to cut a trailing slash, so the page constants can be passed as they
    // are: "Canvas/SystemMenu/KeysPage/" looks up "Canvas/SystemMenu/KeysPage". Asks for the state
    // in the hierarchy, so an object under a hidden parent counts as not shown.
    bool shown(std::string path) {
        if (path.ends_with('/')) path.pop_back();
        return object(path).activeInHierarchy();
    }
    // Reads the file anew at each call, so a test sees what has been written to disk so far and
    // not what the game holds in memory. A file that cannot be opened gives an empty text, which
    // makes the searches in it fail.
    std::string settingsText() const {
        std::ifstream in(saveFolder() / "settings.json", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    const engine::TooltipDisplay& tooltips() { return component<engine::TooltipDisplay>("Canvas/Tooltips"); }
    // Gives the centre of the object's screen rectangle, the point to aim at: x 100 and width 40
    // give 120.
    engine::Vec2 middleOf(const std::string& path) {
        const engine::ScreenRect r = component<engine::UiRect>(path).screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Writes a picture for a person to look at; nothing is compared with it. The language suffix
    // keeps the second run from overwriting the first run's pictures.
    void capture(const std::string& name) {
        const fs::path file =
            fs::path(VERDALO_TEST_OUTPUT_DIR) / "controls" / (name + (english() ? "-en" : "-cn") + ".png");
        fs::create_directories(file.parent_path());
        app->captureFrame().savePng(file);
    }
};

TEST_P(Controls, TheMenusIconsAreNamedOnHoverAndOnALongPressThatDoesNotPressThem) {
    clickUi(SYSTEM_MENU + "PauseBtn");
    const struct {
        const char* button;
        const char* english;
        const char* chinese;
    } names[] = {{"continueBtn", "Back", "返回"},
                 {"SettingBtn", "Settings", "设置"},
                 {"BackMenuBtn", "Main menu", "主菜单"},
                 {"SaveBtn", "Save", "保存"},
                 {"ExitGameBtn", "Save and exit", "保存并退出"}};
    // The name must be absent after 0.3 seconds and there after 0.6. As the pointer goes straight
    // from one button to the next, this also checks that the wait starts again for the new button
    // and that the old name is gone.
    for (const auto& n : names) {
        injector->pointerMove(middleOf(IN_GAME_MENU + n.button));
        step();
        step(0.3);
        EXPECT_EQ(tooltips().shownFor(), nullptr) << "not yet: " << n.button;
        step(0.3);
        EXPECT_EQ(tooltips().shownText(), english() ? n.english : n.chinese);
    }
    capture("tooltip");

    // A finger held on the save button shows its name; lifting it saves nothing.
    injector->pointerMove({5, 5});
    // With the pointer away in the corner, a name seen below comes from the finger and not from
    // the hover.
    step();
    // The save file exists since SetUp, so its write time can be read; without a file this call
    // would throw.
    const auto savedBefore = fs::last_write_time(saveFile());
    const engine::Vec2 save = middleOf(IN_GAME_MENU + "SaveBtn");
    injector->fingerDown(1, save);
    step();
    // Four steps of 0.15 seconds hold the finger for 0.6 seconds, long enough for the name to
    // appear.
    steps(4, 0.15);
    EXPECT_EQ(tooltips().shownText(), english() ? "Save" : "保存");
    injector->fingerUp(1, save);
    step();
    EXPECT_FALSE(shown("Canvas/SaveText")) << "no save notice: the long press saved nothing";
    EXPECT_EQ(fs::last_write_time(saveFile()), savedBefore);
    EXPECT_EQ(tooltips().shownText(), english() ? "Save" : "保存") << "the name stays a moment";
    // Two more seconds, after which the name must have gone by itself.
    steps(20, 0.1);
    EXPECT_EQ(tooltips().shownFor(), nullptr);
    // A short tap still saves.
    injector->fingerDown(2, save);
    step();
    injector->fingerUp(2, save);
    step();
    EXPECT_TRUE(shown("Canvas/SaveText"));
}

// Walks down a stack of pages and back: menu, settings page, keys page, then one Escape per level.
// The statistics board and the tutorial are then closed the same way, and the menu must not open
// with that same press.
TEST_P(Controls, EscapeClosesTheTopmostAndWithNothingOpenTogglesTheMenu) {
    press(Key::Escape);
    EXPECT_TRUE(shown(IN_GAME_MENU)) << "nothing open: the menu";
    clickUi(IN_GAME_MENU + "SettingBtn");
    EXPECT_TRUE(shown(SETTINGS_PAGE));
    clickUi(SETTINGS_PAGE + "moreRow/keysBtn");
    EXPECT_TRUE(shown(KEYS_PAGE));
    press(Key::Escape);
    EXPECT_TRUE(shown(SETTINGS_PAGE)) << "the keys page goes back to the settings page";
    EXPECT_FALSE(shown(KEYS_PAGE));
    press(Key::Escape);
    EXPECT_TRUE(shown(IN_GAME_MENU)) << "the settings page goes back to the menu";
    press(Key::Escape);
    EXPECT_FALSE(shown(IN_GAME_MENU));
    EXPECT_FALSE(shown(SYSTEM_MENU + "ScreenMask"));

    press(Key::I);
    ASSERT_TRUE(component<StatisticsBoard>("Canvas/" + std::string(StatisticsBoard::NAME)).isOpen());
    press(Key::Escape);
    EXPECT_FALSE(component<StatisticsBoard>("Canvas/" + std::string(StatisticsBoard::NAME)).isOpen());
    EXPECT_FALSE(shown(IN_GAME_MENU)) << "one Escape, one thing closed";

    press(Key::H);
    ASSERT_TRUE(component<TutorialController>("Canvas/Tutorial").isOpen());
    press(Key::Escape);
    EXPECT_FALSE(component<TutorialController>("Canvas/Tutorial").isOpen());
    // The tutorial is closed by now, so this second press finds nothing open and brings up the
    // menu.
    press(Key::Escape);
    EXPECT_TRUE(shown(IN_GAME_MENU));
}

TEST_P(Controls, DefaultKeysSaveZoomAndOpenThePanelsAndDoNothingUnderTheMenu) {
    const auto& camera = component<Map::CameraController>("IslandMap");
    const float start = camera.mainCamera->orthographicSize();
    press(Key::Equals);
    press(Key::Equals);
    // A smaller orthographic size means a closer view. Two presses of Equals take 1 off the size
    // each, Minus gives 1 back, and Digit0 returns to the starting size whatever came before.
    EXPECT_FLOAT_EQ(camera.mainCamera->orthographicSize(), start - 2.0f);
    press(Key::Minus);
    EXPECT_FLOAT_EQ(camera.mainCamera->orthographicSize(), start - 1.0f);
    press(Key::Digit0);
    EXPECT_FLOAT_EQ(camera.mainCamera->orthographicSize(), start);

    press(Key::F5);
    EXPECT_TRUE(shown("Canvas/SaveText"));
    press(Key::Q);
    EXPECT_TRUE(shown("Canvas/Quests/QuestListBoard"));
    press(Key::Q);
    EXPECT_FALSE(shown("Canvas/Quests/QuestListBoard"));

    press(Key::Escape);
    ASSERT_TRUE(shown(IN_GAME_MENU));
    press(Key::I);
    press(Key::Equals);
    EXPECT_FALSE(component<StatisticsBoard>("Canvas/" + std::string(StatisticsBoard::NAME)).isOpen());
    // The size still equals the start value because the Equals press under the menu was ignored;
    // had it worked, the size would be 1 less.
    EXPECT_FLOAT_EQ(camera.mainCamera->orthographicSize(), start);
}

TEST_P(Controls, TheOpenBoardsKeysPressItsButtonsAndEscapeClosesIt) {
    IdleGameplayContext& context = *game().idleGameplayExport().gameplayContext;
    auto& boards = component<BoardManager>("Canvas/ConstructionBoards");
    std::shared_ptr<BaseConstruction> land;
    // Any piece of construction land will do; with several, the last one visited is kept.
    for (const auto& [id, construction] : context.constructionManager->runningConstructionModelMap) {
        if (construction->prototypeId() == ConstructionPrototypeId::DIRT) land = construction;
    }
    ASSERT_NE(land, nullptr);
    StorageManager& storage = *context.storageManager;
    // The baseline for the three coin checks below: B without a board and U on this land must
    // leave it unchanged, B on the open board must lower it.
    const int64_t coins = storage.getResourceNumOrZero(ResourceType::COIN);
    press(Key::B);
    EXPECT_EQ(storage.getResourceNumOrZero(ResourceType::COIN), coins) << "no board open: nothing bought";

    boards.CallBoard(land, false);
    // Waits for the board's appearing movement to end before keys are pressed. The limit of 120
    // steps keeps a movement that never ends from hanging the test.
    for (int i = 0; i < 120 && boards.isRoutineRunning(BoardManager::APPEAR_MOVE); ++i) step();
    press(Key::Digit2);
    EXPECT_EQ(boards.bulkChoice, NewUI::BulkChoice::TEN);
    // Back to ONE before the purchase, so B below is pressed with the single choice and not with
    // TEN.
    press(Key::Digit1);
    EXPECT_EQ(boards.bulkChoice, NewUI::BulkChoice::ONE);
    press(Key::U);
    EXPECT_EQ(storage.getResourceNumOrZero(ResourceType::COIN), coins) << "construction land has no upgrade";
    press(Key::B);
    EXPECT_LT(storage.getResourceNumOrZero(ResourceType::COIN), coins) << "B plants a forest";
    press(Key::Escape);
    EXPECT_EQ(boards.boardOfNow, 0) << "Escape closes the board first";
    EXPECT_FALSE(shown(IN_GAME_MENU));
}

// Tries four keys on the first row, which holds the save key: Q belongs to another action, W to
// the camera, J is free, and Escape calls the waiting off. The row is clicked again before each
// try, since a click is what starts the waiting for a key.
TEST_P(Controls, TheKeysPageRemapsAKeyRefusesOneInUseAndKeepsTheTable) {
    clickUi(SYSTEM_MENU + "PauseBtn");
    clickUi(IN_GAME_MENU + "SettingBtn");
    clickUi(SETTINGS_PAGE + "moreRow/keysBtn");
    capture("keys-page");
    const std::string saveKey = KEYS_PAGE + "row0/key";
    EXPECT_EQ(component<engine::Button>(saveKey).label()->text(), "F5");
    clickUi(saveKey);
    EXPECT_TRUE(component<KeysPage>("Canvas/SystemMenu/KeysPage").isCapturing());
    press(Key::Q);
    EXPECT_EQ(component<engine::Text>(KEYS_PAGE + "message").text(),
              english() ? "Q is already used by Quest list" : "Q 已被“任务列表”使用");
    capture("keys-refused");
    // A refused key must leave the old one in place, not clear the row.
    EXPECT_EQ(component<engine::Button>(saveKey).label()->text(), "F5");
    clickUi(saveKey);
    press(Key::W);
    EXPECT_EQ(component<engine::Text>(KEYS_PAGE + "message").text(),
              english() ? "W is already used by Camera" : "W 已被“镜头”使用");
    clickUi(saveKey);
    press(Key::J);
    EXPECT_EQ(component<engine::Button>(saveKey).label()->text(), "J");
    // The new key is in the settings file at once, without leaving the page or saving the game.
    EXPECT_NE(settingsText().find(R"("save": "J")"), std::string::npos) << settingsText();
    // Escape while waiting keeps the key.
    clickUi(saveKey);
    press(Key::Escape);
    EXPECT_TRUE(shown(KEYS_PAGE));
    EXPECT_EQ(component<engine::Button>(saveKey).label()->text(), "J");

    // Three presses lead from the keys page to the settings page, to the menu and back to the
    // game, where the play keys work again.
    press(Key::Escape);
    press(Key::Escape);
    press(Key::Escape);
    ASSERT_FALSE(shown(IN_GAME_MENU));
    step(1.5);
    // The old key is tried before the new one: J brings up the save notice, and after that its
    // absence could not be checked for F5.
    press(Key::F5);
    EXPECT_FALSE(shown("Canvas/SaveText")) << "F5 no longer saves";
    press(Key::J);
    EXPECT_TRUE(shown("Canvas/SaveText"));

    // The next run reads the table back.
    restart();
    EXPECT_EQ(game().keys().keyOf("save"), Key::J);
    // Q was tried for saving and refused, so it must still belong to the quest list after the
    // restart.
    EXPECT_EQ(game().keys().keyOf("quests"), Key::Q);
}

// The keys page goes back to where it was opened from: out of the tutorial, one Escape leads to
// the game and not to the settings page. The second half checks that three choices on the access
// page reach the settings file.
TEST_P(Controls, TheTutorialOpensTheKeysPageAndTheAccessPageKeepsItsChoices) {
    press(Key::H);
    clickUi("Canvas/Tutorial/RangeBoard/QuickButtons/KeysButton");
    EXPECT_FALSE(component<TutorialController>("Canvas/Tutorial").isOpen());
    EXPECT_TRUE(shown(KEYS_PAGE));
    press(Key::Escape);
    EXPECT_FALSE(shown(KEYS_PAGE));
    EXPECT_FALSE(shown(SYSTEM_MENU + "ScreenMask")) << "back to the game";

    clickUi(SYSTEM_MENU + "PauseBtn");
    clickUi(IN_GAME_MENU + "SettingBtn");
    capture("settings-page");
    clickUi(SETTINGS_PAGE + "moreRow/accessBtn");
    clickUi(ACCESS_PAGE + "textSizeRow/size150");
    clickUi(ACCESS_PAGE + "colourBlindRow/colourBlindBtn");
    clickUi(ACCESS_PAGE + "reducedMotionRow/reducedMotionBtn");
    capture("access-page");
    const std::string text = settingsText();
    EXPECT_NE(text.find(R"("textSize": 150)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("colourBlindSafe": true)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("reducedMotion": true)"), std::string::npos) << text;
    EXPECT_EQ(component<engine::Button>(ACCESS_PAGE + "colourBlindRow/colourBlindBtn").label()->text(),
              english() ? "On" : "开");
}

// Turns the three access choices on and looks at their effect on the board, the status bars, the
// quest panel, the camera and the save notice, all within the same run. Then it switches them off
// and checks that the camera glide, the fade and the panel size return.
TEST_P(Controls, TheAccessChoicesActAtOnce) {
    clickUi(SYSTEM_MENU + "PauseBtn");
    clickUi(IN_GAME_MENU + "SettingBtn");
    clickUi(SETTINGS_PAGE + "moreRow/accessBtn");
    EXPECT_FALSE(shown("Canvas/StatusBars/CarbonBar/StateWord")) << "colour alone by default";
    clickUi(ACCESS_PAGE + "colourBlindRow/colourBlindBtn");
    clickUi(ACCESS_PAGE + "textSizeRow/size150");
    clickUi(ACCESS_PAGE + "reducedMotionRow/reducedMotionBtn");
    press(Key::Escape);
    press(Key::Escape);
    press(Key::Escape);
    ASSERT_FALSE(shown(IN_GAME_MENU));
    step(1.0);  // a logic frame
    // Construction land's board with 80 coins: the coins of both prices are short, the wood is not.
    IdleGameplayContext& context = *game().idleGameplayExport().gameplayContext;
    StorageManager& storage = *context.storageManager;
    // The call takes a change and not a new total, so the difference is passed: with 200 coins
    // held it is -120, which leaves 80.
    storage.modifyAllResourceNum(
        ResourceAmountMap{{ResourceType::COIN, 80 - storage.getResourceNumOrZero(ResourceType::COIN)}}, true);
    auto& boards = component<BoardManager>("Canvas/ConstructionBoards");
    for (const auto& [id, construction] : context.constructionManager->runningConstructionModelMap) {
        if (construction->prototypeId() == ConstructionPrototypeId::DIRT) {
            boards.CallBoard(construction, false);
            break;
        }
    }
    for (int i = 0; i < 120 && boards.isRoutineRunning(BoardManager::APPEAR_MOVE); ++i) step();
    step();
    capture("colour-blind-150");
    const std::string land = "Canvas/ConstructionBoards/IdleFieldBoard/";
    EXPECT_TRUE(shown(land + "forestCost/shortMark")) << "a price it cannot pay is marked";
    EXPECT_TRUE(shown(land + "factoryCost/shortMark"));
    EXPECT_FALSE(shown(land + "factoryCost1/shortMark")) << "50 wood are there";
    EXPECT_GT(component<engine::Text>(land + "title").fontSize(), 28.0f) << "the board's texts are larger";
    EXPECT_TRUE(shown("Canvas/StatusBars/CarbonBar/StateWord"));
    EXPECT_EQ(component<engine::Text>("Canvas/StatusBars/CarbonBar/StateWord").text(),
              english() ? "Low" : "低");
    EXPECT_EQ(component<engine::Text>("Canvas/StatusBars/GovernmentBar/StateWord").text().back(), '%');
    EXPECT_EQ(object("Canvas/Quests/QuestPanel").localScale(), (engine::Vec2{1.5f, 1.5f}));
    const engine::ScreenRect quest = component<engine::UiRect>("Canvas/Quests/QuestPanel").screenRect();
    // The panel is 324 wide at its own size, so 486 is expected at 150 percent. The two checks
    // below make sure that the larger panel does not run off the left or bottom edge.
    EXPECT_NEAR(quest.width, 324.0f * 1.5f, 0.5f);
    EXPECT_GE(quest.x, 0.0f);
    EXPECT_LE(quest.y + quest.height, 768.0f);
    EXPECT_FLOAT_EQ(tooltips().textScale, 1.5f);

    // No glide: the camera is where it looks at once; the save notice does not fade.
    auto& camera = component<Map::CameraController>("IslandMap");
    camera.cameraFocus({2.0f, 1.5f, 0.0f});
    EXPECT_FALSE(camera.onAdsorb);
    // The camera stands off from the point it looks at by pointSkew, so the offset is taken away
    // before comparing with the 2.0 asked for.
    EXPECT_NEAR(camera.cameraTrans->worldPosition().x - camera.pointSkew.x, 2.0f, 1e-5f);
    press(Key::F5);
    step(0.6);
    // At 0.6 seconds the notice is still fully opaque, and one second later it is gone: it
    // disappears without passing through a fade. The last check of this test looks at the same
    // moment with the fade back on, where the alpha must be below 0.8.
    EXPECT_FLOAT_EQ(component<engine::Text>("Canvas/SaveText/Text").colour().a, 1.0f);
    steps(10, 0.1);
    EXPECT_FALSE(shown("Canvas/SaveText"));

    // Off again: the glide and the fade are back, the panels at their own size.
    game().setAccessChoices({});
    clickUi(SYSTEM_MENU + "PauseBtn");
    clickUi(IN_GAME_MENU + "SettingBtn");
    clickUi(SETTINGS_PAGE + "moreRow/accessBtn");
    clickUi(ACCESS_PAGE + "textSizeRow/size100");
    EXPECT_EQ(object("Canvas/Quests/QuestPanel").localScale(), (engine::Vec2{1.0f, 1.0f}));
    press(Key::Escape);
    press(Key::Escape);
    press(Key::Escape);
    // The camera still looks at x 2, so a target at -2 gives it a distance to glide over.
    camera.cameraFocus({-2.0f, 1.5f, 0.0f});
    EXPECT_TRUE(camera.onAdsorb);
    press(Key::F5);
    step(0.6);
    EXPECT_LT(component<engine::Text>("Canvas/SaveText/Text").colour().a, 0.8f);
}

// The key and the settings page must share one state, so the window, the current settings and the
// file are all checked after the first press, and the second press must turn the setting off
// again.
TEST_P(Controls, TheFullscreenKeyIsTheSettingsPagesSwitch) {
    press(Key::F11);
    EXPECT_TRUE(app->isFullscreen());
    EXPECT_TRUE(game().playerSettings().current().fullscreen);
    EXPECT_NE(settingsText().find(R"("fullscreen": true)"), std::string::npos);
    press(Key::F11);
    EXPECT_FALSE(game().playerSettings().current().fullscreen);
}

INSTANTIATE_TEST_SUITE_P(Languages, Controls, ::testing::Values(Language::EN, Language::CN),
                         [](const auto& info) {
                             // Becomes the last part of the test's name. GoogleTest allows only
                             // letters, digits and underscores there, and the names must differ.
                             return std::string(info.param == Language::EN ? "EN" : "CN");
                         });

}  // namespace

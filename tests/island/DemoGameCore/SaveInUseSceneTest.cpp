// The island's window when another run holds its save: the message in both languages before the
// menu, and a Quit button that quits.

#include "DemoGameCore/ui/scene/SaveInUseScene.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "DemoGameCore/logic/SaveInUseTexts.h"
#include "engine/app/Application.h"
#include "engine/input/EventInjector.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/HeadlessEngine.h"

namespace {

namespace fs = std::filesystem;

// Builds the scene alone in a headless engine, compares its texts, then clicks Quit. The order
// matters, as the click ends the run.
TEST(SaveInUseScene, SaysItInBothLanguagesAndItsButtonQuits) {
    headless::Options options;
    options.assetsRoot = VERDALO_ASSETS_DIR;
    options.writableFolder = headless::freshOutputFolder("save-in-use");
    headless::HeadlessEngine engine(options);
    engine.app().registerScene("SaveInUse", [](engine::SceneBuilder& s) {
        buildSaveInUseScene(s, SaveInUseTexts::messageInEveryLanguage());
    });
    engine.steps(2);
    engine::Scene& scene = engine.app().scene();
    EXPECT_EQ(scene.require(SaveInUseScene::MESSAGE).requireComponent<engine::Text>().text(),
              "Verdalo Island is already running with this save. Close the other window first.\n\n"
              "绿岛已在使用此存档运行。请先关闭另一个窗口。");
    EXPECT_EQ(scene.require(std::string(SaveInUseScene::QUIT_BUTTON) + "/label")
                  .requireComponent<engine::Text>()
                  .text(),
              "Quit / 退出");
    // The picture goes to the test output folder, not to the writable folder, which has to stay
    // empty for the last check.
    const fs::path look = fs::path(VERDALO_TEST_OUTPUT_DIR) / "saves" / "save_in_use.png";
    fs::create_directories(look.parent_path());
    engine.app().saveFramePng(look);

    const engine::ScreenRect r =
        scene.require(SaveInUseScene::QUIT_BUTTON).requireComponent<engine::Button>().screenRect();
    // The click is only queued here; the step on the next line handles it and returns false
    // because the application is to end.
    engine.injector().click({r.x + r.width / 2, r.y + r.height / 2});
    EXPECT_FALSE(engine.step());
    // Showing the message and quitting must leave no file behind, as another run is using the
    // save.
    EXPECT_TRUE(fs::is_empty(options.writableFolder)) << "nothing of the game was made";
}

}  // namespace

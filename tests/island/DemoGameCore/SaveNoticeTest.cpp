#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "DemoGameCore/GameFixture.h"
#include "engine/ui/Text.h"
#include "panels/SystemMenuController.h"

namespace {

namespace fs = std::filesystem;

const std::string NOTICE = "Canvas/SaveText";
const std::string EXIT = "Canvas/SystemMenu/ingameMenu/ExitGameBtn";

struct LanguageCase {
    Language language;
    const char* autosaveFailed;
    const char* saveFailed;
    const char* exitFailed;
    const char* saved;
};

// A game of stage 1 in the given language whose saves all fail: a folder stands where the save's
// temporary file must be written.
class FailingSaves : public GameTest, public ::testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        std::ofstream(saveFile()) << "{\"gameplaySave\": null, \"systemSettingSaveData\": {\"language\": "
                                  << static_cast<int>(GetParam().language) << "}}";
        restart();
        clickUi(UI + "buttonNewGame");
        clickUi(STAGES + "board/childrenRoot/stage1Board/textButton");
        step();
        ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
        // A link into a folder that is not there: every save fails.
        fs::remove(saveFile());
        fs::create_symlink(saveFolder() / "unmounted" / "save.json", saveFile());
    }
    DemoPlayScreen& screen() { return component<DemoPlayScreen>("DemoPlayScreen"); }
    void runLogicFramesUntil(int32_t frames) {
        while (screen().logicFrameHelper->clockCount() < frames) step(1.0 / 30.0 + 1e-6);
    }
    engine::Text& notice() { return component<engine::Text>(NOTICE + "/Text"); }
    bool pressExit() {
        const engine::ScreenRect r = component<engine::Button>(EXIT).screenRect();
        injector->click({r.x + r.width / 2, r.y + r.height / 2});
        return step();
    }
};

TEST_P(FailingSaves, AutosaveAndSaveButtonShowTheFailureInRedForThreeSeconds) {
    runLogicFramesUntil(300);
    EXPECT_EQ(notice().text(), GetParam().autosaveFailed);
    EXPECT_EQ(notice().colour(), SystemMenuController::FAILED_COLOUR);
    steps(60);  // 2 s: still there, fading
    EXPECT_TRUE(object(NOTICE).activeSelf());
    EXPECT_LT(notice().colour().a, 0.5f);
    steps(31);
    EXPECT_FALSE(object(NOTICE).activeSelf());

    clickUi("Canvas/SystemMenu/PauseBtn");
    clickUi("Canvas/SystemMenu/ingameMenu/SaveBtn");
    EXPECT_EQ(notice().text(), GetParam().saveFailed);
    EXPECT_FALSE(fs::exists(saveFile()));

    // Once the folder is free again the notice is the success one.
    fs::remove(saveFile());
    clickUi("Canvas/SystemMenu/ingameMenu/SaveBtn");
    EXPECT_EQ(notice().text(), GetParam().saved);
    EXPECT_NE(notice().colour(), SystemMenuController::FAILED_COLOUR);
    EXPECT_TRUE(fs::exists(saveFile()));
}

TEST_P(FailingSaves, ExitWhoseSaveFailedStaysUntilPressedAgainWithinFiveSeconds) {
    clickUi("Canvas/SystemMenu/PauseBtn");
    EXPECT_TRUE(pressExit());
    EXPECT_EQ(notice().text(), GetParam().exitFailed);
    EXPECT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    {
        // For a look by eye, under the test output.
        const fs::path file =
            fs::path(VERDALO_TEST_OUTPUT_DIR) / "saves" /
            (std::string("exit_failed_") + (GetParam().language == Language::EN ? "EN" : "CN") + ".png");
        fs::create_directories(file.parent_path());
        app->saveFramePng(file);
    }

    // Too late: the second press saves again, fails again and stays.
    steps(160);
    EXPECT_TRUE(pressExit());
    EXPECT_EQ(notice().text(), GetParam().exitFailed);

    steps(120);  // 4 s later: quits without saving
    EXPECT_FALSE(pressExit());
    EXPECT_FALSE(fs::exists(saveFile()));
}

// Closing the window saves as the exit button does; when that fails the window stays with the exit
// button's notice, and the next close quits.
TEST_P(FailingSaves, ClosingTheWindowShowsTheExitFailureAndStaysOnceThenQuits) {
    runLogicFramesUntil(30);
    injector->quit();
    EXPECT_TRUE(step());
    EXPECT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    EXPECT_TRUE(object(NOTICE).activeSelf());
    EXPECT_EQ(notice().text(), GetParam().exitFailed);
    EXPECT_EQ(notice().colour().withAlpha(1.0f), SystemMenuController::FAILED_COLOUR);
    steps(15);
    const fs::path look =
        fs::path(VERDALO_TEST_OUTPUT_DIR) / "saves" /
        (std::string("close_failed_") + (GetParam().language == Language::EN ? "EN" : "CN") + ".png");
    fs::create_directories(look.parent_path());
    app->saveFramePng(look);

    injector->quit();
    EXPECT_FALSE(step());
    EXPECT_FALSE(fs::exists(saveFile()));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FailingSaves,
    ::testing::Values(LanguageCase{Language::EN, "Autosave failed!", "Save failed!",
                                   "Save failed! Press exit again to quit without saving.", "Saved!"},
                      LanguageCase{Language::CN, "自动保存失败！", "保存失败！",
                                   "保存失败！再次点击退出将不保存直接退出。", "保存成功！"}),
    [](const auto& info) { return info.param.language == Language::EN ? "EN" : "CN"; });

}  // namespace

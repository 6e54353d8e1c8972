// Quit on the main menu: the application ends, the game on file is left as it was.
#include <gtest/gtest.h>

#include <fstream>

#include "DemoGameCore/GameFixture.h"
#include "engine/ui/Text.h"

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(GameTest, QuitEndsTheRunWithoutWritingTheSave) {
    EXPECT_EQ(component<engine::Button>(UI + "buttonQuit").label()->text(), "Quit");
    app->saveFramePng(folder / "menu-en.png");
    const engine::ScreenRect r = component<engine::Button>(UI + "buttonQuit").screenRect();
    injector->click({r.x + r.width / 2, r.y + r.height / 2});
    EXPECT_FALSE(step());
    EXPECT_FALSE(fs::exists(saveFile()));
    EXPECT_FALSE(fs::exists(saveFolder() / "settings.json")) << "nothing changed, nothing written";
}

TEST_F(GameTest, QuitInChineseKeepsTheSavedGameByteForByteAndWritesPendingSettings) {
    // A Chinese game on file (the language choice writes the save's settings).
    clickUi(UI + "languageCN");
    restart();
    EXPECT_EQ(component<engine::Button>(UI + "buttonQuit").label()->text(), "退出");
    app->saveFramePng(folder / "menu-cn.png");
    const std::string before = readSave();
    ASSERT_FALSE(before.empty());
    // A change the page has not written yet.
    game().playerSettings().edit([](PlayerSettings& s) { s.invertCameraX = true; });
    const engine::ScreenRect r = component<engine::Button>(UI + "buttonQuit").screenRect();
    injector->click({r.x + r.width / 2, r.y + r.height / 2});
    EXPECT_FALSE(step());
    EXPECT_EQ(readSave(), before);
    EXPECT_NE(bytesOf(saveFolder() / "settings.json").find("\"invertCameraX\": true"), std::string::npos);
}

}  // namespace

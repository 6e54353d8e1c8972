#include <gtest/gtest.h>

#include <filesystem>

#include "enginecore/AudioPlayManager.h"
#include "gamelib/TestGame.h"

namespace {

struct NoGame {};
struct NoSave {};

// The play screen's music may not be there yet when the game is made (the browser fetches it after
// the menu shows): nothing is read until its screen asks, and a missing clip is told once.
TEST(AudioPlayManager, ReadsAScreensMusicOnlyWhenThatScreenAsksAndTellsAMissingClipOnce) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "audio-play-manager-test";
    std::filesystem::create_directories(root);
    engine::Resources resources(root, nullptr);
    testgame::RecordingFrontend frontend;
    AudioPlayManager<NoGame, NoSave> manager(frontend, resources, "game/");
    OrderedMap<std::string, std::string> paths;
    paths.insertOrAssign("MenuScreen", "audio/menu.wav");
    paths.insertOrAssign("PlayScreen", "audio/play.mp3");

    manager.lazyInitOnGameCreate(&paths);
    EXPECT_TRUE(frontend.lines.empty());

    EXPECT_EQ(manager.clipOf("PlayScreen"), nullptr);
    ASSERT_EQ(frontend.lines.size(), 1u);
    EXPECT_NE(frontend.lines[0].find("game/audio/play"), std::string::npos) << frontend.lines[0];
    EXPECT_EQ(frontend.lines[0].find(".mp3"), std::string::npos) << frontend.lines[0];

    EXPECT_EQ(manager.clipOf("PlayScreen"), nullptr);
    EXPECT_EQ(manager.clipOf("NoSuchScreen"), nullptr);
    EXPECT_EQ(frontend.lines.size(), 1u);
    std::filesystem::remove_all(root);
}

}  // namespace

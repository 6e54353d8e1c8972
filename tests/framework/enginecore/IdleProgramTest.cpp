// What a program on the idle framework does before its game starts: it finds its save folder and
// takes the folder's lock before the window opens, and says what stops it in a message box too.

#include "enginecore/IdleProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneBuilder.h"
#include "gamelib/save/file/SaveFolderLock.h"

namespace {

namespace fs = std::filesystem;

// Quits on its first frame, so that the program's loop ends at once.
class QuitAtOnce : public engine::Component {
protected:
    void onFirstFrame() override { platform().quit(); }
};

// One call to the program's message box function, kept for comparison.
struct MessageBox {
    std::string title;
    std::string message;
};

class IdleProgramTest : public ::testing::Test {
protected:
    // SDL's dummy drivers let the program run without a display or sound device; they must be set
    // before it starts SDL.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Each test gets a folder named after itself, emptied first, so a lock file left by an
        // earlier run cannot stop the program.
        folder = fs::path(VERDALO_TEST_OUTPUT_DIR) / "idle-program" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
        program.programName = "test-game";
        program.windowTitle = "Test Game";
        program.organisation = "Verdalo";
        program.applicationName = "TestGame";
        program.fonts = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
        program.saveFolder = folder;
        // Records the box instead of opening one, which would wait for a user.
        program.showMessageBox = [this](const std::string& title, const std::string& message) {
            shown.push_back({title, message});
        };
        // The flag shows whether the program got as far as the game's own set-up. The scene quits
        // on its first frame, and the null pointer returned means that there is no game state to
        // keep alive.
        program.setUp = [this](engine::Application& app) {
            setUpCalled = true;
            app.registerScene("Main", [](engine::SceneBuilder& s) { s.object("o").with<QuitAtOnce>(); });
            return std::shared_ptr<void>();
        };
    }

    fs::path folder;
    IdleProgram program;
    std::vector<MessageBox> shown;
    bool setUpCalled = false;
};

TEST_F(IdleProgramTest, RunsTheGameWithTheSaveFolderLockedAndLetsItGoAfter) {
    EXPECT_EQ(runIdleProgram(program), 0);
    EXPECT_TRUE(setUpCalled);
    EXPECT_TRUE(shown.empty());
    // The lock file is gone once the program has returned, so the next start finds the folder
    // free.
    EXPECT_FALSE(fs::exists(folder / SaveFolderLock::fileName));
}

TEST_F(IdleProgramTest, NoWritableFolderIsSaidInAMessageBoxBeforeAnyWindow) {
    // Without a given folder the program has to ask the platform for one, which is the step made
    // to fail here.
    program.saveFolder.reset();
    const char* before = std::getenv("XDG_DATA_HOME");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    // A data folder under a file: the platform can make no folder there.
    ::setenv("XDG_DATA_HOME", "/dev/null/data", 1);
    const int code = runIdleProgram(program);
    // Restored before the first check, since a failed ASSERT leaves the test at once and would
    // pass the changed variable on to later tests.
    if (kept) {
        ::setenv("XDG_DATA_HOME", kept->c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(setUpCalled);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Test Game");
    // rfind from position 0 can match only at the start, so this is a prefix check that leaves the
    // platform's own reason open.
    EXPECT_EQ(shown[0].message.rfind("The platform gives no writable folder: ", 0), 0u) << shown[0].message;
}

TEST_F(IdleProgramTest, ASaveFolderInUseStopsTheGameWithAMessageBox) {
    // Held until the end of the test, so the program meets a folder in use even though both locks
    // belong to the same process.
    const SaveFolderLock other = SaveFolderLock::acquire(folder.string());
    ASSERT_TRUE(other.held());
    EXPECT_EQ(runIdleProgram(program), IDLE_PROGRAM_SAVE_IN_USE);
    EXPECT_FALSE(setUpCalled);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "Test Game is already running with this save. Close the other window first.");
    EXPECT_EQ(fs::directory_iterator(folder)->path().filename(), SaveFolderLock::fileName)
        << "nothing else is made there";
}

TEST_F(IdleProgramTest, AGameWithASceneForItSaysItInItsWindowInstead) {
    const SaveFolderLock other = SaveFolderLock::acquire(folder.string());
    program.saveInUseLines = {"first language", "second language"};
    // Filled by the scene builder through a reference, so it must outlive the run below.
    std::vector<std::string> built;
    program.saveInUseScene = [&built](engine::SceneBuilder& s, const std::vector<std::string>& lines) {
        built = lines;
        s.object("o").with<QuitAtOnce>();
    };
    // The exit code is the same as with a message box; only the way of telling the player differs.
    // The scene quits by itself, so the call returns.
    EXPECT_EQ(runIdleProgram(program), IDLE_PROGRAM_SAVE_IN_USE);
    EXPECT_EQ(built, program.saveInUseLines);
    // The window opens for the notice alone: the game's own set-up must not run while another
    // holds the save.
    EXPECT_FALSE(setUpCalled);
    EXPECT_TRUE(shown.empty());
}

}  // namespace

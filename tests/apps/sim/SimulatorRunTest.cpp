#include "sim/SimulatorRun.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SimRunner.h"
#include "gamelib/save/file/SaveFolderLock.h"
#include "sim/SimOptions.h"
#include "support/FileText.h"

using testsupport::readFile;

namespace fs = std::filesystem;

namespace {

// The last table row before the list of unlocked achievements.
std::string lastRow(const std::string& out) {
    std::istringstream lines(out);
    std::string line;
    std::string row;
    while (std::getline(lines, line)) {
        if (line.rfind("unlocked:", 0) == 0) break;
        row = line;
    }
    return row;
}

class SimulatorRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(VERDALO_TEST_OUTPUT_DIR) / "sim" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    fs::path dir;
};

TEST_F(SimulatorRunTest, GreedyStageOneReachesTheFirstFactoryAndForestQuestsInHalfAnHour) {
    SimRun run = simulate({"--stage", "1", "--seconds", "1800", "--policy", "greedy", "--seed", "5"});
    ASSERT_EQ(run.code, SIM_EXIT_DONE) << run.err;
    EXPECT_NE(run.out.find("ENUM_ACHI@SMALL_FACTORY_1"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ENUM_ACHI@SMALL_FOREST_1"), std::string::npos) << run.out;
}

TEST_F(SimulatorRunTest, TheSameSeedGivesTheSameOutputLineForLine) {
    const std::vector<std::string> args = {"--stage", "2",  "--seconds",      "400", "--policy", "greedy",
                                           "--seed",  "11", "--report-every", "20",  "--log"};
    SimRun first = simulate(args);
    SimRun second = simulate(args);
    ASSERT_EQ(first.code, SIM_EXIT_DONE);
    EXPECT_EQ(first.out, second.out);
    EXPECT_GT(first.out.size(), 1000u);
}

TEST_F(SimulatorRunTest, AutosavesTheGameIntoTheSaveFolderEveryTenSeconds) {
    SimRun run = simulate({"--stage", "1", "--seconds", "9", "--save-dir", dir.string()});
    ASSERT_EQ(run.code, SIM_EXIT_DONE);
    EXPECT_FALSE(fs::exists(dir / "save.json")) << "no autosave before logic frame 300";

    run = simulate({"--stage", "3", "--seconds", "10", "--save-dir", dir.string()});
    ASSERT_EQ(run.code, SIM_EXIT_DONE);
    const std::string saved = readFile(dir / "save.json");
    EXPECT_NE(saved.find("\"stageId\": \"STAGEID_3\""), std::string::npos) << saved;
}

TEST_F(SimulatorRunTest, ContinueWithoutAReadableSaveExitsWithThreeAndKeepsTheFolder) {
    SimRun run = simulate({"--continue", "--save-dir", dir.string()});
    EXPECT_EQ(run.code, SIM_EXIT_NO_SAVE_TO_CONTINUE);
    EXPECT_NE(run.err.find("no readable game"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_empty(dir));

    // A file with the settings only holds no game to continue; it stays as it was.
    const std::string settingsOnly =
        "{\n  \"gameplaySave\": null,\n  \"systemSettingSaveData\": {\n    \"language\": 1\n  }\n}";
    std::ofstream(dir / "save.json", std::ios::binary) << settingsOnly;
    run = simulate({"--continue", "--save-dir", dir.string()});
    EXPECT_EQ(run.code, SIM_EXIT_NO_SAVE_TO_CONTINUE);
    EXPECT_EQ(readFile(dir / "save.json"), settingsOnly);
}

TEST_F(SimulatorRunTest, DamagedSaveIsNamedWhereItWasKeptAndNotCalledUnchanged) {
    std::ofstream(dir / "save.json", std::ios::binary)
        << R"({"gameplaySave": {"ownResoueces": {"C": 1e400}}})";
    SimRun run = simulate({"--continue", "--save-dir", dir.string()});
    EXPECT_EQ(run.code, SIM_EXIT_NO_SAVE_TO_CONTINUE);
    EXPECT_EQ(run.err.find("nothing was changed"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("kept as " + (dir / "save.json.unreadable-").string()), std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(dir / "save.json"));
}

TEST_F(SimulatorRunTest, AnyFailedSaveEndsTheRunWithFourAndTheErrorOnStandardError) {
    // A save folder that is a file: every save fails.
    fs::remove_all(dir);
    std::ofstream(dir.string()) << "not a folder";
    SimRun run = simulate({"--stage", "1", "--seconds", "20", "--save-dir", dir.string()});
    EXPECT_EQ(run.code, SIM_EXIT_SAVE_FAILED);
    EXPECT_NE(run.err.find("error: save not written"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("2 of 2 saves failed"), std::string::npos) << run.err;

    fs::remove(dir);
    EXPECT_EQ(simulate({"--stage", "1", "--seconds", "20", "--save-dir", dir.string()}).code, SIM_EXIT_DONE);
}

// One writer per save folder: while another run holds it the simulator changes nothing there and
// exits 6 with the game's sentence; a holder killed outright leaves no lock behind.
TEST_F(SimulatorRunTest, ASaveFolderInUseEndsTheRunWithSixAndAKilledHolderLeavesNoLock) {
    {
        const SaveFolderLock held = SaveFolderLock::acquire(dir.string());
        ASSERT_TRUE(held.held());
        SimRun run = simulate({"--stage", "1", "--seconds", "20", "--save-dir", dir.string()});
        EXPECT_EQ(run.code, SIM_EXIT_SAVE_IN_USE);
        EXPECT_EQ(
            run.err,
            "verdalo-sim: Verdalo Island is already running with this save. Close the other window first.\n");
        EXPECT_FALSE(fs::exists(dir / "save.json"));
        EXPECT_EQ(simulate({"--lang", "cn", "--save-dir", dir.string()}).err,
                  "verdalo-sim: 绿岛已在使用此存档运行。请先关闭另一个窗口。\n");
    }
    EXPECT_EQ(simulate({"--stage", "1", "--seconds", "20", "--save-dir", dir.string()}).code, SIM_EXIT_DONE);

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const SaveFolderLock lock = SaveFolderLock::acquire(dir.string());
        const char held = lock.held() ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        for (;;) ::pause();
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    EXPECT_EQ(simulate({"--seconds", "10", "--save-dir", dir.string(), "--continue"}).code,
              SIM_EXIT_SAVE_IN_USE);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(simulate({"--seconds", "10", "--save-dir", dir.string(), "--continue"}).code, SIM_EXIT_DONE);
}

TEST_F(SimulatorRunTest, LoneBackupIsContinued) {
    ASSERT_EQ(simulate({"--stage", "2", "--seconds", "10", "--save-dir", dir.string()}).code, SIM_EXIT_DONE);
    fs::rename(dir / "save.json", dir / "save.json.bak");
    SimRun run = simulate({"--continue", "--seconds", "10", "--save-dir", dir.string(), "--log"});
    EXPECT_EQ(run.code, SIM_EXIT_DONE) << run.err;
    EXPECT_NE(run.out.find("save missing; continuing from its backup"), std::string::npos);
    EXPECT_NE(readFile(dir / "save.json").find("STAGEID_2"), std::string::npos);
}

// Timers of components are not saved and restart at 0 when a game is loaded. At an autosave on
// the idle island every running timer has just fired (all periods divide 300 frames), so there
// a continued game must go on exactly as one that never stopped.
TEST_F(SimulatorRunTest, AGameSavedAndContinuedGoesOnAsOneThatNeverStopped) {
    for (const char* stage : {"1", "2", "3"}) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        SimRun whole = simulate({"--stage", stage, "--seconds", "1200"});
        SimRun firstHalf = simulate({"--stage", stage, "--seconds", "600", "--save-dir", dir.string()});
        SimRun secondHalf = simulate({"--continue", "--seconds", "600", "--save-dir", dir.string()});
        ASSERT_EQ(secondHalf.code, SIM_EXIT_DONE) << secondHalf.err;
        const std::string expected = lastRow(whole.out);
        std::string continued = lastRow(secondHalf.out);
        // The time column counts this run's seconds; the rest must match.
        EXPECT_EQ(continued.substr(8), expected.substr(8)) << "stage " << stage;
        EXPECT_EQ(whole.out.substr(whole.out.find("unlocked:")),
                  secondHalf.out.substr(secondHalf.out.find("unlocked:")));
    }
}

TEST_F(SimulatorRunTest, ContinuingRestoresTheSavedStateOfABusyIsland) {
    SimRun played =
        simulate({"--stage", "1", "--seconds", "900", "--policy", "greedy", "--save-dir", dir.string()});
    ASSERT_EQ(played.code, SIM_EXIT_DONE);
    SimRun resumed = simulate({"--continue", "--seconds", "0", "--save-dir", dir.string()});
    ASSERT_EQ(resumed.code, SIM_EXIT_DONE) << resumed.err;
    // The last autosave was at 900 s, the end of the first run.
    EXPECT_EQ(lastRow(resumed.out).substr(8), lastRow(played.out).substr(8));
}

// The simulator's report on a fixed seed is the game's balance in one table; any change to the
// economy or to the order of rules shows up here. On a difference the actual output is written
// beside the test output for inspection.
TEST_F(SimulatorRunTest, GoldenGreedyRunOfStageOne) {
    SimRun run = simulate(
        {"--stage", "1", "--seconds", "1200", "--policy", "greedy", "--seed", "7", "--report-every", "60"});
    ASSERT_EQ(run.code, SIM_EXIT_DONE);
    const fs::path golden = fs::path(VERDALO_TEST_DATA_DIR) / "sim" / "golden-stage1-greedy.txt";
    const std::string expected = readFile(golden);
    if (run.out != expected) {
        const fs::path actual = dir / "golden-stage1-greedy.actual.txt";
        std::ofstream(actual, std::ios::binary) << run.out;
        FAIL() << "output differs from " << golden << "; actual output written to " << actual;
    }
}

}  // namespace

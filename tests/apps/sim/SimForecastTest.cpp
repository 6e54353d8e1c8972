// --forecast: the loaded game's future from a snapshot, checked against an idle run of the same
// save, without the save changing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "SimRunner.h"
#include "sim/SimOptions.h"
#include "sim/SimulatorRun.h"
#include "support/FileText.h"

using testsupport::readFile;

namespace fs = std::filesystem;

namespace {

// The output's lines from the one starting with `from` up to the one starting with `to`.
std::string section(const std::string& out, const std::string& from, const std::string& to) {
    // The search for the end starts at the beginning found, so an earlier match of `to` is
    // ignored. A missing start gives an empty string, and a missing end takes the rest of the
    // output.
    const std::size_t begin = out.find(from);
    if (begin == std::string::npos) return "";
    const std::size_t end = out.find(to, begin);
    return out.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

class SimForecast : public ::testing::Test {
protected:
    // Plays and saves the game that the tests then continue. Earlier output is removed first, so
    // no old save or table can stand in for a new one. A failed ASSERT here keeps the test body
    // from running.
    void SetUp() override {
        dir = fs::path(VERDALO_TEST_OUTPUT_DIR) / "sim-forecast" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir / "save");
        // A stage-3 island after the greedy player's half hour: factories, high carbon, the
        // organization picking at random.
        const SimRun played = simulate({"--stage", "3", "--seconds", "1800", "--policy", "greedy", "--seed",
                                        "9", "--save-dir", (dir / "save").string()});
        ASSERT_EQ(played.code, SIM_EXIT_DONE) << played.err;
    }
    std::string saveDir() const { return (dir / "save").string(); }
    // Named after the test. The tables go here, beside the save folder rather than inside it.
    fs::path dir;
};

TEST_F(SimForecast, RowsAreThoseOfAnIdleRunFromTheSameSave) {
    // Kept to compare byte for byte. The forecast runs first and the save is checked before the
    // idle run starts, so a change could only be the forecast's, and both runs begin from the same
    // save.
    const std::string saved = readFile(dir / "save" / "save.json");
    const fs::path forecastCsv = dir / "forecast.csv";
    const SimRun forecast = simulate({"--continue", "--save-dir", saveDir(), "--seed", "3", "--forecast",
                                      "1200", "--report-every", "60", "--csv", forecastCsv.string()});
    ASSERT_EQ(forecast.code, SIM_EXIT_DONE) << forecast.err;
    EXPECT_EQ(readFile(dir / "save" / "save.json"), saved) << "the forecast changed the save";

    const fs::path idleCsv = dir / "idle.csv";
    // Same seed, length and report interval as the forecast, because the organization picks at
    // random and the rows must match exactly.
    const SimRun idle = simulate({"--continue", "--save-dir", saveDir(), "--seed", "3", "--seconds", "1200",
                                  "--policy", "idle", "--report-every", "60", "--csv", idleCsv.string()});
    ASSERT_EQ(idle.code, SIM_EXIT_DONE) << idle.err;
    const std::string rows = readFile(forecastCsv);
    EXPECT_EQ(rows, readFile(idleCsv));
    // One line of headings, then 1200 / 60 = 20 intervals, whose ends make 21 rows.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 1 + 21);
    // The same table on the screen, and the same unlocked list.
    EXPECT_EQ(section(forecast.out, "", "forecast events:"), section(idle.out, "", "unlocked:"));
    // Compares just the rest of the line that starts with "unlocked:".
    EXPECT_EQ(section(forecast.out, "unlocked:", "\n"), section(idle.out, "unlocked:", "\n"));
}

TEST_F(SimForecast, WithoutReportEveryTheCsvHoldsTheLastRow) {
    const fs::path forecastCsv = dir / "forecast.csv";
    const fs::path idleCsv = dir / "idle.csv";
    // Neither run names a seed or a report interval, so both rely on the same defaults.
    ASSERT_EQ(
        simulate({"--continue", "--save-dir", saveDir(), "--forecast", "700", "--csv", forecastCsv.string()})
            .code,
        SIM_EXIT_DONE);
    ASSERT_EQ(
        simulate({"--continue", "--save-dir", saveDir(), "--seconds", "700", "--csv", idleCsv.string()}).code,
        SIM_EXIT_DONE);
    const std::string rows = readFile(forecastCsv);
    EXPECT_EQ(rows, readFile(idleCsv));
    // The line break before 700 ties the match to the start of a row, where the time stands.
    EXPECT_NE(rows.find("\n700,"), std::string::npos) << rows;
}

TEST_F(SimForecast, PrintsTheEventsWithTheirTimes) {
    const SimRun forecast = simulate({"--continue", "--save-dir", saveDir(), "--forecast", "300"});
    ASSERT_EQ(forecast.code, SIM_EXIT_DONE) << forecast.err;
    const std::string events = section(forecast.out, "forecast events:", "unlocked:");
    // The government acts every 100 seconds, the organization every 34 on this high-carbon island.
    EXPECT_NE(events.find(" s  government fine, coins -30000\n"), std::string::npos) << events;
    EXPECT_NE(events.find(" s  organization shut the factory at ("), std::string::npos) << events;
    std::istringstream lines(events);
    std::string line;
    // Drops the heading, which has no time for stod to read.
    std::getline(lines, line);
    // Starting at zero also rules out a negative time for the first event.
    double last = 0.0;
    int count = 0;
    while (std::getline(lines, line)) {
        // stod skips leading spaces and stops after the number, at the " s". A line without a
        // leading number makes it throw, which fails the test.
        const double seconds = std::stod(line);
        // Equal times are allowed, since two events can fall on the same moment.
        EXPECT_GE(seconds, last) << "in time order: " << line;
        EXPECT_LE(seconds, 300.0) << line;
        last = seconds;
        ++count;
    }
    // In 300 seconds the government acts 300 / 100 = 3 times and the organization 300 / 34 = 8
    // full times. Other events may add to these, so this is a lower bound.
    EXPECT_GE(count, 3 + 8);
}

}  // namespace

/*
 * Runs whole simulations that write a CSV file or a PNG chart, then reads the files back and
 * compares them with the printed table, the expected picture or the exit code. Each fixture test
 * works in its own folder, and simulate supplies the exit code and both output texts. The last
 * test leaves files aside and drives SimChart directly, frame number by frame number, to count its
 * samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SimRunner.h"
#include "engine/resource/PixelImage.h"
#include "sim/SimChart.h"
#include "sim/SimGame.h"
#include "sim/SimOptions.h"
#include "sim/SimulatorRun.h"

namespace fs = std::filesystem;

namespace {

// A final line end adds no empty last line, so the size of the result is the number of lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// Empty cells between two separators are kept, but nothing follows a final separator: "a,,b" gives
// three cells and "a," gives one.
std::vector<std::string> split(const std::string& line, char by) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, by);) cells.push_back(cell);
    return cells;
}

// Runs of spaces count as one gap, which suits the padded columns of the printed table.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; in >> cell;) cells.push_back(cell);
    return cells;
}

class SimOutputFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the name of the running test, so tests do not disturb each other. It
        // is emptied before a test and not after, so the last output stays on disk.
        dir = fs::path(VERDALO_TEST_OUTPUT_DIR) / "sim-files" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    fs::path dir;
};

TEST_F(SimOutputFiles, CsvHoldsTheRowsOfTheTableOrItsLastRow) {
    const fs::path csv = dir / "run.csv";
    SimRun run = simulate({"--stage", "1", "--seconds", "600", "--policy", "greedy", "--seed", "4",
                           "--report-every", "200", "--csv", csv.string()});
    ASSERT_EQ(run.code, SIM_EXIT_DONE) << run.err;
    std::ifstream in(csv);
    const std::vector<std::string> rows = lines(std::string(std::istreambuf_iterator<char>(in), {}));
    // The header and four rows: 600 seconds at one report per 200 give three, and the start gives
    // one more.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0],
              "time,coins,wood,carbon,stage,forest,s.fac,m.fac,b.fac,land,rubbish,lake,desert,"
              "achievements_unlocked,achievements_total");
    const std::vector<std::string> table = lines(run.out);
    // Row i of the file is held against line i of the printed table. That works only while the
    // table prints its header once, so the amounts of this run must fit the starting column
    // widths.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        std::vector<std::string> expected = words(table[i]);
        // The table shows achievements as one cell such as "3/20", where the file has two columns.
        // The last cell is therefore split and its two parts put in its place.
        const std::vector<std::string> achievements = split(expected.back(), '/');
        expected.pop_back();
        expected.insert(expected.end(), achievements.begin(), achievements.end());
        EXPECT_EQ(split(rows[i], ','), expected) << "row " << i;
    }

    // Without --report-every the file gets only the last row. Two lines in all also show that the
    // second run replaced the earlier file and did not append to it.
    run = simulate({"--seconds", "20", "--csv", csv.string()});
    ASSERT_EQ(run.code, SIM_EXIT_DONE);
    std::ifstream again(csv);
    const std::vector<std::string> last = lines(std::string(std::istreambuf_iterator<char>(again), {}));
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[1].rfind("20,", 0), 0u) << last[1];
}

TEST_F(SimOutputFiles, AFileThatCannotBeWrittenEndsTheRunWithItsOwnCode) {
    for (const char* option : {"--csv", "--chart"}) {
        // A folder is no file.
        SimRun run = simulate({"--seconds", "10", option, dir.string()});
        EXPECT_EQ(run.code, SIM_EXIT_OUTPUT_NOT_WRITTEN) << option;
        EXPECT_NE(run.err.find("verdalo-sim: "), std::string::npos) << run.err;
    }
}

// The chart is written whole or not at all: a device that takes no bytes fails the run with 5, and
// where the file cannot go no part of it (nor a temporary file) is left; the chart it replaces stays.
TEST_F(SimOutputFiles, AChartThatCannotBeWrittenWholeEndsTheRunWithFiveAndLeavesNoPart) {
    // On Linux /dev/full can be opened, but every write to it fails for lack of space, so this
    // reaches the failure after opening.
    SimRun full = simulate({"--seconds", "10", "--chart", "/dev/full"});
    EXPECT_EQ(full.code, SIM_EXIT_OUTPUT_NOT_WRITTEN);
    EXPECT_NE(
        full.err.find("verdalo-sim: chart not written: cannot write /dev/full: No space left on device"),
        std::string::npos)
        << full.err;

    std::ofstream(dir / "plain") << "a file, not a folder";
    // The parent of this path is a regular file, so nothing can be created below it.
    SimRun blocked = simulate({"--seconds", "10", "--chart", (dir / "plain" / "run.png").string()});
    EXPECT_EQ(blocked.code, SIM_EXIT_OUTPUT_NOT_WRITTEN);

    const fs::path png = dir / "run.png";
    ASSERT_EQ(simulate({"--seconds", "10", "--chart", png.string()}).code, SIM_EXIT_DONE);
    // The second run writes over the chart of the first, so the listing below also covers
    // replacing an existing file.
    ASSERT_EQ(simulate({"--seconds", "20", "--chart", png.string()}).code, SIM_EXIT_DONE);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // A directory iterator gives names in no fixed order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"plain", "run.png"})) << "no temporary file left";
    EXPECT_EQ(engine::PixelImage::loadPng(png).width(), 900);
}

TEST_F(SimOutputFiles, TheChartDrawsCoinsWoodAndCarbonOverTheWholeRun) {
    const fs::path png = dir / "run.png";
    SimRun run = simulate(
        {"--stage", "1", "--seconds", "1800", "--policy", "greedy", "--seed", "4", "--chart", png.string()});
    ASSERT_EQ(run.code, SIM_EXIT_DONE) << run.err;
    const engine::PixelImage picture = engine::PixelImage::loadPng(png);
    EXPECT_EQ(picture.width(), 900);
    EXPECT_EQ(picture.height(), 3 * 240);
    // Each panel holds its line's colour and dark label pixels.
    const engine::Rgba8 lineColours[] = {{217, 158, 13, 255}, {107, 69, 26, 255}, {77, 77, 89, 255}};
    for (int panel = 0; panel < 3; ++panel) {
        int line = 0;
        int dark = 0;
        // Panel 0 covers y from 480 to 719, panel 1 from 240 to 479 and panel 2 from 0 to 239.
        for (int y = (2 - panel) * 240; y < (3 - panel) * 240; ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const engine::Rgba8 p = picture.at(x, y);
                // Only the exact colour counts; a pixel blended with its surroundings does not.
                if (p == lineColours[panel]) ++line;
                // None of the three line colours is below 60 in all channels, the darkest being
                // 77, 77, 89, so a line cannot pass for label text.
                if (p.r < 60 && p.g < 60 && p.b < 60) ++dark;
            }
        }
        EXPECT_GT(line, 100) << "panel " << panel;
        EXPECT_GT(dark, 50) << "panel " << panel;
    }
}

// With 30 frames a second, 95 seconds are 2850 frames. Every 300th frame gives 9 samples, and the
// start and the last frame bring them to 11. For 20'000 seconds, 600'000 / 300 gives 2000 and the
// start one more; the last frame is already among them. A million seconds would need 100'000
// samples at that step, so the step grows to 15'000 and the count is 2001 again.
TEST(SimChart, SamplesEveryTenSecondsOrSparserForLongRunsWithTheLastFrameAlways) {
    std::ostringstream sink;
    SimGame game(1, sink, sink, false, std::nullopt, Language::EN);
    game.saveHandler->gameplayLoadOrStarter(0);
    struct Case {
        int64_t seconds;
        int64_t sampleFrames;
        std::size_t points;
    };
    for (const Case& c : {Case{95, 300, 11}, Case{20'000, 300, 2001}, Case{1'000'000, 15'000, 2001}}) {
        SimChart chart(game.context(), c.seconds * 30);
        // Only the chart is told of the frames and the game is not advanced, so this checks when
        // samples are taken, not their values.
        for (int64_t frame = 1; frame <= c.seconds * 30; ++frame) chart.onFrame(frame);
        EXPECT_EQ(chart.sampleFrames(), c.sampleFrames) << c.seconds;
        EXPECT_EQ(chart.samples(0).size(), c.points) << c.seconds;
    }
}

}  // namespace

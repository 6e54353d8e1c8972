/*
 * Prints hand-made SimRow values through SimReport and checks the text for alignment, column by
 * column. cellsOf records where each cell ends, and expectAligned compares those ends with the
 * latest header above. The amounts go up to both ends of the 64-bit range, where the report has to
 * widen its columns and print a new header.
 */
#include "sim/SimReport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Cell {
    std::string text;
    std::size_t end;  // one past its last character
};

std::vector<Cell> cellsOf(const std::string& line) {
    std::vector<Cell> cells;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        // Spaces at the end of a line leave i equal to start and add no cell.
        if (i > start) cells.push_back({line.substr(start, i - start), i});
    }
    return cells;
}

// Only the time and the three amounts vary; the other cells are the same in every row, so a change
// of width comes from these four.
SimRow rowOf(int64_t seconds, int64_t coins, int64_t wood, int64_t carbon) {
    SimRow row;
    row.seconds = seconds;
    row.coins = coins;
    row.wood = wood;
    row.carbon = carbon;
    row.stage = "HIGH_3";
    row.kinds = {40, 0, 6, 34, 0, 0, 0, 0};
    row.achievements = "20/20";
    return row;
}

// Every row lies under the last header before it: as many cells, each right-aligned under its title,
// each after at least one space.
void expectAligned(const std::string& table) {
    std::istringstream lines(table);
    std::string line;
    std::vector<Cell> header;
    while (std::getline(lines, line)) {
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line[0], ' ') << line;
        const std::vector<Cell> cells = cellsOf(line);
        // A line whose first cell is "time" becomes the header for the rows after it. A row before
        // any header fails the size check below, because header is still empty.
        if (cells.front().text == "time") {
            header = cells;
            continue;
        }
        ASSERT_EQ(cells.size(), header.size()) << line;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i].end, header[i].end) << header[i].text << " in: " << line;
        }
    }
}

TEST(SimReport, ColumnsStaySeparatedAndAlignedForEverySixtyFourBitAmount) {
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
    const struct {
        const char* what;
        std::vector<SimRow> rows;
        // Number of header lines expected. In the last case the first header is followed by one
        // when wood needs the 20 characters of MIN and another when coins and carbon do. The row
        // of ones adds none, so widths never shrink back.
        int headers;
    } cases[] = {
        {"ordinary amounts keep the starting widths", {rowOf(0, 2000, 50, 20000), rowOf(60, 440, 0, 92)}, 1},
        {"wood and carbon outgrow theirs",
         {rowOf(0, 2000, 50, 20000), rowOf(7200, 8727510, 20815601259688540, 20815601259688540)},
         2},
        {"the widest amounts",
         {rowOf(0, 2000, 50, 20000), rowOf(60, MAX, MIN, MAX), rowOf(120, MIN, MAX, MIN),
          rowOf(180, 1, 1, 1)},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new report for each case, because it remembers its column widths from row to row.
        SimReport report;
        std::ostringstream out;
        for (const SimRow& row : c.rows) report.row(out, row);
        const std::string table = out.str();
        expectAligned(table);
        int headers = 0;
        for (std::size_t at = table.find(" time "); at != std::string::npos;
             at = table.find(" time ", at + 1))
            ++headers;
        EXPECT_EQ(headers, c.headers) << table;
        // The space on both sides shows that the last amount of coins is printed whole and does
        // not run into its neighbour.
        EXPECT_NE(table.find(" " + std::to_string(c.rows.back().coins) + " "), std::string::npos) << table;
    }
}

}  // namespace

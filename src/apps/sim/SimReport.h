#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class IdleGameplayContext;

// One report of the simulator's table: the time, the three resources, the carbon stage, the count
// of each construction kind and the achievements unlocked.
struct SimRow {
    static constexpr std::size_t KIND_COUNT = 8;

    static SimRow of(int64_t seconds, const IdleGameplayContext& context);

    int64_t seconds = 0;
    int64_t coins = 0;
    int64_t wood = 0;
    int64_t carbon = 0;
    std::string stage;
    std::array<int64_t, KIND_COUNT> kinds{};
    std::string achievements;
};

// The simulator's table: right-aligned columns, each after one space. Rows are printed as they come
// (a run may be long), so a column is as wide as its widest value so far: a row with a value that
// outgrows its column is preceded by the header again, with that column widened to fit.
class SimReport {
public:
    void row(std::ostream& out, const SimRow& row);
    static void unlockedList(std::ostream& out, const IdleGameplayContext& context);
    // The same columns as CSV; the achievements as two columns, unlocked and total.
    static void csvHeader(std::ostream& out);
    static void csvRow(std::ostream& out, int64_t seconds, const IdleGameplayContext& context);

private:
    std::vector<std::size_t> widths;
};

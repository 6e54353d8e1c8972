/*
 * Checks how 64-bit amounts become text, either with all digits in groups of three or shortened to
 * a tier suffix. A table pairs values with both forms, including the two ends of the int64 range,
 * and a sweep then tries the edges of the tiers for the length of the short form.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "gamelib/portable/NumberNotation.h"

namespace {

struct Case {
    int64_t value;
    const char* full;
    const char* shortened;
};

constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
// Its magnitude is one more than MAX, so a formatter that simply negated it would overflow.
constexpr int64_t MIN = std::numeric_limits<int64_t>::min();

const Case CASES[] = {
    {0, "0", "0"},
    {7, "7", "7"},
    {999, "999", "999"},
    {1000, "1,000", "1.00K"},
    {1234, "1,234", "1.23K"},
    {1239, "1,239", "1.23K"},  // cut, never rounded up
    {45600, "45,600", "45.6K"},
    {999999, "999,999", "999K"},
    {1000000, "1,000,000", "1.00M"},
    {45678901, "45,678,901", "45.6M"},
    {1500000000, "1,500,000,000", "1.50B"},
    {7890000000, "7,890,000,000", "7.89B"},
    {1000000000000, "1,000,000,000,000", "1.00T"},
    {999999999999999, "999,999,999,999,999", "999T"},
    {1000000000000000, "1,000,000,000,000,000", "1.00Qa"},
    {MAX, "9,223,372,036,854,775,807", "9.22Qi"},
    {-1, "-1", "-1"},
    {-999, "-999", "-999"},
    {-1000, "-1,000", "-1.00K"},
    {-1234, "-1,234", "-1.23K"},
    {-1500000000, "-1,500,000,000", "-1.50B"},
    {MIN, "-9,223,372,036,854,775,808", "-9.22Qi"},
};

TEST(NumberNotation, FullAndShortOfEachAmount) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::to_string(c.value));
        EXPECT_EQ(formatAmount(c.value, NumberNotation::FULL), c.full);
        EXPECT_EQ(formatAmount(c.value, NumberNotation::SHORT), c.shortened);
    }
}

// The sign does not count as a digit: -100 gets no separator, while -18140 is split after 18.
TEST(NumberNotation, GroupedDigitsTakeAnySeparator) {
    EXPECT_EQ(groupedDigits(6922629), "6,922,629");
    EXPECT_EQ(groupedDigits(-18140, ' '), "-18 140");
    EXPECT_EQ(groupedDigits(100000, '.'), "100.000");
    EXPECT_EQ(groupedDigits(-100), "-100");
}

TEST(NumberNotation, ShortKeepsThreeSignificantDigitsAtEveryTierEdge) {
    // Every tier's edges: three significant digits at most, so the text stays short.
    for (int64_t unit = 1000; unit <= MAX / 1000; unit *= 1000) {
        // For unit 1000 these are 1000, 9999, 99999 and 999999, which must be cut to 1.00K, 9.99K,
        // 99.9K and 999K. Rounding up would spill into a fourth digit or the next tier.
        for (const int64_t value : {unit, unit * 10 - 1, unit * 100 - 1, unit * 1000 - 1}) {
            const std::string text = shortNotation(value);
            std::size_t digits = 0;
            for (const char ch : text) digits += (ch >= '0' && ch <= '9') ? 1 : 0;
            EXPECT_EQ(digits, 3u) << value << " -> " << text;
        }
    }
}

}  // namespace

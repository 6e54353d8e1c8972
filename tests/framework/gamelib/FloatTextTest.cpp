// The portable float text against the standard library's own std::to_chars, which the native
// build has: a table of values whose text is easy to get wrong, then broad sweeps.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "gamelib/portable/FloatText.h"
#include "gamelib/portable/NumberFormat.h"

namespace {

// Without a format argument std::to_chars writes the shortest text that reads back as the same
// value, for T itself: a float gets fewer digits than the same number as a double. No terminator
// is written, so the string is cut at res.ptr.
template <class T>
std::string standardShortest(T value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string standardFixed(double value) {
    // Fixed notation spells out every zero. The largest double has 309 digits before the point,
    // and the tiniest values need over 320 decimals, so 64 characters would not do here.
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

// Counts mismatches and reports the first few, so a sweep that fails stays readable.
struct Sweep {
    int mismatches = 0;
    // A double is checked in both notations, a float just in the shortest one.
    void check(double value) {
        expect(FloatText::fixed(value), standardFixed(value), value);
        expect(FloatText::shortest(value), standardShortest(value), value);
    }
    void check(float value) { expect(FloatText::shortest(value), standardShortest(value), value); }
    // A float arrives here widened to double, so the bits in the message are those of the double
    // and not of the 32-bit value.
    void expect(const std::string& ours, const std::string& standard, double value) {
        if (ours == standard) return;
        // The counter rises on each mismatch but the message stops after five. The tests compare
        // the final count with 0, so later mismatches still show in the total.
        if (++mismatches <= 5) {
            ADD_FAILURE() << "bits " << std::hex << std::bit_cast<std::uint64_t>(value) << ": ours " << ours
                          << ", std::to_chars " << standard;
        }
    }
};

}  // namespace

TEST(FloatText, MatchesToCharsOnValuesEasyToGetWrong) {
    const double max = std::numeric_limits<double>::max();
    // Some literals are not representable and are there for their rounding: 9007199254740993 is
    // 2^53 + 1 and becomes 9007199254740992. 5e-324 is the smallest subnormal, and the two values
    // near 2.225e-308 are the smallest normal number and the largest subnormal just below it.
    const double doubles[] = {
        0.0,
        -0.0,
        0.1,
        0.2,
        0.3,
        1.0 / 3,
        2.0 / 3,
        1.5,
        -1.5,
        12.345,
        0.999,
        100.0,
        123.0,
        1e-7,
        1.5e-7,
        1e15,
        1e16,
        1e21,
        1e22,
        1e23,
        9007199254740992.0,
        9007199254740993.0,
        1.2345678901234567e18,
        12345678901234567890.0,
        5e-324,
        2.2250738585072014e-308,
        2.2250738585072009e-308,
        max,
        -max,
        0.000123,
        1234.5,
        std::ldexp(1.0, 1000),
        std::ldexp(1.0, -1000),
        9.5367431640625e-07,
        4.35e-5,
        0.0001,
        10000.0,
        100000.0,
        1e5 + 0.5,
        123456.0,
        1234567.0,
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
    };
    Sweep sweep;
    for (double d : doubles) sweep.check(d);
    // The same idea for 32 bits: 16777217 is 2^24 + 1 and rounds to 16777216, and 1e-45f becomes
    // the smallest subnormal float.
    const float floats[] = {0.0f,
                            0.1f,
                            1.1f,
                            3e38f,
                            16777216.0f,
                            16777217.0f,
                            1e-10f,
                            1e-45f,
                            1.17549435e-38f,
                            0.3f,
                            1e10f,
                            12.5f,
                            7e-5f,
                            std::numeric_limits<float>::max()};
    for (float f : floats) sweep.check(f);
    EXPECT_EQ(sweep.mismatches, 0);
}

TEST(FloatText, MatchesToCharsOnBroadSweeps) {
    Sweep sweep;
    // The fixed seed gives the same numbers in each run, so a mismatch can be reproduced.
    std::mt19937_64 bits(20261224);
    for (int i = 0; i < 100000; ++i) {
        // Random bit patterns reach the whole exponent range, which random decimal values would
        // not. Infinite and NaN doubles are skipped, but the floats below are not filtered.
        const double d = std::bit_cast<double>(bits());
        if (std::isfinite(d)) sweep.check(d);
        sweep.check(std::bit_cast<float>(static_cast<std::uint32_t>(bits())));
    }
    // The values the game shows: amounts with a few decimals, and powers of two and ten with
    // their neighbours, where the rounding interval is lopsided.
    for (int i = -20000; i <= 20000; ++i) {
        sweep.check(i / 100.0);
        sweep.check(i / 1000.0);
        sweep.check(static_cast<float>(i) / 100.0f);
    }
    // From the smallest subnormal, 2^-1074, to the largest finite power of two, 2^1023. Below a
    // normal power of two the next double is half as far away as above it.
    for (int e = -1074; e <= 1023; ++e) {
        const double p = std::ldexp(1.0, e);
        sweep.check(p);
        sweep.check(std::nextafter(p, 0.0));
        sweep.check(std::nextafter(p, std::numeric_limits<double>::max()));
    }
    for (int e = -300; e <= 300; ++e) {
        const double p = std::pow(10.0, e);
        sweep.check(p);
        sweep.check(std::nextafter(p, 0.0));
        sweep.check(std::nextafter(p, std::numeric_limits<double>::max()));
    }
    EXPECT_EQ(sweep.mismatches, 0);
}

// integerBit is a minimum width before the point that counts the minus sign: -0.25 with width 2
// stays "-0.250", while 0 with width 5 becomes "00000". decimalBit is an exact number of decimals.
// Missing decimals are filled with zeros, not with further digits of the binary value: 0.1 with 17
// decimals ends in 0, although its exact value would round to a final 1. 1e23, in contrast, shows
// the integer the double really holds.
TEST(NumberFormat, GivesTheSameTextAsBeforeOnATable) {
    struct Case {
        int integerBit, decimalBit;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {1, 2, 0.1, "0.10"},
        {1, 17, 0.1, "0.10000000000000000"},
        {1, 0, 1e23, "99999999999999991611392"},
        {2, 3, -0.25, "-0.250"},
        {2, 1, -3.5, "-3.5"},
        {1, 4, 1.5e-7, "0.0000"},
        {1, 9, 1.5e-7, "0.000000150"},
        {5, 0, 0.0, "00000"},
        {1, 2, 1e16, "10000000000000000.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::getFormat(c.integerBit, c.decimalBit).format(c.value), c.text)
            << c.value << " with " << c.integerBit << "," << c.decimalBit;
    }
}

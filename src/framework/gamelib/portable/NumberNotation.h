#pragma once

#include <cstdint>
#include <string>

// How amounts are written for the player: every digit in groups of three (6,922,629), or three
// significant digits with a suffix (1.23K, 45.6M, 7.89B, 1.00T, then Qa and Qi up to the 64-bit limits).
enum class NumberNotation : std::uint8_t { FULL, SHORT };

// The amount in the notation. Short notation cuts instead of rounding, so it never shows more
// than there is: 999999 reads 999K, not 1.00M. Amounts below 1000 read the same in both.
std::string formatAmount(int64_t value, NumberNotation notation);
std::string shortNotation(int64_t value);
// Every digit, the groups of three apart by the separator: -18,140.
std::string groupedDigits(int64_t value, char separator = ',');

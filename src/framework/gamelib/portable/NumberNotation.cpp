#include "gamelib/portable/NumberNotation.h"

#include <array>
#include <charconv>
#include <string_view>

#include "gamelib/portable/NumberFormat.h"

namespace {

// One suffix per factor of 1000; the 64-bit range ends in the quintillions.
constexpr std::array<std::string_view, 7> SUFFIXES = {"", "K", "M", "B", "T", "Qa", "Qi"};

std::string fullDigits(int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string shortNotation(int64_t value) {
    // The magnitude as unsigned, so that the most negative amount has one too.
    const uint64_t magnitude =
        value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    if (magnitude < 1000) return fullDigits(value);
    std::size_t tier = 0;
    uint64_t unit = 1;
    while (magnitude / unit >= 1000) {
        unit *= 1000;
        ++tier;
    }
    // Three significant digits: the whole part has one to three of them, the rest are decimals.
    const uint64_t whole = magnitude / unit;
    const int32_t decimals = whole >= 100 ? 0 : (whole >= 10 ? 1 : 2);
    const uint64_t step = unit / (decimals == 0 ? 1 : (decimals == 1 ? 10 : 100));
    const uint64_t digits = magnitude / step;  // below 1000: exact in a double
    const double scaled =
        static_cast<double>(digits) / (decimals == 0 ? 1.0 : (decimals == 1 ? 10.0 : 100.0));
    std::string text = NumberFormat::getFormat(1, decimals).format(scaled);
    if (value < 0) text.insert(text.begin(), '-');
    text += SUFFIXES[tier];
    return text;
}

std::string groupedDigits(int64_t value, char separator) {
    const std::string digits = fullDigits(value);
    const std::size_t sign = value < 0 ? 1 : 0;
    std::string grouped = digits.substr(0, sign);
    const std::size_t count = digits.size() - sign;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) grouped += separator;
        grouped += digits[sign + i];
    }
    return grouped;
}

std::string formatAmount(int64_t value, NumberNotation notation) {
    return notation == NumberNotation::SHORT ? shortNotation(value) : groupedDigits(value);
}

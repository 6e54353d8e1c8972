/*
 * Splits the plain decimal text of a number at its point, adjusts each side separately to the
 * configured widths and joins them again.
 */
#include "gamelib/portable/NumberFormat.h"

#include "gamelib/portable/FloatText.h"

std::string NumberFormat::format(double value) const {
    // Fixed notation is needed here, as an exponent would end up among the decimals.
    const std::string text = FloatText::fixed(value);

    std::size_t point = text.find('.');
    std::string integerPart = point == std::string::npos ? text : text.substr(0, point);
    std::string decimalPart = point == std::string::npos ? std::string() : text.substr(point + 1);

    if (static_cast<int32_t>(integerPart.size()) < integerBit) {
        // The zeros go after a minus sign: "-003", never "00-3".
        const std::size_t digitsFrom = integerPart.starts_with('-') ? 1 : 0;
        // For -3 with integerBit 4, two zeros go in at index 1, giving "-003".
        integerPart.insert(digitsFrom,
                           std::string(static_cast<std::size_t>(integerBit) - integerPart.size(), '0'));
    }
    while (static_cast<int32_t>(decimalPart.size()) < decimalBit) decimalPart.push_back('0');
    // Cutting text cannot carry: 1.999 with two decimals stays 1.99.
    if (static_cast<int32_t>(decimalPart.size()) > decimalBit)
        decimalPart.resize(static_cast<std::size_t>(decimalBit));

    return decimalPart.empty() ? integerPart : integerPart + "." + decimalPart;
}

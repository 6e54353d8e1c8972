#pragma once

#include <cstdint>
#include <string>

// Fixed-width number text: at least integerBit characters before the point (zero padded after a
// minus sign, which counts), exactly decimalBit digits after it (padded or cut, never rounded).
class NumberFormat {
public:
    static NumberFormat getFormat(int32_t integerBit, int32_t decimalBit) {
        return NumberFormat(integerBit, decimalBit);
    }
    std::string format(double value) const;

private:
    NumberFormat(int32_t integerBit, int32_t decimalBit) : integerBit(integerBit), decimalBit(decimalBit) {}
    int32_t integerBit;
    int32_t decimalBit;
};

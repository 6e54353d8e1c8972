#include "gamelib/portable/FloatText.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// value = digits * 10^exponent, digits without trailing zeros.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

template <class T>
T readBack(const std::string& text);
template <>
double readBack<double>(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}
template <>
float readBack<float>(const std::string& text) {
    return std::strtof(text.c_str(), nullptr);
}

template <class T>
bool readsBackAs(const Decimal& d, T value) {
    return readBack<T>(d.digits + "e" + std::to_string(d.exponent)) == value;
}

void stripZeros(Decimal& d) {
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.exponent;
    }
}

// The correctly rounded decimal of `count` significant digits (the C library rounds exactly).
Decimal rounded(double value, int count) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", count - 1, value);
    Decimal d;
    const char* p = buf;
    for (; *p != 'e'; ++p) {
        if (*p != '.') d.digits.push_back(*p);
    }
    d.exponent = std::atoi(p + 1) - (count - 1);
    return d;
}

// The next decimal up or down in the last digit, keeping the digit count.
Decimal neighbour(Decimal d, int step) {
    int i = static_cast<int>(d.digits.size()) - 1;
    for (; i >= 0; --i) {
        char& c = d.digits[static_cast<std::size_t>(i)];
        if (step > 0 && c < '9') {
            ++c;
            return d;
        }
        if (step < 0 && c > '0') {
            --c;
            if (d.digits[0] == '0') {  // 1000 down is 9999 one place lower, not 0999
                d.digits = std::string(d.digits.size(), '9');
                --d.exponent;
            }
            return d;
        }
        c = step > 0 ? '0' : '9';
    }
    // 999 up to 1000: keep the count by moving the exponent.
    d.digits = "1" + std::string(d.digits.size() - 1, '0');
    ++d.exponent;
    return d;
}

// Among the decimals of `count` digits: the closest one that reads back, if any does.
template <class T>
bool closestOfLength(T value, int count, Decimal& out) {
    Decimal d = rounded(value, count);
    if (readsBackAs(d, value)) {
        out = d;
        return true;
    }
    // The rounding interval is lopsided at a power of two: the far neighbour may still fit.
    for (int step : {1, -1}) {
        Decimal n = neighbour(d, step);
        if (readsBackAs(n, value)) {
            out = n;
            return true;
        }
    }
    return false;
}

template <class T>
Decimal shortestDecimal(T value) {
    constexpr int guaranteed = std::numeric_limits<T>::digits10;  // every such decimal reads back
    constexpr int enough = std::numeric_limits<T>::max_digits10;  // always reads back
    Decimal d;
    if (value >= std::numeric_limits<T>::min()) {
        // A normal value: if any decimal of at most `guaranteed` digits reads back, it is this one.
        d = rounded(value, guaranteed);
        stripZeros(d);
        if (readsBackAs(d, value)) return d;
        for (int count = guaranteed + 1; count < enough; ++count) {
            if (closestOfLength(value, count, d)) {
                stripZeros(d);
                return d;
            }
        }
    } else {
        // Subnormal values carry fewer digits: search from one.
        for (int count = 1; count < enough; ++count) {
            if (closestOfLength(value, count, d)) {
                stripZeros(d);
                return d;
            }
        }
    }
    d = rounded(value, enough);
    stripZeros(d);
    return d;
}

std::string exactWhole(double value) {
    char buf[400];
    const int n = std::snprintf(buf, sizeof buf, "%.0f", value);
    return std::string(buf, static_cast<std::size_t>(n));
}

std::string fixedText(const Decimal& d, double value) {
    if (d.exponent >= 0) return exactWhole(value);
    const int size = static_cast<int>(d.digits.size());
    const int point = size + d.exponent;
    if (point > 0) {
        return d.digits.substr(0, static_cast<std::size_t>(point)) + "." +
               d.digits.substr(static_cast<std::size_t>(point));
    }
    return "0." + std::string(static_cast<std::size_t>(-point), '0') + d.digits;
}

std::string scientificText(const Decimal& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    const int exponent = d.exponent + static_cast<int>(d.digits.size()) - 1;
    char buf[16];
    std::snprintf(buf, sizeof buf, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + buf;
}

// Infinities, NaN and zeros, or nothing for other values.
template <class T>
bool specialText(T value, std::string& text) {
    const char* sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) {
        text = std::string(sign) + "nan";
    } else if (std::isinf(value)) {
        text = std::string(sign) + "inf";
    } else if (value == 0) {
        text = std::string(sign) + "0";
    } else {
        return false;
    }
    return true;
}

template <class T>
std::string shortestText(T value) {
    std::string text;
    if (specialText(value, text)) return text;
    const std::string sign = value < 0 ? "-" : "";
    const T magnitude = std::fabs(value);
    const Decimal d = shortestDecimal(magnitude);
    // Where fixed text is no longer than scientific text.
    const int size = static_cast<int>(d.digits.size());
    const int lowest = size == 1 ? -3 : -(size + 3);
    const int highest = size == 1 ? 4 : 5;
    if (d.exponent >= lowest && d.exponent <= highest) return sign + fixedText(d, magnitude);
    return sign + scientificText(d);
}

}  // namespace

namespace FloatText {

std::string shortest(double value) {
    return shortestText(value);
}

std::string shortest(float value) {
    return shortestText(value);
}

std::string fixed(double value) {
    std::string text;
    if (specialText(value, text)) return text;
    const double magnitude = std::fabs(value);
    return (value < 0 ? "-" : "") + fixedText(shortestDecimal(magnitude), magnitude);
}

}  // namespace FloatText

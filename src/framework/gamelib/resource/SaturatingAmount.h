#pragma once

#include <cstdint>
#include <limits>

// Resource arithmetic that stops at the 64-bit limits instead of wrapping round: a stock near
// the top stays at the top, a debt near the bottom at the bottom.
namespace SaturatingAmount {

inline int64_t add(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

inline int64_t negate(int64_t a) {
    return a == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -a;
}

}  // namespace SaturatingAmount

/*
 * Draws integers, fractions and identifiers from one 64-bit engine by plain arithmetic. Each draw
 * advances that engine, so the order of calls is part of what a seed reproduces.
 */
#include "gamelib/portable/RandomSource.h"

#include <chrono>
#include <stdexcept>

RandomSource RandomSource::fromSystem() {
    std::random_device device;
    uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device();
    seed ^= static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return RandomSource(seed);
}

int32_t RandomSource::nextInt(int32_t bound) {
    if (bound <= 0) throw std::invalid_argument("nextInt: bound must be positive");
    const uint64_t range = static_cast<uint64_t>(bound);
    // Rejection sampling keeps the draw exactly uniform.
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % range);
    // For bound 10 the remainder is 5, so the limit is 18446744073709551610, a multiple of 10.
    // Higher draws are repeated, so one call can use up several engine values.
    uint64_t draw;
    do {
        draw = engine_();
    } while (draw >= limit);
    return static_cast<int32_t>(draw % range);
}

double RandomSource::nextDouble() {
    // The top 53 bits are scaled by 2^-53, which a double holds exactly; the largest result stays
    // just below 1.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

std::string RandomSource::nextUuid() {
    static const char* kHex = "0123456789abcdef";
    uint64_t hi = engine_();
    uint64_t lo = engine_();
    hi = (hi & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;  // version 4
    lo = (lo & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;  // RFC 4122 variant
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 32; ++i) {
        uint64_t word = i < 16 ? hi : lo;
        int shift = 60 - 4 * (i % 16);
        out.push_back(kHex[(word >> shift) & 0xF]);
        if (i == 7 || i == 11 || i == 15 || i == 19) out.push_back('-');
    }
    return out;
}

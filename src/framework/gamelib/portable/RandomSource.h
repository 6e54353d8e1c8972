#pragma once

#include <cstdint>
#include <random>
#include <string>

// The one kind of random source of the game: a seeded Mersenne Twister whose draws are fixed
// by this class (not by a standard library's distributions), so a seed gives the same game on
// every platform. Production code seeds it from the system; tests and the simulator pass a seed.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : engine_(seed) {}
    static RandomSource fromSystem();

    // Uniform in [0, bound); bound must be positive.
    int32_t nextInt(int32_t bound);
    // Uniform in [0, 1).
    double nextDouble();
    // A version-4 UUID text, lower-case hex with dashes.
    std::string nextUuid();

    // Two sources are equal when they will draw the same from now on.
    bool operator==(const RandomSource&) const = default;

private:
    std::mt19937_64 engine_;
};

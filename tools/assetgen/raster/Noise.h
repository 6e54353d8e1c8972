#pragma once

#include <cstdint>

namespace assetgen {

// Deterministic pseudo-random numbers (splitmix64), so every run draws the same pictures and sounds.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform in [0, 1).
    float uniform();
    float uniform(float lo, float hi) { return lo + (hi - lo) * uniform(); }
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }

private:
    std::uint64_t state_;
};

// A hash of a lattice point, in [0, 1).
float latticeValue(int x, int y, std::uint32_t seed);
// Smooth value noise in [0, 1), one feature per unit.
float valueNoise(float x, float y, std::uint32_t seed);
// Sum of octaves of value noise, in [0, 1).
float fractalNoise(float x, float y, int octaves, std::uint32_t seed);

}  // namespace assetgen

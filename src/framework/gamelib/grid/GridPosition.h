#pragma once

#include <cstdint>
#include <functional>
#include <string>

// A cell address on the hex grid: column x, row y. Compared by value.
struct GridPosition {
    GridPosition() = default;
    GridPosition(int32_t x, int32_t y) : x(x), y(y) {}

    bool operator==(const GridPosition&) const = default;
    // "(x,y)" in decimal, without blanks.
    std::string toShowText() const;
    int32_t hashCode() const { return x ^ y; }

    int32_t x = 0;
    int32_t y = 0;
};

// Both coordinates mixed into every bit: x ^ y gives a square island of n cells only about 2 sqrt(n)
// distinct values, and a table of its cells long chains.
template <>
struct std::hash<GridPosition> {
    std::size_t operator()(const GridPosition& p) const noexcept {
        uint64_t v = (static_cast<uint64_t>(static_cast<uint32_t>(p.x)) << 32) | static_cast<uint32_t>(p.y);
        v ^= v >> 33;
        v *= 0xff51afd7ed558ccdULL;
        v ^= v >> 33;
        v *= 0xc4ceb9fe1a85ec53ULL;
        v ^= v >> 33;
        return static_cast<std::size_t>(v);
    }
};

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

template <>
struct std::hash<GridPosition> {
    std::size_t operator()(const GridPosition& p) const noexcept {
        return static_cast<std::size_t>(static_cast<uint32_t>(p.hashCode()));
    }
};

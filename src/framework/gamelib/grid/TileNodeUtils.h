#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "gamelib/grid/TileNode.h"

// The offset-row neighbour rule (every even row lies half a cell further right than the odd
// rows next to it) and the upkeep of neighbour maps.
struct TileNodeUtils {
    static constexpr std::array<TileNeighborDirection, 6> values = {
        TileNeighborDirection::LEFT_UP,  TileNeighborDirection::LEFT_MID,  TileNeighborDirection::LEFT_DOWN,
        TileNeighborDirection::RIGHT_UP, TileNeighborDirection::RIGHT_MID, TileNeighborDirection::RIGHT_DOWN,
    };

    // Low bit of the row in two's complement: 0 for even rows, 1 for odd ones (-1 is odd).
    static int32_t rowParity(int32_t y) { return static_cast<int32_t>(static_cast<uint32_t>(y) & 1u); }

    static GridPosition neighborOf(const GridPosition& at, TileNeighborDirection direction) {
        const int32_t p = rowParity(at.y);
        switch (direction) {
            case TileNeighborDirection::LEFT_UP:
                return {at.x - p, at.y + 1};
            case TileNeighborDirection::LEFT_MID:
                return {at.x - 1, at.y};
            case TileNeighborDirection::LEFT_DOWN:
                return {at.x - p, at.y - 1};
            case TileNeighborDirection::RIGHT_UP:
                return {at.x + 1 - p, at.y + 1};
            case TileNeighborDirection::RIGHT_MID:
                return {at.x + 1, at.y};
            case TileNeighborDirection::RIGHT_DOWN:
                return {at.x + 1 - p, at.y - 1};
        }
        return at;
    }

    // Steps from one cell to the other, through neighbours: 1 for each neighbour, 0 for the cell itself.
    static int32_t distance(const GridPosition& a, const GridPosition& b) {
        // As columns and rows of a grid whose rows are not offset: the column moves half a cell left
        // per row up, rounded as the even rows lie.
        const auto column = [](const GridPosition& p) {
            return static_cast<int64_t>(p.x) - (static_cast<int64_t>(p.y) + rowParity(p.y)) / 2;
        };
        const int64_t dq = column(a) - column(b);
        const int64_t dr = static_cast<int64_t>(a.y) - b.y;
        const auto magnitude = [](int64_t v) { return v < 0 ? -v : v; };
        return static_cast<int32_t>((magnitude(dq) + magnitude(dr) + magnitude(dq + dr)) / 2);
    }

    // None for a value outside the six directions.
    template <class T>
    static std::optional<GridPosition> tileNeighborPosition(const ITileNode<T>& target,
                                                            const ITileNodeMap<T>&,
                                                            TileNeighborDirection direction) {
        const auto raw = static_cast<int32_t>(direction);
        if (raw < 0 || raw > 5) return std::nullopt;
        return neighborOf(target.position(), direction);
    }

    template <class T>
    static GridPosition tileLeftUpNeighbor(const ITileNode<T>& t, const ITileNodeMap<T>&) {
        return neighborOf(t.position(), TileNeighborDirection::LEFT_UP);
    }
    template <class T>
    static GridPosition tileLeftMidNeighbor(const ITileNode<T>& t, const ITileNodeMap<T>&) {
        return neighborOf(t.position(), TileNeighborDirection::LEFT_MID);
    }
    template <class T>
    static GridPosition tileLeftDownNeighbor(const ITileNode<T>& t, const ITileNodeMap<T>&) {
        return neighborOf(t.position(), TileNeighborDirection::LEFT_DOWN);
    }
    template <class T>
    static GridPosition tileRightUpNeighbor(const ITileNode<T>& t, const ITileNodeMap<T>&) {
        return neighborOf(t.position(), TileNeighborDirection::RIGHT_UP);
    }
    template <class T>
    static GridPosition tileRightMidNeighbor(const ITileNode<T>& t, const ITileNodeMap<T>&) {
        return neighborOf(t.position(), TileNeighborDirection::RIGHT_MID);
    }
    template <class T>
    static GridPosition tileRightDownNeighbor(const ITileNode<T>& t, const ITileNodeMap<T>&) {
        return neighborOf(t.position(), TileNeighborDirection::RIGHT_DOWN);
    }

    // Gives the target a fresh map with one entry per direction.
    template <class T>
    static void updateNeighborsOneStep(ITileNode<T>& target, const ITileNodeMap<T>& map) {
        NeighborMap<T> fresh;
        const GridPosition at = target.position();
        for (TileNeighborDirection d : values) {
            fresh.insertOrAssign(d, std::weak_ptr<T>(map.getValidNodeOrNull(neighborOf(at, d))));
        }
        target.setNeighbors(std::move(fresh));
    }

    // The target's map, then the map of each node found around it.
    template <class T>
    static void updateNeighborsAllStep(ITileNode<T>& target, const ITileNodeMap<T>& map) {
        updateNeighborsOneStep(target, map);
        std::vector<std::shared_ptr<T>> around;
        for (const auto& entry : target.neighbors()) {
            if (auto node = entry.second.lock()) around.push_back(std::move(node));
        }
        for (const auto& node : around) updateNeighborsOneStep<T>(*node, map);
    }
};

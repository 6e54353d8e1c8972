#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "gamelib/grid/GridPosition.h"
#include "gamelib/portable/OrderedMap.h"

// Held as a 32-bit integer. "Up" is row y + 1, "down" is row y - 1.
enum class TileNeighborDirection : int32_t {
    LEFT_UP = 0,
    LEFT_MID = 1,
    LEFT_DOWN = 2,
    RIGHT_UP = 3,
    RIGHT_MID = 4,
    RIGHT_DOWN = 5,
};

// A node's six neighbours in direction order, each the node on that cell or none. Neighbours
// are held weakly: a node that left the grid may still be looked at by a panel, and must not
// keep its old neighbours alive.
template <class T>
using NeighborMap = OrderedMap<TileNeighborDirection, std::weak_ptr<T>>;

template <class T>
class ITileNode {
public:
    virtual ~ITileNode() = default;
    virtual GridPosition position() const = 0;
    virtual void setPosition(const GridPosition& position) = 0;
    virtual const NeighborMap<T>& neighbors() const = 0;
    virtual void setNeighbors(NeighborMap<T> neighbors) = 0;
};

template <class T>
class ITileNodeMap {
public:
    virtual ~ITileNodeMap() = default;
    virtual std::shared_ptr<T> getValidNodeOrNull(const GridPosition& position) const = 0;
};

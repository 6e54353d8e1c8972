#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

class Collider;

// Bit i selects layer i.
using LayerMask = std::uint32_t;
inline constexpr LayerMask ALL_LAYERS = 0xFFFFFFFFu;
constexpr LayerMask layerBit(int layer) {
    return LayerMask{1} << layer;
}

// Point queries over the colliders of one scene. Only enabled colliders on objects active in the
// hierarchy (and not being destroyed) count; results come in the colliders' creation order.
class Physics2D {
public:
    explicit Physics2D(const std::vector<Collider*>& colliders) : colliders_(&colliders) {}

    // Appends every collider at the world point to out and returns how many it found.
    std::size_t overlapPointAll(Vec2 worldPoint, std::vector<Collider*>& out,
                                LayerMask mask = ALL_LAYERS) const;
    std::vector<Collider*> overlapPointAll(Vec2 worldPoint, LayerMask mask = ALL_LAYERS) const;
    // The first collider at the point, or nullptr.
    Collider* overlapPoint(Vec2 worldPoint, LayerMask mask = ALL_LAYERS) const;
    std::size_t countAt(Vec2 worldPoint, LayerMask mask = ALL_LAYERS) const;
    // The first collider that reaches within `radius` of the point (0: the point itself), or nullptr.
    Collider* overlapCircle(Vec2 worldPoint, float radius, LayerMask mask = ALL_LAYERS) const;

private:
    bool counts(const Collider& collider, Vec2 worldPoint, LayerMask mask) const;
    const std::vector<Collider*>* colliders_;
};

}  // namespace engine

/*
 * Finds colliders at or near a world point by walking the whole list in order, so the cost grows
 * with the number of colliders. The list is borrowed through a pointer: it must outlive this
 * object, and changes to it show in the next query. The point queries share counts(), while the
 * circle query applies the same filters but compares a distance.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// The state and layer checks come before the geometry, which is skipped when they fail. Layers
// must lie in 0..31 for layerBit; mask 4 accepts only layer 2.
bool Physics2D::counts(const Collider& collider, Vec2 worldPoint, LayerMask mask) const {
    const SceneObject& object = collider.sceneObject();
    return collider.isActiveAndEnabled() && !object.isDestroyPending() &&
           (mask & layerBit(object.layer())) != 0 && collider.overlapsPoint(worldPoint);
}

// out is not cleared, so results of several queries can be gathered; the return value counts only
// this call's additions.
std::size_t Physics2D::overlapPointAll(Vec2 worldPoint, std::vector<Collider*>& out, LayerMask mask) const {
    std::size_t found = 0;
    for (Collider* c : *colliders_) {
        if (counts(*c, worldPoint, mask)) {
            out.push_back(c);
            ++found;
        }
    }
    return found;
}

std::vector<Collider*> Physics2D::overlapPointAll(Vec2 worldPoint, LayerMask mask) const {
    std::vector<Collider*> out;
    overlapPointAll(worldPoint, out, mask);
    return out;
}

Collider* Physics2D::overlapPoint(Vec2 worldPoint, LayerMask mask) const {
    for (Collider* c : *colliders_) {
        if (counts(*c, worldPoint, mask)) {
            return c;
        }
    }
    return nullptr;
}

// A negative radius finds nothing, since distances do not go below 0.
Collider* Physics2D::overlapCircle(Vec2 worldPoint, float radius, LayerMask mask) const {
    for (Collider* c : *colliders_) {
        const SceneObject& object = c->sceneObject();
        if (c->isActiveAndEnabled() && !object.isDestroyPending() && (mask & layerBit(object.layer())) != 0 &&
            c->distanceTo(worldPoint) <= radius) {
            return c;
        }
    }
    return nullptr;
}

std::size_t Physics2D::countAt(Vec2 worldPoint, LayerMask mask) const {
    std::size_t found = 0;
    for (const Collider* c : *colliders_) {
        if (counts(*c, worldPoint, mask)) {
            ++found;
        }
    }
    return found;
}

}  // namespace engine

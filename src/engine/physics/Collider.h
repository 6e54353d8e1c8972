#pragma once

#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/PointerHitArea.h"

namespace engine {

// A 2D shape for point queries (Physics2D) and pointer events. Shapes are given in the object's local
// units around offset and follow the object's world position and scale; the object's layer is the
// collider's layer.
class Collider : public Component, public PointerHitArea {
public:
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset) {
        offset_ = offset;
        notePointerSceneChange();
    }
    int layer() const;

    bool overlapsPoint(Vec2 worldPoint) const;
    // World distance from the point to the shape: 0 on or inside it.
    float distanceTo(Vec2 worldPoint) const;

    bool containsWorldPoint(Vec2 worldPoint) const override { return overlapsPoint(worldPoint); }
    // The sorting order of a SpriteRenderer on the same object, else 0.
    int pointerPriority() const override;

protected:
    Collider() = default;
    Collider(const Collider&) = default;
    // point is relative to offset, in local units.
    virtual bool containsLocal(Vec2 point) const = 0;
    // The outline's corners relative to offset, in local units; a circle has none.
    virtual std::vector<Vec2> outlineLocal() const { return {}; }
    // A circle's radius in local units, else 0.
    virtual float roundRadiusLocal() const { return 0.0f; }

private:
    Vec2 offset_;
};

class CircleCollider : public Clonable<CircleCollider, Collider> {
public:
    explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}
    float radius() const { return radius_; }
    void setRadius(float radius) {
        radius_ = radius;
        notePointerSceneChange();
    }

protected:
    bool containsLocal(Vec2 point) const override { return point.lengthSquared() <= radius_ * radius_; }
    float roundRadiusLocal() const override { return radius_; }

private:
    float radius_;
};

class BoxCollider : public Clonable<BoxCollider, Collider> {
public:
    explicit BoxCollider(Vec2 size = {1.0f, 1.0f}) : size_(size) {}
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) {
        size_ = size;
        notePointerSceneChange();
    }

protected:
    bool containsLocal(Vec2 point) const override;
    std::vector<Vec2> outlineLocal() const override;

private:
    Vec2 size_;
};

// A simple polygon (convex or not) given by its corners in order.
class PolygonCollider : public Clonable<PolygonCollider, Collider> {
public:
    explicit PolygonCollider(std::vector<Vec2> points = {}) : points_(std::move(points)) {}
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points) {
        points_ = std::move(points);
        notePointerSceneChange();
    }

    // Corners of a regular polygon around (0, 0); the first corner at startDegrees from the x axis.
    static std::vector<Vec2> regularPolygon(int corners, float radius, float startDegrees);

protected:
    bool containsLocal(Vec2 point) const override;
    std::vector<Vec2> outlineLocal() const override { return points_; }

private:
    std::vector<Vec2> points_;
};

}  // namespace engine

/*
 * Tells whether a world point lies in a shape and how far away it is. Both queries read the
 * object's world position and scale on each call and leave the shape itself to the virtual local
 * functions. Containment brings the point into local units, while distance brings the shape into
 * world units, because uneven scale would distort a length measured locally. Rotation takes no
 * part in either.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

int Collider::layer() const {
    return sceneObject().layer();
}

bool Collider::overlapsPoint(Vec2 worldPoint) const {
    const Vec2 position = sceneObject().worldPosition().xy();
    const Vec2 scale = sceneObject().worldScale();
    // A shape scaled to nothing on one axis contains no point, and leaving here also avoids
    // dividing by zero below.
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return false;
    }
    // With the object at (10, 0), scale (2, 2) and offset (1, 0), world point (13, 0) becomes
    // local (1.5, 0), then (0.5, 0) relative to the shape's centre.
    const Vec2 local{(worldPoint.x - position.x) / scale.x, (worldPoint.y - position.y) / scale.y};
    return containsLocal(local - offset_);
}

float Collider::distanceTo(Vec2 worldPoint) const {
    // Must come first: the loop below measures the distance to the outline, which is above 0 for a
    // point well inside.
    if (overlapsPoint(worldPoint)) return 0.0f;
    const Vec2 position = sceneObject().worldPosition().xy();
    const Vec2 scale = sceneObject().worldScale();
    auto toWorld = [&](Vec2 local) {
        return Vec2{position.x + (local.x + offset_.x) * scale.x,
                    position.y + (local.y + offset_.y) * scale.y};
    };
    const std::vector<Vec2> outline = outlineLocal();
    if (outline.empty()) {
        // A circle; under uneven scale its widest radius.
        const float radius = roundRadiusLocal() * std::max(std::fabs(scale.x), std::fabs(scale.y));
        return std::max(0.0f, (worldPoint - toWorld({0.0f, 0.0f})).length() - radius);
    }
    float nearest = std::numeric_limits<float>::infinity();
    // j trails i and starts at the last corner, so the first round handles the closing edge.
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = toWorld(outline[j]);
        const Vec2 edge = toWorld(outline[i]) - a;
        const float lengthSquared = edge.lengthSquared();
        // The point's projection on the edge, as a fraction of its length; the clamp keeps it
        // between the two corners. For an edge from (0, 0) to (4, 0) and point (6, 3), t is 24 /
        // 16 = 1.5, cut to 1, so the distance is taken to (4, 0). Repeated corners make an edge of
        // length 0, which counts as its corner.
        float t = lengthSquared > 0.0f
                      ? ((worldPoint - a).x * edge.x + (worldPoint - a).y * edge.y) / lengthSquared
                      : 0.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        nearest = std::min(nearest, (worldPoint - (a + edge * t)).length());
    }
    return nearest;
}

int Collider::pointerPriority() const {
    const auto* renderer = getComponent<SpriteRenderer>();
    return renderer != nullptr ? renderer->sortingOrder() : 0;
}

bool BoxCollider::containsLocal(Vec2 point) const {
    return std::fabs(point.x) <= size_.x * 0.5f && std::fabs(point.y) <= size_.y * 0.5f;
}

// Neighbouring entries must be neighbouring corners, as distanceTo joins them into edges.
std::vector<Vec2> BoxCollider::outlineLocal() const {
    const float x = size_.x * 0.5f;
    const float y = size_.y * 0.5f;
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

bool PolygonCollider::containsLocal(Vec2 point) const {
    // Even-odd rule: count the edges that a ray towards +x crosses.
    bool inside = false;
    const std::size_t n = points_.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = points_[i];
        const Vec2 b = points_[j];
        // One end counts as above only when strictly higher, so a corner shared by two edges is
        // not counted twice. Horizontal edges fail the test, which keeps the divisor below from
        // being zero.
        if ((a.y > point.y) != (b.y > point.y)) {
            const float crossX = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (point.x < crossX) {
                inside = !inside;
            }
        }
    }
    return n >= 3 && inside;
}

std::vector<Vec2> PolygonCollider::regularPolygon(int corners, float radius, float startDegrees) {
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(std::max(corners, 0)));
    for (int i = 0; i < corners; ++i) {
        const double angle = (startDegrees + 360.0 * i / corners) * std::numbers::pi / 180.0;
        points.push_back(
            {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))});
    }
    return points;
}

}  // namespace engine

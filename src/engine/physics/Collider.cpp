#include "engine/physics/Collider.h"

#include <cmath>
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
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return false;
    }
    const Vec2 local{(worldPoint.x - position.x) / scale.x, (worldPoint.y - position.y) / scale.y};
    return containsLocal(local - offset_);
}

int Collider::pointerPriority() const {
    const auto* renderer = getComponent<SpriteRenderer>();
    return renderer != nullptr ? renderer->sortingOrder() : 0;
}

bool BoxCollider::containsLocal(Vec2 point) const {
    return std::fabs(point.x) <= size_.x * 0.5f && std::fabs(point.y) <= size_.y * 0.5f;
}

bool PolygonCollider::containsLocal(Vec2 point) const {
    // Even-odd rule: count the edges that a ray towards +x crosses.
    bool inside = false;
    const std::size_t n = points_.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = points_[i];
        const Vec2 b = points_[j];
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

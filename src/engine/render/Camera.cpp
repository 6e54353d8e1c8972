/*
 * Converts between screen pixels and world units for a view centred on the object's world
 * position. One scale, taken from the screen height, serves both axes, so a wider screen shows
 * more of the world sideways.
 */
#include "engine/render/Camera.h"

#include <stdexcept>
#include <string>

#include "engine/scene/Scene.h"

namespace engine {

Camera::Camera(float orthographicSize) : orthographicSize_(DEFAULT_ORTHOGRAPHIC_SIZE) {
    setOrthographicSize(orthographicSize);
}

void Camera::setOrthographicSize(float size) {
    // Written as a negation so that NaN is refused as well.
    if (!(size > 0.0f)) {
        throw std::invalid_argument("Camera size must be above 0, not " + std::to_string(size));
    }
    orthographicSize_ = size;
    notePointerSceneChange();
}

// A screen 1080 pixels high with size 5 shows 10 units, so one unit takes 108 pixels.
float Camera::pixelsPerUnit() const {
    return scene().screenSize().y / (2.0f * orthographicSize_);
}

Vec2 Camera::screenToWorld(Vec2 screenPoint) const {
    const Vec2 screen = scene().screenSize();
    const Vec2 centre = sceneObject().worldPosition().xy();
    return centre + (screenPoint - screen * 0.5f) / pixelsPerUnit();
}

Vec2 Camera::worldToScreen(Vec2 worldPoint) const {
    const Vec2 screen = scene().screenSize();
    const Vec2 centre = sceneObject().worldPosition().xy();
    return screen * 0.5f + (worldPoint - centre) * pixelsPerUnit();
}

}  // namespace engine

#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

// Orthographic 2D camera looking at its object's world position. Screen points are logical screen
// pixels with the origin at the bottom-left corner and y going up.
class Camera : public Clonable<Camera> {
public:
    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5.0f;

    explicit Camera(float orthographicSize = DEFAULT_ORTHOGRAPHIC_SIZE);

    // Half the visible height in world units; must stay above 0.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size);
    Colour backgroundColour() const { return background_; }
    void setBackgroundColour(Colour colour) { background_ = colour; }

    // Screen pixels per world unit.
    float pixelsPerUnit() const;
    Vec2 screenToWorld(Vec2 screenPoint) const;
    Vec2 worldToScreen(Vec2 worldPoint) const;

private:
    float orthographicSize_;
    Colour background_ = Colour::black();
};

}  // namespace engine

/*
 * Turns anchors, pivot and size delta into a screen rectangle, and that rectangle back into canvas
 * units. layout is plain arithmetic on values passed in, while the screen queries build a fresh
 * frame through frameOf on each call.
 */
#include "engine/ui/UiRect.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFrame.h"

namespace engine {

Vec2 UiRect::anchoredPosition() const {
    return sceneObject().localPosition().xy();
}

void UiRect::setAnchoredPosition(Vec2 position) {
    const Vec3 current = sceneObject().localPosition();
    sceneObject().setLocalPosition({position.x, position.y, current.z});
}

void UiRect::setInsets(float left, float bottom, float right, float top) {
    // The size goes first, as the position is worked out from the new sizeDelta_. With anchors
    // spanning 200 units and pivot 0.5, left 10 and right 30 give a delta of -40 and x = 10 - 20 =
    // -10, so the edges lie at 10 and 170.
    change(sizeDelta_, {-(left + right), -(bottom + top)});
    setAnchoredPosition({left + sizeDelta_.x * pivot_.x, bottom + sizeDelta_.y * pivot_.y});
}

ScreenRect UiRect::layout(const ScreenRect& parent, Vec2 unit, Vec2 anchoredPosition, Vec2 scale) const {
    const float left = parent.x + anchorMin_.x * parent.width;
    const float right = parent.x + anchorMax_.x * parent.width;
    const float bottom = parent.y + anchorMin_.y * parent.height;
    const float top = parent.y + anchorMax_.y * parent.height;
    // Scale enters the size but not the pivot's position below, which keeps the pivot still when
    // the object is scaled.
    const float width = (right - left + sizeDelta_.x * unit.x) * scale.x;
    const float height = (top - bottom + sizeDelta_.y * unit.y) * scale.y;
    const float pivotX = lerp(left, right, pivot_.x) + anchoredPosition.x * unit.x;
    const float pivotY = lerp(bottom, top, pivot_.y) + anchoredPosition.y * unit.y;
    return {pivotX - pivot_.x * width, pivotY - pivot_.y * height, width, height};
}

ScreenRect UiRect::screenRect() const {
    return frameOf(sceneObject()).rect;
}

Vec2 UiRect::size() const {
    // The frame's unit holds the parent's unit times this object's scale, as its rectangle does.
    const UiFrame frame = frameOf(sceneObject());
    // A local scale of 0 makes the unit 0; the size is then reported as 0 instead of dividing by
    // it.
    return {frame.unit.x != 0.0f ? frame.rect.width / frame.unit.x : 0.0f,
            frame.unit.y != 0.0f ? frame.rect.height / frame.unit.y : 0.0f};
}

bool UiRect::containsScreenPoint(Vec2 screenPoint) const {
    const UiFrame frame = frameOf(sceneObject());
    return containsPoint(frame.rect, screenPoint) &&
           (!frame.clipped || containsPoint(frame.clip, screenPoint));
}

}  // namespace engine

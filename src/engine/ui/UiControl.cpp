/*
 * Answers where a control is on screen by working out its frame from its ancestors on each call,
 * with nothing cached here.
 */
#include "engine/ui/UiControl.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFrame.h"

namespace engine {

ScreenRect UiControl::screenRect() const {
    return frameOf(sceneObject()).rect;
}

bool UiControl::containsScreenPoint(Vec2 screenPoint) const {
    const UiFrame frame = frameOf(sceneObject());
    return containsPoint(frame.rect, screenPoint) &&
           (!frame.clipped || containsPoint(frame.clip, screenPoint));
}

}  // namespace engine

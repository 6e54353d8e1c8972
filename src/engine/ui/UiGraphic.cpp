/*
 * Finds a graphic's rectangle by building its frame anew on each call, and its drawn colour
 * channel by channel, so a white tint changes nothing.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFrame.h"

namespace engine {

ScreenRect UiGraphic::screenRect() const {
    return frameOf(sceneObject()).rect;
}

Colour UiGraphic::drawColour(const UiFrame& frame) const {
    return {colour_.r * stateTint_.r, colour_.g * stateTint_.g, colour_.b * stateTint_.b,
            colour_.a * stateTint_.a * frame.alpha};
}

}  // namespace engine

/*
 * Draws an image as a plain rectangle, a nine-piece sprite or a cut of a sprite. The rectangle is
 * narrowed to the filled share first, and the state sprite, while set, replaces the image's own.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/UiFrame.h"

namespace engine {

void Image::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::drawUi(RenderContext& context, const UiFrame& frame) const {
    if (fillAmount_ <= 0.0f) {
        return;
    }
    ScreenRect rect = frame.rect;
    const float shownWidth = rect.width * fillAmount_;
    if (fillOrigin_ == FillOrigin::Right) {
        // Keeps the right edge in place: at 0.25 of a width of 200, x moves by 150.
        rect.x += rect.width - shownWidth;
    }
    rect.width = shownWidth;
    const Colour colour = drawColour(frame);
    const Sprite* picture = stateSprite_ != nullptr ? stateSprite_.get() : sprite_.get();
    if (picture == nullptr) {
        context.fillRect(rect, colour);
        return;
    }
    // A sliced picture fills its rectangle in nine pieces; a bar's share is for whole pictures.
    if (picture->borders().any() && fillAmount_ >= 1.0f) {
        context.drawSpriteSliced(*picture, rect, frame.unit, colour);
        return;
    }
    // Cuts the sprite by the same share as the rectangle, so a bar is not squeezed.
    const float from = fillOrigin_ == FillOrigin::Left ? 0.0f : 1.0f - fillAmount_;
    context.drawSpriteRegion(*picture, from, from + fillAmount_, rect, colour);
}

}  // namespace engine

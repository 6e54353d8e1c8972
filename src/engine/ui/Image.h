#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

enum class FillOrigin : std::uint8_t { Left, Right };

// A sprite stretched over its object's rectangle, tinted by its colour (alpha included); a sliced sprite
// (Sprite::sliced) keeps its corners and stretches its edges and middle; without a sprite, a plain
// rectangle of the colour. The fill amount draws only that share (0 to 1) of the picture
// and of the rectangle, from the fill origin: a bar that fills up.
class Image : public Clonable<Image, UiGraphic> {
public:
    Image() : Clonable<Image, UiGraphic>(Colour::white(), true) {}
    explicit Image(SpritePtr sprite, Colour colour = Colour::white())
        : Clonable<Image, UiGraphic>(colour, true), sprite_(std::move(sprite)) {}

    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void setFillAmount(float amount);
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }

    // Shown instead of the sprite while set (a control's state look); render state only.
    void setStateSprite(SpritePtr sprite) { stateSprite_ = std::move(sprite); }

    void drawUi(RenderContext& context, const UiFrame& frame) const override;

private:
    SpritePtr sprite_;
    SpritePtr stateSprite_;
    float fillAmount_ = 1.0f;
    FillOrigin fillOrigin_ = FillOrigin::Left;
};

}  // namespace engine

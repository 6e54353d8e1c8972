#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/PointerHitArea.h"

namespace engine {

// Draws a sprite at its object's world position and scale, tinted and flipped as set.
class SpriteRenderer : public Clonable<SpriteRenderer, Drawable>, public PointerHitArea {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr sprite) : sprite_(std::move(sprite)) {}

    const SpritePtr& sprite() const { return sprite_; }
    // Its rectangle is the sprite's: a pointer target's hit area changes with it.
    void setSprite(SpritePtr sprite) {
        if (sprite == sprite_) return;
        sprite_ = std::move(sprite);
        notePointerSceneChange();
    }
    Colour colour() const { return colour_; }
    void setColour(Colour colour) { colour_ = colour; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    // When set, the sprite's rectangle catches the pointer for its object's pointer callbacks.
    bool isPointerTarget() const { return pointerTarget_; }
    void setPointerTarget(bool target) {
        if (target == pointerTarget_) return;
        pointerTarget_ = target;
        notePointerSceneChange();
    }

    // World rectangle covered by the sprite; false without a sprite.
    bool worldBounds(Vec2& min, Vec2& max) const;

    void draw(RenderContext& context) const override;
    bool containsWorldPoint(Vec2 worldPoint) const override;
    int pointerPriority() const override { return sortingOrder(); }

private:
    SpritePtr sprite_;
    Colour colour_ = Colour::white();
    bool flipX_ = false;
    bool flipY_ = false;
    bool pointerTarget_ = false;
};

}  // namespace engine

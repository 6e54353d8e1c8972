#pragma once

#include <memory>

#include "engine/math/Vec.h"
#include "engine/render/Texture.h"

namespace engine {

// Rectangle in image pixels, measured from the image's bottom-left corner with y going up.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// A picture cut from an image: a pixel rectangle and a pivot (0..1 within the rectangle, (0, 0) its
// bottom-left corner), the point that sits on the object's position. pixelsPerUnit sets its world size.
class Sprite {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;

    // The rectangle must lie within the image; otherwise an error names the image.
    Sprite(std::shared_ptr<const Texture> texture, PixelRect rect, Vec2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);
    // The whole image, pivot in the centre.
    static std::shared_ptr<const Sprite> whole(std::shared_ptr<const Texture> texture);

    const Texture& texture() const { return *texture_; }
    const std::shared_ptr<const Texture>& texturePointer() const { return texture_; }
    PixelRect rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units at scale 1.
    Vec2 worldSize() const;
    // Row of the rectangle's top edge counted from the image's top (the image files' own order).
    int topRowFromImageTop() const { return texture_->height() - rect_.y - rect_.height; }

private:
    std::shared_ptr<const Texture> texture_;
    PixelRect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine

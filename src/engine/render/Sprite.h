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

// How many pixels at each edge of a picture stay unstretched when it is drawn larger (nine-slice): the
// corners keep their size, the edges stretch along themselves and the middle both ways. All zero: the
// picture stretches whole.
struct SliceBorders {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    constexpr bool operator==(const SliceBorders&) const = default;
    constexpr bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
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
    // The same picture drawn in nine slices. The borders must be 0 or more and leave at least one pixel
    // between them on each axis; otherwise an error names the image.
    static std::shared_ptr<const Sprite> sliced(const Sprite& sprite, SliceBorders borders);

    const Texture& texture() const { return *texture_; }
    const std::shared_ptr<const Texture>& texturePointer() const { return texture_; }
    PixelRect rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units at scale 1.
    Vec2 worldSize() const;
    // Row of the rectangle's top edge counted from the image's top (the image files' own order).
    int topRowFromImageTop() const { return texture_->height() - rect_.y - rect_.height; }
    // None unless made by sliced().
    SliceBorders borders() const { return borders_; }

private:
    std::shared_ptr<const Texture> texture_;
    PixelRect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    SliceBorders borders_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine

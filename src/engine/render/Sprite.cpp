/*
 * Makes sprites, each a checked rectangle of a shared texture with a pivot and a scale. The
 * constructor throws std::invalid_argument on bad input, so a finished sprite always lies within
 * its image; whole and sliced build on it.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>
#include <string>

namespace engine {

Sprite::Sprite(std::shared_ptr<const Texture> texture, PixelRect rect, Vec2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {
    // Tested first, because the checks below read the texture's size and name.
    if (texture_ == nullptr) {
        throw std::invalid_argument("A sprite needs an image");
    }
    // The far edges may touch the image's: x 10 with width 20 fits an image 30 wide, but not one
    // 29 wide.
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
        rect.x + rect.width > texture_->width() || rect.y + rect.height > texture_->height()) {
        throw std::invalid_argument("Sprite rectangle (" + std::to_string(rect.x) + ", " +
                                    std::to_string(rect.y) + ", " + std::to_string(rect.width) + " x " +
                                    std::to_string(rect.height) + ") does not lie within image \"" +
                                    texture_->name() + "\" of " + std::to_string(texture_->width()) + " x " +
                                    std::to_string(texture_->height()));
    }
    // Written as a negation so that NaN is refused too; worldSize divides by this value.
    if (!(pixelsPerUnit > 0.0f)) {
        throw std::invalid_argument("Sprite of image \"" + texture_->name() +
                                    "\" needs pixels per unit above 0");
    }
}

std::shared_ptr<const Sprite> Sprite::whole(std::shared_ptr<const Texture> texture) {
    // Read before the texture is moved away below, so texture must not be null.
    const PixelRect rect{0, 0, texture->width(), texture->height()};
    return std::make_shared<const Sprite>(std::move(texture), rect);
}

std::shared_ptr<const Sprite> Sprite::sliced(const Sprite& sprite, SliceBorders borders) {
    const PixelRect rect = sprite.rect();
    // Using >= keeps at least one middle pixel to stretch: borders of 4 and 4 fit a width of 9 but
    // not 8.
    if (borders.left < 0 || borders.bottom < 0 || borders.right < 0 || borders.top < 0 ||
        borders.left + borders.right >= rect.width || borders.bottom + borders.top >= rect.height) {
        throw std::invalid_argument("Slice borders " + std::to_string(borders.left) + ", " +
                                    std::to_string(borders.bottom) + ", " + std::to_string(borders.right) +
                                    ", " + std::to_string(borders.top) + " do not fit a " +
                                    std::to_string(rect.width) + " x " + std::to_string(rect.height) +
                                    " picture of image \"" + sprite.texture().name() + "\"");
    }
    // The given sprite stays unchanged, and the copy shares its texture.
    auto copy = std::make_shared<Sprite>(sprite);
    copy->borders_ = borders;
    return copy;
}

// 64 pixels at 32 per unit make 2 units.
Vec2 Sprite::worldSize() const {
    return {static_cast<float>(rect_.width) / pixelsPerUnit_,
            static_cast<float>(rect_.height) / pixelsPerUnit_};
}

}  // namespace engine

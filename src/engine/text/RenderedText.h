#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

class Font;
class Resources;

enum class HorizontalAlign : std::uint8_t { Left, Center, Right };

// Everything that decides the pixels of a rendered text.
struct TextRenderKey {
    const Font* font = nullptr;
    std::string text;
    int pixelSize = 0;
    // Lines wider than this wrap; 0 keeps every line whole.
    int wrapWidth = 0;
    // Alignment of the lines against each other.
    HorizontalAlign align = HorizontalAlign::Left;
    // The text's colour, 0xRRGGBB; alpha is left to drawing, so fades cost no rendering.
    std::uint32_t rgb = 0xFFFFFF;
    // Line distance as a share of the font's own.
    float lineSpacing = 1.0f;
    bool operator==(const TextRenderKey&) const = default;
};

// One text rendered into one texture, made again only when its key changes: drawing an unchanged text
// costs a single copy and no rendering.
class RenderedText {
public:
    // Renders when the key differs from the last one; true when it did. The font must be the key's.
    bool update(Resources& resources, const Font& font, const TextRenderKey& key);
    // Forgets the texture (the next update renders again).
    void clear();

    // nullptr while the text is empty (or has only blank lines).
    const SpritePtr& sprite() const { return sprite_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Lines of the last rendering.
    int lineCount() const { return lines_; }
    const TextRenderKey& key() const { return key_; }
    // Whether key() has been rendered (false at first and after clear()).
    bool isValid() const { return valid_; }
    // Textures made so far.
    std::uint64_t renderCount() const { return renders_; }

private:
    TextRenderKey key_;
    bool valid_ = false;
    SpritePtr sprite_;
    int width_ = 0;
    int height_ = 0;
    int lines_ = 0;
    std::uint64_t renders_ = 0;
};

}  // namespace engine

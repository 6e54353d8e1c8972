/*
 * Renders a string into a cached texture and places it in the object's rectangle. prepareUi does
 * the work that changes state: it settles font, pixel size, wrap width and colour, renders again
 * if any of them differ from the last key, and stores the target rectangle. drawUi then only
 * copies the sprite there, so it relies on prepareUi having run first. The measuring methods stand
 * apart: measureWidth keeps its own small cache, while measurePrefix reuses the font and size of
 * the last rendering.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/resource/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/ui/UiFrame.h"

namespace engine {
namespace {

// Clamped first so that out-of-range tints cannot wrap round in the byte; 0.5 becomes 128.
std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

HorizontalAlign horizontalOf(TextAlign align) {
    switch (align) {
        case TextAlign::UpperLeft:
        case TextAlign::MiddleLeft:
        case TextAlign::LowerLeft:
            return HorizontalAlign::Left;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight:
            return HorizontalAlign::Right;
        default:
            return HorizontalAlign::Center;
    }
}

// 0 bottom, 1 middle, 2 top.
int verticalOf(TextAlign align) {
    switch (align) {
        case TextAlign::UpperLeft:
        case TextAlign::UpperCenter:
        case TextAlign::UpperRight:
            return 2;
        case TextAlign::MiddleLeft:
        case TextAlign::MiddleCenter:
        case TextAlign::MiddleRight:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

// Tries the text's own font, then the shared default, and throws if there is neither.
Font& Text::resolveFont() const {
    if (font_ != nullptr) {
        return *font_;
    }
    if (const auto& fallback = resources().defaultFont()) {
        return *fallback;
    }
    throw std::logic_error("Text '" + sceneObject().path() +
                           "' has no font: give it one, or set Resources::setDefaultFont at start-up");
}

void Text::prepareUi(RenderContext& context, const UiFrame& frame) {
    (void)context;
    // Leaves before the font is looked up, so an empty text needs no font.
    if (text_.empty()) {
        rendered_.clear();
        renderedRect_ = {};
        return;
    }
    Font& font = resolveFont();
    // Alpha is left out here and applied in drawUi, so fading does not change the key.
    const Colour tinted{colour().r * stateTint().r, colour().g * stateTint().g, colour().b * stateTint().b};
    // The font size follows the canvas's vertical unit: 24 at a unit of 1.5 renders at 36 pixels,
    // and never below 1.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * frame.unit.y)));
    // 0 stands for no wrapping, so a wrapped text in a very narrow box is held at 1 or it would
    // stop wrapping.
    const int wrapWidth = wrap_ ? std::max(1, static_cast<int>(std::floor(frame.rect.width))) : 0;
    const HorizontalAlign align = horizontalOf(alignment_);
    // Packed as red, green, blue from the high byte down: (1, 0.5, 0) gives 0xFF8000.
    const std::uint32_t rgb = (std::uint32_t{channel(tinted.r)} << 16) |
                              (std::uint32_t{channel(tinted.g)} << 8) | channel(tinted.b);
    // Compared field by field first, so that an unchanged text costs no copy of its string either.
    const TextRenderKey& last = rendered_.key();
    // The validity test forces a new rendering even when each field matches.
    if (last.font != &font || last.pixelSize != pixelSize || last.wrapWidth != wrapWidth ||
        last.align != align || last.rgb != rgb || last.lineSpacing != lineSpacing_ || last.text != text_ ||
        !rendered_.isValid()) {
        TextRenderKey key;
        key.font = &font;
        key.text = text_;
        key.pixelSize = pixelSize;
        key.wrapWidth = wrapWidth;
        key.align = align;
        key.rgb = rgb;
        key.lineSpacing = lineSpacing_;
        rendered_.update(resources(), font, key);
    }

    const auto width = static_cast<float>(rendered_.width());
    const auto height = static_cast<float>(rendered_.height());
    const ScreenRect& box = frame.rect;
    float x = box.x;
    if (align == HorizontalAlign::Center) {
        // Goes negative for a text wider than its box, which then sticks out equally on both
        // sides: 100 in 80 starts 10 to the left.
        x = box.x + (box.width - width) * 0.5f;
    } else if (align == HorizontalAlign::Right) {
        x = box.x + box.width - width;
    }
    const int vertical = verticalOf(alignment_);
    float y = box.y;
    if (vertical == 2) {
        // y runs upwards, so the top is the larger y: a 24-high text in a 40-high box starts 16
        // above the bottom, or 8 when centred.
        y = box.y + box.height - height;
    } else if (vertical == 1) {
        y = box.y + (box.height - height) * 0.5f;
    }
    // Whole pixels, so that the texture is copied one to one.
    renderedRect_ = {std::round(x), std::round(y), width, height};
}

void Text::drawUi(RenderContext& context, const UiFrame& frame) const {
    const SpritePtr& sprite = rendered_.sprite();
    if (sprite == nullptr) {
        return;
    }
    // White, because the colour is already in the texture; only the alphas are multiplied in.
    context.drawSprite(*sprite, renderedRect_,
                       Colour(1.0f, 1.0f, 1.0f, colour().a * stateTint().a * frame.alpha));
}

float Text::measureWidth() const {
    if (text_.empty()) {
        return 0.0f;
    }
    // Measured at four times the size and scaled back: glyph advances round to whole pixels.
    constexpr float OVERSAMPLE = 4.0f;
    // A size of 24 is measured at 96 pixels, so a measured 402 comes back as 100.5.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * OVERSAMPLE)));
    const Font& font = resolveFont();
    // Compared by value, so setting an equal string again does not measure again.
    if (measured_.font != &font || measured_.pixelSize != pixelSize || measured_.text != text_) {
        measured_ = {&font, pixelSize, text_,
                     static_cast<float>(font.measure(pixelSize, text_)) / OVERSAMPLE};
    }
    return measured_.width;
}

float Text::measurePrefix(std::size_t bytes) const {
    const TextRenderKey& key = rendered_.key();
    // Without a rendered key there is no size to measure at, so the width is 0.
    if (key.font == nullptr || bytes == 0) {
        return 0.0f;
    }
    return static_cast<float>(
        key.font->measure(key.pixelSize, std::string_view(text_).substr(0, std::min(bytes, text_.size()))));
}

}  // namespace engine

/*
 * Measures text through the font, either to size a plate around it or to lower its font size until
 * it fits its rectangle. Both ways break the text into lines at four times the font size and
 * divide the results by four again. FittedText builds on the shrinking: it keeps the font size
 * found at construction and starts from it for each changed text, so a short text after a long one
 * gets its full size back.
 */
#include "panels/TextFit.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/resource/Resources.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace panels {

void fitPlateToText(engine::UiRect& plate, engine::Text& text, const engine::Font& font, float maxWidth,
                    float paddingX, float paddingY) {
    // Measured at four times the size, as the text measures itself: advances round to whole pixels.
    constexpr float OVERSAMPLE = 4.0f;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize() * OVERSAMPLE)));
    const auto measure = [&font, pixelSize](std::string_view piece) {
        return font.measure(pixelSize, piece);
    };
    // With maxWidth 360 and paddingX 12 the text has 336 to itself, which is 1344 in the
    // oversampled units given to breakLines.
    const float room = maxWidth - 2 * paddingX;
    const std::string& content = text.text();
    const auto lines = engine::text::breakLines(content, static_cast<int>(room * OVERSAMPLE), measure);
    float widest = 0.0f;
    for (const engine::text::LineSpan& line : lines) {
        const std::string_view piece = std::string_view(content).substr(line.begin, line.end - line.begin);
        widest = std::max(widest, static_cast<float>(measure(piece)) / OVERSAMPLE);
    }
    const float lineHeight = static_cast<float>(font.lineHeight(pixelSize)) / OVERSAMPLE * text.lineSpacing();
    // A little over the widest line: a line exactly as wide as its box may still wrap once drawn.
    const float width = std::min(widest + 4.0f, room) + 2 * paddingX;
    const float height = lineHeight * static_cast<float>(lines.size()) + 2 * paddingY;
    plate.setSizeDelta({width, height});
    text.setWraps(true);
    // When the text sits on the plate's own object, this rectangle is the plate itself, and insets
    // would act on the size just set.
    if (auto* rect = text.sceneObject().getComponent<engine::UiRect>(); rect != nullptr && rect != &plate)
        rect->setInsets(paddingX, paddingY, paddingX, paddingY);
}

void shrinkToFit(engine::Text& text, const engine::Font& font, float fontSize, float minFontSize,
                 float sideMargin) {
    const auto* rect = text.sceneObject().getComponent<engine::UiRect>();
    // Without a rectangle or any text there is nothing to fit; the full size is set, which also
    // undoes an earlier shrink.
    if (rect == nullptr || text.text().empty()) {
        text.setFontSize(fontSize);
        return;
    }
    constexpr float OVERSAMPLE = 4.0f;
    const engine::Vec2 room = rect->size();
    float size = fontSize;
    // Goes down in whole steps: from 18 with a minimum of 9 the sizes 18 to 10 are tried, and 9 is
    // taken unmeasured when none fits.
    for (; size > minFontSize; size -= 1.0f) {
        const int pixelSize = std::max(1, static_cast<int>(std::lround(size * OVERSAMPLE)));
        const auto measure = [&font, pixelSize](std::string_view piece) {
            return font.measure(pixelSize, piece);
        };
        const int width = static_cast<int>((room.x - 2 * sideMargin) * OVERSAMPLE);
        const auto lines = engine::text::breakLines(text.text(), text.wraps() ? width : 0, measure);
        bool fits = true;
        for (const engine::text::LineSpan& line : lines) {
            const std::string_view piece =
                std::string_view(text.text()).substr(line.begin, line.end - line.begin);
            fits = fits && measure(piece) <= width;
        }
        const float height =
            static_cast<float>(font.lineHeight(pixelSize)) / OVERSAMPLE * text.lineSpacing() * lines.size();
        if (fits && height <= room.y + 1.0f) break;
    }
    text.setFontSize(std::max(size, minFontSize));
}

FittedText::FittedText(engine::Text* text) : text_(text), authoredSize_(text ? text->fontSize() : 0.0f) {}

void FittedText::set(std::string value) {
    // An unchanged string returns before any measuring, so repeated calls cost little, but they do
    // not refit the text to a rectangle that has changed since.
    if (text_ == nullptr || text_->text() == value) return;
    text_->setText(std::move(value));
    shrinkToFit(*text_, authoredSize_);
}

void shrinkToFit(engine::Text& text, float fontSize, float minFontSize, float sideMargin) {
    const engine::Font* font = text.font() ? text.font().get() : text.resources().defaultFont().get();
    if (font != nullptr) shrinkToFit(text, *font, fontSize, minFontSize, sideMargin);
}

}  // namespace panels

#include "panels/TextPlate.h"

#include <algorithm>
#include <cmath>
#include <string_view>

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
    if (auto* rect = text.sceneObject().getComponent<engine::UiRect>(); rect != nullptr && rect != &plate)
        rect->setInsets(paddingX, paddingY, paddingX, paddingY);
}

}  // namespace panels

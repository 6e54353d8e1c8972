#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/RenderedText.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class Font;

enum class TextAlign : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A UTF-8 text (Chinese and English mixed, "\n" breaks lines) drawn in its object's rectangle: aligned
// in it, wrapped to its width when wrapping is on (else lines run on past its edges), in a font at a
// size in canvas units, in a colour whose alpha (and the groups' alpha) fades it without rendering again.
// The text is rendered into one texture, made again only when its text, font, size, colour, wrap width,
// alignment or line spacing changes. Without a font of its own it takes Resources::defaultFont(); with
// neither, drawing it is an error naming the object. It does not catch the pointer unless told to.
class Text : public Clonable<Text, UiGraphic> {
public:
    static constexpr float DEFAULT_FONT_SIZE = 24.0f;

    Text() : Clonable<Text, UiGraphic>(Colour::black(), false) {}
    explicit Text(std::string text, float fontSize = DEFAULT_FONT_SIZE, Colour colour = Colour::black(),
                  TextAlign alignment = TextAlign::MiddleCenter)
        : Clonable<Text, UiGraphic>(colour, false),
          text_(std::move(text)),
          fontSize_(fontSize),
          alignment_(alignment) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const std::shared_ptr<Font>& font() const { return font_; }
    void setFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign alignment) { alignment_ = alignment; }
    bool wraps() const { return wrap_; }
    void setWraps(bool wrap) { wrap_ = wrap; }
    // Line distance as a share of the font's own.
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing) { lineSpacing_ = spacing; }

    // Where the text's pixels went at the last drawing, in logical screen pixels (empty for no text).
    ScreenRect renderedRect() const { return renderedRect_; }
    // Lines at the last drawing.
    int renderedLineCount() const { return rendered_.lineCount(); }
    // Width of the whole text on one line at its font size, in canvas units (before any scaling of the
    // canvas), for laying texts out beside each other; 0 for no text.
    float measureWidth() const;
    // Width on screen of the text's first `bytes` bytes, at the last drawing's size (for carets).
    float measurePrefix(std::size_t bytes) const;
    // Textures this text has made so far.
    std::uint64_t renderCount() const { return rendered_.renderCount(); }

    void prepareUi(RenderContext& context, const UiFrame& frame) override;
    void drawUi(RenderContext& context, const UiFrame& frame) const override;

private:
    Font& resolveFont() const;

    std::string text_;
    std::shared_ptr<Font> font_;
    float fontSize_ = DEFAULT_FONT_SIZE;
    TextAlign alignment_ = TextAlign::MiddleCenter;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    RenderedText rendered_;
    ScreenRect renderedRect_;
    // The last measureWidth: a label laid out each frame measures (shapes) its text once per change.
    struct Measured {
        const Font* font = nullptr;
        int pixelSize = 0;
        std::string text;
        float width = 0.0f;
    };
    mutable Measured measured_;
};

}  // namespace engine

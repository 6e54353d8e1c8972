#pragma once

namespace engine {
class Font;
class Text;
class UiRect;
}  // namespace engine

#include <string>

namespace panels {

// A plate that fits the text on it: as wide as the text's longest line, at most maxWidth, and as tall
// as its lines wrapped to that width. The text lies on the plate inside the padding, across and up
// and down (its own rectangle stretched with those insets, wrapping on). `font` is the text's, or the
// default one.
void fitPlateToText(engine::UiRect& plate, engine::Text& text, const engine::Font& font, float maxWidth,
                    float paddingX, float paddingY);

// A text that keeps to its own rectangle: from `fontSize` down (to `minFontSize` at the least) until
// it fits, wrapped to the rectangle's width when it wraps, on one line when it does not. `sideMargin`
// keeps that much of the width free on each side.
void shrinkToFit(engine::Text& text, const engine::Font& font, float fontSize, float minFontSize = 9.0f,
                 float sideMargin = 0.0f);
// The same with the text's own font or the default one of its resources; nothing without either.
void shrinkToFit(engine::Text& text, float fontSize, float minFontSize = 9.0f, float sideMargin = 0.0f);

// A text written through this keeps to its rectangle: at the font size it was authored with, or smaller
// for a long one.
class FittedText {
public:
    FittedText() = default;
    explicit FittedText(engine::Text* text);
    void set(std::string value);
    engine::Text* text() const { return text_; }

private:
    engine::Text* text_ = nullptr;
    float authoredSize_ = 0.0f;
};

}  // namespace panels

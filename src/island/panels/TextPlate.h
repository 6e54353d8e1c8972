#pragma once

namespace engine {
class Font;
class Text;
class UiRect;
}  // namespace engine

namespace panels {

// A plate that fits the text on it: as wide as the text's longest line, at most maxWidth, and as tall
// as its lines wrapped to that width. The text lies on the plate inside the padding, across and up
// and down (its own rectangle stretched with those insets, wrapping on). `font` is the text's, or the
// default one.
void fitPlateToText(engine::UiRect& plate, engine::Text& text, const engine::Font& font, float maxWidth,
                    float paddingX, float paddingY);

}  // namespace panels

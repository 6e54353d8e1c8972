#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace NewUI {

// Small writers used by every board's refresh. Each one changes its element only when the value
// differs, so a refresh at every fixed step neither renders texts again nor allocates for them.

// Shown in place of an amount that the pack does not have.
inline constexpr std::string_view MISSING_AMOUNT_TEXT = "-";

void setText(engine::Text* text, std::string_view value);
// The plain decimal integer.
void setNumber(engine::Text* text, int64_t value);
// Entry `index` of a pack's amounts, or MISSING_AMOUNT_TEXT when the pack has fewer entries.
void setAmount(engine::Text* text, const std::vector<int64_t>& amounts, std::size_t index);
void setShown(engine::SceneObject* object, bool shown);
void setShown(engine::Button* button, bool shown);
void enableButton(engine::Button* button, bool enabled);
void setSliderValue(engine::Slider* slider, float value);

}  // namespace NewUI

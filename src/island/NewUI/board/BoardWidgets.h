#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"
#include "gamelib/context/Language.h"
#include "gamelib/portable/NumberNotation.h"
#include "gamelib/resource/ResourcePack.h"

class StorageManager;

namespace engine {
class Button;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace NewUI {

// Small writers used by every board's refresh. Each one changes its element only when the value
// differs, so a refresh at every fixed step neither renders texts again nor allocates for them.

// A price the player can pay, and one they cannot.
inline constexpr engine::Colour COST_COLOUR{0x4a / 255.0f, 0x35 / 255.0f, 0x27 / 255.0f, 1.0f};
inline constexpr engine::Colour SHORT_COLOUR{0xd2 / 255.0f, 0x2b / 255.0f, 0x1e / 255.0f, 1.0f};

// Amounts and the lines under buttons keep to their boxes: a long one is drawn smaller than these.
inline constexpr float AMOUNT_FONT_SIZE = 22.0f;
inline constexpr float REASON_FONT_SIZE = 14.0f;

// Shown in place of an amount that the pack does not have.
inline constexpr std::string_view MISSING_AMOUNT_TEXT = "-";

// True when the text changed.
bool setText(engine::Text* text, std::string_view value);
// The number in the player's notation (every digit, in groups of three, by default).
void setNumber(engine::Text* text, int64_t value, NumberNotation notation = NumberNotation::FULL);
// Entry `index` of a pack's amounts, or MISSING_AMOUNT_TEXT when the pack has fewer entries.
void setAmount(engine::Text* text, const std::vector<int64_t>& amounts, std::size_t index,
               NumberNotation notation = NumberNotation::FULL);
// Entry `index` of a pack's amounts as a rate of the output interval: "+35/s", or with `used` "-400/s".
void setRate(engine::Text* text, const std::vector<int64_t>& amounts, std::size_t index, bool used,
             int32_t seconds, Language language, NumberNotation notation);
// "Efficiency 35%" in a caption, written again only when the share moved (`shown` keeps it).
void setPercentCaption(engine::Text* text, std::string_view caption, int32_t percent, int32_t& shown);
// Draws entry `index` of a price red when the storage cannot pay it, else in the cost colour; with
// `markShort` (the colour-blind-safe look) a price it cannot pay also shows its SHORT_MARK_NAME child.
void markAffordable(engine::Text* text, const StorageManager* storage,
                    const std::optional<ResourcePack>& price, std::size_t index, bool markShort = false);
// The "!" beside an amount, under the amount's text.
inline constexpr std::string_view SHORT_MARK_NAME = "shortMark";
void setShown(engine::SceneObject* object, bool shown);
void setShown(engine::Button* button, bool shown);
void enableButton(engine::Button* button, bool enabled);
// The button's label, written only when it differs.
void setLabel(engine::Button* button, std::string_view label);
// The amounts of `total` in the order of the pairs of `pack` (a bulk's price as the pack shows one).
std::vector<int64_t> amountsInPackOrder(const std::optional<ResourcePack>& pack, const ResourcePairs& total);
// One of a row of toggle buttons: the chosen one drawn as it is, the others faded.
void markChosen(engine::Button* button, bool chosen);
void setSliderValue(engine::Slider* slider, float value);

}  // namespace NewUI

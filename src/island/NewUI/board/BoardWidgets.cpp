/*
 * Compares what an element shows with what it should show and writes only a difference. A null
 * element is passed over, so a caller may hand in one that its board does not have. Texts go
 * through setText, whose result tells setFittedAmount whether the words changed and have to be
 * fitted to their box again.
 */
#include "NewUI/board/BoardWidgets.h"

#include <string>

#include "DemoGameCore/logic/RateText.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGraphic.h"
#include "gamelib/resource/StorageManager.h"
#include "panels/TextFit.h"

namespace NewUI {

bool setText(engine::Text* text, std::string_view value) {
    if (text == nullptr || text->text() == value) return false;
    text->setText(std::string(value));
    return true;
}

namespace {
// An unchanged text keeps the size it has, including one that BoardTextSize::refit gave it.
void setFittedAmount(engine::Text* text, std::string_view value) {
    if (setText(text, value)) panels::shrinkToFit(*text, AMOUNT_FONT_SIZE);
}
}  // namespace

void setNumber(engine::Text* text, int64_t value, NumberNotation notation) {
    // Short of 16 characters the text stays in the string itself: a steady refresh allocates nothing.
    setText(text, formatAmount(value, notation));
}

void setAmount(engine::Text* text, const std::vector<int64_t>& amounts, std::size_t index,
               NumberNotation notation) {
    if (index < amounts.size()) {
        setFittedAmount(text, formatAmount(amounts[index], notation));
    } else {
        setFittedAmount(text, MISSING_AMOUNT_TEXT);
    }
}

void setRate(engine::Text* text, const std::vector<int64_t>& amounts, std::size_t index, bool used,
             int32_t seconds, Language language, NumberNotation notation) {
    if (index >= amounts.size()) {
        setFittedAmount(text, MISSING_AMOUNT_TEXT);
        return;
    }
    // The sign is turned before the text is made: an amount of 400 with `used` goes to rateText as
    // -400.
    setFittedAmount(text, rateText(used ? -amounts[index] : amounts[index], seconds, language, notation));
}

void setPercentCaption(engine::Text* text, std::string_view caption, int32_t percent, int32_t& shown) {
    // An equal percent is not enough to skip: a text that is still empty gets written even when
    // `shown` starts out at that percent.
    if (text == nullptr || (percent == shown && !text->text().empty())) return;
    shown = percent;
    setText(text, percentText(caption, percent));
}

void markAffordable(engine::Text* text, const StorageManager* storage,
                    const std::optional<ResourcePack>& price, std::size_t index, bool markShort) {
    if (text == nullptr) return;
    // Stays true without a storage, a price or an entry at `index`, so such a text keeps the cost
    // colour and no mark.
    bool affordable = true;
    if (storage != nullptr && price && price->modifiedValues && index < price->modifiedValues->size()) {
        const ResourcePair& pair = (*price->modifiedValues)[index];
        // Exactly enough counts as payable: a price of 50 with 50 in the storage.
        affordable = pair.amount <= storage->getResourceNumOrZero(pair.type);
    }
    const engine::Colour wanted = affordable ? COST_COLOUR : SHORT_COLOUR;
    if (text->colour() != wanted) text->setColour(wanted);
    setShown(text->sceneObject().find(SHORT_MARK_NAME), markShort && !affordable);
}

void setShown(engine::SceneObject* object, bool shown) {
    // Compares the object's own flag, so a child can be set right while the board above it is
    // hidden.
    if (object != nullptr && object->activeSelf() != shown) object->setActive(shown);
}

void setShown(engine::Button* button, bool shown) {
    if (button != nullptr) setShown(&button->sceneObject(), shown);
}

void enableButton(engine::Button* button, bool enabled) {
    if (button != nullptr && button->interactable() != enabled) button->setInteractable(enabled);
}

void setLabel(engine::Button* button, std::string_view label) {
    if (button == nullptr || button->label() == nullptr || button->label()->text() == label) return;
    button->setLabel(std::string(label));
}

std::vector<int64_t> amountsInPackOrder(const std::optional<ResourcePack>& pack, const ResourcePairs& total) {
    std::vector<int64_t> amounts;
    if (!pack || !pack->modifiedValues) return amounts;
    // One amount per pair of the pack keeps the indices the same in both. A type missing from
    // `total` gives 0: a pack of wood and coins with a total of 30 coins gives 0, 30.
    for (const ResourcePair& pair : *pack->modifiedValues) {
        int64_t amount = 0;
        for (const ResourcePair& sum : total) {
            if (sum.type == pair.type) amount = sum.amount;
        }
        amounts.push_back(amount);
    }
    return amounts;
}

void markChosen(engine::Button* button, bool chosen) {
    if (button == nullptr || button->targetGraphic() == nullptr) return;
    const engine::Colour wanted = chosen ? engine::Colour::white() : engine::Colour(1.0f, 1.0f, 1.0f, 0.45f);
    if (button->targetGraphic()->colour() != wanted) button->targetGraphic()->setColour(wanted);
}

void setSliderValue(engine::Slider* slider, float value) {
    // Without notifying, a refresh does not reach the slider's listeners as if the player had
    // moved it.
    if (slider != nullptr && slider->value() != value) slider->setValueWithoutNotify(value);
}

}  // namespace NewUI

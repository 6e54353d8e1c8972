/*
 * Runs the three-button choice of how many constructions an action takes. find comes first: attach
 * and show work on the buttons it stored and do nothing on a board without the toggle. show writes
 * the labels again only when the language changes, but marks the chosen button at each call.
 */
#include "NewUI/board/BulkToggle.h"

#include <climits>
#include <string>

#include "NewUI/board/BoardWidgets.h"
#include "NewUI/board/ForecastTexts.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace NewUI {

int32_t bulkLimit(BulkChoice choice) {
    switch (choice) {
        case BulkChoice::ONE:
            return 1;
        case BulkChoice::TEN:
            return 10;
        case BulkChoice::MAX:
            return INT32_MAX;
    }
    // Only a value outside the enum gets here, and it takes a single construction.
    return 1;
}

void BulkToggle::find(engine::SceneObject& board) {
    root = board.find(NAME);
    if (root == nullptr) return;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i] = &root->require(BUTTON_NAMES[i]).requireComponent<engine::Button>();
}

void BulkToggle::attach(const std::function<void(BulkChoice)>& choose) {
    if (root == nullptr) return;
    // The same order as BUTTON_NAMES and the enum's values, since show and button() use the value
    // as an index.
    const BulkChoice choices[] = {BulkChoice::ONE, BulkChoice::TEN, BulkChoice::MAX};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->onClick().addListener([choose, choice = choices[i]] { choose(choice); });
    }
}

void BulkToggle::show(BulkChoice chosen, Language language) {
    if (root == nullptr) return;
    if (!labelled || labelledIn != language) {
        const ForecastTexts& texts = ForecastTexts::of(language);
        const std::string_view labels[] = {texts.bulkOne, texts.bulkTen, texts.bulkMax};
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->label() != nullptr) buttons[i]->setLabel(std::string(labels[i]));
        }
        labelled = true;
        labelledIn = language;
    }
    for (std::size_t i = 0; i < buttons.size(); ++i)
        markChosen(buttons[i], static_cast<std::size_t>(chosen) == i);
}

}  // namespace NewUI

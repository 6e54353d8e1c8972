/*
 * Holds what boards for land that only reacts to its neighbours share: counting neighbours by a
 * test on their prototype id, and writing the captions, slider and percentage. A subclass calls
 * showCaptions when the model changes and showForestsAndProficiency on each refresh, with a model
 * set.
 */
#include "NewUI/board/SurroundingsController.h"

#include "DemoGameCore/logic/Identifiers.h"
#include "NewUI/board/BoardTexts.h"
#include "NewUI/board/BoardWidgets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gamelib/construction/BaseConstruction.h"

namespace NewUI {

int countNeighborsOfKind(const BaseConstruction& construction,
                         bool (*accepted)(const std::string& prototypeId)) {
    int count = 0;
    for (const auto& [direction, neighbor] : construction.neighbors()) {
        // The neighbour is held weakly; one that is gone or was never there locks to null and is
        // not counted.
        const std::shared_ptr<BaseConstruction> node = neighbor.lock();
        if (node != nullptr && accepted(node->prototypeId())) ++count;
    }
    return count;
}

bool isSmallForest(const std::string& prototypeId) {
    return prototypeId == ConstructionPrototypeId::SMALL_TREE;
}

void SurroundingsController::findElements() {
    title = findText(TITLE_NAME);
    forestCount = findText(FOREST_COUNT_NAME);
    proficiency = &sceneObject().require(PROFICIENCY_NAME).requireComponent<engine::Slider>();
    forestCaption = findText(FOREST_CAPTION_NAME);
    proficiencyCaption = findText(PROFICIENCY_CAPTION_NAME);
    hint = findText(HINT_NAME);
}

void SurroundingsController::showCaptions(std::string_view proficiencyCaptionText) {
    const BoardTexts& texts = BoardTexts::of(parent.language());
    setText(forestCaption, texts.forestsAround);
    // Only a view is kept, so the text passed in must outlive its use in later refreshes.
    proficiencyWords = proficiencyCaptionText;
    // The words have changed even if the number has not, so no percentage counts as shown any
    // more.
    shownPercent = NO_PERCENT;
    setText(hint, texts.noActions);
}

void SurroundingsController::showForestsAndProficiency(float sliderValue) {
    setNumber(forestCount, countNeighborsOfKind(*model, isSmallForest));
    setSliderValue(proficiency, sliderValue);
    // The cast drops the fraction: 69.9 is captioned as 69.
    setPercentCaption(proficiencyCaption, proficiencyWords, static_cast<int32_t>(sliderValue), shownPercent);
}

}  // namespace NewUI

/*
 * Fills the desert's board from the construction it shows. The element pointers have to be found
 * first, because the other two steps write through them. Captions are set when the model changes
 * and follow the language of the parent; the forest count and the slider follow the construction
 * and are set again at each refresh.
 */
#include "NewUI/board/DesertController.h"

#include "NewUI/board/BoardTexts.h"
#include "NewUI/board/BoardWidgets.h"
#include "NewUI/board/LakeController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gamelib/construction/BaseConstruction.h"

namespace NewUI {

void DesertController::findElements() {
    title = findText(TITLE_NAME);
    forestCount = findText(FOREST_COUNT_NAME);
    proficiency = &sceneObject().require(PROFICIENCY_NAME).requireComponent<engine::Slider>();
    forestCaption = findText(FOREST_CAPTION_NAME);
    proficiencyCaption = findText(PROFICIENCY_CAPTION_NAME);
    hint = findText(HINT_NAME);
}

void DesertController::onModelChanged() {
    BoardController::onModelChanged();
    const BoardTexts& texts = BoardTexts::of(parent.language());
    setText(forestCaption, texts.forestsAround);
    setText(proficiencyCaption, texts.reclamation);
    setText(hint, texts.noActions);
}

void DesertController::BoardUpdate() {
    // Without a construction the refresh leaves the elements as they were.
    if (model == nullptr) return;
    setNumber(forestCount, countNeighborsOfKind(*model, isSmallForest));
    // Shown as stored, unlike the lake's slider, which takes it from 100.
    setSliderValue(proficiency, static_cast<float>(model->saveData.proficiency));
}

}  // namespace NewUI

/*
 * Extends the shared surroundings board with a count of factories: each override except
 * BoardUpdate runs the base's step first, then handles the lake's own two texts, and BoardUpdate
 * feeds the base the inverted proficiency.
 */
#include "NewUI/board/LakeController.h"

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "NewUI/board/BoardTexts.h"
#include "NewUI/board/BoardWidgets.h"
#include "gamelib/construction/BaseConstruction.h"

namespace NewUI {

void LakeController::findElements() {
    SurroundingsController::findElements();
    factoryCount = findText(FACTORY_COUNT_NAME);
    factoryCaption = findText(FACTORY_CAPTION_NAME);
}

void LakeController::onModelChanged() {
    SurroundingsController::onModelChanged();
    const BoardTexts& texts = BoardTexts::of(parent.language());
    showCaptions(texts.waterLeft);
    setText(factoryCaption, texts.factoriesAround);
}

void LakeController::BoardUpdate() {
    // The base's showForestsAndProficiency dereferences model unchecked, so this guard comes
    // first. A proficiency of 30 puts the slider at 70.
    if (model == nullptr) return;
    // The lake's proficiency is how far it has dried up; the slider shows the water left.
    showForestsAndProficiency(static_cast<float>(100 - model->saveData.proficiency));
    setNumber(factoryCount, countNeighborsOfKind(*model, BaseVerdaloConstruction::isFactory));
}

}  // namespace NewUI

/*
 * Fills a surroundings board: captions are written when the model changes, forests and proficiency
 * at every update, which does nothing without a model.
 */
#include "NewUI/board/DesertController.h"

#include "NewUI/board/BoardTexts.h"
#include "gamelib/construction/BaseConstruction.h"

namespace NewUI {

void DesertController::onModelChanged() {
    SurroundingsController::onModelChanged();
    showCaptions(BoardTexts::of(parent.language()).reclamation);
}

void DesertController::BoardUpdate() {
    if (model == nullptr) return;
    showForestsAndProficiency(static_cast<float>(model->saveData.proficiency));
}

}  // namespace NewUI

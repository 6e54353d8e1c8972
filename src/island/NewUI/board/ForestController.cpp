/*
 * Fills the board of a forest and lets the player cut it. findElements must run before the other
 * methods, which use its pointers without a check. onModelChanged writes the captions that hang on
 * the chosen construction, and BoardUpdate writes the rates, proficiency and cutting yield at each
 * refresh.
 */
#include "NewUI/board/ForestController.h"

#include "DemoGameCore/logic/Identifiers.h"
#include "NewUI/board/BoardManager.h"
#include "NewUI/board/BoardTexts.h"
#include "NewUI/board/BoardWidgets.h"
#include "NewUI/board/DisabledReason.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/description/DescriptionPackage.h"

namespace NewUI {
namespace {
// Shared by the click and by planAhead, so the action that is forecast is the one a click carries
// out.
const ConstructionAction CUT{ConstructionAction::Kind::DESTROY, ConstructionPrototypeId::DIRT};
}  // namespace

void ForestController::findElements() {
    engine::SceneObject& board = sceneObject();
    title = findText(TITLE_NAME);
    input = findText(INPUT_NAME);
    output = findText(OUTPUT_NAME);
    cutBtn = &board.require(CUT_BTN_NAME).requireComponent<engine::Button>();
    cutOutput = findText(CUT_OUTPUT_NAME);
    proficiency = &board.require(PROFICIENCY_NAME).requireComponent<engine::Slider>();
    inputCaption = findText(INPUT_CAPTION_NAME);
    outputCaption = findText(OUTPUT_CAPTION_NAME);
    cutCaption = findText(CUT_CAPTION_NAME);
    proficiencyCaption = findText(PROFICIENCY_CAPTION_NAME);
    cutReason = findReasonLine(CUT_BTN_NAME);
}

void ForestController::attachButtonActions() {
    // The listener holds a bare `this`, so the controller must live for as long as the button can
    // be clicked.
    cutBtn->onClick().addListener([this] { act(CUT, false); });
}

void ForestController::onModelChanged() {
    BoardController::onModelChanged();
    const BoardTexts& texts = BoardTexts::of(parent.language());
    setText(cutCaption, texts.cutYield);
    // Forgets the percentage written last, so that the caption is written anew for this
    // construction and language even if the number is the same.
    shownPercent = NO_PERCENT;
    const DescriptionPackage* description = model->descriptionPackage.get();
    // The cutting caption is already set at this point, as it needs no description; the remaining
    // captions and the button's label keep their earlier text when there is none.
    if (description == nullptr) return;
    setText(inputCaption, description->outputCostDescriptionStart.value_or(""));
    setText(outputCaption, description->outputGainDescriptionStart.value_or(""));
    if (cutBtn->label() != nullptr) cutBtn->setLabel(description->destroyButtonDescroption.value_or(""));
}

PlanAhead ForestController::planAhead() {
    PlanAhead plan;
    if (model == nullptr) return plan;
    const DescriptionPackage* description = model->descriptionPackage.get();
    // A construction without a description is still planned for, with an empty label.
    const std::string label =
        description ? description->destroyButtonDescroption.value_or("") : std::string();
    // The button is the only candidate. Whether cutting is possible is not asked here; BoardUpdate
    // asks it for the button.
    plan.action = pickAction({{cutBtn, plannedAction(CUT, label, false)}});
    return plan;
}

void ForestController::BoardUpdate() {
    if (model == nullptr) return;
    const OutputComponent* out = model->outputComponent.get();
    const ExistenceComponent* existence = model->existenceComponent.get();
    const NumberNotation notation = parent.notation();
    // Without an output component the period is one second, and the rates below are written from
    // an empty pack.
    const int32_t seconds = out ? out->autoOutputSecondCountMax : 1;
    setRate(input, BoardManager::buildOnePack(out ? BoardManager::packOf(out->outputCostPack) : nullptr), 0,
            true, seconds, parent.language(), notation);
    setRate(output, BoardManager::buildOnePack(out ? BoardManager::packOf(out->outputGainPack) : nullptr), 0,
            false, seconds, parent.language(), notation);
    setPercentCaption(proficiencyCaption, BoardTexts::of(parent.language()).proficiency,
                      model->saveData.proficiency, shownPercent);
    setAmount(
        cutOutput,
        BoardManager::buildOnePack(existence ? BoardManager::packOf(existence->destoryGainPack) : nullptr), 0,
        notation);
    // A construction without an existence component cannot be cut, so the button is off.
    enableButton(cutBtn, existence != nullptr && existence->canDestory());
    // Asked at each refresh, as the reason can change while the same construction stays chosen.
    showReason(cutReason, destroyReason(*model));
    setSliderValue(proficiency, static_cast<float>(model->saveData.proficiency));
}

}  // namespace NewUI

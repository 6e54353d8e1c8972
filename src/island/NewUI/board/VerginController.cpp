#include "NewUI/board/VerginController.h"

#include "DemoGameCore/logic/Identifiers.h"
#include "NewUI/board/BoardManager.h"
#include "NewUI/board/BoardWidgets.h"
#include "NewUI/board/DisabledReason.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/description/DescriptionPackage.h"

namespace NewUI {

void VerginController::findElements() {
    title = findText(TITLE_NAME);
    cleanBtn = &sceneObject().require(CLEAN_BTN_NAME).requireComponent<engine::Button>();
    cleanCost = findText(CLEAN_COST_NAME);
    costCaption = findText(COST_CAPTION_NAME);
    cleanReason = findReasonLine(CLEAN_BTN_NAME);
}

void VerginController::attachButtonActions() {
    cleanBtn->onClick().addListener([this] {
        if (model && model->existenceComponent && model->existenceComponent->canDestory()) {
            model->existenceComponent->doDestory(ConstructionPrototypeId::DIRT);
        }
    });
}

void VerginController::onModelChanged() {
    BoardController::onModelChanged();
    const DescriptionPackage* description = model->descriptionPackage.get();
    if (description == nullptr) return;
    setText(costCaption, description->destroyCostDescriptionStart.value_or(""));
    if (cleanBtn->label() != nullptr) cleanBtn->setLabel(description->destroyButtonDescroption.value_or(""));
}

void VerginController::BoardUpdate() {
    if (model == nullptr) return;
    const ExistenceComponent* existence = model->existenceComponent.get();
    enableButton(cleanBtn, existence != nullptr && existence->canDestory());
    setAmount(
        cleanCost,
        BoardManager::buildOnePack(existence ? BoardManager::packOf(existence->destoryCostPack) : nullptr), 0,
        parent.notation());
    if (existence != nullptr && model->gameplayContext != nullptr) {
        markAffordable(cleanCost, model->gameplayContext->storageManager.get(), existence->destoryCostPack,
                       0);
    }
    showReason(cleanReason, destroyReason(*model));
}

}  // namespace NewUI

/*
 * Drives the board with a single button that destroys what stands on the cell for a price. A
 * click, the plan shown ahead and the refresh all work from the same CLEAR action, so button,
 * price and reason describe one thing. BoardUpdate recomputes everything from the model and
 * switches between the price of one cell and the total of a bulk. The widgets must be found before
 * the listener is attached or the model's texts are written.
 */
#include "NewUI/board/VerginController.h"

#include "DemoGameCore/logic/Identifiers.h"
#include "NewUI/board/BoardManager.h"
#include "NewUI/board/BoardWidgets.h"
#include "NewUI/board/DisabledReason.h"
#include "NewUI/board/ForecastTexts.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/description/DescriptionPackage.h"

namespace NewUI {
namespace {
const ConstructionAction CLEAR{ConstructionAction::Kind::DESTROY, ConstructionPrototypeId::DIRT};
}  // namespace

void VerginController::findElements() {
    title = findText(TITLE_NAME);
    cleanBtn = &sceneObject().require(CLEAN_BTN_NAME).requireComponent<engine::Button>();
    cleanCost = findText(CLEAN_COST_NAME);
    costCaption = findText(COST_CAPTION_NAME);
    cleanReason = findReasonLine(CLEAN_BTN_NAME);
}

void VerginController::attachButtonActions() {
    cleanBtn->onClick().addListener([this] { act(CLEAR, true); });
}

void VerginController::onModelChanged() {
    BoardController::onModelChanged();
    const DescriptionPackage* description = model->descriptionPackage.get();
    // Without a description the caption and the label keep what they showed before.
    if (description == nullptr) return;
    // A missing text becomes an empty one, so the words of the previous model do not linger.
    setText(costCaption, description->destroyCostDescriptionStart.value_or(""));
    if (cleanBtn->label() != nullptr) cleanBtn->setLabel(description->destroyButtonDescroption.value_or(""));
}

PlanAhead VerginController::planAhead() {
    PlanAhead plan;
    if (model == nullptr) return plan;
    const DescriptionPackage* description = model->descriptionPackage.get();
    const std::string label =
        description ? description->destroyButtonDescroption.value_or("") : std::string();
    // This board has one candidate, so the choice is between clearing and no action.
    plan.action = pickAction({{cleanBtn, plannedAction(CLEAR, label, true)}});
    askWhenAffordable(plan, destroyReason(*model), ConstructionActions::pricePairs(CLEAR, *model));
    return plan;
}

void VerginController::BoardUpdate() {
    if (model == nullptr) return;
    const ExistenceComponent* existence = model->existenceComponent.get();
    const bool clearable = existence != nullptr && existence->canDestory();
    enableButton(cleanBtn, clearable);
    // A bulk is worked out only for a clearable cell and a limit above 1. Otherwise the plan stays
    // empty, and its empty targetIds select the single price and the plain label below.
    const BulkPlan bulk = clearable && bulkLimitOfBoard() > 1 ? bulkPlan(CLEAR) : BulkPlan{};
    // A named empty pack gives the reference below something that lives until the method ends when
    // there is no existence component.
    const std::optional<ResourcePack> none;
    const std::optional<ResourcePack>& pack = existence ? existence->destoryCostPack : none;
    setAmount(
        cleanCost,
        bulk.targetIds.empty() ? BoardManager::buildOnePack(pack) : amountsInPackOrder(pack, bulk.totalPrice),
        0, parent.notation());
    if (existence != nullptr && model->gameplayContext != nullptr) {
        // A bulk takes only what the store covers.
        markAffordable(cleanCost,
                       bulk.targetIds.empty() ? model->gameplayContext->storageManager.get() : nullptr,
                       existence->destoryCostPack, 0, parent.colourBlindSafe());
    }
    const DescriptionPackage* description = model->descriptionPackage.get();
    if (description != nullptr) {
        const std::string label = description->destroyButtonDescroption.value_or("");
        // With three targets the label carries the count 3; without a bulk it is the description's
        // text alone.
        setLabel(cleanBtn, bulk.targetIds.empty()
                               ? label
                               : bulkLabel(label, static_cast<int32_t>(bulk.targetIds.size())));
    }
    // Takes the same reason and price as planAhead, so the line under the button and the plan
    // agree.
    showReason(cleanReason, destroyReason(*model), ConstructionActions::pricePairs(CLEAR, *model));
}

}  // namespace NewUI

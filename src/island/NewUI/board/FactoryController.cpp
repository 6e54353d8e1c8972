/*
 * Runs a factory's board: it finds the widgets, ties three buttons to actions and redraws prices,
 * rates, captions and reasons from the current model. The elements must be found first, since the
 * listeners and the refresh use the stored pointers. A model change writes the fixed captions and
 * labels and forgets the cached numbers. Each update then lets the upgrade state decide whether
 * the upgrade or the transfer button is shown, with its price and reason. Planning ahead reads the
 * same state, so it offers the action that the board shows.
 */
#include "NewUI/board/FactoryController.h"

#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/VerdaloProficiencyComponent.h"
#include "NewUI/board/BoardManager.h"
#include "NewUI/board/BoardTexts.h"
#include "NewUI/board/BoardWidgets.h"
#include "NewUI/board/DisabledReason.h"
#include "NewUI/board/ForecastTexts.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/description/DescriptionPackage.h"

namespace NewUI {
namespace {
// Clicks and plans share these constants, and so do the prices of upgrade and transform, so what a
// button shows and what it does stay the same action.
const ConstructionAction UPGRADE{ConstructionAction::Kind::UPGRADE, std::nullopt};
const ConstructionAction TRANSFORM{ConstructionAction::Kind::TRANSFORM, std::nullopt};
const ConstructionAction DEMOLISH{ConstructionAction::Kind::DESTROY, ConstructionPrototypeId::DIRT};
}  // namespace

void FactoryController::findElements() {
    engine::SceneObject& board = sceneObject();
    // The order of the names matters: BoardUpdate takes entry 0 as the small factory, 1 as the
    // middle one and 2 as the big one.
    for (std::size_t i = 0; i < stageImage.size(); ++i) stageImage[i] = &board.require(STAGE_IMAGE_NAMES[i]);
    title = findText(TITLE_NAME);
    level = findText(LEVEL_NAME);
    output0 = findText(OUTPUT0_NAME);
    output1 = findText(OUTPUT1_NAME);
    updateBtn = &board.require(UPDATE_BTN_NAME).requireComponent<engine::Button>();
    transferBtn = &board.require(TRANSFER_BTN_NAME).requireComponent<engine::Button>();
    moneyCost = findText(MONEY_COST_NAME);
    woodCost = findText(WOOD_COST_NAME);
    moneyCostImage = &board.require(MONEY_COST_IMAGE_NAME);
    woodCostImage = &board.require(WOOD_COST_IMAGE_NAME);
    destroyBtn = &board.require(DESTROY_BTN_NAME).requireComponent<engine::Button>();
    proficiency = &board.require(PROFICIENCY_NAME).requireComponent<engine::Slider>();
    levelCaption = findText(LEVEL_CAPTION_NAME);
    outputCaption = findText(OUTPUT_CAPTION_NAME);
    costCaption = findText(COST_CAPTION_NAME);
    proficiencyCaption = findText(PROFICIENCY_CAPTION_NAME);
    updateReason = findReasonLine(UPDATE_BTN_NAME);
    // This member and destroyReason hide the free functions of the same names, which is why calls
    // to those are written with NewUI:: in front. upgradeReason has no such clash.
    transferReason = findReasonLine(TRANSFER_BTN_NAME);
    destroyReason = findReasonLine(DESTROY_BTN_NAME);
}

void FactoryController::attachButtonActions() {
    // A click acts on the model of that moment, and asks the core first: the button's state is
    // from the last refresh, and a second press before the next logic frame must not pay twice.
    destroyBtn->onClick().addListener([this] { act(DEMOLISH, false); });
    // The flag agrees with the last argument of plannedAction in planAhead: true for upgrade and
    // transform, false for demolition. The listeners capture `this`, so the controller must
    // outlive any click.
    updateBtn->onClick().addListener([this] { act(UPGRADE, true); });
    transferBtn->onClick().addListener([this] { act(TRANSFORM, true); });
}

// Needs a model: it is read here without a null check, unlike in BoardUpdate and planAhead.
void FactoryController::onModelChanged() {
    BoardController::onModelChanged();
    const BoardTexts& texts = BoardTexts::of(parent.language());
    setText(levelCaption, texts.level);
    // Forgets what was last written, so that the next update writes the percentage and the hint
    // afresh even when the new model has the same numbers.
    shownPercent = NO_PERCENT;
    hintLoss = -1;
    const DescriptionPackage* description = model->descriptionPackage.get();
    // Without a description the earlier captions and labels stay as they are. With one, a text it
    // lacks is written as empty, so nothing from the previous model remains.
    if (description == nullptr) return;
    setText(outputCaption, description->outputGainDescriptionStart.value_or(""));
    if (updateBtn->label() != nullptr) updateBtn->setLabel(description->buttonDescroption.value_or(""));
    if (transferBtn->label() != nullptr) {
        transferBtn->setLabel(description->transformButtonDescroption.value_or(""));
    }
    if (destroyBtn->label() != nullptr)
        destroyBtn->setLabel(description->destroyButtonDescroption.value_or(""));
}

// The cost caption depends on the upgrade state, which can change while the model stays the same,
// so it is chosen at every update and not in onModelChanged. NO_UPGRADE leaves it untouched.
void FactoryController::updateCostCaption() {
    const DescriptionPackage* description = model->descriptionPackage.get();
    if (description == nullptr || model->upgradeComponent == nullptr) return;
    switch (model->upgradeComponent->upgradeState()) {
        case UpgradeState::HAS_NEXT_UPGRADE:
            setText(costCaption, description->upgradeCostDescriptionStart.value_or(""));
            break;
        case UpgradeState::REACHED_MAX_UPGRADE_HAS_TRANSFER:
            setText(costCaption, description->transformCostDescriptionStart.value_or(""));
            break;
        case UpgradeState::REACHED_MAX_UPGRADE_NO_TRANSFER:
            setText(costCaption, "");
            break;
        case UpgradeState::NO_UPGRADE:
            break;
    }
}

PlanAhead FactoryController::planAhead() {
    PlanAhead plan;
    if (model == nullptr || model->upgradeComponent == nullptr) return plan;
    const DescriptionPackage* description = model->descriptionPackage.get();
    // Returns a copy, because the argument may be a temporary optional made by the conditional at
    // the call.
    const auto label = [description](const std::optional<std::string>& text) {
        return description != nullptr ? text.value_or("") : std::string();
    };
    // The state has one value, so at most one of upgrade and transform is filled; the other goes
    // to pickAction empty.
    const UpgradeState state = model->upgradeComponent->upgradeState();
    std::optional<PlannedAction> upgrade;
    std::optional<PlannedAction> transform;
    if (state == UpgradeState::HAS_NEXT_UPGRADE) {
        upgrade =
            plannedAction(UPGRADE, label(description ? description->buttonDescroption : std::nullopt), true);
        askWhenAffordable(plan, upgradeReason(*model), ConstructionActions::pricePairs(UPGRADE, *model));
    }
    if (state == UpgradeState::REACHED_MAX_UPGRADE_HAS_TRANSFER) {
        transform = plannedAction(
            TRANSFORM, label(description ? description->transformButtonDescroption : std::nullopt), true);
        askWhenAffordable(plan, NewUI::transferReason(*model),
                          ConstructionActions::pricePairs(TRANSFORM, *model));
    }
    // Demolition is offered in every upgrade state, and unlike the two above it asks nothing about
    // when its price can be paid.
    const std::optional<PlannedAction> demolish = plannedAction(
        DEMOLISH, label(description ? description->destroyButtonDescroption : std::nullopt), false);
    plan.action = pickAction({{updateBtn, upgrade}, {transferBtn, transform}, {destroyBtn, demolish}});
    return plan;
}

void FactoryController::showPrice(engine::Button* button, const ConstructionAction& action,
                                  const std::optional<ResourcePack>& pack,
                                  const std::optional<std::string>& label) {
    const NumberNotation notation = parent.notation();
    const StorageManager* storage =
        model->gameplayContext ? model->gameplayContext->storageManager.get() : nullptr;
    // The plan is worked out only when the board's limit is above one. Otherwise an empty plan
    // stands in, and its lack of targets selects the single price below.
    const BulkPlan bulk = bulkLimitOfBoard() > 1 ? bulkPlan(action) : BulkPlan{};
    setShown(&moneyCost->sceneObject(), true);
    setShown(&woodCost->sceneObject(), true);
    if (bulk.targetIds.empty()) {
        // Entry 0 of the pack goes to the money line and entry 1 to the wood line, each marked
        // against the storage on its own.
        const auto cost = BoardManager::buildOnePack(pack);
        setAmount(moneyCost, cost, 0, notation);
        markAffordable(moneyCost, storage, pack, 0, parent.colourBlindSafe());
        setAmount(woodCost, cost, 1, notation);
        markAffordable(woodCost, storage, pack, 1, parent.colourBlindSafe());
        // Without a description there is no label, and the button keeps the one it has.
        if (label) setLabel(button, *label);
        return;
    }
    // What the click would pay in all; the plan takes only what the store covers.
    const auto total = amountsInPackOrder(pack, bulk.totalPrice);
    setAmount(moneyCost, total, 0, notation);
    // No storage or pack is given, as a total that the store covers has no shortage to mark.
    markAffordable(moneyCost, nullptr, std::nullopt, 0);
    setAmount(woodCost, total, 1, notation);
    markAffordable(woodCost, nullptr, std::nullopt, 1);
    // The label carries the number of targets, so a plan for four constructions passes 4 along
    // with the total price of all four.
    if (label) setLabel(button, bulkLabel(*label, static_cast<int32_t>(bulk.targetIds.size())));
}

// Why the upgrade waits, or, once it can be pressed, what it does to the efficiency.
void FactoryController::showUpgradeLine() {
    const DisabledReason reason = upgradeReason(*model);
    // The cast gives null for a missing component or one of another type, and the line then falls
    // through to the plain reason.
    const auto* timed = dynamic_cast<const VerdaloProficiencyComponent*>(model->proficiencyComponent.get());
    if (reason.kind == DisabledReason::Kind::NONE && timed != nullptr && timed->upgradeLoss()) {
        // The hint string is built only when the loss changed or the line is empty, not at each
        // refresh. Showing a hint also makes the ReasonLine forget its last reason, so a later one
        // is written.
        if (hintLoss != *timed->upgradeLoss() || updateReason.line() == nullptr ||
            updateReason.line()->text().empty()) {
            hintLoss = *timed->upgradeLoss();
            updateReason.showHint(upgradeHintText(hintLoss, parent.language()), COST_COLOUR);
        }
        return;
    }
    // Clears the remembered loss once a reason takes the line. If a loss of 30 was hinted, then a
    // reason shown, the next loss of 30 must count as new or the hint would not come back.
    hintLoss = -1;
    showReason(updateReason, reason, ConstructionActions::pricePairs(UPGRADE, *model));
}

void FactoryController::BoardUpdate() {
    if (model == nullptr) return;
    const std::string& kind = model->prototypeId();
    setShown(stageImage[0], kind == ConstructionPrototypeId::SMALL_FACTORY);
    setShown(stageImage[1], kind == ConstructionPrototypeId::MID_FACTORY);
    setShown(stageImage[2], kind == ConstructionPrototypeId::BIG_FACTORY);

    const UpgradeComponent* upgrade = model->upgradeComponent.get();
    // A missing component is treated as NO_UPGRADE, so the cases below that dereference `upgrade`
    // are reached only when it exists.
    const UpgradeState state = upgrade == nullptr ? UpgradeState::NO_UPGRADE : upgrade->upgradeState();
    if (state != UpgradeState::NO_UPGRADE) setNumber(level, model->saveData.workingLevel);
    const NumberNotation notation = parent.notation();
    const DescriptionPackage* description = model->descriptionPackage.get();

    {
        const OutputComponent* out = model->outputComponent.get();
        const auto gain =
            BoardManager::buildOnePack(out ? BoardManager::packOf(out->outputGainPack) : nullptr);
        // Without an output component the period is 1, so the rate is never given a zero period on
        // that account.
        const int32_t seconds = out ? out->autoOutputSecondCountMax : 1;
        // The names run against the pack's order: output1 shows entry 0 and output0 shows entry 1.
        setRate(output1, gain, 0, false, seconds, parent.language(), notation);
        setRate(output0, gain, 1, false, seconds, parent.language(), notation);
    }
    setPercentCaption(proficiencyCaption, BoardTexts::of(parent.language()).proficiency,
                      model->saveData.proficiency, shownPercent);

    switch (state) {
        // Leaves the buttons, prices and reason lines as they were; only the parts outside the
        // switch are refreshed.
        case UpgradeState::NO_UPGRADE:
            break;
        case UpgradeState::HAS_NEXT_UPGRADE: {
            setShown(updateBtn, true);
            enableButton(updateBtn, upgrade->canUpgrade());
            setShown(transferBtn, false);
            setShown(moneyCostImage, true);
            setShown(woodCostImage, true);
            showPrice(updateBtn, UPGRADE, upgrade->upgradeCostPack,
                      description ? description->buttonDescroption : std::nullopt);
            showUpgradeLine();
            // A default reason has kind NONE and an empty text, which clears the line that belongs
            // to the hidden transfer button.
            showReason(transferReason, {});
            break;
        }
        // The transfer button stays visible but disabled, and the money line carries the top-level
        // notice in place of a price.
        case UpgradeState::REACHED_MAX_UPGRADE_NO_TRANSFER:
            setShown(updateBtn, false);
            setShown(transferBtn, true);
            enableButton(transferBtn, false);
            setShown(moneyCostImage, false);
            setShown(woodCostImage, false);
            setShown(&moneyCost->sceneObject(), true);
            setText(moneyCost, BoardTexts::of(parent.language()).maxLevelNotice);
            // Without storage and pack there is no price to judge, so a mark left from an earlier
            // price must not colour the notice.
            markAffordable(moneyCost, nullptr, std::nullopt, 0);
            setText(woodCost, "");
            // The wood line is hidden here and turned on again by showPrice, so a board moved to
            // another factory gets both lines back.
            setShown(&woodCost->sceneObject(), false);
            showReason(updateReason, {});
            showReason(transferReason, NewUI::transferReason(*model));
            break;
        case UpgradeState::REACHED_MAX_UPGRADE_HAS_TRANSFER: {
            setShown(updateBtn, false);
            setShown(transferBtn, true);
            enableButton(transferBtn, upgrade->canTransfer());
            setShown(moneyCostImage, true);
            setShown(woodCostImage, true);
            showPrice(transferBtn, TRANSFORM, upgrade->transformCostPack,
                      description ? description->transformButtonDescroption : std::nullopt);
            showReason(updateReason, {});
            // The price pairs go along with the reason here, while the top-level case above has no
            // price to pass.
            showReason(transferReason, NewUI::transferReason(*model),
                       ConstructionActions::pricePairs(TRANSFORM, *model));
            break;
        }
    }
    // Comes after the switch and reads the state again for itself, so the caption matches the
    // price just shown.
    updateCostCaption();

    // Demolition does not depend on the upgrade state, so its button and reason are refreshed in
    // every case. A missing existence component disables the button and gives UNAVAILABLE, whose
    // line is empty.
    enableButton(destroyBtn, model->existenceComponent != nullptr && model->existenceComponent->canDestory());
    showReason(destroyReason, NewUI::destroyReason(*model));
    setSliderValue(proficiency, static_cast<float>(model->saveData.proficiency));
}

}  // namespace NewUI

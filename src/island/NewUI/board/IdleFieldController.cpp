/*
 * Offers two constructions to buy on an empty field and carries out the purchase. setModel loads
 * the prototypes the area offers and the field's position; the rest reaches them by index, 0 for
 * the forest's elements and 1 for the factory's. BoardUpdate, planAhead and the click each go
 * through canBuy, so the button, the forecast and the purchase follow one rule.
 */
#include "NewUI/board/IdleFieldController.h"

#include <exception>

#include "NewUI/board/BoardManager.h"
#include "NewUI/board/BoardWidgets.h"
#include "NewUI/board/DisabledReason.h"
#include "NewUI/board/ForecastTexts.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamelib/construction/AbstractConstructionPrototype.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/context/IGameDictionary.h"
#include "gamelib/context/IdleGameplayContext.h"

namespace NewUI {
namespace {
// Entries of the dictionary's play-screen texts.
constexpr std::size_t BUILD_BUTTON_TEXT = 0;
constexpr std::size_t BUILD_COST_TEXT = 1;
}  // namespace

void IdleFieldController::findElements() {
    engine::SceneObject& board = sceneObject();
    title = findText(TITLE_NAME);
    forestCost = findText(FOREST_COST_NAME);
    factoryCost = findText(FACTORY_COST_NAME);
    factoryCost1 = findText(FACTORY_COST1_NAME);
    forestBtn = &board.require(FOREST_BTN_NAME).requireComponent<engine::Button>();
    factoryBtn = &board.require(FACTORY_BTN_NAME).requireComponent<engine::Button>();
    forestName = findText(FOREST_NAME_NAME);
    factoryName = findText(FACTORY_NAME_NAME);
    forestCostCaption = findText(FOREST_COST_CAPTION_NAME);
    factoryCostCaption = findText(FACTORY_COST_CAPTION_NAME);
    forestReason = findReasonLine(FOREST_BTN_NAME);
    factoryReason = findReasonLine(FACTORY_BTN_NAME);
}

void IdleFieldController::attachButtonActions() {
    // The index is a place in the area's list of prototypes, not a kind of construction: the order
    // of that list decides what each button buys.
    forestBtn->onClick().addListener([this] { buy(0); });
    factoryBtn->onClick().addListener([this] { buy(1); });
}

void IdleFieldController::setModel(const std::shared_ptr<BaseConstruction>& construction) {
    IdleGameplayContext* context = parent.context();
    if (context != nullptr && parent.area) {
        constructionPrototypes =
            context->constructionManager->getAreaShownConstructionPrototypesOrEmpty(parent.area());
    } else {
        // Without a context or an area there is nothing to offer. Clearing the list makes
        // prototypeAt return null, which turns both buttons off and keeps prototypes of an earlier
        // area from staying on sale.
        constructionPrototypes.clear();
    }
    // onModelChanged names the offers from the prototype list, so the list is brought up to date
    // before the model is stored.
    storeModel(construction);
    // Without a construction there is no position, and canBuy then refuses both offers.
    position = construction != nullptr ? construction->saveData.position : std::nullopt;
}

void IdleFieldController::onModelChanged() {
    BoardController::onModelChanged();
    IdleGameplayContext* context = parent.context();
    if (context == nullptr) return;
    const Language language = parent.language();
    const std::vector<std::string> texts = context->gameDictionary->getPlayScreenTexts(language);
    // A dictionary with too few entries gives an empty text instead of a read past its end.
    auto text = [&texts](std::size_t index) { return index < texts.size() ? texts[index] : std::string(); };
    // Kept as a member because showPrice puts the bulk count after it and planAhead names the
    // planned purchase with it.
    buildLabel = text(BUILD_BUTTON_TEXT);
    if (forestBtn->label() != nullptr) forestBtn->setLabel(buildLabel);
    if (factoryBtn->label() != nullptr) factoryBtn->setLabel(buildLabel);
    setText(forestCostCaption, text(BUILD_COST_TEXT));
    setText(factoryCostCaption, text(BUILD_COST_TEXT));
    const AbstractConstructionPrototype* first = prototypeAt(0);
    const AbstractConstructionPrototype* second = prototypeAt(1);
    setText(forestName,
            first ? context->gameDictionary->constructionPrototypeIdToShowName(language, first->prototypeId)
                  : std::string());
    setText(factoryName,
            second ? context->gameDictionary->constructionPrototypeIdToShowName(language, second->prototypeId)
                   : std::string());
}

AbstractConstructionPrototype* IdleFieldController::prototypeAt(std::size_t index) const {
    // Null stands for an offer the area does not have. With one prototype in the list, index 1
    // gives null: the factory's name is empty and its button off. Callers have to test for it.
    return index < constructionPrototypes.size() ? constructionPrototypes[index] : nullptr;
}

bool IdleFieldController::canBuy(std::size_t index) const {
    const AbstractConstructionPrototype* prototype = prototypeAt(index);
    IdleGameplayContext* context = parent.context();
    // The position is tested here because it is dereferenced below.
    if (prototype == nullptr || context == nullptr || !position) return false;
    // A failing check disables the button instead of stopping the refresh.
    try {
        return context->constructionManager->canBuyInstanceOfPrototype(prototype->prototypeId, *position);
    } catch (...) {
        return false;
    }
}

// Tells only whether there is a prototype to buy, not whether it can be bought now; that is left
// to canBuy. The price and the forecast need the action even when the store is short.
std::optional<ConstructionAction> IdleFieldController::buying(std::size_t index) const {
    const AbstractConstructionPrototype* prototype = prototypeAt(index);
    if (prototype == nullptr) return std::nullopt;
    return ConstructionAction{ConstructionAction::Kind::BUY, prototype->prototypeId};
}

void IdleFieldController::buy(std::size_t index) {
    // Asked again at the click: a second press before the next logic frame must not pay twice.
    if (!canBuy(index)) return;
    // canBuy has already found a prototype at this index, so the optional holds a value.
    act(*buying(index), true);
}

PlanAhead IdleFieldController::planAhead() {
    PlanAhead plan;
    if (model == nullptr) return plan;
    // A slot stays empty when its offer is missing or cannot be bought now, and is handed to
    // pickAction that way.
    std::optional<PlannedAction> offers[2];
    for (std::size_t index = 0; index < 2; ++index) {
        const std::optional<ConstructionAction> action = buying(index);
        if (!action) continue;
        if (canBuy(index)) offers[index] = plannedAction(*action, buildLabel, true);
        // Done for an offer that cannot be bought too: the reason and the price go into the plan,
        // so that the forecast can be asked when the store will cover it.
        askWhenAffordable(plan, buyReason(*model, prototypeAt(index)),
                          ConstructionActions::pricePairs(*action, *model));
    }
    plan.action = pickAction({{forestBtn, offers[0]}, {factoryBtn, offers[1]}});
    return plan;
}

void IdleFieldController::showPrice(std::size_t index, engine::Button* button,
                                    const std::array<engine::Text*, 2>& amounts) {
    const AbstractConstructionPrototype* prototype = prototypeAt(index);
    const NumberNotation notation = parent.notation();
    const IdleGameplayContext* context = parent.context();
    const StorageManager* storage = context ? context->storageManager.get() : nullptr;
    // One at a time, the price is the prototype's own (and nothing is made for it).
    BulkPlan bulk;
    // A plan is made only when the board's limit allows more than one and the first purchase is
    // possible. Otherwise it keeps no targets, which the code below reads as a single purchase.
    if (bulkLimitOfBoard() > 1 && canBuy(index)) {
        if (const std::optional<ConstructionAction> action = buying(index)) bulk = bulkPlan(*action);
    }
    // Gives `pack` something to refer to when there is no prototype, so it has to live as long as
    // that reference.
    const std::optional<ResourcePack> none;
    const std::optional<ResourcePack>& pack = prototype ? prototype->buyInstanceCostPack : none;
    // A single purchase shows the prototype's price, a bulk the total of its targets. With three
    // targets the amounts are the sum for all three and the label ends in "×3".
    const auto shown =
        bulk.targetIds.empty() ? BoardManager::buildOnePack(pack) : amountsInPackOrder(pack, bulk.totalPrice);
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        // The place in the array is the place in the price, so a null entry leaves that amount out
        // without moving the next.
        if (amounts[i] == nullptr) continue;
        setAmount(amounts[i], shown, i, notation);
        // A bulk takes only what the store covers.
        if (prototype)
            markAffordable(amounts[i], bulk.targetIds.empty() ? storage : nullptr, pack, i,
                           parent.colourBlindSafe());
    }
    setLabel(button, bulk.targetIds.empty()
                         ? buildLabel
                         : bulkLabel(buildLabel, static_cast<int32_t>(bulk.targetIds.size())));
}

void IdleFieldController::BoardUpdate() {
    if (model == nullptr) return;
    // The answers are kept so that each button and its reason line agree within one refresh.
    const bool forestBuyable = canBuy(0);
    const bool factoryBuyable = canBuy(1);
    enableButton(forestBtn, forestBuyable);
    enableButton(factoryBtn, factoryBuyable);
    const AbstractConstructionPrototype* first = prototypeAt(0);
    const AbstractConstructionPrototype* second = prototypeAt(1);
    // The forest has room for the first amount only. The factory's first amount goes to
    // factoryCost1 and its second to factoryCost; swapping them would put each number in the
    // other's place.
    showPrice(0, forestBtn, {forestCost, nullptr});
    showPrice(1, factoryBtn, {factoryCost1, factoryCost});
    // The check may fail where the reason has nothing to say: then the line stays empty.
    const auto priceOf = [this](std::size_t index) -> const ResourcePairs* {
        const AbstractConstructionPrototype* prototype = prototypeAt(index);
        // The pointer leads into the prototype's own pack, so nothing is copied. It is null when
        // the prototype, its pack or the modified values are missing.
        return prototype && prototype->buyInstanceCostPack && prototype->buyInstanceCostPack->modifiedValues
                   ? &*prototype->buyInstanceCostPack->modifiedValues
                   : nullptr;
    };
    // An empty reason goes to the line while the offer can be bought, so that the reason of an
    // earlier refresh does not stay under an enabled button.
    showReason(forestReason, forestBuyable ? DisabledReason{} : buyReason(*model, first), priceOf(0));
    showReason(factoryReason, factoryBuyable ? DisabledReason{} : buyReason(*model, second), priceOf(1));
}

}  // namespace NewUI

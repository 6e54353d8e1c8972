#include "NewUI/board/IdleFieldController.h"

#include <exception>

#include "NewUI/board/BoardManager.h"
#include "NewUI/board/BoardWidgets.h"
#include "NewUI/board/DisabledReason.h"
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
    forestBtn->onClick().addListener([this] { buy(0); });
    factoryBtn->onClick().addListener([this] { buy(1); });
}

void IdleFieldController::setModel(const std::shared_ptr<BaseConstruction>& construction) {
    IdleGameplayContext* context = parent.context();
    if (context != nullptr && parent.area) {
        constructionPrototypes =
            context->constructionManager->getAreaShownConstructionPrototypesOrEmpty(parent.area());
    } else {
        constructionPrototypes.clear();
    }
    storeModel(construction);
    position = construction != nullptr ? construction->saveData.position : std::nullopt;
}

void IdleFieldController::onModelChanged() {
    BoardController::onModelChanged();
    IdleGameplayContext* context = parent.context();
    if (context == nullptr) return;
    const Language language = parent.language();
    const std::vector<std::string> texts = context->gameDictionary->getPlayScreenTexts(language);
    auto text = [&texts](std::size_t index) { return index < texts.size() ? texts[index] : std::string(); };
    if (forestBtn->label() != nullptr) forestBtn->setLabel(text(BUILD_BUTTON_TEXT));
    if (factoryBtn->label() != nullptr) factoryBtn->setLabel(text(BUILD_BUTTON_TEXT));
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
    return index < constructionPrototypes.size() ? constructionPrototypes[index] : nullptr;
}

bool IdleFieldController::canBuy(std::size_t index) const {
    const AbstractConstructionPrototype* prototype = prototypeAt(index);
    IdleGameplayContext* context = parent.context();
    if (prototype == nullptr || context == nullptr || !position) return false;
    // A failing check disables the button instead of stopping the refresh.
    try {
        return context->constructionManager->canBuyInstanceOfPrototype(prototype->prototypeId, *position);
    } catch (...) {
        return false;
    }
}

void IdleFieldController::buy(std::size_t index) {
    // Asked again at the click: a second press before the next logic frame must not pay twice.
    if (!canBuy(index)) return;
    parent.context()->constructionManager->buyInstanceOfPrototype(prototypeAt(index)->prototypeId, *position);
}

void IdleFieldController::BoardUpdate() {
    if (model == nullptr) return;
    const bool forestBuyable = canBuy(0);
    const bool factoryBuyable = canBuy(1);
    enableButton(forestBtn, forestBuyable);
    enableButton(factoryBtn, factoryBuyable);
    const AbstractConstructionPrototype* first = prototypeAt(0);
    const AbstractConstructionPrototype* second = prototypeAt(1);
    const NumberNotation notation = parent.notation();
    setAmount(forestCost,
              BoardManager::buildOnePack(first ? BoardManager::packOf(first->buyInstanceCostPack) : nullptr),
              0, notation);
    const auto factoryPrice =
        BoardManager::buildOnePack(second ? BoardManager::packOf(second->buyInstanceCostPack) : nullptr);
    setAmount(factoryCost1, factoryPrice, 0, notation);
    setAmount(factoryCost, factoryPrice, 1, notation);
    const IdleGameplayContext* context = parent.context();
    const StorageManager* storage = context ? context->storageManager.get() : nullptr;
    if (first) markAffordable(forestCost, storage, first->buyInstanceCostPack, 0);
    if (second) {
        markAffordable(factoryCost1, storage, second->buyInstanceCostPack, 0);
        markAffordable(factoryCost, storage, second->buyInstanceCostPack, 1);
    }
    // The check may fail where the reason has nothing to say: then the line stays empty.
    showReason(forestReason, forestBuyable ? DisabledReason{} : buyReason(*model, first));
    showReason(factoryReason, factoryBuyable ? DisabledReason{} : buyReason(*model, second));
}

}  // namespace NewUI

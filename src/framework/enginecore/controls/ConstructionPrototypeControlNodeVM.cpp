/*
 * Offers one construction kind for purchase, on a cell that is either typed in or picked by the
 * construction manager. update is the repeated path: it sets the name, rebuilds the cost only when
 * it differs from shownCost, and enables the button by asking the manager about targetCell. A
 * press goes through buy, which works out the cell and asks again before buying. Coordinates that
 * do not parse travel as std::invalid_argument, which both buy and updateCanCreateInstance catch,
 * so parseCoordinate has to keep throwing that type.
 */
#include "enginecore/controls/ConstructionPrototypeControlNodeVM.h"

#include <cctype>
#include <charconv>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "enginecore/AbstractTextureManager.h"
#include "enginecore/BoardContext.h"
#include "enginecore/TextButton.h"
#include "enginecore/boards/ResourceAmountPairNode.h"
#include "enginecore/boards/UiTableFeatureExtension.h"
#include "gamelib/construction/AbstractConstructionPrototype.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/context/IGameDictionary.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/context/IdleGameplayExport.h"
#include "gamelib/grid/GridPosition.h"

namespace {
const char* PROTOTYPE_NODE_TAG = "ConstructionPrototypeControlNodeVM";
}

int32_t ConstructionPrototypeControlNodeVM::parseCoordinate(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    // The cast matters: std::isspace is undefined for negative values, which a plain char can hold
    // for bytes outside ASCII.
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    // from_chars takes a minus sign but not a plus sign.
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-' && first[1] != '+') {
        ++first;
    }
    int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value, 10);
    // Rejects an empty or blank text, a number outside 32 bits such as "2147483648", and leftovers
    // such as "12a", where parsing stops at the "a" before last.
    if (first == last || ec != std::errc() || ptr != last) {
        throw std::invalid_argument("For input string: \"" + text + "\"");
    }
    return value;
}

void ConstructionPrototypeControlNodeVM::onCreated() {
    lookUpChildren();
}

void ConstructionPrototypeControlNodeVM::lookUpChildren() {
    if (background != nullptr) {
        return;
    }
    background = &sceneObject().require(BACKGROUND_CHILD).requireComponent<engine::Image>();
    constructionNameLabel = &sceneObject().require(NAME_LABEL_CHILD).requireComponent<engine::Text>();
    costLabel = &sceneObject().require(COST_LABEL_CHILD).requireComponent<engine::Text>();
    engine::SceneObject& buyObject = sceneObject().require(CLICK_EFFECT_BUTTON_CHILD);
    buyObject.requireComponent<TextButton>();
    clickEffectButton = &buyObject.requireComponent<engine::Button>();
    // Both fields or neither: a node without them buys on the nearest free cell.
    engine::SceneObject* x = sceneObject().find(X_INPUT_FIELD_CHILD);
    engine::SceneObject* y = sceneObject().find(Y_INPUT_FIELD_CHILD);
    // True when exactly one of the two fields exists.
    if ((x == nullptr) != (y == nullptr)) {
        throw std::logic_error(std::string("ConstructionPrototypeControlNodeVM: a node needs both \"") +
                               X_INPUT_FIELD_CHILD + "\" and \"" + Y_INPUT_FIELD_CHILD + "\" or neither");
    }
    if (x != nullptr) {
        xInputField = &x->requireComponent<engine::InputField>();
        yInputField = &y->requireComponent<engine::InputField>();
    }
    costNodes = sceneObject().find(COST_NODES_CHILD);
    // The template is required only where the node has a cost row; a node without one shows the
    // cost as plain text and needs no template.
    costNodeTemplate = costNodes != nullptr ? &sceneObject().require(COST_NODE_TEMPLATE_PATH) : nullptr;
}

void ConstructionPrototypeControlNodeVM::onCloned(const engine::CloneMap& map) {
    background = map.remap(background);
    constructionNameLabel = map.remap(constructionNameLabel);
    costLabel = map.remap(costLabel);
    clickEffectButton = map.remap(clickEffectButton);
    xInputField = map.remap(xInputField);
    yInputField = map.remap(yInputField);
    costNodes = map.remap(costNodes);
    costNodeTemplate = map.remap(costNodeTemplate);
    // Forgetting the cost makes the copy's first showCost run in full. Otherwise a model with the
    // same cost as the source's would return early and leave the copied widgets as they were.
    shownCost.reset();
}

void ConstructionPrototypeControlNodeVM::postTemplateInitialization(const BoardContext& host) {
    lookUpChildren();
    storeContext(host);
    clickEffectButton->onClick().addListener([this] { buy(); });
    background->setSprite(context().textures().defaultBoardNinePatchTexture);
    // The game's own word for buying, in the run's language.
    const std::vector<std::string> texts = context().gameDictionary().getPlayScreenTexts(context().language);
    // Replaces the text the button was built with; an empty list keeps that text.
    if (!texts.empty()) clickEffectButton->setLabel(texts.front());
}

GridPosition ConstructionPrototypeControlNodeVM::targetCell() const {
    if (typesItsCell()) {
        return GridPosition(parseCoordinate(xInputField->text()), parseCoordinate(yInputField->text()));
    }
    return context().core().constructionManager->nearestFreeCell();
}

void ConstructionPrototypeControlNodeVM::buy() {
    context().log(PROTOTYPE_NODE_TAG, "clicked");
    if (model == nullptr) {
        return;
    }
    // The fields may have changed since the last refresh; a text that no longer parses buys nothing.
    try {
        // Worked out once, so the check and the purchase use the same cell. Asking nearestFreeCell
        // a second time could give another answer than the one checked.
        const GridPosition position = targetCell();
        auto& manager = *context().core().constructionManager;
        // The button's state is a frame old: a purchase no longer allowed (resources spent, cell taken) is
        // skipped.
        if (!manager.canBuyInstanceOfPrototype(model->prototypeId, position)) {
            context().log(PROTOTYPE_NODE_TAG, "buy not allowed at " + position.toShowText());
            return;
        }
        manager.buyInstanceOfPrototype(model->prototypeId, position);
    } catch (const std::invalid_argument& e) {
        context().log(PROTOTYPE_NODE_TAG, std::string("buy failed: ") + e.what());
    }
}

void ConstructionPrototypeControlNodeVM::setModel(AbstractConstructionPrototype* prototype) {
    // The pointer is borrowed, not owned. The prototype has to stay alive until another model or
    // nullptr is set, because each later update reads it.
    model = prototype;
    update();
}

void ConstructionPrototypeControlNodeVM::update() {
    if (model == nullptr) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    const IdleGameplayExport& gameplayExport = context().gameplay();
    const Language language = gameplayExport.language.value_or(Language::EN);
    constructionNameLabel->setText(
        gameplayExport.gameplayContext->gameDictionary->constructionPrototypeIdToShowName(
            language, model->prototypeId));
    showCost();
    updateCanCreateInstance();
}

void ConstructionPrototypeControlNodeVM::showCost() {
    const auto& cost = model->buyInstanceCostPack;
    // A missing cost pack and a pack without modified values both count as an empty list.
    const ResourcePairs pairs = cost && cost->modifiedValues ? *cost->modifiedValues : ResourcePairs();
    // An unset shownCost is not equal even to an empty list, so the first call gets through and a
    // kind without a cost still has its label set.
    if (shownCost == pairs) return;
    shownCost = pairs;
    IGameDictionary& dictionary = context().gameDictionary();
    const Language language = context().language;
    if (costNodes != nullptr) {
        costLabel->setText(cost ? cost->descriptionStart.value_or("") : "");
        // The row is emptied first because the loop only appends: going from 2 resources to 3
        // would otherwise leave 5 nodes.
        UiTableFeatureExtension::AsTableClear(*costNodes);
        for (const ResourcePair& pair : pairs) {
            auto& node =
                UiTableFeatureExtension::AsTableAdd<ResourceAmountPairNode>(*costNodes, *costNodeTemplate);
            node.postTemplateInitialization(context().textures(), pair.type);
            node.update(pair.amount, dictionary.resourceIdToShowName(language, pair.type));
        }
        return;
    }
    std::string text;
    for (const ResourcePair& pair : pairs) {
        text += (text.empty() ? "" : ", ") + std::to_string(pair.amount) + " " +
                dictionary.resourceIdToShowName(language, pair.type);
    }
    costLabel->setText(text);
}

void ConstructionPrototypeControlNodeVM::updateCanCreateInstance() {
    bool canBuy = false;
    try {
        canBuy =
            context().core().constructionManager->canBuyInstanceOfPrototype(model->prototypeId, targetCell());
    } catch (const std::invalid_argument&) {
        // A half-typed coordinate such as "-" is normal while the player edits, so it only
        // disables the button and the refresh carries on. The caller has already ruled out a null
        // model.
        canBuy = false;
    }
    clickEffectButton->setInteractable(canBuy);
}

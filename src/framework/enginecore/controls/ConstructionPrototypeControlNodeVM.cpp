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
    xInputField = &sceneObject().require(X_INPUT_FIELD_CHILD).requireComponent<engine::InputField>();
    yInputField = &sceneObject().require(Y_INPUT_FIELD_CHILD).requireComponent<engine::InputField>();
}

void ConstructionPrototypeControlNodeVM::onCloned(const engine::CloneMap& map) {
    background = map.remap(background);
    constructionNameLabel = map.remap(constructionNameLabel);
    costLabel = map.remap(costLabel);
    clickEffectButton = map.remap(clickEffectButton);
    xInputField = map.remap(xInputField);
    yInputField = map.remap(yInputField);
}

void ConstructionPrototypeControlNodeVM::postTemplateInitialization(const BoardContext& host) {
    lookUpChildren();
    storeContext(host);
    clickEffectButton->onClick().addListener([this] { buy(); });
    background->setSprite(context().textures().defaultBoardNinePatchTexture);
    // The game's own word for buying, in the run's language.
    const std::vector<std::string> texts = context().gameDictionary().getPlayScreenTexts(context().language);
    if (!texts.empty()) clickEffectButton->setLabel(texts.front());
}

void ConstructionPrototypeControlNodeVM::buy() {
    context().log(PROTOTYPE_NODE_TAG, "clicked");
    if (model == nullptr) {
        return;
    }
    // The fields may have changed since the last refresh; a text that no longer parses buys nothing.
    try {
        const GridPosition position(parseCoordinate(xInputField->text()),
                                    parseCoordinate(yInputField->text()));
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
    const auto& cost = model->buyInstanceCostPack;
    costLabel->setText(cost && cost->modifiedValuesDescription ? *cost->modifiedValuesDescription : "");
    updateCanCreateInstance();
}

void ConstructionPrototypeControlNodeVM::updateCanCreateInstance() {
    bool canBuy = false;
    try {
        const GridPosition position(parseCoordinate(xInputField->text()),
                                    parseCoordinate(yInputField->text()));
        canBuy =
            context().core().constructionManager->canBuyInstanceOfPrototype(model->prototypeId, position);
    } catch (const std::invalid_argument&) {
        canBuy = false;
    }
    clickEffectButton->setInteractable(canBuy);
}

/*
 * Fills the lake's board and holds the neighbour counting that the desert's board uses as well. A
 * refresh walks the construction's neighbours once for each kind counted, with a predicate on the
 * prototype id to choose them. Captions are written only when the model changes. The element
 * lookup must come before either, since both write through its pointers.
 */
#include "NewUI/board/LakeController.h"

#include "DemoGameCore/logic/Identifiers.h"
#include "NewUI/board/BoardTexts.h"
#include "NewUI/board/BoardWidgets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gamelib/construction/BaseConstruction.h"

namespace NewUI {

// Counts directions, not distinct constructions: one listed under two directions counts twice. No
// neighbours gives 0.
int countNeighborsOfKind(const BaseConstruction& construction,
                         bool (*accepted)(const std::string& prototypeId)) {
    int count = 0;
    for (const auto& [direction, neighbor] : construction.neighbors()) {
        // The neighbour is held weakly, so lock() gives null once it is gone; with two small
        // forests and one expired entry the count is 2. The shared pointer keeps it alive while
        // its id is checked.
        const std::shared_ptr<BaseConstruction> node = neighbor.lock();
        if (node != nullptr && accepted(node->prototypeId())) ++count;
    }
    return count;
}

bool isSmallForest(const std::string& prototypeId) {
    return prototypeId == ConstructionPrototypeId::SMALL_TREE;
}

// The three sizes count alike: one small and one big factory make 2.
bool isFactory(const std::string& prototypeId) {
    return prototypeId == ConstructionPrototypeId::SMALL_FACTORY ||
           prototypeId == ConstructionPrototypeId::MID_FACTORY ||
           prototypeId == ConstructionPrototypeId::BIG_FACTORY;
}

void LakeController::findElements() {
    title = findText(TITLE_NAME);
    forestCount = findText(FOREST_COUNT_NAME);
    factoryCount = findText(FACTORY_COUNT_NAME);
    proficiency = &sceneObject().require(PROFICIENCY_NAME).requireComponent<engine::Slider>();
    forestCaption = findText(FOREST_CAPTION_NAME);
    factoryCaption = findText(FACTORY_CAPTION_NAME);
    proficiencyCaption = findText(PROFICIENCY_CAPTION_NAME);
    hint = findText(HINT_NAME);
}

void LakeController::onModelChanged() {
    BoardController::onModelChanged();
    const BoardTexts& texts = BoardTexts::of(parent.language());
    setText(forestCaption, texts.forestsAround);
    setText(factoryCaption, texts.factoriesAround);
    setText(proficiencyCaption, texts.dryness);
    setText(hint, texts.noActions);
}

void LakeController::BoardUpdate() {
    if (model == nullptr) return;
    setNumber(forestCount, countNeighborsOfKind(*model, isSmallForest));
    setNumber(factoryCount, countNeighborsOfKind(*model, isFactory));
    // The lake's proficiency is how far it has dried up; the slider shows the water left.
    setSliderValue(proficiency, static_cast<float>(100 - model->saveData.proficiency));
}

}  // namespace NewUI

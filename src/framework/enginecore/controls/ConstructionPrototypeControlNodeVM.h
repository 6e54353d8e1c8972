#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "enginecore/BoardContext.h"
#include "gamelib/grid/GridPosition.h"
#include "gamelib/resource/ResourcePack.h"

namespace engine {
class Button;
class Image;
class InputField;
class SceneObject;
class Text;
}  // namespace engine
class AbstractConstructionPrototype;

// One construction kind offered for building: its shown name, its cost and a buy button. The cell is
// typed into two number fields, or, in a node without them, the nearest free cell
// (ConstructionManager::nearestFreeCell). The cost reads each resource's amount and shown name
// ("10 Honey, 5 Wax"); a node with a "costNodes" row shows each as its icon and those words (copies of
// "_templates/costNode", a ResourceAmountPairNode) and its cost label the cost's heading. Without a
// model it is hidden.
class ConstructionPrototypeControlNodeVM : public engine::Clonable<ConstructionPrototypeControlNodeVM>,
                                           public BoardSetUp {
public:
    static inline const char* BACKGROUND_CHILD = "background";
    static inline const char* NAME_LABEL_CHILD = "constructionNameLabel";
    static inline const char* COST_LABEL_CHILD = "costLabel";
    static inline const char* CLICK_EFFECT_BUTTON_CHILD = "clickEffectButton";
    static inline const char* X_INPUT_FIELD_CHILD = "xInputField";
    static inline const char* Y_INPUT_FIELD_CHILD = "yInputField";
    // Optional: the cost as icons with their amounts and names.
    static inline const char* COST_NODES_CHILD = "costNodes";
    static inline const char* COST_NODE_TEMPLATE_PATH = "_templates/costNode";

    void postTemplateInitialization(const BoardContext& context);
    void setModel(AbstractConstructionPrototype* prototype);
    void update();

    AbstractConstructionPrototype* getModel() const { return model; }

    // A 32-bit signed decimal with optional surrounding blanks and a leading sign; anything else
    // is an error naming the text.
    static int32_t parseCoordinate(const std::string& text);
    // The cell a press buys on now: the typed one (a field that does not parse is an error), or the
    // nearest free one.
    GridPosition targetCell() const;
    bool typesItsCell() const { return xInputField != nullptr && yInputField != nullptr; }

protected:
    void onCreated() override;
    void onFirstFrame() override { requireSetUp("ConstructionPrototypeControlNodeVM"); }
    void onCloned(const engine::CloneMap& map) override;

private:
    void lookUpChildren();
    void updateCanCreateInstance();
    void buy();
    void showCost();

    AbstractConstructionPrototype* model = nullptr;
    engine::Image* background = nullptr;
    engine::Text* constructionNameLabel = nullptr;
    engine::Text* costLabel = nullptr;
    engine::Button* clickEffectButton = nullptr;
    engine::InputField* xInputField = nullptr;
    engine::InputField* yInputField = nullptr;
    engine::SceneObject* costNodes = nullptr;
    engine::SceneObject* costNodeTemplate = nullptr;
    // The cost the row shows, so that it is rebuilt only when it changes.
    std::optional<ResourcePairs> shownCost;
};

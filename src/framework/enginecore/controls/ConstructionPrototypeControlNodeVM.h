#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "enginecore/BoardContext.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine
class AbstractConstructionPrototype;

// One construction kind offered for building: its shown name, its cost, the target cell typed into
// two number fields and a buy button. Without a model it is hidden.
class ConstructionPrototypeControlNodeVM : public engine::Clonable<ConstructionPrototypeControlNodeVM>,
                                           public BoardSetUp {
public:
    static inline const char* BACKGROUND_CHILD = "background";
    static inline const char* NAME_LABEL_CHILD = "constructionNameLabel";
    static inline const char* COST_LABEL_CHILD = "costLabel";
    static inline const char* CLICK_EFFECT_BUTTON_CHILD = "clickEffectButton";
    static inline const char* X_INPUT_FIELD_CHILD = "xInputField";
    static inline const char* Y_INPUT_FIELD_CHILD = "yInputField";

    void postTemplateInitialization(const BoardContext& context);
    void setModel(AbstractConstructionPrototype* prototype);
    void update();

    AbstractConstructionPrototype* getModel() const { return model; }

    // A 32-bit signed decimal with optional surrounding blanks and a leading sign; anything else
    // is an error naming the text.
    static int32_t parseCoordinate(const std::string& text);

protected:
    void onCreated() override;
    void onFirstFrame() override { requireSetUp("ConstructionPrototypeControlNodeVM"); }
    void onCloned(const engine::CloneMap& map) override;

private:
    void lookUpChildren();
    void updateCanCreateInstance();
    void buy();

    AbstractConstructionPrototype* model = nullptr;
    engine::Image* background = nullptr;
    engine::Text* constructionNameLabel = nullptr;
    engine::Text* costLabel = nullptr;
    engine::Button* clickEffectButton = nullptr;
    engine::InputField* xInputField = nullptr;
    engine::InputField* yInputField = nullptr;
};

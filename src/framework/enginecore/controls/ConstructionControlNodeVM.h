#pragma once

#include <memory>

#include "engine/ui/UiControl.h"
#include "enginecore/BoardContext.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class BaseConstruction;

// One controllable construction: its name, working level, proficiency and position, with buttons to
// run its output, change its working level, upgrade, transform (shown only for a kind that
// transforms) and destroy it. Without a model it is
// hidden. The node catches the pointer over its rectangle (its buttons still take their own presses),
// so the play screen shows the construction's details while the pointer is anywhere on the node, its
// buttons included.
class ConstructionControlNodeVM : public engine::Clonable<ConstructionControlNodeVM, engine::UiControl>,
                                  public BoardSetUp {
public:
    static inline const char* BACKGROUND_CHILD = "background";
    static inline const char* NAME_LABEL_CHILD = "constructionNameLabel";
    static inline const char* CLICK_EFFECT_BUTTON_CHILD = "clickEffectButton";
    static inline const char* UP_WORKING_LEVEL_BUTTON_CHILD = "group/upWorkingLevelButton";
    static inline const char* WORKING_LEVEL_LABEL_CHILD = "group/workingLevelLabel";
    static inline const char* DOWN_WORKING_LEVEL_BUTTON_CHILD = "group/downWorkingLevelButton";
    static inline const char* PROFICIENCY_LABEL_CHILD = "proficiencyLabel";
    static inline const char* POSITION_LABEL_CHILD = "positionLabel";
    static inline const char* DESTORY_BUTTON_CHILD = "destoryButton";
    static inline const char* TRANSFORM_BUTTON_CHILD = "transformButton";
    // Beside the buttons above: the level upgrade, enabled while the construction can upgrade.
    static inline const char* UPGRADE_BUTTON_CHILD = "upgradeButton";

    void postTemplateInitialization(const BoardContext& context);
    void setModel(std::shared_ptr<BaseConstruction> construction);
    void update();

    const std::shared_ptr<BaseConstruction>& getModel() const { return model; }

protected:
    void onCreated() override;
    void onFirstFrame() override;
    void onFrame(double deltaSeconds) override;
    void onCloned(const engine::CloneMap& map) override;
    void onUiPointerEnter(const engine::UiPointerEvent& event) override;
    void onUiPointerExit(const engine::UiPointerEvent& event) override;

private:
    // The button of a text button and the text of its label child.
    struct ButtonView {
        engine::Button* button = nullptr;
        engine::Text* label = nullptr;
    };

    void lookUpChildren();
    ButtonView lookUpButton(const char* path) const;
    void remap(ButtonView& view, const engine::CloneMap& map);
    void showGuideInfo();
    void hideGuideInfo();
    // The node the pointer's hovered control belongs to (itself or one of its buttons), or nullptr.
    const ConstructionControlNodeVM* hoveredNode() const;
    void initAsNormalStyle();
    void initAsChangeWorkingLevelStyle();
    void log(const char* message) const;

    std::shared_ptr<BaseConstruction> model;
    engine::Image* background = nullptr;
    engine::Text* constructionNameLabel = nullptr;
    ButtonView clickEffectButton;
    ButtonView upWorkingLevelButton;
    engine::Text* workingLevelLabel = nullptr;
    ButtonView downWorkingLevelButton;
    engine::Text* proficiencyLabel = nullptr;
    engine::Text* positionLabel = nullptr;
    ButtonView destoryButton;
    ButtonView transformButton;
    ButtonView upgradeButton;
    // This node's guide is up: the pointer is on the node or one of its buttons.
    bool guideUp = false;
};

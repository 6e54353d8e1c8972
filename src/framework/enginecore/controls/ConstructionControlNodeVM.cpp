/*
 * Shows one construction and turns button presses into calls on its components. Child pointers are
 * looked up once and remapped when the node is copied. postTemplateInitialization must run before
 * setModel, because it stores the context that update reads and connects the buttons. setModel
 * picks the button style and calls update, which redraws the labels and button states from the
 * model. Beside this, onFrame compares the hovered control with guideUp to decide when the guide
 * is shown or hidden.
 */
#include "enginecore/controls/ConstructionControlNodeVM.h"

#include <utility>

#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "enginecore/AbstractTextureManager.h"
#include "enginecore/BoardContext.h"
#include "enginecore/FrameworkTexts.h"
#include "enginecore/TextButton.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/LevelComponent.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/construction/ProficiencyComponent.h"
#include "gamelib/construction/UpgradeComponent.h"

namespace {
const char* TAG = "ConstructionControlNodeVM";
}

void ConstructionControlNodeVM::onCreated() {
    lookUpChildren();
}

ConstructionControlNodeVM::ButtonView ConstructionControlNodeVM::lookUpButton(const char* path) const {
    engine::SceneObject& object = sceneObject().require(path);
    // The result is dropped on purpose: the call only insists that the object carries a
    // TextButton, whose label child is read below.
    object.requireComponent<TextButton>();
    return ButtonView{&object.requireComponent<engine::Button>(),
                      &object.require(TextButton::LABEL_CHILD).requireComponent<engine::Text>()};
}

void ConstructionControlNodeVM::lookUpChildren() {
    // background is the first pointer set, so it stands for all of them. This lets onCreated and
    // postTemplateInitialization both call the lookup, whichever comes first, while the work is
    // done once.
    if (background != nullptr) {
        return;
    }
    background = &sceneObject().require(BACKGROUND_CHILD).requireComponent<engine::Image>();
    constructionNameLabel = &sceneObject().require(NAME_LABEL_CHILD).requireComponent<engine::Text>();
    clickEffectButton = lookUpButton(CLICK_EFFECT_BUTTON_CHILD);
    upWorkingLevelButton = lookUpButton(UP_WORKING_LEVEL_BUTTON_CHILD);
    workingLevelLabel = &sceneObject().require(WORKING_LEVEL_LABEL_CHILD).requireComponent<engine::Text>();
    downWorkingLevelButton = lookUpButton(DOWN_WORKING_LEVEL_BUTTON_CHILD);
    proficiencyLabel = &sceneObject().require(PROFICIENCY_LABEL_CHILD).requireComponent<engine::Text>();
    positionLabel = &sceneObject().require(POSITION_LABEL_CHILD).requireComponent<engine::Text>();
    destoryButton = lookUpButton(DESTORY_BUTTON_CHILD);
    transformButton = lookUpButton(TRANSFORM_BUTTON_CHILD);
    upgradeButton = lookUpButton(UPGRADE_BUTTON_CHILD);
}

void ConstructionControlNodeVM::remap(ButtonView& view, const engine::CloneMap& map) {
    view.button = map.remap(view.button);
    view.label = map.remap(view.label);
}

// After a copy the pointers still name the source node's children, so each one goes through the
// map to reach the copy's own child. A new child pointer needs a line here too, or the copy would
// write to the source's widget.
void ConstructionControlNodeVM::onCloned(const engine::CloneMap& map) {
    background = map.remap(background);
    constructionNameLabel = map.remap(constructionNameLabel);
    remap(clickEffectButton, map);
    remap(upWorkingLevelButton, map);
    workingLevelLabel = map.remap(workingLevelLabel);
    remap(downWorkingLevelButton, map);
    proficiencyLabel = map.remap(proficiencyLabel);
    positionLabel = map.remap(positionLabel);
    remap(destoryButton, map);
    remap(transformButton, map);
    remap(upgradeButton, map);
}

void ConstructionControlNodeVM::log(const char* message) const {
    context().log(TAG, message);
}

// Call this once on the node that will be shown. The listeners capture this node, so connecting
// them on a template would act on the template's model, and a second call would add a second set
// of listeners.
void ConstructionControlNodeVM::postTemplateInitialization(const BoardContext& host) {
    lookUpChildren();
    storeContext(host);
    // The listeners read model at the moment of the press, so setModel can swap constructions
    // without reconnecting anything, and a press on a node without a model is only logged.
    clickEffectButton.button->onClick().addListener([this] {
        log("clickEffectButton clicked");
        // The buttons' states are a frame old; the core's actions must not run when they are no longer
        // allowed.
        if (model && model->outputComponent->canOutput()) {
            model->outputComponent->doOutput();
        }
    });
    destoryButton.button->onClick().addListener([this] {
        log("destoryButton clicked");
        if (model && model->existenceComponent->canDestory()) {
            model->existenceComponent->doDestory(std::nullopt);
        }
    });
    transformButton.button->onClick().addListener([this] {
        log("transformButton clicked");
        if (model && model->upgradeComponent->canTransfer()) {
            model->upgradeComponent->doTransfer();
        }
    });
    upgradeButton.button->onClick().addListener([this] {
        log("upgradeButton clicked");
        if (model && model->upgradeComponent->canUpgrade()) {
            model->upgradeComponent->doUpgrade();
        }
    });
    downWorkingLevelButton.button->onClick().addListener([this] {
        log("level down clicked");
        if (model) {
            model->levelComponent->changeWorkingLevel(-1);
        }
    });
    upWorkingLevelButton.button->onClick().addListener([this] {
        log("level up clicked");
        if (model) {
            model->levelComponent->changeWorkingLevel(1);
        }
    });
    background->setSprite(context().textures().defaultBoardNinePatchTexture);
}

void ConstructionControlNodeVM::initAsNormalStyle() {
    // Only the two step buttons are hidden. The level label between them stays, since a fixed
    // working level may still have a text to show.
    upWorkingLevelButton.button->sceneObject().setActive(false);
    downWorkingLevelButton.button->sceneObject().setActive(false);
}

void ConstructionControlNodeVM::initAsChangeWorkingLevelStyle() {
    upWorkingLevelButton.button->sceneObject().setActive(true);
    downWorkingLevelButton.button->sceneObject().setActive(true);
}

void ConstructionControlNodeVM::setModel(std::shared_ptr<BaseConstruction> construction) {
    model = std::move(construction);
    if (model) {
        // The style is chosen here and not in update, so it is settled once for each construction
        // given. With a null model the old style is left alone, because update hides the whole
        // node.
        if (model->levelComponent->workingLevelChangable) {
            initAsChangeWorkingLevelStyle();
        } else {
            initAsNormalStyle();
        }
    }
    update();
}

void ConstructionControlNodeVM::update() {
    if (!model) {
        sceneObject().setActive(false);
        return;
    }
    // Needed on each refresh because an earlier call without a model may have hidden the node.
    sceneObject().setActive(true);
    constructionNameLabel->setText(model->name);
    // A construction whose texts are not made yet shows empty button labels.
    const DescriptionPackage* description = model->descriptionPackage.get();
    clickEffectButton.label->setText(description ? description->buttonDescroption.value_or("") : "");
    // Kinds made without level or proficiency texts (the core refuses to describe them) show empty
    // labels instead of failing the refresh every frame.
    workingLevelLabel->setText(description && description->levelDescroptionProvider
                                   ? model->levelComponent->getWorkingLevelDescroption()
                                   : "");
    proficiencyLabel->setText(description && description->proficiencyDescroptionProvider
                                  ? model->proficiencyComponent->getProficiencyDescroption()
                                  : "");
    positionLabel->setText(model->saveData.position ? model->saveData.position->toShowText() : "");
    destoryButton.label->setText(description ? description->destroyButtonDescroption.value_or("") : "");
    upgradeButton.label->setText(FrameworkTexts::upgradeButton(context().language));
    // The kind's own transform text where it has one.
    transformButton.label->setText(description && description->transformButtonDescroption
                                       ? *description->transformButtonDescroption
                                       : FrameworkTexts::transformButton(context().language));
    clickEffectButton.button->setInteractable(model->outputComponent->canOutput());
    destoryButton.button->setInteractable(model->existenceComponent->canDestory());
    // Only a kind that transforms at its top level shows the button at all.
    transformButton.button->sceneObject().setActive(model->upgradeComponent->transformCostPack.has_value());
    transformButton.button->setInteractable(model->upgradeComponent->canTransfer());
    upgradeButton.button->setInteractable(model->upgradeComponent->canUpgrade());
    upWorkingLevelButton.button->setInteractable(model->levelComponent->canChangeWorkingLevel(1));
    downWorkingLevelButton.button->setInteractable(model->levelComponent->canChangeWorkingLevel(-1));
}

void ConstructionControlNodeVM::onFirstFrame() {
    requireSetUp("ConstructionControlNodeVM");
}

void ConstructionControlNodeVM::onUiPointerEnter(const engine::UiPointerEvent& event) {
    (void)event;
    // Covers a pointer that lands on the node's own area. One that lands directly on a button
    // gives the node no such event and is picked up by onFrame.
    showGuideInfo();
    log("exit event");
}

// The pointer's hit moves to a button when it enters one, which ends the node's own hover; only
// leaving the node's rectangle hides the guide.
void ConstructionControlNodeVM::onUiPointerExit(const engine::UiPointerEvent& event) {
    // Moving from the node onto its upgrade button raises this event while the position is still
    // inside the rectangle, so the guide stays up.
    if (containsScreenPoint(event.position)) {
        return;
    }
    hideGuideInfo();
}

// After the pointer step: a pointer that came straight onto one of the buttons shows the guide, and
// one that left the node from a button hides it, unless another node has taken the guide over.
void ConstructionControlNodeVM::onFrame(double deltaSeconds) {
    (void)deltaSeconds;
    const ConstructionControlNodeVM* hovered = hoveredNode();
    if (hovered == this && !guideUp) {
        showGuideInfo();
    } else if (hovered != this && guideUp) {
        if (hovered == nullptr) {
            // No construction node is under the pointer, so nobody else will replace the guide and
            // this node has to take it down.
            hideGuideInfo();
        } else {
            // Another node is hovered, and it may already have shown its own guide this frame.
            // Calling hideGuideInfo here would wipe that one, so only the flag is dropped; this
            // way the order in which the two nodes run does not matter.
            guideUp = false;
        }
    }
}

const ConstructionControlNodeVM* ConstructionControlNodeVM::hoveredNode() const {
    const auto* ui = sceneObject().scene().findExtension<engine::UiSystem>();
    const engine::UiControl* control = ui != nullptr ? ui->hovered() : nullptr;
    // Starts at the hovered control itself and climbs through its parents to the first
    // construction node. From the level-up button the walk goes button, group, node; from the
    // node's own area it ends at the first step. Without a UiSystem or a hovered control the loop
    // does not run and the answer is nullptr.
    for (const engine::SceneObject* object = control != nullptr ? &control->sceneObject() : nullptr;
         object != nullptr; object = object->parent()) {
        if (const auto* node = object->getComponent<ConstructionControlNodeVM>()) return node;
    }
    return nullptr;
}

void ConstructionControlNodeVM::showGuideInfo() {
    // Set even when there is no model, so that onFrame does not call this again on each frame
    // while the pointer stays.
    guideUp = true;
    if (model) {
        context().services().showAndUpdateGuideInfo(*model);
    }
}

void ConstructionControlNodeVM::hideGuideInfo() {
    guideUp = false;
    context().services().hideAndCleanGuideInfo();
}

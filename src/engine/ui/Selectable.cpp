/*
 * Turns pointer state and interactability into one of four looks and lays that look on a target
 * graphic. The pointer callbacks only record two flags, hover and press; nothing visible changes
 * until prepareUi reads them, picks a look and hands the tint and picture to the target. The
 * look() query makes the same choice outside drawing, but finds the groups' state by walking up
 * the scene instead of reading it from the frame.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

// The hover and press flags are left out on purpose: a copy made while the source is held down
// starts unhovered and unpressed.
Selectable::Selectable(const Selectable& other)
    : UiControl(other),
      interactable_(other.interactable_),
      target_(other.target_),
      targetSet_(other.targetSet_),
      colours_(other.colours_),
      sprites_(other.sprites_) {}

bool Selectable::isInteractable() const {
    if (!interactable_) {
        return false;
    }
    // Starts at the control's own object and tests each object's group before looking for a
    // canvas, so a group beside the canvas still counts and those above it do not.
    for (const SceneObject* o = &sceneObject(); o != nullptr; o = o->parent()) {
        const auto* group = o->getComponent<CanvasGroup>();
        if (group != nullptr && group->isEnabled() && !group->interactable()) {
            return false;
        }
        if (o->getComponent<Canvas>() != nullptr) {
            break;
        }
    }
    return true;
}

// The separate flag lets an explicit null mean "no target", which a null pointer alone could not
// tell from "not set".
UiGraphic* Selectable::targetGraphic() const {
    return targetSet_ ? target_ : getComponent<UiGraphic>();
}

void Selectable::setTargetGraphic(UiGraphic* graphic) {
    target_ = graphic;
    targetSet_ = true;
}

void Selectable::onCloned(const CloneMap& map) {
    // Until this runs, the copied pointer still refers to the source's graphic.
    target_ = map.remap(target_);
}

SelectableLook Selectable::lookFor(bool groupsInteractable) const {
    if (!interactable_ || !groupsInteractable) {
        return SelectableLook::Disabled;
    }
    // Dragging off while held gives Normal, and coming back gives Pressed again.
    if (pressed_ && hovered_) {
        return SelectableLook::Pressed;
    }
    return hovered_ ? SelectableLook::Highlighted : SelectableLook::Normal;
}

SelectableLook Selectable::look() const {
    return lookFor(isInteractable());
}

void Selectable::onUiPointerEnter(const UiPointerEvent& event) {
    (void)event;
    hovered_ = true;
}

void Selectable::onUiPointerExit(const UiPointerEvent& event) {
    (void)event;
    hovered_ = false;
}

void Selectable::onUiPointerDown(const UiPointerEvent& event) {
    (void)event;
    pressed_ = true;
}

void Selectable::onUiPointerUp(const UiPointerEvent& event) {
    (void)event;
    pressed_ = false;
}

void Selectable::prepareUi(RenderContext& context, const UiFrame& frame) {
    (void)context;
    UiGraphic* target = targetGraphic();
    if (target == nullptr) {
        return;
    }
    const SelectableLook current = lookFor(frame.interactable);
    Colour tint = colours_.normal;
    // Stays empty for Normal, which takes away the picture of an earlier look.
    SpritePtr sprite;
    switch (current) {
        case SelectableLook::Normal:
            break;
        case SelectableLook::Highlighted:
            tint = colours_.highlighted;
            sprite = sprites_.highlighted;
            break;
        case SelectableLook::Pressed:
            tint = colours_.pressed;
            sprite = sprites_.pressed;
            break;
        case SelectableLook::Disabled:
            tint = colours_.disabled;
            sprite = sprites_.disabled;
            break;
    }
    target->setStateTint(tint);
    if (auto* image = dynamic_cast<Image*>(target)) {
        image->setStateSprite(std::move(sprite));
    }
}

}  // namespace engine

/*
 * Passes pointer clicks and clicks made by code through the same check before the listeners run.
 * The label is searched for on each call rather than stored, so a text added later is found.
 */
#include "engine/ui/Button.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace engine {

void Button::click() {
    if (isInteractable() && isActiveAndEnabled()) {
        onClick_.invoke();
    }
}

void Button::onUiClick(const UiPointerEvent& event) {
    (void)event;
    click();
}

Text* Button::label() const {
    return sceneObject().getComponentInChildren<Text>(true);
}

void Button::setLabel(std::string text) {
    Text* found = label();
    if (found == nullptr) {
        throw std::logic_error("Button '" + sceneObject().path() + "' has no text label");
    }
    found->setText(std::move(text));
}

}  // namespace engine

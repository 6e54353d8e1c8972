/*
 * Looks up the label, image and button of a button object when the component is created, so the
 * "label" child and both components must be on the object by then.
 */
#include "enginecore/TextButton.h"

#include "engine/resource/Resources.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void TextButton::onCreated() {
    label_ = &sceneObject().require(LABEL_CHILD).requireComponent<engine::Text>();
    background_ = &requireComponent<engine::Image>();
    button_ = &requireComponent<engine::Button>();
}

void addTextButton(engine::ObjectBuilder& button) {
    button.with<TextButton>();
}

void TextButton::postAwake() {
    background_->setSprite(resources().sprite(ROUNDED_BACKGROUND));
}

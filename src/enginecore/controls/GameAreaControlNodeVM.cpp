/*
 * Shows one game area as a picture on a button and reports a press to the host. The component
 * pointers are found on first need, whether by onCreated, the set-up or a view accessor, and are
 * remapped when a node is copied from its template.
 */
#include "enginecore/controls/GameAreaControlNodeVM.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "enginecore/AbstractTextureManager.h"
#include "enginecore/controls/ControlBoardHost.h"

void GameAreaControlNodeVM::onCreated() {
    lookUpChildren();
}

void GameAreaControlNodeVM::lookUpChildren() {
    // The three pointers are set together, so the button alone tells whether the lookup has been
    // done.
    if (button != nullptr) {
        return;
    }
    button = &requireComponent<engine::Button>();
    image = &requireComponent<engine::Image>();
    rectTransform = &requireComponent<engine::UiRect>();
}

// A copy starts with its source's pointers. Without the remap lookUpChildren would find the button
// set and leave the copy changing the source's image.
void GameAreaControlNodeVM::onCloned(const engine::CloneMap& map) {
    button = map.remap(button);
    image = map.remap(image);
    rectTransform = map.remap(rectTransform);
}

engine::Image& GameAreaControlNodeVM::imageView() {
    lookUpChildren();
    return *image;
}

engine::Button& GameAreaControlNodeVM::buttonView() {
    lookUpChildren();
    return *button;
}

void GameAreaControlNodeVM::postTemplateInitialization(const ControlBoardHost& host, const std::string& area,
                                                       bool longVersion) {
    lookUpChildren();
    // Host and area must be stored before rebuildImage, which reads both.
    parent = &host;
    gameArea = area;
    image->setSprite(rebuildImage(longVersion));
    button->onClick().addListener([this] {
        if (parent->setAreaAndNotifyChildren) {
            parent->setAreaAndNotifyChildren(gameArea);
        }
    });
}

engine::SpritePtr GameAreaControlNodeVM::rebuildImage(bool longVersion) const {
    return parent->textureManager->getGameAreaTexture(gameArea, longVersion);
}

// Needs an earlier postTemplateInitialization: it uses the image and the host without looking them
// up.
void GameAreaControlNodeVM::changeVersion(bool longVersion) {
    image->setSprite(rebuildImage(longVersion));
}

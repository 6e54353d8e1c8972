/*
 * Runs the button of one game area: it picks the image for the area and hands a press on to the
 * services. A press doesn't touch the image here; that changes only through changeVersion.
 */
#include "enginecore/controls/GameAreaControlNodeVM.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "enginecore/AbstractTextureManager.h"
#include "enginecore/BoardContext.h"

void GameAreaControlNodeVM::onCreated() {
    lookUpChildren();
}

void GameAreaControlNodeVM::lookUpChildren() {
    if (button != nullptr) {
        return;
    }
    button = &requireComponent<engine::Button>();
    image = &requireComponent<engine::Image>();
    rectTransform = &requireComponent<engine::UiRect>();
}

// A copy starts with the template's pointers, so they are moved to the copy's own components.
// lookUpChildren would not correct them, as it returns early once button is set.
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

void GameAreaControlNodeVM::postTemplateInitialization(const BoardContext& host, const std::string& area,
                                                       bool longVersion) {
    lookUpChildren();
    storeContext(host);
    // Set before rebuildImage, which reads the member to choose the texture.
    gameArea = area;
    image->setSprite(rebuildImage(longVersion));
    // The listener reads gameArea at press time through this. Each call adds another listener, so
    // set a node up only once.
    button->onClick().addListener([this] { context().services().setAreaAndNotifyChildren(gameArea); });
}

engine::SpritePtr GameAreaControlNodeVM::rebuildImage(bool longVersion) const {
    return context().textures().getGameAreaTexture(gameArea, longVersion);
}

void GameAreaControlNodeVM::changeVersion(bool longVersion) {
    image->setSprite(rebuildImage(longVersion));
}

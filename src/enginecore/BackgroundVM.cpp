/*
 * Shows the background sprite of the current game area: an area change asks the texture manager
 * for that area's sprite and passes it to the background child, which puts it on its own image.
 */
#include "enginecore/BackgroundVM.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "enginecore/AbstractTextureManager.h"

void BackgroundVM::onCreated() {
    selfImage = &requireComponent<engine::Image>();
}

void BackgroundVM::update(engine::SpritePtr sprite) {
    selfImage->setSprite(std::move(sprite));
}

void IdleScreenBackgroundVM::onCreated() {
    backgroundVM = &sceneObject().require(BACKGROUND_CHILD).requireComponent<BackgroundVM>();
}

void IdleScreenBackgroundVM::onGameAreaChange(const std::optional<std::string>&, const std::string& current) {
    backgroundVM->update(textureManager->getBackgroundTexture(current));
}

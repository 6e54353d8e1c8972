/*
 * Turns a change of game area into a new picture: the idle background looks up the area's texture
 * and hands it to its child, which sets it on its own Image. Both onCreated calls bind the
 * pointers this path uses, so they must come first.
 */
#include "enginecore/BackgroundVM.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "enginecore/AbstractTextureManager.h"
#include "enginecore/BoardContext.h"

void BackgroundVM::onCreated() {
    selfImage = &requireComponent<engine::Image>();
}

void BackgroundVM::update(engine::SpritePtr sprite) {
    selfImage->setSprite(std::move(sprite));
}

void IdleScreenBackgroundVM::onCreated() {
    backgroundVM = &sceneObject().require(BACKGROUND_CHILD).requireComponent<BackgroundVM>();
}

void IdleScreenBackgroundVM::postTemplateInitialization(const BoardContext& context) {
    // Only the address is kept, so the manager must outlive this component.
    textureManager = &context.textures();
}

void IdleScreenBackgroundVM::onGameAreaChange(const std::optional<std::string>&, const std::string& current) {
    if (textureManager == nullptr) {
        throw std::logic_error(
            "IdleScreenBackgroundVM: postTemplateInitialization was not called before its first area");
    }
    backgroundVM->update(textureManager->getBackgroundTexture(current));
}

#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "gamelib/context/GameplayListeners.h"

namespace engine {
class Image;
}

class AbstractTextureManager;
struct BoardContext;

// The screen background picture.
class BackgroundVM : public engine::Clonable<BackgroundVM> {
public:
    void update(engine::SpritePtr sprite);

protected:
    void onCreated() override;

private:
    engine::Image* selfImage = nullptr;
};

// The screen background that follows the current game area.
class IdleScreenBackgroundVM : public engine::Clonable<IdleScreenBackgroundVM>,
                               public IGameAreaChangeListener {
public:
    static inline const char* BACKGROUND_CHILD = "BackgroundVM";

    void postTemplateInitialization(const AbstractTextureManager& manager) { textureManager = &manager; }
    // The same through a play screen's addBoard.
    void postTemplateInitialization(const BoardContext& context);
    // The area's background, or the default one.
    void onGameAreaChange(const std::optional<std::string>& last, const std::string& current) override;

protected:
    void onCreated() override;

private:
    BackgroundVM* backgroundVM = nullptr;
    const AbstractTextureManager* textureManager = nullptr;
};

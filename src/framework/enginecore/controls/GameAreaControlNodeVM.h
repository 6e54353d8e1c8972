#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "enginecore/BoardContext.h"

namespace engine {
class Button;
class Image;
class UiRect;
}  // namespace engine

// A button for one game area; pressing it makes the area current. The current area shows its long
// image, the others their short one.
class GameAreaControlNodeVM : public engine::Clonable<GameAreaControlNodeVM>, public BoardSetUp {
public:
    void postTemplateInitialization(const BoardContext& context, const std::string& gameArea,
                                    bool longVersion);
    void changeVersion(bool longVersion);

    const std::string& getGameArea() const { return gameArea; }
    engine::Image& imageView();
    engine::Button& buttonView();

protected:
    void onCreated() override;
    void onFirstFrame() override { requireSetUp("GameAreaControlNodeVM"); }
    void onCloned(const engine::CloneMap& map) override;

private:
    void lookUpChildren();
    engine::SpritePtr rebuildImage(bool longVersion) const;

    std::string gameArea;
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;
    // Kept for layouts that resize the button with its image.
    engine::UiRect* rectTransform = nullptr;
};

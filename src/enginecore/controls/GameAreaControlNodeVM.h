#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class UiRect;
}  // namespace engine
struct ControlBoardHost;

// A button for one game area; pressing it makes the area current. The current area shows its long
// image, the others their short one.
class GameAreaControlNodeVM : public engine::Clonable<GameAreaControlNodeVM> {
public:
    void postTemplateInitialization(const ControlBoardHost& parent, const std::string& gameArea,
                                    bool longVersion);
    void changeVersion(bool longVersion);

    const std::string& getGameArea() const { return gameArea; }
    engine::Image& imageView();
    engine::Button& buttonView();

protected:
    void onCreated() override;
    void onCloned(const engine::CloneMap& map) override;

private:
    void lookUpChildren();
    engine::SpritePtr rebuildImage(bool longVersion) const;

    const ControlBoardHost* parent = nullptr;
    std::string gameArea;
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;
    // Kept for layouts that resize the button with its image.
    engine::UiRect* rectTransform = nullptr;
};

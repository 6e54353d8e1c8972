#pragma once

#include "panels/AccessChoices.h"

#include <string_view>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class SceneObject;
class SpriteAnimationPlayer;
}  // namespace engine

// A picture that bobs up and down about its start position.
class FloatingTitle : public engine::Component {
public:
    // Amplitude in units of the parent.
    float zhenFu = 10.0f;
    // One swing up and down takes 2 / HZ seconds.
    float HZ = 1.0f;
    engine::Vec3 trans1;
    // The player's access choices (reduced motion: it rests at its start); none: it bobs.
    const AccessChoices* access = nullptr;

    // The offset from the start at a game time.
    static float offsetAt(float zhenFu, float HZ, double seconds);

protected:
    void onCreated() override;
    void onFrame(double deltaSeconds) override;
};

// A button that opens and closes the team board, and the board's return button.
class TeamShowController : public engine::Component {
public:
    static constexpr std::string_view OPEN_BUTTON_PATH = "TeamButton";
    static constexpr std::string_view TEAM_BOARD_PATH = "TeamBoard";
    static constexpr std::string_view RETURN_BUTTON_PATH = "TeamBoard/ReturnButton";

    engine::Button* openBtn = nullptr;
    engine::Button* returnBtn = nullptr;
    engine::SceneObject* teamBoard = nullptr;

protected:
    void onCreated() override;
    void onFirstFrame() override;
};

// Trying the factory animations: keys 1 to 3 put the small, medium or big factory's animation on
// `test`, key 4 takes it away.
class factoryAnimPlay : public engine::Component {
public:
    engine::SpriteAnimationPlayer* factory1 = nullptr;
    engine::SpriteAnimationPlayer* factory2 = nullptr;
    engine::SpriteAnimationPlayer* factory3 = nullptr;
    engine::SceneObject* test = nullptr;

protected:
    void onFrame(double deltaSeconds) override;
};

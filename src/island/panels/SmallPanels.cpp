/*
 * Three independent components: a picture moved along a sine of the game time, a board switched by
 * two buttons, and number keys that change the animation on a test object. Each works on its own
 * scene object or on pointers set from outside.
 */
#include "panels/SmallPanels.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/input/Input.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

float FloatingTitle::offsetAt(float zhenFu, float HZ, double seconds) {
    // With amplitude 10 and HZ 1 the offset is 10 at 0.5 s, 0 at 1 s, -10 at 1.5 s and 0 again at
    // 2 s.
    return zhenFu * static_cast<float>(std::sin(std::numbers::pi * HZ * seconds));
}

void FloatingTitle::onCreated() {
    // Taken once as the centre of the swing. Each frame adds its offset to this and not to the
    // current position, so no drift builds up.
    trans1 = sceneObject().localPosition();
}

void FloatingTitle::onFrame(double /*deltaSeconds*/) {
    const bool still = access != nullptr && access->reducedMotion;
    // Reduced motion still sets the position, with offset 0, so turning it on during a swing
    // brings the picture back to its start.
    const float offset = still ? 0.0f : offsetAt(zhenFu, HZ, time().fixedTime());
    sceneObject().setLocalPosition({trans1.x, trans1.y + offset, 0.0f});
}

void TeamShowController::onCreated() {
    engine::SceneObject& self = sceneObject();
    // A pointer that is already set is kept; only an empty one is looked up by its path.
    if (openBtn == nullptr) openBtn = &self.require(OPEN_BUTTON_PATH).requireComponent<engine::Button>();
    if (teamBoard == nullptr) teamBoard = &self.require(TEAM_BOARD_PATH);
    if (returnBtn == nullptr)
        returnBtn = &self.require(RETURN_BUTTON_PATH).requireComponent<engine::Button>();
}

void TeamShowController::onFirstFrame() {
    openBtn->onClick().addListener([this] { teamBoard->setActive(!teamBoard->activeSelf()); });
    returnBtn->onClick().addListener([this] { teamBoard->setActive(false); });
}

void factoryAnimPlay::onFrame(double /*deltaSeconds*/) {
    if (test == nullptr) return;
    const std::array<std::pair<engine::Key, engine::SpriteAnimationPlayer*>, 3> keys = {
        {{engine::Key::Digit1, factory1}, {engine::Key::Digit2, factory2}, {engine::Key::Digit3, factory3}}};
    for (const auto& [key, source] : keys) {
        if (!input().wasKeyPressed(key) || source == nullptr) continue;
        auto* player = test->getComponent<engine::SpriteAnimationPlayer>();
        if (player == nullptr) player = &test->addComponent<engine::SpriteAnimationPlayer>();
        // Only the controller is taken from the factory's player; `test` plays it on a player of
        // its own, added at the first need.
        player->setController(source->controller());
    }
    // Comes after the other keys, so key 4 wins when pressed in the same frame as one of them.
    if (input().wasKeyPressed(engine::Key::Digit4)) {
        if (auto* player = test->getComponent<engine::SpriteAnimationPlayer>()) player->clearController();
    }
}

#pragma once

namespace engine {
class SceneBuilder;
}

class DemoIdleGameContainer;

// The entry scene "MenuScene": background, title, Continue and New Game, the language choice,
// and the stage board as a popup.
void buildMenuScene(engine::SceneBuilder& scene, DemoIdleGameContainer& container);

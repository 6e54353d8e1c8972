#pragma once

namespace engine {
class SceneBuilder;
}

class DemoIdleGameContainer;

// The play scene "GamePlayScene": the island map with its camera, and the canvas of panels (audio
// panel, system menu and the save notice, and the status, quest, board and tutorial panels).
void buildPlayScene(engine::SceneBuilder& scene, DemoIdleGameContainer& container);

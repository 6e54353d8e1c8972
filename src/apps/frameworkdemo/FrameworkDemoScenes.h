#pragma once

#include "engine/scene/SceneBuilder.h"

class DemoIdleGameContainer;

// The framework demo's two scenes, authored in code as a scene editor would lay them out.
void buildFrameworkMenuScene(engine::SceneBuilder& scene, DemoIdleGameContainer& container);
void buildFrameworkPlayScene(engine::SceneBuilder& scene, DemoIdleGameContainer& container);

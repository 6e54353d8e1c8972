#pragma once

#include "beegarden/BeeGardenGame.h"
#include "engine/scene/SceneBuilder.h"

// The garden's two scenes, authored in code as a scene editor would lay them out.
void buildBeeGardenMenuScene(engine::SceneBuilder& scene, BeeGardenContainer& container);
void buildBeeGardenPlayScene(engine::SceneBuilder& scene, BeeGardenContainer& container);

#pragma once

#include "beegarden/BeeGardenGame.h"
#include "engine/scene/SceneBuilder.h"

// The garden's two scenes: the kit's, laid out by the garden's blueprint.
void buildBeeGardenMenuScene(engine::SceneBuilder& scene, BeeGardenContainer& container);
void buildBeeGardenPlayScene(engine::SceneBuilder& scene, BeeGardenContainer& container);

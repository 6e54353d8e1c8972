#pragma once

#include <functional>

#include "engine/scene/SceneBuilder.h"
#include "enginecore/kit/StandardGame.h"

// The kit's two scenes, laid out by the game's StandardLayout with its pictures. `addScreen` puts the
// screen component on the screen's object (after its children); by default the kit's own screen.
using ScreenAdder = std::function<void(engine::ObjectBuilder& screenObject)>;

void buildStandardMenuScene(engine::SceneBuilder& scene, StandardGameSource game, ScreenAdder addScreen = {});
void buildStandardPlayScene(engine::SceneBuilder& scene, StandardGameSource game, ScreenAdder addScreen = {});

#pragma once

#include <string_view>

#include "engine/math/Vec.h"

namespace engine {

class AudioSystem;
class Input;
class Platform;
class Resources;
class Time;

class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    // Schedules the switch to a registered scene for the end of the frame; unknown names are refused.
    virtual void loadScene(std::string_view sceneName) = 0;
};

// What the application lends every scene. The objects outlive the scene.
struct EngineServices {
    const Time* time = nullptr;
    Input* input = nullptr;
    Resources* resources = nullptr;
    Platform* platform = nullptr;
    ISceneLoader* sceneLoader = nullptr;
    // nullptr where a scene runs without the application (audio sources then stay silent).
    AudioSystem* audio = nullptr;
    // Size of the logical screen in pixels (the window is scaled and letterboxed to it).
    Vec2 screenSize{1024.0f, 768.0f};
};

}  // namespace engine

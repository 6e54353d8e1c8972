#pragma once

namespace engine {

class Scene;

// Per-scene state of an engine layer built over the scene tree (the UI's list of canvases, say). Made on
// first use through Scene::extension<T>() and deleted with the scene, after all of its objects, so that
// components may still reach it from their destructors.
class SceneExtension {
public:
    virtual ~SceneExtension() = default;
    SceneExtension(const SceneExtension&) = delete;
    SceneExtension& operator=(const SceneExtension&) = delete;

    // Each display frame at the pointer step, before the objects' own pointer callbacks.
    virtual void onPointerStep() {}

protected:
    SceneExtension() = default;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/scene/EngineServices.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneExtension.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Camera;
class CloneMap;
class Collider;
class Drawable;
class PointerHitArea;
class RenderContext;

// One loaded scene: its object tree and the per-frame machinery over it. Made and driven by the
// Application; scene code reaches it through Component::scene().
//
// Structural changes are safe at any time from callbacks: destroy() and scene loads are deferred to
// the end of the frame, and objects made or copied during a callback take part from the next pass.
// The one refused change is editing a child list while the engine walks it (onCreated and activation
// passes); the error message says to defer the change.
class Scene {
public:
    Scene(std::string name, const EngineServices& services);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const EngineServices& services() const { return services_; }
    Vec2 screenSize() const { return services_.screenSize; }

    // A new empty object under parent (nullptr: the top of the scene).
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // Copies a template object with its descendants and components (through their clone hooks) as the
    // last child of parent (nullptr: the top). The copy keeps the template's local values and active
    // flags; when it is active in the hierarchy its onCreated callbacks run before this returns.
    SceneObject& instantiate(const SceneObject& templateObject, SceneObject* parent);

    // Objects at the top of the scene, in order.
    std::size_t rootCount() const;
    SceneObject& rootObject(std::size_t index) const;
    // Path from the top of the scene, as for SceneObject::find.
    SceneObject* find(std::string_view path) const;
    SceneObject& require(std::string_view path) const;

    // The first created camera that is active and enabled, or nullptr.
    Camera* mainCamera() const;
    const Physics2D& physics() const { return physics_; }
    RoutineScheduler& routines() { return routines_; }
    const RoutineScheduler& routines() const { return routines_; }
    // Object currently under the pointer (pointer events), or nullptr.
    SceneObject* pointerTarget() const { return hovered_; }

    // Grows with every change that can change what lies under a pointer that stands still: objects
    // made, moved, scaled, activated, re-parented or destroyed, components made or switched on or off,
    // hit areas, UI rectangles and pointer flags, the camera's size, and (from the Application) every
    // frame whose drawing differs from the one before. An object switched off and on again between two
    // readings counts as no change. The pointer hit tests run again only when it or the pointer's
    // position changed since they last ran.
    std::uint64_t pointerSceneRevision() const;
    void notePointerSceneChange() { ++pointerSceneRevision_; }
    // How many world hit tests (what object lies under the pointer) have run in this scene.
    std::uint64_t worldHitTestCount() const { return worldHitTests_; }

    bool isBuilding() const { return building_; }

    // The scene's one extension of type T (a SceneExtension constructible from Scene&), made on first use.
    template <class T>
    T& extension();
    // The extension of type T if it has been made, else nullptr.
    template <class T>
    T* findExtension() const;

private:
    friend class Application;
    friend class SceneObject;
    friend class Component;
    friend class Drawable;

    // Frame steps, called by the Application in this order.
    void finishBuilding();
    void runFirstFrames();
    void fixedStep(double stepSeconds);
    void dispatchPointerEvents();
    void frameStep(double deltaSeconds);
    void endOfFrame();
    // Asks every component (onQuitRequested); false when any one wants the application kept.
    bool quitRequested(QuitRequest request);
    void quit();
    void hidden();
    // Sorts the draw list if needed and lets drawables refresh their own render caches.
    void prepareDraw(RenderContext& context);
    // Drawing never changes state: it only reads the scene.
    void draw(RenderContext& context) const;

    void copyTree(const SceneObject& original, SceneObject& copy, CloneMap& map,
                  std::vector<Component*>& copiedComponents);
    void runCreation(SceneObject& object);
    void createComponent(Component& component);
    void registerCreated(Component& component);
    static bool receivesCallbacks(const Component& component);
    void onDeactivated(SceneObject& object);
    void requestDestroy(SceneObject& object);
    void markDrawOrderDirty() { drawOrderDirty_ = true; }
    SceneObject* hitTestPointer() const;
    // hitTestPointer's answer, tested again only when the pointer moved or the scene changed.
    SceneObject* pointerHit();
    void sendPointerEvent(SceneObject& object, void (Component::*callback)());

    std::string name_;
    EngineServices services_;
    std::unique_ptr<SceneObject> root_;
    std::uint64_t nextObjectId_ = 1;
    std::uint64_t nextCreationIndex_ = 1;
    bool building_ = true;

    // Every created component, in creation order; callbacks walk it by index.
    std::vector<Component*> live_;
    std::vector<Component*> pendingFirstFrame_;
    std::vector<Drawable*> drawables_;
    std::vector<Collider*> colliders_;
    struct HitEntry {
        Component* component;
        const PointerHitArea* area;
    };
    std::vector<HitEntry> hitAreas_;
    std::vector<Camera*> cameras_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<SceneObject*> destroyBatch_;
    bool drawOrderDirty_ = false;

    Physics2D physics_;
    RoutineScheduler routines_;

    SceneObject* hovered_ = nullptr;
    SceneObject* pressed_ = nullptr;

    // Objects switched on or off since the revision was last read, with their state then: one switched
    // back within the frame (a panel refreshing itself) changes nothing under the pointer.
    void noteActivation(SceneObject& object, bool wasActive);
    mutable std::vector<std::pair<SceneObject*, bool>> activations_;
    mutable std::uint64_t pointerSceneRevision_ = 0;
    std::uint64_t worldHitTests_ = 0;
    // The last world hit test: where the pointer was, at which revision, and what it found.
    std::optional<std::uint64_t> worldHitRevision_;
    Vec2 worldHitPointer_;
    SceneObject* worldHit_ = nullptr;

    std::vector<std::pair<std::type_index, std::unique_ptr<SceneExtension>>> extensions_;
};

template <class T>
T& Scene::extension() {
    if (T* found = findExtension<T>()) {
        return *found;
    }
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    extensions_.emplace_back(std::type_index(typeid(T)), std::move(made));
    return ref;
}

template <class T>
T* Scene::findExtension() const {
    for (const auto& [type, extension] : extensions_) {
        if (type == std::type_index(typeid(T))) {
            return static_cast<T*>(extension.get());
        }
    }
    return nullptr;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

// A node of the scene tree: name, parent and children, active flag, layer, local position and scale,
// and components. Objects are made by their Scene (createObject, instantiate) and owned by their parent.
class SceneObject {
public:
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // Unique within the scene, for telling objects apart at run time.
    std::uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Names from the scene's top down, joined by '/', for messages.
    std::string path() const;

    Scene& scene() const { return *scene_; }
    // nullptr for objects at the top of the scene.
    SceneObject* parent() const;
    std::size_t childCount() const { return children_.size(); }
    SceneObject& child(std::size_t index) const;
    // Calls f(SceneObject&) for each child in order; the child list may not change meanwhile.
    template <class F>
    void forEachChild(F&& f) const;

    // Looks up a descendant by names separated by '/', e.g. "board/childrenRoot/textButton"; at each
    // level the first child of that name is taken, active or not. nullptr when absent.
    SceneObject* find(std::string_view path) const;
    // Same, but an absent path is an error that names it.
    SceneObject& require(std::string_view path) const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating an object that becomes active in the hierarchy runs the pending onCreated callbacks
    // of it and its descendants at once, parent first.
    void setActive(bool active);

    // Layer 0 to 31, used by collider queries.
    int layer() const { return layer_; }
    void setLayer(int layer);

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position);
    // x and y follow the parents' scales; z adds up unscaled.
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 position);
    Vec2 localScale() const { return localScale_; }
    void setLocalScale(Vec2 scale);
    Vec2 worldScale() const;

    // Moves this object under another parent of the same scene (nullptr: the top of the scene).
    void setParent(SceneObject* newParent, bool keepWorldPosition = false);

    // Adds a component; on an object active in a running scene its onCreated runs at once.
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    Component& addComponent(std::unique_ptr<Component> component);
    template <class T>
    T* getComponent() const;
    template <class T>
    T& requireComponent() const;
    // This object first, then its descendants depth first; inactive objects only if asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    std::size_t componentCount() const { return components_.size(); }
    Component& component(std::size_t index) const { return *components_[index]; }

    // Marks this object and its descendants for destruction at the end of the frame. Until then they
    // stay in the tree but get no callbacks and no pointer events.
    void destroy();
    bool isDestroyPending() const { return destroyPending_; }

    // Expires when this object is deleted; see ObjectRef.
    std::weak_ptr<const void> lifetimeToken() const;

private:
    friend class Scene;

    SceneObject(Scene& scene, std::uint64_t id, std::string name);

    void assertChildListMutable() const;
    void refreshActiveInHierarchy();
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const;

    Scene* scene_;
    SceneObject* parent_ = nullptr;
    std::uint64_t id_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // Answers of getComponent by type, found ones and missing ones, until a component is added: the
    // drawing and hit tests ask each object for the same few types every frame, and each dynamic_cast
    // that fails walks the type's whole class tree.
    struct ComponentLookup {
        const std::type_info* type;
        const void* found;
    };
    mutable std::vector<ComponentLookup> componentLookups_;
    Vec3 localPosition_;
    Vec2 localScale_{1.0f, 1.0f};
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    mutable std::shared_ptr<const bool> lifetime_;
    // Above zero while the engine (or forEachChild) walks the children.
    mutable int childWalkDepth_ = 0;

    // Holds an object's child list still for the lifetime of the guard.
    class ChildWalkGuard {
    public:
        explicit ChildWalkGuard(const SceneObject& object) : object_(object) { ++object_.childWalkDepth_; }
        ~ChildWalkGuard() { --object_.childWalkDepth_; }
        ChildWalkGuard(const ChildWalkGuard&) = delete;
        ChildWalkGuard& operator=(const ChildWalkGuard&) = delete;

    private:
        const SceneObject& object_;
    };
};

// A reference to a scene object that knows when the object is gone (destroyed, or its scene unloaded).
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(SceneObject& object) : object_(&object), token_(object.lifetimeToken()) {}
    // nullptr once the object is deleted.
    SceneObject* get() const { return token_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }

private:
    SceneObject* object_ = nullptr;
    std::weak_ptr<const void> token_;
};

[[noreturn]] void throwMissingComponent(const std::type_info& type, const SceneObject& object);

template <class F>
void SceneObject::forEachChild(F&& f) const {
    ChildWalkGuard guard(*this);
    for (const auto& c : children_) {
        f(*c);
    }
}

template <class T, class... Args>
T& SceneObject::addComponent(Args&&... args) {
    return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* SceneObject::getComponent() const {
    const std::type_info* type = &typeid(T);
    for (const ComponentLookup& known : componentLookups_) {
        if (known.type == type) {
            return static_cast<T*>(const_cast<void*>(known.found));
        }
    }
    T* found = nullptr;
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) {
            found = typed;
            break;
        }
    }
    componentLookups_.push_back({type, found});
    return found;
}

template <class T>
T& SceneObject::requireComponent() const {
    if (T* found = getComponent<T>()) {
        return *found;
    }
    throwMissingComponent(typeid(T), *this);
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* own = getComponent<T>()) {
        return own;
    }
    for (const auto& c : children_) {
        if (T* found = c->getComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
}

template <class T>
void SceneObject::collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) {
            out.push_back(typed);
        }
    }
    for (const auto& c : children_) {
        c->collectInChildren(out, includeInactive);
    }
}

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

template <class T>
T& Component::requireComponent() const {
    return owner_->requireComponent<T>();
}

}  // namespace engine

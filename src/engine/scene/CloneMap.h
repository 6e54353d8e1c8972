#pragma once

#include <unordered_map>

namespace engine {

class Component;
class SceneObject;

// Pairs each object and component of a template tree with its copy, for Component::onCloned.
class CloneMap {
public:
    void add(const SceneObject& original, SceneObject& copy) { objects_[&original] = &copy; }
    void add(const Component& original, Component& copy) { components_[&original] = &copy; }

    // The copy of a template object, or the pointer itself when it lies outside the template tree.
    SceneObject* remap(SceneObject* object) const {
        auto it = objects_.find(object);
        return it == objects_.end() ? object : it->second;
    }
    // Same for components of any type.
    template <class T>
    T* remap(T* component) const {
        if (component == nullptr) {
            return nullptr;
        }
        auto it = components_.find(component);
        return it == components_.end() ? component : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const SceneObject*, SceneObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine

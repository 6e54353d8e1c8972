#pragma once

#include <functional>
#include <string>

#include "engine/scene/Scene.h"

namespace engine {

class Resources;

// Authoring a scene in code. Calls chain; a child's contents go in a nested lambda, so the code has
// the shape of the tree:
//
//   scene.object("Main Camera", [](ObjectBuilder& camera) { camera.at(0, 0, -10).with<Camera>(5.0f); });
//   scene.object("board", [&](ObjectBuilder& board) {
//       board.layer(7).with<SpriteRenderer>(boardSprite)
//            .child("childrenRoot", [&](ObjectBuilder& root) { root.inactive(); });
//   });
//
// Nothing runs while a scene is built: onCreated callbacks come once the whole tree exists.
class ObjectBuilder {
public:
    explicit ObjectBuilder(SceneObject& object) : object_(&object) {}

    ObjectBuilder& at(float x, float y, float z = 0.0f) { return at(Vec3{x, y, z}); }
    ObjectBuilder& at(Vec3 localPosition);
    ObjectBuilder& scale(float uniform) { return scale(uniform, uniform); }
    ObjectBuilder& scale(float x, float y);
    ObjectBuilder& layer(int layer);
    ObjectBuilder& inactive();

    // Adds a component made from the arguments.
    template <class T, class... Args>
    ObjectBuilder& with(Args&&... args) {
        object_->addComponent<T>(std::forward<Args>(args)...);
        return *this;
    }
    // Same, returning the component to set it up further.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return object_->addComponent<T>(std::forward<Args>(args)...);
    }

    // A new child; its builder.
    ObjectBuilder child(std::string name);
    // A new child filled by fill; returns this builder for the next sibling.
    ObjectBuilder& child(std::string name, const std::function<void(ObjectBuilder&)>& fill);

    SceneObject& object() const { return *object_; }

private:
    SceneObject* object_;
};

class SceneBuilder {
public:
    explicit SceneBuilder(Scene& scene) : scene_(&scene) {}

    // A new object at the top of the scene.
    ObjectBuilder object(std::string name);
    SceneBuilder& object(std::string name, const std::function<void(ObjectBuilder&)>& fill);

    Scene& scene() const { return *scene_; }
    Resources& resources() const { return *scene_->services().resources; }

private:
    Scene* scene_;
};

using SceneBuildFunction = std::function<void(SceneBuilder&)>;

}  // namespace engine

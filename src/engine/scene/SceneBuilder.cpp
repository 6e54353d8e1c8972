/*
 * Forwards each chained call straight to the SceneObject the builder points at and returns the
 * builder, so the tree grows in the order the calls are written. Builders hold plain pointers and
 * own nothing.
 */
#include "engine/scene/SceneBuilder.h"

namespace engine {

ObjectBuilder& ObjectBuilder::at(Vec3 localPosition) {
    object_->setLocalPosition(localPosition);
    return *this;
}

ObjectBuilder& ObjectBuilder::scale(float x, float y) {
    object_->setLocalScale({x, y});
    return *this;
}

ObjectBuilder& ObjectBuilder::layer(int layer) {
    object_->setLayer(layer);
    return *this;
}

ObjectBuilder& ObjectBuilder::inactive() {
    object_->setActive(false);
    return *this;
}

ObjectBuilder ObjectBuilder::child(std::string name) {
    return ObjectBuilder(object_->scene().createObject(std::move(name), object_));
}

// The child joins the tree before fill runs, and fill gets a local builder, so a reference to it
// must not outlive the lambda.
ObjectBuilder& ObjectBuilder::child(std::string name, const std::function<void(ObjectBuilder&)>& fill) {
    ObjectBuilder made = child(std::move(name));
    fill(made);
    return *this;
}

ObjectBuilder SceneBuilder::object(std::string name) {
    return ObjectBuilder(scene_->createObject(std::move(name)));
}

SceneBuilder& SceneBuilder::object(std::string name, const std::function<void(ObjectBuilder&)>& fill) {
    ObjectBuilder made = object(std::move(name));
    fill(made);
    return *this;
}

}  // namespace engine

/*
 * Keeps a tree in which each node owns its children and components, and holds the rules for
 * changing it. Position, scale and the activeInHierarchy_ flag derive from the parents: the first
 * two are worked out by recursion on every call, while the flag is stored and must be refreshed
 * down the subtree after a change. Methods that change the tree check their arguments first, then
 * update it, and only then let the scene run creation or deactivation work, so callbacks see a
 * consistent tree. Destruction is requested from the scene rather than done on the spot.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::uint64_t id, std::string name)
    : scene_(&scene), id_(id), name_(std::move(name)) {}

// Components first, then children, each front to back: a scene goes in the order it was built on
// every standard library (a vector's own destructor goes back to front in some), so that an object
// built first may still reach the ones built after it while it goes. Each leaves its list before it
// is deleted: what remains listed is alive.
SceneObject::~SceneObject() {
    // Gone for whoever holds its token, before any part of it goes.
    lifetime_.reset();
    while (!components_.empty()) {
        std::unique_ptr<Component> first = std::move(components_.front());
        components_.erase(components_.begin());
        // Cached answers may point to the component just taken out; cleared before the delete, so
        // a lookup from its destructor searches only what is still listed.
        componentLookups_.clear();
        first.reset();
    }
    while (!children_.empty()) {
        std::unique_ptr<SceneObject> first = std::move(children_.front());
        children_.erase(children_.begin());
        first.reset();
    }
}

// Made on first request. Holders get only a weak pointer, so resetting lifetime_ in the destructor
// expires them all; the bool itself carries no meaning.
std::weak_ptr<const void> SceneObject::lifetimeToken() const {
    if (lifetime_ == nullptr) {
        lifetime_ = std::make_shared<const bool>(true);
    }
    return lifetime_;
}

// The top object contributes an empty string, so its own name never shows: "board" directly below
// it gives "board", and that object's child "childrenRoot" gives "board/childrenRoot".
std::string SceneObject::path() const {
    if (parent_ == nullptr) {
        return "";
    }
    const std::string above = parent_->path();
    return above.empty() ? name_ : above + "/" + name_;
}

SceneObject* SceneObject::parent() const {
    // The scene's hidden top object is nobody's parent as far as scene code is concerned.
    return (parent_ != nullptr && parent_->parent_ != nullptr) ? parent_ : nullptr;
}

SceneObject& SceneObject::child(std::size_t index) const {
    if (index >= children_.size()) {
        throw std::out_of_range("SceneObject '" + path() + "' has no child number " + std::to_string(index));
    }
    return *children_[index];
}

// Takes one segment per round: "board/childrenRoot" first matches "board", then drops six
// characters and matches the rest. There is no backtracking: if the first "board" lacks the child,
// a second "board" is not tried. An empty path, or a leading, trailing or doubled slash, gives an
// empty segment and so nullptr.
SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* current = this;
    while (current != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        if (segment.empty()) {
            return nullptr;
        }
        const SceneObject* next = nullptr;
        for (const auto& c : current->children_) {
            if (c->name_ == segment) {
                next = c.get();
                break;
            }
        }
        if (slash == std::string_view::npos || next == nullptr) {
            return const_cast<SceneObject*>(next);
        }
        current = next;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

SceneObject& SceneObject::require(std::string_view path) const {
    if (SceneObject* found = find(path)) {
        return *found;
    }
    const std::string where = this->path();
    throw std::out_of_range(
        "No scene object at path \"" + std::string(path) + "\" under " +
        (where.empty() ? std::string("the top of scene \"") + scene_->name() + "\"" : "'" + where + "'"));
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    const bool wasActive = activeInHierarchy_;
    // Must come before the assignment: the scene is handed the old flag.
    scene_->noteActivation(*this, activeSelf_);
    activeSelf_ = active;
    refreshActiveInHierarchy();
    // Under an inactive parent only activeSelf_ changes, so there is nothing to create or
    // deactivate yet.
    if (wasActive == activeInHierarchy_) {
        return;
    }
    if (activeInHierarchy_) {
        scene_->runCreation(*this);
    } else {
        scene_->onDeactivated(*this);
    }
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw std::invalid_argument("Layer " + std::to_string(layer) + " of '" + path() +
                                    "' is outside 0 to 31");
    }
    if (layer != layer_) {
        layer_ = layer;
        scene_->notePointerSceneChange();
    }
}

void SceneObject::setLocalPosition(Vec3 position) {
    if (position == localPosition_) {
        return;
    }
    localPosition_ = position;
    scene_->notePointerSceneChange();
}

void SceneObject::setLocalScale(Vec2 scale) {
    if (scale == localScale_) {
        return;
    }
    localScale_ = scale;
    scene_->notePointerSceneChange();
}

// The object's own scale plays no part. With a parent at x 10 and world scale 2, a local x of 3
// gives 10 + 3 * 2 = 16.
Vec3 SceneObject::worldPosition() const {
    if (parent_ == nullptr) {
        return localPosition_;
    }
    const Vec3 base = parent_->worldPosition();
    const Vec2 scale = parent_->worldScale();
    return {base.x + localPosition_.x * scale.x, base.y + localPosition_.y * scale.y,
            base.z + localPosition_.z};
}

// Inverse of worldPosition: with the parent at x 10 and scale 2, asking for 16 stores (16 - 10) /
// 2 = 3.
void SceneObject::setWorldPosition(Vec3 position) {
    scene_->notePointerSceneChange();
    if (parent_ == nullptr) {
        localPosition_ = position;
        return;
    }
    const Vec3 base = parent_->worldPosition();
    const Vec2 scale = parent_->worldScale();
    // Under a zero scale every local value lands on the same world point; keep the old one.
    if (scale.x != 0.0f) {
        localPosition_.x = (position.x - base.x) / scale.x;
    }
    if (scale.y != 0.0f) {
        localPosition_.y = (position.y - base.y) / scale.y;
    }
    localPosition_.z = position.z - base.z;
}

Vec2 SceneObject::worldScale() const {
    if (parent_ == nullptr) {
        return localScale_;
    }
    return parent_->worldScale().scaled(localScale_);
}

// Every check comes before the first change, so a refused move leaves the tree as it was. The
// object lands last among its new siblings; moving it to its present parent does nothing, not even
// reorder.
void SceneObject::setParent(SceneObject* newParent, bool keepWorldPosition) {
    if (parent_ == nullptr) {
        throw std::logic_error("The top object of a scene cannot be moved");
    }
    SceneObject* target = newParent != nullptr ? newParent : scene_->root_.get();
    if (&target->scene() != scene_) {
        throw std::invalid_argument("Cannot move '" + path() + "' into another scene");
    }
    // Starts at the target itself, so moving an object under itself is caught too. A cycle would
    // cut the subtree off from the scene and leave it owning itself.
    for (const SceneObject* a = target; a != nullptr; a = a->parent_) {
        if (a == this) {
            throw std::invalid_argument("Cannot move '" + path() + "' under itself or its descendant");
        }
    }
    if (destroyPending_) {
        throw std::logic_error("Cannot move '" + path() + "': it is being destroyed");
    }
    if (target == parent_) {
        return;
    }
    parent_->assertChildListMutable();
    target->assertChildListMutable();

    // Read while the old parent still applies; setWorldPosition below then converts it using the
    // new parent.
    const Vec3 world = worldPosition();
    const bool wasActive = activeInHierarchy_;
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Ownership is taken out before the erase; erasing a slot that still owned this object would
    // delete it in the middle of its own method.
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = target;
    target->children_.push_back(std::move(self));
    scene_->notePointerSceneChange();
    if (keepWorldPosition) {
        setWorldPosition(world);
    }
    refreshActiveInHierarchy();
    if (wasActive != activeInHierarchy_) {
        if (activeInHierarchy_) {
            scene_->runCreation(*this);
        } else {
            scene_->onDeactivated(*this);
        }
    }
}

Component& SceneObject::addComponent(std::unique_ptr<Component> component) {
    if (component == nullptr) {
        throw std::invalid_argument("Cannot add an empty component to '" + path() + "'");
    }
    if (component->owner_ != nullptr) {
        const Component& attached = *component;
        throw std::invalid_argument("Component " + typeName(typeid(attached)) + " already belongs to '" +
                                    component->owner_->path() + "'");
    }
    component->owner_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    // A cached "none" for this type would otherwise hide the new component. Cleared before
    // creation, so callbacks can already find it.
    componentLookups_.clear();
    if (!scene_->isBuilding() && activeInHierarchy_) {
        scene_->createComponent(added);
    }
    return added;
}

// Marking the whole subtree makes a later destroy() on a descendant return early. A child
// destroyed before its parent, however, has a request of its own besides the parent's.
void SceneObject::destroy() {
    if (parent_ == nullptr) {
        throw std::logic_error("The top object of a scene cannot be destroyed");
    }
    if (destroyPending_) {
        return;
    }
    struct Marker {
        static void mark(SceneObject& o) {
            o.destroyPending_ = true;
            for (auto& c : o.children_) {
                mark(*c);
            }
        }
    };
    Marker::mark(*this);
    scene_->requestDestroy(*this);
}

// A depth rather than a flag, because walks of the same object can nest: when an inner one ends,
// the outer still holds the list.
void SceneObject::assertChildListMutable() const {
    if (childWalkDepth_ > 0) {
        throw std::logic_error(
            "The children of '" + path() +
            "' are being walked (creation or activation in progress) and cannot change "
            "now; defer the change to a later callback (onFirstFrame, onFrame or a routine)");
    }
}

// Sets flags only and runs no callbacks. The parent goes before its children, since each child
// reads its parent's fresh value.
void SceneObject::refreshActiveInHierarchy() {
    activeInHierarchy_ = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    for (auto& c : children_) {
        c->refreshActiveInHierarchy();
    }
}

void throwMissingComponent(const std::type_info& type, const SceneObject& object) {
    throw std::out_of_range("No component " + typeName(type) + " on '" + object.path() + "'");
}

}  // namespace engine

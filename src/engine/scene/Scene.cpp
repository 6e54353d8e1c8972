/*
 * Builds one scene's object tree, steps it frame by frame and takes it apart again. The tree owns
 * the objects and components. Creation enters each component into flat lists of raw pointers
 * (live, drawable, collider, hit area, camera), and the frame steps walk those lists instead of
 * the tree. Callbacks may append to the lists, but while the scene lives only endOfFrame removes
 * entries, just before it frees the objects behind them. Nothing is created until finishBuilding
 * has run, and a component gets fixed and display steps only after runFirstFrames has started it.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/PointerHitArea.h"

namespace engine {

// The top object takes id 0 and nextObjectId_ starts at 1, so no other object gets the top's id.
// colliders_ is declared before physics_, so it is already constructed when physics_ receives it.
Scene::Scene(std::string name, const EngineServices& services)
    : name_(std::move(name)),
      services_(services),
      root_(new SceneObject(*this, 0, "")),
      physics_(colliders_) {}

Scene::~Scene() {
    routines_.clear();
    // Components may hold routines' captures or each other: drop the lists before the objects.
    live_.clear();
    pendingFirstFrame_.clear();
    drawables_.clear();
    colliders_.clear();
    hitAreas_.clear();
    cameras_.clear();
    // Deletes the whole tree, and with it every component the lists above pointed to.
    root_.reset();
    // After the objects: their components may still reach an extension while they are deleted.
    extensions_.clear();
}

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    SceneObject& target = parent != nullptr ? *parent : *root_;
    if (&target.scene() != this) {
        throw std::invalid_argument("Cannot create '" + name + "' under an object of another scene");
    }
    // Checked before an id is taken or anything is allocated, so a refused call leaves the scene
    // as it was.
    target.assertChildListMutable();
    std::unique_ptr<SceneObject> object(new SceneObject(*this, nextObjectId_++, std::move(name)));
    object->parent_ = &target;
    SceneObject& ref = *object;
    target.children_.push_back(std::move(object));
    // Needs parent_ set first, since activity in the hierarchy depends on the ancestors. No
    // creation pass follows because the new object has no components yet.
    ref.refreshActiveInHierarchy();
    return ref;
}

// The copy is built detached and joins the target only when complete. If a clone hook throws, the
// partial copy is freed and the target's child list is unchanged. For the same reason, copying an
// object under itself ends: the copy is not yet among the children being walked.
SceneObject& Scene::instantiate(const SceneObject& templateObject, SceneObject* parent) {
    SceneObject& target = parent != nullptr ? *parent : *root_;
    if (&target.scene() != this) {
        throw std::invalid_argument("Cannot copy '" + templateObject.path() +
                                    "' under an object of another scene");
    }
    if (templateObject.parent_ == nullptr) {
        throw std::invalid_argument("The top object of a scene cannot be copied");
    }
    target.assertChildListMutable();

    CloneMap map;
    std::vector<Component*> copiedComponents;
    std::unique_ptr<SceneObject> copy(new SceneObject(*this, nextObjectId_++, templateObject.name_));
    copyTree(templateObject, *copy, map, copiedComponents);

    copy->parent_ = &target;
    SceneObject& ref = *copy;
    target.children_.push_back(std::move(copy));
    ref.refreshActiveInHierarchy();
    // Runs after the activity refresh and before creation, so onCreated sees references that
    // already point into the copy.
    for (Component* c : copiedComponents) {
        c->onCloned(map);
    }
    // While the scene is being built, creation is left to finishBuilding, which visits this copy
    // along with the rest of the tree.
    if (!building_ && ref.activeInHierarchy_) {
        runCreation(ref);
    }
    return ref;
}

// Copies depth first, an object's components before its children, so copiedComponents ends up in
// the order creation will visit them. The active state in the hierarchy is not copied; instantiate
// works it out once the copy has a parent.
void Scene::copyTree(const SceneObject& original, SceneObject& copy, CloneMap& map,
                     std::vector<Component*>& copiedComponents) {
    copy.activeSelf_ = original.activeSelf_;
    copy.layer_ = original.layer_;
    copy.localPosition_ = original.localPosition_;
    copy.localScale_ = original.localScale_;
    map.add(original, copy);
    for (const auto& component : original.components_) {
        std::unique_ptr<Component> cloned = component->clone();
        // A non-null owner means the hook handed back a component already attached somewhere.
        // Taking it would give it two owners.
        if (cloned == nullptr || cloned->owner_ != nullptr) {
            const Component& hook = *component;
            throw std::logic_error("The clone hook of " + typeName(typeid(hook)) + " on '" + original.path() +
                                   "' must return a new, unattached component");
        }
        cloned->owner_ = &copy;
        map.add(*component, *cloned);
        copiedComponents.push_back(cloned.get());
        copy.components_.push_back(std::move(cloned));
        copy.componentLookups_.clear();
    }
    // Keeps the template's child list from being edited by a clone hook further down while this
    // loop iterates over it.
    SceneObject::ChildWalkGuard guard(original);
    for (const auto& child : original.children_) {
        std::unique_ptr<SceneObject> childCopy(new SceneObject(*this, nextObjectId_++, child->name_));
        childCopy->parent_ = &copy;
        copyTree(*child, *childCopy, map, copiedComponents);
        copy.children_.push_back(std::move(childCopy));
    }
}

std::size_t Scene::rootCount() const {
    return root_->childCount();
}

SceneObject& Scene::rootObject(std::size_t index) const {
    return root_->child(index);
}

SceneObject* Scene::find(std::string_view path) const {
    return root_->find(path);
}

SceneObject& Scene::require(std::string_view path) const {
    return root_->require(path);
}

// cameras_ is in creation order, so when the first camera is disabled the next usable one takes
// over, and the first wins again once re-enabled.
Camera* Scene::mainCamera() const {
    for (Camera* camera : cameras_) {
        if (receivesCallbacks(*camera)) {
            return camera;
        }
    }
    return nullptr;
}

// The common gate for callbacks after creation. It does not look at created_ or started_, so
// callers that depend on those test them separately.
bool Scene::receivesCallbacks(const Component& component) {
    return !component.destroyed_ && component.enabled_ && component.owner_->activeInHierarchy_ &&
           !component.owner_->destroyPending_;
}

void Scene::finishBuilding() {
    // Must be cleared first: runCreation returns at once while building_ is true.
    building_ = false;
    runCreation(*root_);
}

// The flag and the list entries are set before onCreated runs. A creation pass re-entered from the
// callback therefore skips this component, and the callback can already find it, for example as
// the main camera.
void Scene::createComponent(Component& component) {
    component.created_ = true;
    component.creationIndex_ = nextCreationIndex_++;
    registerCreated(component);
    component.onCreated();
}

void Scene::runCreation(SceneObject& object) {
    if (building_ || !object.activeInHierarchy_) {
        return;
    }
    // By index: an onCreated may add components to its own object (they are created inside addComponent).
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.created_) {
            createComponent(c);
        }
        // An onCreated may switch its own object off. The remaining components and the children
        // then stay uncreated, with created_ still false, so a later pass can pick them up.
        if (!object.activeInHierarchy_) {
            return;
        }
    }
    SceneObject::ChildWalkGuard guard(object);
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        runCreation(*object.children_[i]);
        if (!object.activeInHierarchy_) {
            return;
        }
    }
}

// The casts are independent, so one component may enter several lists, such as a drawable that
// also catches the pointer.
void Scene::registerCreated(Component& component) {
    notePointerSceneChange();
    live_.push_back(&component);
    pendingFirstFrame_.push_back(&component);
    if (auto* drawable = dynamic_cast<Drawable*>(&component)) {
        drawables_.push_back(drawable);
        drawOrderDirty_ = true;
    }
    if (auto* collider = dynamic_cast<Collider*>(&component)) {
        colliders_.push_back(collider);
    }
    if (auto* area = dynamic_cast<const PointerHitArea*>(&component)) {
        hitAreas_.push_back({&component, area});
    }
    if (auto* camera = dynamic_cast<Camera*>(&component)) {
        cameras_.push_back(camera);
    }
}

// Does nothing if the object is active after all. Otherwise it walks the whole subtree, whose
// objects cannot be active under an inactive parent.
void Scene::onDeactivated(SceneObject& object) {
    if (object.activeInHierarchy_) {
        return;
    }
    for (auto& c : object.components_) {
        if (c->created_) {
            routines_.stopAllOf(*c);
        }
    }
    SceneObject::ChildWalkGuard guard(object);
    for (auto& child : object.children_) {
        onDeactivated(*child);
    }
}

// Only queues the object; endOfFrame frees it. An object must be queued once at most, because
// endOfFrame reads every batch entry while it is freeing them one by one.
void Scene::requestDestroy(SceneObject& object) {
    destroyQueue_.push_back(&object);
}

void Scene::runFirstFrames() {
    // Components created by an onFirstFrame are appended past this count and wait for the next
    // call. Those that are disabled or inactive keep their place in the list until they can start.
    const std::size_t count = pendingFirstFrame_.size();
    bool anyStarted = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = pendingFirstFrame_[i];
        if (c != nullptr && receivesCallbacks(*c)) {
            // The slot is emptied rather than erased so that the indexes stay valid during the
            // loop; the empty slots are removed together afterwards.
            pendingFirstFrame_[i] = nullptr;
            anyStarted = true;
            c->started_ = true;
            c->onFirstFrame();
        }
    }
    if (anyStarted) {
        std::erase(pendingFirstFrame_, nullptr);
    }
}

void Scene::fixedStep(double stepSeconds) {
    // Fixing the count keeps components made during this pass out of it. The walk is by index
    // because an append may reallocate the vector.
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (c->started_ && !c->fixedStepsUnused_ && receivesCallbacks(*c)) {
            c->onFixedStep(stepSeconds);
        }
    }
    // Comes after the component loop, so a routine sees the results of this step's onFixedStep
    // callbacks.
    routines_.step(RoutineCadence::FixedStep, stepSeconds);
}

void Scene::frameStep(double deltaSeconds) {
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (c->started_ && !c->framesUnused_ && receivesCallbacks(*c)) {
            c->onFrame(deltaSeconds);
        }
    }
    routines_.step(RoutineCadence::DisplayFrame, deltaSeconds);
}

// Highest priority wins, then the highest creation index. With priorities 0, 5, 5 and creation
// indexes 3, 7, 9, the area with index 9 is chosen. The first area hit is taken whatever its
// priority, so a lone area of priority -1 still wins.
SceneObject* Scene::hitTestPointer() const {
    const Camera* camera = mainCamera();
    if (camera == nullptr || services_.input == nullptr) {
        return nullptr;
    }
    const Vec2 world = camera->screenToWorld(services_.input->pointerPosition());
    const HitEntry* best = nullptr;
    int bestPriority = 0;
    for (const HitEntry& entry : hitAreas_) {
        if (!receivesCallbacks(*entry.component) || !entry.area->containsWorldPoint(world)) {
            continue;
        }
        const int priority = entry.area->pointerPriority();
        if (best == nullptr || priority > bestPriority ||
            (priority == bestPriority && entry.component->creationIndex_ > best->component->creationIndex_)) {
            best = &entry;
            bestPriority = priority;
        }
    }
    return best != nullptr ? best->component->owner_ : nullptr;
}

// Keeps only the first state noted since the last reading. An object switched off and on again is
// listed as active, compares equal when read, and leaves the revision alone.
void Scene::noteActivation(SceneObject& object, bool wasActive) {
    for (const auto& [listed, state] : activations_) {
        if (listed == &object) {
            return;
        }
    }
    activations_.emplace_back(&object, wasActive);
}

// Although const, it settles the noted activations: however many objects really changed, they
// raise the revision by one, and the list starts afresh.
std::uint64_t Scene::pointerSceneRevision() const {
    for (const auto& [object, wasActive] : activations_) {
        if (object->activeSelf() != wasActive) {
            ++pointerSceneRevision_;
            break;
        }
    }
    activations_.clear();
    return pointerSceneRevision_;
}

// worldHitRevision_ is empty at first and so differs from any revision, which forces a test on the
// first call. The stored revision is the one read before the test, so a change made later is
// noticed at the next call.
SceneObject* Scene::pointerHit() {
    const Vec2 pointer = services_.input != nullptr ? services_.input->pointerPosition() : Vec2{};
    const std::uint64_t revision = pointerSceneRevision();
    if (worldHitRevision_ != revision || pointer != worldHitPointer_) {
        worldHit_ = hitTestPointer();
        ++worldHitTests_;
        worldHitRevision_ = revision;
        worldHitPointer_ = pointer;
    }
    return worldHit_;
}

// Walks by index and asks again before each component, since a callback may add components or
// switch the object off, which silences the rest.
void Scene::sendPointerEvent(SceneObject& object, void (Component::*callback)()) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.created_ && receivesCallbacks(c)) {
            (c.*callback)();
        }
    }
}

void Scene::dispatchPointerEvents() {
    // By index: a screen layer's callbacks may make another extension.
    for (std::size_t i = 0; i < extensions_.size(); ++i) {
        extensions_[i].second->onPointerStep();
    }
    const Input& input = *services_.input;
    auto usable = [](const SceneObject* o) {
        return o != nullptr && o->activeInHierarchy_ && !o->destroyPending_;
    };
    // An object that was deactivated or is being destroyed is forgotten here without an
    // onPointerExit.
    if (hovered_ != nullptr && !usable(hovered_)) {
        hovered_ = nullptr;
    }
    if (pressed_ != nullptr && !usable(pressed_)) {
        pressed_ = nullptr;
    }
    SceneObject* target = pointerHit();
    if (target != hovered_) {
        SceneObject* previous = hovered_;
        // Set before the callbacks, so pointerTarget already names the new object inside them. The
        // exit callback may switch that object off, hence the second check before entering it.
        hovered_ = target;
        if (previous != nullptr) {
            sendPointerEvent(*previous, &Component::onPointerExit);
        }
        if (usable(target)) {
            sendPointerEvent(*target, &Component::onPointerEnter);
        }
    }
    // The UI has had the pointer first: a press or release that belongs to it never clicks the world.
    const bool overUi = input.isPointerOverUi();
    // Press is handled before release, so a press and release falling in the same frame still make
    // a click. A press over the UI stores nullptr, and its release then clicks nothing.
    if (input.wasMouseButtonPressed(MouseButton::Left)) {
        pressed_ = overUi ? nullptr : target;
    }
    if (input.wasMouseButtonReleased(MouseButton::Left)) {
        SceneObject* pressed = pressed_;
        pressed_ = nullptr;
        // A press that travelled (a drag) or had a second finger (a pinch) is no click.
        if (pressed != nullptr && pressed == target && usable(target) && !overUi && input.pressMayClick()) {
            sendPointerEvent(*target, &Component::onPointerClick);
        }
    }
}

void Scene::endOfFrame() {
    routines_.sweep();
    if (destroyQueue_.empty()) {
        return;
    }
    destroyBatch_.clear();
    // A destroy request made while objects are being deleted lands in the emptied queue and waits
    // for the next endOfFrame.
    std::swap(destroyBatch_, destroyQueue_);
    // Listed objects may be freed below; the destruction is a change in any case.
    activations_.clear();
    // Also keeps pointerHit from returning a cached worldHit_ that is about to be freed, since the
    // new revision forces another test.
    notePointerSceneChange();

    // Only the topmost queued objects are removed; their descendants (queued or not) go with them.
    auto carriedByAncestor = [](const SceneObject* o) {
        return o->parent_ != nullptr && o->parent_->destroyPending_;
    };
    struct Marker {
        // Flags the subtree and stops its routines while all of it still exists; the list filters
        // below rely on destroyed_.
        static void mark(SceneObject& o, RoutineScheduler& routines) {
            o.destroyPending_ = true;
            for (auto& c : o.components_) {
                c->destroyed_ = true;
                routines.stopAllOf(*c);
            }
            for (auto& child : o.children_) {
                mark(*child, routines);
            }
        }
    };
    // Decided before anything is freed, as a queued descendant dies with its ancestor.
    std::erase_if(destroyBatch_, carriedByAncestor);
    for (SceneObject* o : destroyBatch_) {
        Marker::mark(*o, routines_);
    }
    auto destroyed = [](const Component* c) { return c == nullptr || c->destroyed_; };
    // Has to happen before the objects are freed, because the test reads each component. erase_if
    // keeps the remaining order, so live_ stays in creation order and the draw list needs no new
    // sort.
    std::erase_if(live_, destroyed);
    std::erase_if(pendingFirstFrame_, destroyed);
    std::erase_if(drawables_, [&](const Drawable* d) { return destroyed(d); });
    std::erase_if(colliders_, [&](const Collider* c) { return destroyed(c); });
    std::erase_if(hitAreas_, [&](const HitEntry& e) { return destroyed(e.component); });
    std::erase_if(cameras_, [&](const Camera* c) { return destroyed(c); });
    if (hovered_ != nullptr && hovered_->destroyPending_) {
        hovered_ = nullptr;
    }
    if (pressed_ != nullptr && pressed_->destroyPending_) {
        pressed_ = nullptr;
    }
    // Frees the entries of routines stopped just above, with their captures, while the owners are
    // still alive.
    routines_.sweep();

    // Erasing the owning pointer from the parent's list deletes the object and its descendants.
    for (SceneObject* o : destroyBatch_) {
        SceneObject& parent = *o->parent_;
        parent.assertChildListMutable();
        auto& siblings = parent.children_;
        siblings.erase(
            std::find_if(siblings.begin(), siblings.end(), [o](const auto& c) { return c.get() == o; }));
    }
    destroyBatch_.clear();
}

// Goes on after a refusal, so that every component asked can still act on the request, such as by
// saving.
bool Scene::quitRequested(QuitRequest request) {
    bool agreed = true;
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (receivesCallbacks(*c) && !c->onQuitRequested(request)) agreed = false;
    }
    return agreed;
}

void Scene::hidden() {
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (receivesCallbacks(*c)) c->onHidden();
    }
}

// Does not test started_, so a component that was created but has not had its first frame is told
// too.
void Scene::quit() {
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (receivesCallbacks(*c)) {
            c->onQuit();
        }
    }
}

void Scene::prepareDraw(RenderContext& context) {
    if (drawOrderDirty_) {
        // Orders by pass, then sorting order, then creation index: pass 0 with order 99 is drawn
        // before pass 1 with order 0. Creation indexes are unique, so no two entries tie and the
        // result is the same on every sort.
        std::sort(drawables_.begin(), drawables_.end(), [](const Drawable* a, const Drawable* b) {
            const auto passA = static_cast<int>(a->drawPass());
            const auto passB = static_cast<int>(b->drawPass());
            if (passA != passB) {
                return passA < passB;
            }
            if (a->sortingOrder() != b->sortingOrder()) {
                return a->sortingOrder() < b->sortingOrder();
            }
            return a->creationIndex_ < b->creationIndex_;
        });
        drawOrderDirty_ = false;
    }
    // Iterates over the list directly, unlike the callback loops, so a prepareDraw must not create
    // drawables: an append could invalidate the iteration.
    for (Drawable* d : drawables_) {
        if (receivesCallbacks(*d)) {
            d->prepareDraw(context);
        }
    }
}

// Uses the order left by prepareDraw, which must run first whenever the order has been marked
// dirty.
void Scene::draw(RenderContext& context) const {
    for (const Drawable* d : drawables_) {
        if (receivesCallbacks(*d)) {
            d->draw(context);
        }
    }
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Routine.h"

namespace engine {

class CloneMap;
class Input;
class Platform;
class Resources;
class Scene;
class SceneObject;
class Time;

// Why the application is asked to quit: the player closed the window (or the system closed it for
// them, as logging out does), or a signal came (SIGTERM, SIGINT, SIGHUP: see QuitSignals.h).
enum class QuitRequest { WindowClosed, Signal };

// Behaviour attached to a scene object. Subclasses override the callbacks they need.
//
// Lifecycle, in this order for each component:
//  1. onCreated: once, when its object is first active in the hierarchy: after the whole scene is
//     built, at once when added to (or copied under) an active object at run time, or when an
//     inactive object is first activated. Objects are visited parent first, and on one object its
//     components in the order they were added. Runs even while the component is disabled.
//  2. onFirstFrame: once, before its first fixed step and first onFrame, at the start of the first
//     display frame in which it is created, enabled and active (or before that frame's onFrame
//     callbacks if it became so during the frame's fixed steps or pointer events).
//  3. Each display frame, in this order: onFixedStep for every fixed step due (0 or more), pointer
//     callbacks, onFrame. Components are called in the order they were created.
//  4. onQuitRequested: when the window is closed or a quit signal comes, at the end of that frame, for
//     every component on an active object; any one answering false keeps a closed window open (a
//     signal quits all the same). Then, and whenever the program itself quits (Platform::quit):
//  5. onQuit: when the application quits, for every component on an active object.
// Disabled components and components on inactive objects get no callbacks except onCreated; objects
// marked for destruction get none at all. Deactivating or destroying an object stops the routines of its
// components (disabling a component does not).
class Component {
public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    SceneObject& sceneObject() const { return *owner_; }
    Scene& scene() const;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool isCreated() const { return created_; }

    // First component of type T on the same object, or nullptr.
    template <class T>
    T* getComponent() const;
    // Same, but a missing component is an error that names the type and the object.
    template <class T>
    T& requireComponent() const;

    const Time& time() const;
    const Input& input() const;
    Resources& resources() const;
    Platform& platform() const;
    // Takes effect at the end of the frame; an unknown name is an error at once.
    void loadScene(std::string_view sceneName) const;

    // Starts a routine of this component. Its first step runs at once, inside this call; later steps
    // follow at the cadence until it returns Finish or is stopped. Refused on an inactive object.
    void startRoutine(std::string name, RoutineCadence cadence, RoutineFunction step);
    // Stops every running routine of that name on this component.
    void stopRoutines(std::string_view name);
    void stopAllRoutines();
    bool isRoutineRunning(std::string_view name) const;

    // Clone hook used when an object is copied from a template. The default refuses with a message
    // naming the type; derive from Clonable<T> to copy with T's copy constructor.
    virtual std::unique_ptr<Component> clone() const;
    // Called on every copy once the whole copied tree exists, before any onCreated: lets a copy
    // re-point its references into the template tree to the matching copies (see CloneMap::remap).
    virtual void onCloned(const CloneMap& map) { (void)map; }

protected:
    Component() = default;
    // A copy keeps the enabled state and nothing of the lifecycle.
    Component(const Component& other) : enabled_(other.enabled_) {}

    virtual void onCreated() {}
    virtual void onFirstFrame() {}
    // An override never calls these defaults: a default, once called, marks the component as having
    // no such step, and the scene stops calling it for that step.
    virtual void onFrame(double deltaSeconds);
    virtual void onFixedStep(double stepSeconds);
    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}
    // The primary pointer button was pressed and released over this object, neither of them over the UI
    // nor belonging to a press the UI took (Input::isPointerOverUi).
    virtual void onPointerClick() {}
    // True lets the application quit; false keeps it running, which a signal does not heed. A
    // component with something to keep (a game to save) acts here, before the quit.
    virtual bool onQuitRequested(QuitRequest request) {
        (void)request;
        return true;
    }
    virtual void onQuit() {}
    // The host hid the application and may end it without another word (a browser page hidden or
    // left): what must be kept is kept here. At the end of the next frame, for every component on an
    // active object.
    virtual void onHidden() {}

    // For setters of what the pointer hit tests read (sizes, flags): see Scene::pointerSceneRevision.
    void notePointerSceneChange() const;

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* owner_ = nullptr;
    std::uint64_t creationIndex_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    // Set by the do-nothing defaults of onFrame and onFixedStep: a type that does not override one is
    // not called for it again (most components have neither, and the loop calls them 50 and 60 times
    // a second).
    bool framesUnused_ = false;
    bool fixedStepsUnused_ = false;
    bool destroyed_ = false;
};

// Gives Derived a clone hook that uses its copy constructor. Base is Component or a subclass.
template <class Derived, class Base = Component>
class Clonable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// Readable name of a run-time type, for error messages.
std::string typeName(const std::type_info& type);

}  // namespace engine

#include "engine/scene/SceneObject.h"

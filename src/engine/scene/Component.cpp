/*
 * Reaches everything a component needs through its owner: services, scene loading and routines all
 * go from the owning object to its scene, so these calls need an attached component. State changes
 * that can alter what lies under the pointer are passed on to the scene. The default frame
 * callbacks record that they ran, and the scene reads that record to skip later calls.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

// Falls back to the raw type name when demangling fails. The demangled buffer is allocated with
// malloc, so it is copied into the string first and then given to free, which accepts null.
std::string typeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = (status == 0 && demangled != nullptr) ? demangled : type.name();
    std::free(demangled);
    return result;
}

Scene& Component::scene() const {
    return owner_->scene();
}

void Component::onFrame(double deltaSeconds) {
    (void)deltaSeconds;
    framesUnused_ = true;
}

void Component::onFixedStep(double stepSeconds) {
    (void)stepSeconds;
    fixedStepsUnused_ = true;
}

void Component::setEnabled(bool enabled) {
    // Setting the same state again reports no change, so the scene's cached pointer hit stays
    // valid.
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    notePointerSceneChange();
}

void Component::notePointerSceneChange() const {
    // Before it is attached a component has no owner, hence no scene to tell.
    if (owner_ != nullptr) {
        owner_->scene().notePointerSceneChange();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ != nullptr && owner_->activeInHierarchy();
}

const Time& Component::time() const {
    return *scene().services().time;
}
const Input& Component::input() const {
    return *scene().services().input;
}
Resources& Component::resources() const {
    return *scene().services().resources;
}
Platform& Component::platform() const {
    return *scene().services().platform;
}

void Component::loadScene(std::string_view sceneName) const {
    scene().services().sceneLoader->loadScene(sceneName);
}

void Component::startRoutine(std::string name, RoutineCadence cadence, RoutineFunction step) {
    if (!created_ || !owner_->activeInHierarchy() || owner_->isDestroyPending()) {
        throw std::logic_error("Routine \"" + name + "\" cannot start: its object '" + owner_->path() +
                               "' is not active (or its component not yet created)");
    }
    // The first step runs inside this call and not in a pass, so its length is chosen here: the
    // constant for FixedStep, the current frame's delta for DisplayFrame.
    const double firstStep =
        cadence == RoutineCadence::FixedStep ? clock::FIXED_STEP_SECONDS : time().deltaTime();
    scene().routines().start(*this, std::move(name), cadence, std::move(step), firstStep);
}

void Component::stopRoutines(std::string_view name) {
    scene().routines().stop(*this, name);
}

void Component::stopAllRoutines() {
    scene().routines().stopAllOf(*this);
}

bool Component::isRoutineRunning(std::string_view name) const {
    return scene().routines().isRunning(*this, name);
}

std::unique_ptr<Component> Component::clone() const {
    throw std::logic_error("Component " + typeName(typeid(*this)) + " on '" + owner_->path() +
                           "' cannot be copied: derive it from engine::Clonable<T> to give it a clone hook");
}

}  // namespace engine

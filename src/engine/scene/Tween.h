#pragma once

#include <string>

#include "engine/math/Easing.h"
#include "engine/math/Vec.h"

namespace engine {

class Component;
class SceneObject;

inline constexpr const char* LOCAL_POSITION_TWEEN_ROUTINE = "localPositionTween";

// Moves target's local position from where it is now to `to` over durationSeconds of display frames,
// along the easing curve. Runs as a display-frame routine of runner (so stopping runner's routines of
// that name, or deactivating runner's object, stops it); its first step runs at once and leaves the
// object at its start. A duration of 0 or less jumps to the end at once. It ends early if the target
// is deleted.
void startLocalPositionTween(Component& runner, SceneObject& target, Vec3 to, double durationSeconds,
                             Ease ease, std::string routineName = LOCAL_POSITION_TWEEN_ROUTINE);

}  // namespace engine

/*
 * Moves an object through a routine whose closure holds the start point, the object reference, the
 * duration and the elapsed time. Positions are worked out from the fixed end points, so rounding
 * errors do not build up from step to step.
 */
#include "engine/scene/Tween.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace engine {

void startLocalPositionTween(Component& runner, SceneObject& target, Vec3 to, double durationSeconds,
                             Ease ease, std::string routineName) {
    const Vec3 from = target.localPosition();
    const ObjectRef object(target);
    double elapsed = 0.0;
    runner.startRoutine(
        std::move(routineName), RoutineCadence::DisplayFrame, [=](const RoutineTick& tick) mutable {
            SceneObject* moved = object.get();
            if (moved == nullptr) {
                return RoutineStep::Finish;
            }
            // The step with index 0 adds no time. With a duration of 2 s and steps of 0.5 s,
            // progress therefore runs 0, 0.25, 0.5, 0.75, 1 and the fifth step finishes.
            if (tick.stepIndex > 0) {
                elapsed += tick.stepSeconds;
            }
            const double progress = durationSeconds > 0.0 ? std::min(1.0, elapsed / durationSeconds) : 1.0;
            moved->setLocalPosition(lerp(from, to, evaluateEase(ease, static_cast<float>(progress))));
            return progress >= 1.0 ? RoutineStep::Finish : RoutineStep::Continue;
        });
}

}  // namespace engine

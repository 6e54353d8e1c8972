/*
 * Runs UI tweens as routines on a component. Each public function reads the start value once,
 * wraps a setter in a function of eased progress and passes it to startTween, which keeps the time
 * and decides when to finish.
 */
#include "engine/ui/UiTween.h"

#include <algorithm>
#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// Runs apply(eased progress 0..1) once per display frame until the duration has passed.
void startTween(Component& runner, SceneObject& targetObject, double durationSeconds, Ease ease,
                std::string routineName, std::function<void(float)> apply) {
    // The setters capture plain component pointers, so each tick asks this reference first and
    // finishes without touching them once the object is gone.
    const ObjectRef object(targetObject);
    double elapsed = 0.0;
    runner.startRoutine(std::move(routineName), RoutineCadence::DisplayFrame,
                        [=, apply = std::move(apply)](const RoutineTick& tick) mutable {
                            if (object.get() == nullptr) {
                                return RoutineStep::Finish;
                            }
                            // The first tick adds no time, so it applies progress 0. With a
                            // duration of 0.5 and steps of 0.2 the progress runs 0, 0.4, 0.8 and
                            // then 1, cut from 1.2 so that the last call lands on the end of the
                            // curve.
                            if (tick.stepIndex > 0) {
                                elapsed += tick.stepSeconds;
                            }
                            const double progress =
                                durationSeconds > 0.0 ? std::min(1.0, elapsed / durationSeconds) : 1.0;
                            apply(evaluateEase(ease, static_cast<float>(progress)));
                            return progress >= 1.0 ? RoutineStep::Finish : RoutineStep::Continue;
                        });
}

}  // namespace

void startAnchoredPositionTween(Component& runner, UiRect& target, Vec2 to, double durationSeconds, Ease ease,
                                std::string routineName) {
    const Vec2 from = target.anchoredPosition();
    UiRect* rect = &target;
    startTween(runner, target.sceneObject(), durationSeconds, ease, std::move(routineName),
               [=](float t) { rect->setAnchoredPosition(lerp(from, to, t)); });
}

void startAlphaTween(Component& runner, CanvasGroup& target, float to, double durationSeconds, Ease ease,
                     std::string routineName) {
    const float from = target.alpha();
    CanvasGroup* group = &target;
    startTween(runner, target.sceneObject(), durationSeconds, ease, std::move(routineName),
               [=](float t) { group->setAlpha(lerp(from, to, t)); });
}

void startAlphaTween(Component& runner, UiGraphic& target, float to, double durationSeconds, Ease ease,
                     std::string routineName) {
    // Only the alpha is captured at the start. The setter reads the colour again at each step, so
    // a red, green or blue changed while the tween runs is kept.
    const float from = target.colour().a;
    UiGraphic* graphic = &target;
    startTween(runner, target.sceneObject(), durationSeconds, ease, std::move(routineName),
               [=](float t) { graphic->setColour(graphic->colour().withAlpha(lerp(from, to, t))); });
}

}  // namespace engine

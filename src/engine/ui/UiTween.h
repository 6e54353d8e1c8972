#pragma once

#include <string>

#include "engine/math/Easing.h"
#include "engine/math/Vec.h"

namespace engine {

class CanvasGroup;
class Component;
class UiGraphic;
class UiRect;

inline constexpr const char* ANCHORED_POSITION_TWEEN_ROUTINE = "anchoredPositionTween";
inline constexpr const char* ALPHA_TWEEN_ROUTINE = "alphaTween";

// UI tweens, run like startLocalPositionTween (scene/Tween.h): as a display-frame routine of runner
// (stopping runner's routines of that name, or deactivating its object, stops them), the first step at
// once leaving the target at its start, a duration of 0 or less jumping to the end, ending early when the
// target's object is deleted. Each goes from the target's value when it starts to `to` along the easing
// curve.

// The anchored position (the object's local x, y; z is kept).
void startAnchoredPositionTween(Component& runner, UiRect& target, Vec2 to, double durationSeconds, Ease ease,
                                std::string routineName = ANCHORED_POSITION_TWEEN_ROUTINE);
// A transparency group's alpha.
void startAlphaTween(Component& runner, CanvasGroup& target, float to, double durationSeconds, Ease ease,
                     std::string routineName = ALPHA_TWEEN_ROUTINE);
// A graphic's colour alpha (its red, green and blue are kept).
void startAlphaTween(Component& runner, UiGraphic& target, float to, double durationSeconds, Ease ease,
                     std::string routineName = ALPHA_TWEEN_ROUTINE);

}  // namespace engine

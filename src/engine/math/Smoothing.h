#pragma once

#include "engine/math/Vec.h"

namespace engine {

// Critically damped spring step (Game Programming Gems 4, chapter 1.10): moves current towards target
// without overshooting it. velocity is read and updated; smoothTime is roughly the time to reach the
// target, in seconds; maxSpeed limits the speed in units per second (pass infinity for no limit);
// deltaTime is the step in seconds. A step that would pass the target stops exactly on it.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace engine

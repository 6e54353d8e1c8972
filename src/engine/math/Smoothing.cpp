#include "engine/math/Smoothing.h"

#include <algorithm>

namespace engine {
namespace {

// The smallest smooth time accepted; shorter ones would divide by almost zero.
constexpr float MIN_SMOOTH_TIME = 0.0001f;

// Shared by the three forms: V is float, Vec2 or Vec3, with dot() given for each.
float dotOf(float a, float b) {
    return a * b;
}
float dotOf(Vec2 a, Vec2 b) {
    return a.dot(b);
}
float dotOf(Vec3 a, Vec3 b) {
    return a.dot(b);
}

template <class V>
V smoothDampImpl(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (deltaTime <= 0.0f) {
        return current;
    }
    smoothTime = std::max(MIN_SMOOTH_TIME, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Taylor approximation of exp(-x), accurate for the step sizes of a game loop.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const V originalTarget = target;
    V change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float changeSquared = dotOf(change, change);
    if (changeSquared > maxChange * maxChange) {
        change = change * (maxChange / std::sqrt(changeSquared));
    }
    target = current - change;

    const V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;

    // Never step past the target: if the target now lies behind us, stop on it.
    if (dotOf(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    return smoothDampImpl(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed,
                float deltaTime) {
    return smoothDampImpl(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime) {
    return smoothDampImpl(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine

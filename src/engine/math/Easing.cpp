/*
 * Computes easing curves from integer powers of progress, plus one cosine curve. The progress is
 * clamped once on entry, so the helpers can assume 0 to 1.
 */
#include "engine/math/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

float power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) {
        r *= t;
    }
    return r;
}

float easeIn(float t, int n) {
    return power(t, n);
}
// The ease-in curve turned half a circle: with n = 2, t = 0.5 gives 1 - 0.25 = 0.75.
float easeOut(float t, int n) {
    return 1.0f - power(1.0f - t, n);
}
// First half eases in, second half eases out; both halves meet at (0.5, 0.5).
float easeInOut(float t, int n) {
    // With n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    if (t < 0.5f) {
        return 0.5f * power(2.0f * t, n);
    }
    return 1.0f - 0.5f * power(2.0f - 2.0f * t, n);
}

}  // namespace

float evaluateEase(Ease ease, float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return easeIn(t, 2);
        case Ease::OutQuad:
            return easeOut(t, 2);
        case Ease::InOutQuad:
            return easeInOut(t, 2);
        case Ease::InCubic:
            return easeIn(t, 3);
        case Ease::OutCubic:
            return easeOut(t, 3);
        case Ease::InOutCubic:
            return easeInOut(t, 3);
        case Ease::InQuint:
            return easeIn(t, 5);
        case Ease::OutQuint:
            return easeOut(t, 5);
        case Ease::InOutQuint:
            return easeInOut(t, 5);
        case Ease::InOutSine:
            return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
    }
    // Reached only by a value outside the enumerators, which eases linearly.
    return t;
}

}  // namespace engine

#pragma once

namespace engine {

// Easing curves: each maps progress 0..1 to eased progress, starting at 0 and ending at 1.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InOutSine,
};

// Progress outside 0..1 is clamped first.
float evaluateEase(Ease ease, float progress);

}  // namespace engine

/*
 * Small colour arithmetic on straight channels, mostly constexpr so that constants can be built
 * from it at compile time.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace assetgen {

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Red sits in the highest of the three bytes: 0xff8000 gives 1, about 0.502 and 0.
constexpr Color rgb(std::uint32_t hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

// t is not clamped; values outside 0 to 1 overshoot both colours.
constexpr Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// amount > 0 mixes towards white, < 0 towards black; alpha is kept.
constexpr Color shade(Color c, float amount) {
    // The target carries c's alpha, so mix leaves it unchanged.
    const Color target = amount >= 0.0f ? Color{1.0f, 1.0f, 1.0f, c.a} : Color{0.0f, 0.0f, 0.0f, c.a};
    return mix(c, target, amount >= 0.0f ? amount : -amount);
}

inline float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// The edges must differ, or this divides by zero.
inline float smoothstep(float edge0, float edge1, float x) {
    const float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace assetgen

/*
 * Small value types for 2D and 3D vectors and for colours, with the arithmetic and linear
 * interpolation that go with them. The compound operators are built from the plain ones, and both
 * length functions go through dot, so each formula stands in one place. Apart from the two
 * length() methods, which need std::sqrt, the functions are constexpr and work in constant
 * expressions. Default vectors are zero, whereas a default colour is opaque white.
 */
#pragma once

#include <cmath>

namespace engine {

// Plain value types of the engine. Single precision, as scene values are authored in floats.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // A zero s is not caught here: with IEEE floats the components become infinite or NaN, so
    // ruling it out is up to the caller.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Compares the components exactly, without tolerance, so equal results reached by different
    // calculations may still compare unequal.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    // Needs no square root, so it is the cheaper choice for comparing lengths: (3, 4) gives 25
    // where length() gives 5.
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    // Component-wise product, used for scales.
    constexpr Vec2 scaled(Vec2 s) const { return {x * s.x, y * s.y}; }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // Not explicit, so a Vec2 turns into a Vec3 with z 0 wherever one is expected; xy() goes back
    // and drops z.
    constexpr Vec3(Vec2 v, float zValue = 0.0f) : x(v.x), y(v.y), z(zValue) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    constexpr Vec2 xy() const { return {x, y}; }
};

// t is not limited to 0..1: between 2 and 10, t 0.25 gives 4 and t 1.5 runs on to 14.
constexpr float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

// Colour with channels from 0 to 1; alpha 1 is opaque.
struct Colour {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Colour() = default;
    constexpr Colour(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr bool operator==(const Colour&) const = default;
    constexpr Colour withAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Colour white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Colour black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Transparent black, unlike the default constructor's opaque white.
    static constexpr Colour clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
};

}  // namespace engine

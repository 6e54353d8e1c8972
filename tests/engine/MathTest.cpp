/*
 * Checks the numeric behaviour of the smoothing and easing functions without starting an engine.
 * The smoothing tests call smoothDamp in a loop, feeding each result and the velocity it updates
 * into the next call, and check every step as well as the end point. The easing tests sample the
 * curves at their ends, outside their range and along the way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Easing.h"
#include "engine/math/Smoothing.h"

namespace {

using engine::Ease;
using engine::evaluateEase;
using engine::smoothDamp;
using engine::Vec3;

constexpr float NO_LIMIT = std::numeric_limits<float>::infinity();

struct SmoothCase {
    float start;
    float target;
    float smoothTime;
    float step;
};

class SmoothDampConvergence : public ::testing::TestWithParam<SmoothCase> {};

// From either side, with short and long steps: the value only moves towards the target, never passes
// it, and is there (within a hair) after a few dozen smooth times.
TEST_P(SmoothDampConvergence, ApproachesTargetMonotonicallyWithoutOvershoot) {
    const SmoothCase c = GetParam();
    float value = c.start;
    float velocity = 0.0f;
    // The sign lets the same two assertions serve rising and falling cases: from 10 to -3 each
    // move is negative, and multiplying by -1 makes it positive.
    const float direction = c.target > c.start ? 1.0f : -1.0f;
    // Simulates 20 smooth times whatever the step length: about 100 steps for 0.1 s at 0.02 s, but
    // 4 for 0.05 s at 0.25 s.
    const int stepCount = static_cast<int>(std::ceil(20.0f * c.smoothTime / c.step));
    for (int i = 0; i < stepCount; ++i) {
        const float next = smoothDamp(value, c.target, velocity, c.smoothTime, NO_LIMIT, c.step);
        ASSERT_GE((next - value) * direction, 0.0f) << "moved away at step " << i;
        ASSERT_LE((next - c.target) * direction, 0.0f) << "overshot at step " << i;
        value = next;
    }
    EXPECT_NEAR(value, c.target, 1e-3f * std::fabs(c.target - c.start));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmoothDampConvergence,
    ::testing::Values(SmoothCase{0.0f, 10.0f, 0.1f, 0.02f}, SmoothCase{10.0f, -3.0f, 0.05f, 0.02f},
                      SmoothCase{0.0f, 1.0f, 0.05f, 0.25f},  // step much longer than smooth time
                      SmoothCase{-5.0f, 5.0f, 1.0f, 1.0f / 60.0f}));

TEST(SmoothDamp, SpeedLimitCapsTheStep) {
    float velocity = 0.0f;
    float value = 0.0f;
    for (int i = 0; i < 100; ++i) {
        const float next = smoothDamp(value, 100.0f, velocity, 0.1f, 2.0f, 0.02f);
        // At 2 units per second a step of 0.02 s may cover 0.04 units; the small extra allows for
        // float rounding.
        ASSERT_LE(next - value, 2.0f * 0.02f + 1e-5f);
        value = next;
    }
    // The cap allows at most about 4 units in 100 steps, so passing 1 shows that the value still
    // moves at a fair speed.
    EXPECT_GT(value, 1.0f);
}

TEST(SmoothDamp, VectorFormStopsExactlyOnTargetAndKeepsDirection) {
    Vec3 value{0.0f, 0.0f, -10.0f};
    const Vec3 target{3.0f, -4.0f, -10.0f};
    Vec3 velocity;
    for (int i = 0; i < 200; ++i) {
        // The way to the target is (3, -4) in x and y, so for a point on that line x * -4 - y * 3
        // is zero.
        const Vec3 next = smoothDamp(value, target, velocity, 0.05f, NO_LIMIT, 0.02f);
        // Stays on the straight line from start to target, and never beyond it.
        EXPECT_NEAR(next.x * -4.0f - next.y * 3.0f, 0.0f, 1e-4f);
        EXPECT_LE(next.x, target.x);
        // Start and target share this z, so it must stay exactly equal, with no rounding drift.
        EXPECT_EQ(next.z, -10.0f);
        value = next;
    }
    EXPECT_LT((value - target).lengthSquared(), 1e-10f);
}

TEST(SmoothDamp, ZeroTimeStepChangesNothing) {
    float velocity = 3.0f;
    EXPECT_EQ(smoothDamp(1.0f, 5.0f, velocity, 0.1f, NO_LIMIT, 0.0f), 1.0f);
    // The velocity is carried from call to call, so a frame of no length must leave it alone for
    // the motion to go on at the same speed.
    EXPECT_EQ(velocity, 3.0f);
}

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndClampsOutside) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InOutSine}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(evaluateEase(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(evaluateEase(e, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(evaluateEase(e, -0.5f), 0.0f, 1e-6f);
        EXPECT_NEAR(evaluateEase(e, 1.5f), 1.0f, 1e-6f);
        float last = 0.0f;
        for (int i = 1; i <= 100; ++i) {
            const float v = evaluateEase(e, static_cast<float>(i) / 100.0f);
            // No curve may fall between samples; the slack covers rounding where a curve is nearly
            // flat.
            EXPECT_GE(v, last - 1e-6f);
            last = v;
        }
    }
}

TEST(Easing, QuinticInOutShape) {
    EXPECT_NEAR(evaluateEase(Ease::InOutQuint, 0.5f), 0.5f, 1e-6f);
    // 16 t^5 in the first half; symmetric about the middle.
    EXPECT_NEAR(evaluateEase(Ease::InOutQuint, 0.25f), 16.0f * std::pow(0.25f, 5.0f), 1e-6f);
    // 16 * 0.25^5 is 0.015625, so the mirrored point must give 0.984375.
    EXPECT_NEAR(evaluateEase(Ease::InOutQuint, 0.75f), 1.0f - evaluateEase(Ease::InOutQuint, 0.25f), 1e-6f);
    EXPECT_NEAR(evaluateEase(Ease::Linear, 0.3f), 0.3f, 1e-6f);
}

}  // namespace

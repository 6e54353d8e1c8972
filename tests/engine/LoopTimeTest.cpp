/*
 * Checks how the engine turns frame durations into game time, real time and fixed steps of 0.02 s.
 * A counting component sits in a one-object scene and records what its callbacks receive; the
 * tests feed chosen durations through step() and compare that record with the clock in
 * app().time(). The fixture has already run one frame of zero length before a test body starts, so
 * the frame count begins at one while game time is still zero.
 */
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/scene/Component.h"

namespace {

using enginetest::EngineTest;

class StepCounter : public engine::Component {
public:
    int fixedSteps = 0;
    int frames = 0;
    // No frame lasts -1 s, so a callback that never ran can be told from one that was given 0.
    double lastFrameDelta = -1.0;
    double lastFixedTimeSeen = -1.0;

protected:
    void onFixedStep(double stepSeconds) override {
        EXPECT_DOUBLE_EQ(stepSeconds, 0.02);
        ++fixedSteps;
        lastFixedTimeSeen = time().fixedTime();
    }
    void onFrame(double deltaSeconds) override {
        ++frames;
        lastFrameDelta = deltaSeconds;
    }
};

class LoopTime : public EngineTest {
protected:
    StepCounter* counter = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        scene("Loop", [this](engine::SceneBuilder& s) { counter = &s.object("counter").add<StepCounter>(); });
        step(0.0);  // builds the scene and starts the component; no time passes
    }
};

TEST_F(LoopTime, FixedStepsFollowGameTimeExactlyAndCarryTheRemainder) {
    struct FrameCase {
        double seconds;
        int stepsAfter;
    };
    // 0.02 s each step: exact durations add up exactly, and a remainder carries to the next frame.
    const FrameCase frames[] = {{0.02, 1}, {0.02, 2},  {0.01, 2},  {0.03, 4},
                                {0.05, 6}, {0.005, 6}, {0.005, 7}, {0.0, 7}};
    for (const auto& f : frames) {
        step(f.seconds);
        EXPECT_EQ(counter->fixedSteps, f.stepsAfter) << "after a frame of " << f.seconds;
    }
    EXPECT_DOUBLE_EQ(app().time().time(), 0.14);
    EXPECT_DOUBLE_EQ(app().time().fixedTime(), 0.14);
    EXPECT_DOUBLE_EQ(counter->lastFixedTimeSeen, 0.14);
}

TEST_F(LoopTime, FiftyFramesOfTwentyMillisecondsAreOneSecondAndFiftySteps) {
    steps(50, 0.02);
    EXPECT_EQ(counter->fixedSteps, 50);
    EXPECT_DOUBLE_EQ(app().time().time(), 1.0);
    EXPECT_DOUBLE_EQ(app().time().fixedTime(), 1.0);
}

TEST_F(LoopTime, LongStallIsCappedForGameTimeButNotForRealTime) {
    step(0.01);
    // The 5 s frame counts as 0.25 s of game time: 0.01 + 0.25 = 0.26 s, which holds 13 whole
    // steps of 0.02 s, while real time takes the full 5.01 s.
    step(5.0);
    EXPECT_DOUBLE_EQ(counter->lastFrameDelta, 0.25);
    EXPECT_DOUBLE_EQ(app().time().deltaTime(), 0.25);
    EXPECT_DOUBLE_EQ(app().time().time(), 0.26);
    EXPECT_DOUBLE_EQ(app().time().realtimeSinceStartup(), 5.01);
    EXPECT_EQ(counter->fixedSteps, 13);
    EXPECT_LE(counter->fixedSteps, engine::clock::MAX_FIXED_STEPS_PER_FRAME);
}

TEST_F(LoopTime, EveryFrameGetsItsOwnDuration) {
    step(0.016);
    EXPECT_DOUBLE_EQ(counter->lastFrameDelta, 0.016);
    step(0.033);
    EXPECT_DOUBLE_EQ(counter->lastFrameDelta, 0.033);
    // SetUp's zero-length frame plus the two above.
    EXPECT_EQ(counter->frames, 3);
    EXPECT_EQ(app().time().frameCount(), 3);
    EXPECT_DOUBLE_EQ(app().time().fixedDeltaTime(), 0.02);
}

}  // namespace

/*
 * Checks the clock that turns display time into logic frames of fixed length. Each call to
 * logicFrameCheck adds its delta to the time saved up, and when that covers a frame length, one
 * length is taken off and, unless the clock is paused, a frame is reported and counted. Surplus
 * time carries over to later calls, so results depend on the order of the deltas. The conversions
 * between seconds and frames are checked apart from this, down to their rounding.
 */
#include "gamelib/context/LogicFrameHelper.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The clock is taken by reference, so saved-up time carries on from one call of run to the next.
std::vector<bool> run(LogicFrameHelper& clock, const std::vector<float>& deltas) {
    std::vector<bool> due;
    for (float d : deltas) due.push_back(clock.logicFrameCheck(d));
    return due;
}

TEST(LogicFrameHelper, FrameLengthIsOneOverTheRateInSinglePrecision) {
    LogicFrameHelper clock(30);
    EXPECT_EQ(clock.LOGIC_FRAME_PER_SECOND, 30);
    EXPECT_EQ(clock.LOGIC_FRAME_LENGTH, 1.0f / 30.0f);
    EXPECT_EQ(clock.clockCount(), 0);
    EXPECT_FALSE(clock.logicFramePause);
}

TEST(LogicFrameHelper, SixtyDisplayFramesPerSecondRunALogicFrameOnEverySecondOne) {
    LogicFrameHelper clock(30);
    const std::vector<bool> due = run(clock, std::vector<float>(60, 1.0f / 60.0f));
    // The first delta is half a frame length and reports nothing; the second completes it, hence
    // the odd indices.
    for (std::size_t i = 0; i < due.size(); ++i) EXPECT_EQ(due[i], i % 2 == 1) << "display frame " << i;
    EXPECT_EQ(clock.clockCount(), 30);
}

TEST(LogicFrameHelper, ALongDisplayFrameRunsOneLogicFrameAndWorksTheSurplusOffLater) {
    LogicFrameHelper clock(30);
    EXPECT_EQ(run(clock, {0.1f, 0.0f, 0.0f}), (std::vector<bool>{true, true, false}))
        << "at most one logic frame per display frame";
    EXPECT_EQ(clock.clockCount(), 2);
    // The float remainder of the third frame length is just short; a little more time completes it.
    EXPECT_TRUE(clock.logicFrameCheck(0.001f));
    EXPECT_EQ(clock.clockCount(), 3);
}

TEST(LogicFrameHelper, PauseUsesTheTimeUpWithoutRunningFrames) {
    LogicFrameHelper clock(30);
    clock.logicFramePause = true;
    EXPECT_EQ(run(clock, {0.1f, 1.0f / 30.0f, 0.0f}), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(clock.clockCount(), 0);

    // Each call above took one frame length: 0.1 + 1/30 - 3/30 leaves about one frame length.
    clock.logicFramePause = false;
    EXPECT_EQ(run(clock, {0.001f, 0.0f}), (std::vector<bool>{true, false})) << "paused time is not made up";
    EXPECT_EQ(clock.clockCount(), 1);
}

TEST(LogicFrameHelper, SecondsToFramesTruncatesTowardZero) {
    // Truncation differs from flooring below zero: -0.05 s is -1.5 frames and gives -1, not -2.
    // Likewise 0.0333 s is 0.999 frames and gives 0.
    LogicFrameHelper clock(30);
    const std::pair<double, int> cases[] = {{10.0, 300}, {0.05, 1}, {-0.05, -1},
                                            {0.0, 0},    {1.0, 30}, {0.0333, 0}};
    for (auto [seconds, frames] : cases)
        EXPECT_EQ(clock.secondToFrameNum(seconds), frames) << seconds << " s";
}

TEST(LogicFrameHelper, FramesToSecondsIsComputedInSinglePrecision) {
    LogicFrameHelper clock(30);
    for (int frames : {0, 1, 7, 300, -30}) {
        // The product must be rounded to float before it is widened. One thirtieth is stored
        // slightly too large, so 300 frames come out as about 10.000001 s, and the comparisons
        // with exact doubles below must fail.
        const float single = (1.0f / 30.0f) * static_cast<float>(frames);
        EXPECT_EQ(clock.frameNumToSecond(frames), static_cast<double>(single)) << frames;
    }
    EXPECT_NE(clock.frameNumToSecond(300), 10.0);
    EXPECT_NE(clock.frameNumToSecond(1), 1.0 / 30.0);
}

}  // namespace

/*
 * Tests that CatchUpRun spreads a fixed number of logic frames over several runFor calls, each
 * bounded by a time budget. A counting listener stands in for the game and a hand-driven clock for
 * real time, so the slices have the same length on any machine.
 */
#include "gamelib/offline/CatchUpRun.h"

#include <gtest/gtest.h>

namespace {

struct CountingCore : ILogicFrameListener {
    void onLogicFrame() override { ++frames; }
    int64_t frames = 0;
};

// A steady clock that moves on by `step` every time it is read.
CatchUpRun::SteadyNow steppingClock(std::chrono::microseconds step) {
    // The time is held by a shared_ptr so that copies of the returned function go on with one
    // clock instead of each starting its own.
    auto now = std::make_shared<std::chrono::steady_clock::time_point>();
    return [now, step] {
        *now += step;
        return *now;
    };
}

TEST(CatchUpRun, RunsExactlyTheFramesAskedForInSlicesThatEndWhenTheBudgetIsUsed) {
    CountingCore core;
    int64_t afterFrames = 0;
    // 10 000 frames; the clock moves 1 ms per look, so a 5 ms slice takes five looks.
    CatchUpRun run(core, 10'000, steppingClock(std::chrono::milliseconds(1)), [&] { ++afterFrames; });
    EXPECT_FALSE(run.runFor(std::chrono::milliseconds(5)));
    const int64_t firstSlice = core.frames;
    EXPECT_GT(firstSlice, 0);
    EXPECT_LT(firstSlice, 10'000);
    EXPECT_EQ(run.done(), firstSlice);
    EXPECT_FLOAT_EQ(run.fraction(), static_cast<float>(firstSlice) / 10'000.0f);
    // Starts at 1 for the slice already run above; the loop then adds one per call, including the
    // call that finishes.
    int64_t calls = 1;
    for (bool done = false; !done; ++calls) done = run.runFor(std::chrono::milliseconds(5));
    EXPECT_EQ(core.frames, 10'000) << "no frame more, no frame less";
    EXPECT_EQ(afterFrames, 10'000);
    // Division rounded up, as the last slice may be shorter: slices of 3 frames, say, would need
    // (10'000 + 2) / 3 = 3334 calls.
    EXPECT_EQ(calls, (10'000 + firstSlice - 1) / firstSlice) << "every slice as long as the first";
    EXPECT_TRUE(run.finished());
    // A further call on a finished run returns true and runs no frame.
    EXPECT_TRUE(run.runFor(std::chrono::milliseconds(5)));
    EXPECT_EQ(core.frames, 10'000);
}

// With a total of 0, fraction() must give 1 and not divide zero by zero.
TEST(CatchUpRun, NoFramesIsFinishedAtOnce) {
    CountingCore core;
    CatchUpRun run(core, 0, steppingClock(std::chrono::milliseconds(1)));
    EXPECT_TRUE(run.finished());
    EXPECT_FLOAT_EQ(run.fraction(), 1.0f);
    EXPECT_TRUE(run.runFor(std::chrono::milliseconds(5)));
    EXPECT_EQ(core.frames, 0);
}

}  // namespace

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "gamelib/context/GameplayListeners.h"

// Runs a number of logic frames through the core, as if the game had been left open with nobody
// clicking, in slices that each stop once a time budget is used, so a window can redraw its
// progress between them. Exact: every frame is a whole logic frame of the same core.
class CatchUpRun {
public:
    using SteadyNow = std::function<std::chrono::steady_clock::time_point()>;

    // `core` runs one logic frame per call; `afterFrame` (may be empty) is called after each.
    CatchUpRun(ILogicFrameListener& core, int64_t frames, SteadyNow now = systemNow(),
               std::function<void()> afterFrame = {});

    static SteadyNow systemNow();

    // Runs frames until all are done or `budget` has passed; true when all are done.
    bool runFor(std::chrono::nanoseconds budget);
    bool finished() const { return done_ >= total_; }
    int64_t done() const { return done_; }
    int64_t total() const { return total_; }
    float fraction() const {
        return total_ == 0 ? 1.0f : static_cast<float>(done_) / static_cast<float>(total_);
    }

private:
    // Frames between two looks at the clock: a look costs more than a frame of a small island.
    static constexpr int64_t FRAMES_PER_CLOCK_LOOK = 64;

    ILogicFrameListener* core;
    int64_t total_;
    int64_t done_ = 0;
    SteadyNow now;
    std::function<void()> afterFrame;
};

#pragma once

#include <cstdint>

#include "engine/time/ClockConstants.h"

namespace engine {

class Application;

// The loop's clocks as the scene sees them, all in seconds. Game time advances by each display
// frame's duration capped at clock::MAX_FRAME_NANOSECONDS; real time is not capped.
class Time {
public:
    // Duration of the current display frame (capped); also what onFrame receives.
    double deltaTime() const { return clock::toSeconds(deltaNs_); }
    // Game time at the current display frame.
    double time() const { return clock::toSeconds(timeNs_); }
    // Game time of the last fixed step that ran (step n runs at n * fixedDeltaTime()); 0 before any.
    double fixedTime() const { return clock::toSeconds(fixedSteps_ * clock::FIXED_STEP_NANOSECONDS); }
    double fixedDeltaTime() const { return clock::FIXED_STEP_SECONDS; }
    // Real time since the application started.
    double realtimeSinceStartup() const { return clock::toSeconds(realNs_); }
    // Display frames begun since start, counting the current one.
    std::int64_t frameCount() const { return frames_; }
    std::int64_t fixedStepCount() const { return fixedSteps_; }

private:
    friend class Application;

    void beginFrame(std::int64_t realSinceStartNs, std::int64_t realDeltaNs);
    bool fixedStepDue() const;
    void beginFixedStep() { ++fixedSteps_; }

    std::int64_t deltaNs_ = 0;
    std::int64_t timeNs_ = 0;
    std::int64_t realNs_ = 0;
    std::int64_t fixedSteps_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace engine

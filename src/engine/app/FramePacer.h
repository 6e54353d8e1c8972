#pragma once

#include <cstdint>

namespace engine {

// Deadlines of a paced loop on measured time: one frame per period, on a fixed schedule so that
// frame lengths average the period exactly (a late wake-up is made up by the next, shorter wait). A
// loop that fell more than one period behind (a stall, a slow frame) starts a new schedule from now
// instead of running frames back to back to catch up.
class FramePacer {
public:
    // The time the next frame should start, given the time now and the period (both nanoseconds).
    std::int64_t nextDeadline(std::int64_t now, std::int64_t period);

private:
    std::int64_t deadline_ = 0;
    bool started_ = false;
};

// Sleeps until the steady clock reaches the deadline (nanoseconds of std::chrono::steady_clock),
// without spinning; returns at once if it has passed.
void sleepUntil(std::int64_t deadline);
std::int64_t steadyNowNanoseconds();

}  // namespace engine

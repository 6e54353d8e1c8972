/*
 * Turns SDL's performance counter and durations in seconds into the whole nanoseconds that the
 * loop counts in.
 */
#include "engine/time/Clock.h"

#include <SDL.h>

#include <cmath>

#include "engine/time/ClockConstants.h"

namespace engine {

std::int64_t clock::toNanoseconds(double seconds) {
    // Written as a negated comparison so that NaN, which fails every ordering test, also gives 0.
    if (!(seconds > 0.0)) {
        return 0;
    }
    return std::llround(seconds * static_cast<double>(NANOSECONDS_PER_SECOND));
}

SdlClock::SdlClock() : frequency_(SDL_GetPerformanceFrequency()) {}

std::int64_t SdlClock::nowNanoseconds() {
    const std::uint64_t counter = SDL_GetPerformanceCounter();
    // Split to avoid overflowing 64 bits for counters of high frequency.
    const std::uint64_t seconds = counter / frequency_;
    // At 10,000,000 ticks per second a counter of 25,000,000 gives 2 s and a rest of 5,000,000,
    // which adds 500,000,000 ns.
    const std::uint64_t rest = counter % frequency_;
    return static_cast<std::int64_t>(seconds) * clock::NANOSECONDS_PER_SECOND +
           static_cast<std::int64_t>(rest * clock::NANOSECONDS_PER_SECOND / frequency_);
}

void ManualClock::advanceSeconds(double seconds) {
    now_ += clock::toNanoseconds(seconds);
}

}  // namespace engine

#include "engine/app/FramePacer.h"

#include <chrono>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

std::int64_t FramePacer::nextDeadline(std::int64_t now, std::int64_t period) {
    if (!started_ || now - deadline_ > period) {
        started_ = true;
        deadline_ = now + period;
    } else {
        deadline_ += period;
    }
    return deadline_;
}

void sleepUntil(std::int64_t deadline) {
#ifdef __EMSCRIPTEN__
    // In the browser a thread sleep spins on the page's only thread; the loop hands the time back
    // to the browser instead (the build is asyncified), at least once a frame.
    const std::int64_t wait = deadline - steadyNowNanoseconds();
    emscripten_sleep(wait > 0 ? static_cast<unsigned>(wait / 1'000'000) : 0);
#else
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::nanoseconds(deadline)));
#endif
}

std::int64_t steadyNowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace engine

#include "engine/app/FramePacer.h"

#include <chrono>
#include <thread>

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
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::nanoseconds(deadline)));
}

std::int64_t steadyNowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace engine

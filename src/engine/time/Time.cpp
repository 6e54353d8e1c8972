/*
 * Advances game time by the capped frame duration and tells when it has reached the next fixed
 * step.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void Time::beginFrame(std::int64_t realSinceStartNs, std::int64_t realDeltaNs) {
    realNs_ = realSinceStartNs;
    deltaNs_ = std::clamp<std::int64_t>(realDeltaNs, 0, clock::MAX_FRAME_NANOSECONDS);
    timeNs_ += deltaNs_;
    ++frames_;
}

bool Time::fixedStepDue() const {
    // After two steps the third is due once game time reaches 60 ms; equality counts.
    return (fixedSteps_ + 1) * clock::FIXED_STEP_NANOSECONDS <= timeNs_;
}

}  // namespace engine

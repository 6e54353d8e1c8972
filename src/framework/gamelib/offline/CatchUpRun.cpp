/*
 * Advances a fixed number of logic frames in batches and consults the injected clock only between
 * them, so repeated runFor calls resume from done_.
 */
#include "gamelib/offline/CatchUpRun.h"

#include <algorithm>

CatchUpRun::CatchUpRun(ILogicFrameListener& core, int64_t frames, SteadyNow now,
                       std::function<void()> afterFrame)
    : core(&core),
      total_(std::max<int64_t>(frames, 0)),
      now(std::move(now)),
      afterFrame(std::move(afterFrame)) {}

CatchUpRun::SteadyNow CatchUpRun::systemNow() {
    return [] { return std::chrono::steady_clock::now(); };
}

bool CatchUpRun::runFor(std::chrono::nanoseconds budget) {
    const auto end = now() + budget;
    while (done_ < total_) {
        // With 100 frames left the batches are 64 and 36, so done_ never passes total_.
        const int64_t slice = std::min(FRAMES_PER_CLOCK_LOOK, total_ - done_);
        for (int64_t i = 0; i < slice; ++i) {
            core->onLogicFrame();
            if (afterFrame) afterFrame();
        }
        done_ += slice;
        // Checked after the batch, so even a zero budget makes progress.
        if (now() >= end) break;
    }
    return finished();
}

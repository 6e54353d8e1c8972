// One logic frame of stage 1, timed with the standard clock only, so that the same program runs
// natively and as WebAssembly under node (where there is no Google Benchmark): a new game, and the
// game after ten minutes of the simulator's greedy player. Prints the median of five runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <vector>

#include "StageOneGame.h"

namespace {

constexpr int FRAMES_PER_RUN = 20000;
constexpr int RUNS = 5;

double microsecondsPerFrame(int64_t greedySecondsFirst) {
    std::ostringstream sink;
    const std::unique_ptr<SimGame> played = stageOneAfterGreedy(greedySecondsFirst, sink);
    SimGame& game = *played;
    // A run untimed first: WebAssembly starts on a quick baseline compiler and moves to the
    // optimising one while it runs.
    std::vector<double> runs;
    for (int run = -1; run < RUNS; ++run) {
        const auto begin = std::chrono::steady_clock::now();
        for (int frame = 0; frame < FRAMES_PER_RUN; ++frame) game.gameplay->onLogicFrame();
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - begin;
        if (run >= 0) runs.push_back(spent.count() / FRAMES_PER_RUN);
    }
    std::sort(runs.begin(), runs.end());
    return runs[RUNS / 2];
}

}  // namespace

int main() {
    std::printf("stage 1 logic frame, new game:                 %8.2f us\n", microsecondsPerFrame(0));
    std::printf("stage 1 logic frame, after ten minutes greedy: %8.2f us\n", microsecondsPerFrame(600));
    return 0;
}

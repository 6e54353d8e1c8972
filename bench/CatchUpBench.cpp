// A day away caught up: 2,592,000 logic frames of stage 1 after an hour of the simulator's greedy
// player, run in the game's 40 ms slices with the statistics fed as in the game. Reports the
// longest slice (the progress bar moves once per slice).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>

#include "offline/IslandStatistics.h"
#include "offline/OfflineCatchUp.h"
#include "sim/GreedyPolicy.h"
#include "sim/SimGame.h"

namespace {

void BM_CatchUpOneDayAfterAnHourOfGreedyPlay(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::ostringstream sink;
        SimGame game(1, sink, sink, false, std::nullopt, Language::EN);
        game.saveHandler->gameplayLoadOrStarter(0);
        IslandStatistics statistics(game.context());
        GreedyPolicy greedy(game.context());
        for (int64_t frame = 0; frame < 3600 * SimGame::LOGIC_FRAME_PER_SECOND; ++frame) {
            if (frame % SimGame::LOGIC_FRAME_PER_SECOND == 0) greedy.act();
            game.gameplay->onLogicFrame();
            statistics.onLogicFrame();
        }
        OfflineCatchUp catchUp(*game.gameplay, statistics, 24 * 3600);
        state.ResumeTiming();

        double longestSliceMs = 0.0;
        int64_t slices = 0;
        bool done = false;
        while (!done) {
            const auto start = std::chrono::steady_clock::now();
            done = catchUp.runFor(std::chrono::milliseconds(40));
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            longestSliceMs = std::max(longestSliceMs, took.count());
            ++slices;
        }
        benchmark::DoNotOptimize(catchUp.report());
        state.counters["frames"] = static_cast<double>(catchUp.run().done());
        state.counters["constructions"] =
            static_cast<double>(game.context().constructionManager->runningConstructionModelMap.size());
        state.counters["slices"] = static_cast<double>(slices);
        state.counters["longest_slice_ms"] = longestSliceMs;
    }
}

BENCHMARK(BM_CatchUpOneDayAfterAnHourOfGreedyPlay)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

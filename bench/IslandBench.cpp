// One logic frame of the island: stage 1 as a new game, and stage 1 after ten minutes of the
// simulator's greedy player (forests, factories, the government and organization at work).
#include <benchmark/benchmark.h>

#include <sstream>

#include "StageOneGame.h"
#include "gamelib/context/LogicFrameHelper.h"

namespace {

void runStageOne(benchmark::State& state, int64_t greedySecondsFirst) {
    std::ostringstream sink;
    const std::unique_ptr<SimGame> played = stageOneAfterGreedy(greedySecondsFirst, sink);
    SimGame& game = *played;
    for (auto _ : state) {
        game.gameplay->onLogicFrame();
    }
    state.counters["constructions"] =
        static_cast<double>(game.context().constructionManager->runningConstructionModelMap.size());
}

void BM_StageOneLogicFrame_NewGame(benchmark::State& state) {
    runStageOne(state, 0);
}
void BM_StageOneLogicFrame_AfterTenMinutesGreedy(benchmark::State& state) {
    runStageOne(state, 600);
}

BENCHMARK(BM_StageOneLogicFrame_NewGame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StageOneLogicFrame_AfterTenMinutesGreedy)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

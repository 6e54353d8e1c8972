// One logic frame of the island: stage 1 as a new game, and stage 1 after ten minutes of the
// simulator's greedy player (forests, factories, the government and organization at work).
#include <benchmark/benchmark.h>

#include <sstream>

#include "gamelib/context/LogicFrameHelper.h"
#include "sim/GreedyPolicy.h"
#include "sim/SimGame.h"

namespace {

void runStageOne(benchmark::State& state, int64_t greedySecondsFirst) {
    std::ostringstream sink;
    SimGame game(1, sink, sink, false, std::nullopt, Language::EN);
    game.saveHandler->gameplayLoadOrStarter(0);
    GreedyPolicy greedy(game.context());
    for (int64_t frame = 0; frame < greedySecondsFirst * SimGame::LOGIC_FRAME_PER_SECOND; ++frame) {
        if (frame % SimGame::LOGIC_FRAME_PER_SECOND == 0) greedy.act();
        game.gameplay->onLogicFrame();
    }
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

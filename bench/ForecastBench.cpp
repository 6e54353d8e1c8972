// Time of a forecast of stage 3 at its largest: every cell of the island built (forests and small,
// medium and large factories of every level), carbon high, so the organization picks at random and
// the government fines. p50, p99 and the slowest of N runs, each from a fresh snapshot:
//   - taking the snapshot of the running game (on the game's thread);
//   - 10 minutes and 1 hour forecast, with the boards' plan (a chart sample every 5 s or 30 s, the
//     events, and a price no one can pay within the hour);
//   - through the worker threads as the boards use it: "as is" and "with this action" handed in
//     together, until both charts of the hour are ready;
//   - in slices of at most 4 ms, as the browser runs them once per display frame: the length of
//     each slice, and how many slices the same two hours take.
//
//   forecast_bench [N]     default 40 runs

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <sstream>
#include <vector>

#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/VerdaloForecastNotices.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/forecast/Forecast.h"
#include "gamelib/forecast/ForecastService.h"
#include "gamelib/forecast/GameplaySnapshot.h"
#include "sim/GreedyPolicy.h"
#include "sim/SimGame.h"

namespace {

constexpr int32_t FPS = SimGame::LOGIC_FRAME_PER_SECOND;

// Every cell of the stage-3 map holds a construction that works: the starter's land, rubbish, lakes
// and deserts become forests and factories in turn, levels and proficiencies spread over their range.
void buildEveryCell(SimGame& game) {
    game.saveHandler->gameplayLoadOrStarter(2);
    GameplaySaveData save;
    game.gameplay->currentSituationToGameplaySaveData(save);
    const std::string kinds[] = {ConstructionPrototypeId::SMALL_TREE, ConstructionPrototypeId::SMALL_FACTORY,
                                 ConstructionPrototypeId::SMALL_TREE, ConstructionPrototypeId::MID_FACTORY,
                                 ConstructionPrototypeId::SMALL_TREE, ConstructionPrototypeId::BIG_FACTORY};
    int32_t n = 0;
    for (auto& [key, record] : save.constructionSaveDataMap) {
        if (record.prototypeId == ConstructionPrototypeId::GOVERNMENT ||
            record.prototypeId == ConstructionPrototypeId::ORGANIZATION)
            continue;
        record.prototypeId = kinds[n % 6];
        record.level = record.workingLevel =
            record.prototypeId == ConstructionPrototypeId::SMALL_TREE ? 1 : 1 + n % 5;
        record.proficiency = (n * 37) % 101;
        ++n;
    }
    save.ownResoueces.insertOrAssign(ResourceType::COIN, 200000);
    save.ownResoueces.insertOrAssign(ResourceType::WOOD, 5000);
    save.ownResoueces.insertOrAssign(ResourceType::CARBON, 300000);
    game.gameplay->applyGameplaySaveData(save);
    // A minute of play, so the timers stand anywhere in their intervals.
    for (int frame = 0; frame < 60 * FPS + 11; ++frame) game.gameplay->onLogicFrame();
}

ForecastPlan boardPlan(int64_t seconds, int64_t sampleSeconds) {
    ForecastPlan plan;
    plan.frames = seconds * FPS;
    plan.sampleEveryFrames = sampleSeconds * FPS;
    plan.sampledResources = {ResourceType::COIN, ResourceType::WOOD, ResourceType::CARBON};
    plan.goals = {{ResourcePair(ResourceType::COIN, INT64_MAX)}};
    plan.goalFrames = plan.frames;
    return plan;
}

struct Figures {
    std::vector<double> ms;
    void add(std::chrono::steady_clock::duration d) {
        ms.push_back(std::chrono::duration<double, std::milli>(d).count());
    }
    void print(const std::string& what) {
        std::sort(ms.begin(), ms.end());
        const auto at = [&](double q) {
            return ms[static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1))];
        };
        std::cout << "  " << what << ": p50 " << at(0.5) << " ms, p99 " << at(0.99) << " ms, slowest "
                  << ms.back() << " ms\n";
    }
};

// An upgrade of the first factory that can be upgraded, as the board's action would do it.
void upgradeFirst(IdleGameplayContext& context) {
    for (const auto& [id, construction] : context.constructionManager->runningConstructionModelMap) {
        if (construction->upgradeComponent && construction->upgradeComponent->canUpgrade()) {
            construction->upgradeComponent->doUpgrade();
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 40;
    if (runs <= 0) {
        std::cerr << "usage: forecast_bench [N]\n";
        return 2;
    }
    std::ostringstream sink;
    SimGame game(5, sink, sink, false, std::nullopt, Language::EN);
    buildEveryCell(game);
    IdleGameplayContext& live = game.context();
    const VerdaloForecastNotices notices;
    using Clock = std::chrono::steady_clock;

    Figures snapshot, tenMinutes, hour, served, slices, slicesPerRun;
    std::size_t events = 0;
    for (int i = 0; i < runs; ++i) {
        auto start = Clock::now();
        auto taken = std::make_unique<GameplaySnapshot>(live, 0);
        snapshot.add(Clock::now() - start);

        start = Clock::now();
        Forecast shortOne(std::move(taken), boardPlan(600, 5), &notices);
        shortOne.runFrames(INT64_MAX);
        tenMinutes.add(Clock::now() - start);

        start = Clock::now();
        Forecast longOne(std::make_unique<GameplaySnapshot>(live, 0), boardPlan(3600, 30), &notices);
        longOne.runFrames(INT64_MAX);
        hour.add(Clock::now() - start);
        events = longOne.result().events.size();

        ForecastService service(ForecastService::Mode::WORKER_THREAD);
        start = Clock::now();
        const auto asIs = service.submit(std::make_unique<Forecast>(
            std::make_unique<GameplaySnapshot>(live, 0), boardPlan(3600, 30), &notices));
        const auto withAction = service.submit(std::make_unique<Forecast>(
            std::make_unique<GameplaySnapshot>(live, 0), boardPlan(3600, 30), &notices, upgradeFirst));
        service.wait(asIs);
        service.wait(withAction);
        served.add(Clock::now() - start);
        ForecastService sliced(ForecastService::Mode::SLICED);
        const auto slicedAsIs = sliced.submit(std::make_unique<Forecast>(
            std::make_unique<GameplaySnapshot>(live, 0), boardPlan(3600, 30), &notices));
        sliced.submit(std::make_unique<Forecast>(std::make_unique<GameplaySnapshot>(live, 0),
                                                 boardPlan(3600, 30), &notices, upgradeFirst));
        int count = 0;
        while (sliced.pending() > 0) {
            start = Clock::now();
            sliced.runSlice(std::chrono::milliseconds(4));
            slices.add(Clock::now() - start);
            ++count;
        }
        (void)slicedAsIs;
        slicesPerRun.ms.push_back(count);
        // The game goes on between two forecasts, as it does between two looks at a board.
        for (int frame = 0; frame < 7 * FPS; ++frame) game.gameplay->onLogicFrame();
    }
    std::cout << "forecast_bench: stage 3 at its largest, "
              << live.constructionManager->runningConstructionModelMap.size() << " constructions, " << runs
              << " runs; the hour meets " << events << " events\n";
    snapshot.print("snapshot of the running game");
    tenMinutes.print("10 minutes forecast");
    hour.print("1 hour forecast");
    served.print("1 hour as is and with an action on the workers, both ready");
    slices.print("one slice of 4 ms (the browser's share of a display frame)");
    std::sort(slicesPerRun.ms.begin(), slicesPerRun.ms.end());
    std::cout << "  slices for both hours: p50 " << slicesPerRun.ms[slicesPerRun.ms.size() / 2] << ", most "
              << slicesPerRun.ms.back() << "\n";
    return 0;
}

// The island map on stage 1 in a headless play scene on the generated assets: 80 cells, its 18
// pieces of construction land turned into growing forests.
//   BM_MapLogicFrame:      the map's share of one logic frame (every cell copies two values).
//   BM_MapRebuildUnchanged: a change of the set of constructions that changes no cell.
//   BM_MapDisplayFrame:    one display frame of 20 ms (one fixed step, growth loops included) with
//                          the software renderer drawing the board (drawn even where nothing changed).
// Heap allocations are counted for the whole process; "allocs_per_fixed_step" counts only those
// between the first fixed-step callback and the last fixed-step routine of each step.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "AllocationCounter.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "Map/IslandMapScene.h"
#include "Map/MapController.h"
#include "engine/app/Application.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/event/EventManager.h"
#include "sim/SimGame.h"
#include "support/HeadlessEngine.h"

namespace {

// Brackets the fixed step: its onFixedStep runs first (created first), its routine last (started last).
class FixedStepProbe : public engine::Component {
public:
    long steps = 0;
    long allocated = 0;
    void startClosingRoutine() {
        startRoutine("close", engine::RoutineCadence::FixedStep, [this](const engine::RoutineTick& tick) {
            if (tick.stepIndex > 0) {
                allocated += benchAllocations() - opened;
                ++steps;
            }
            return engine::RoutineStep::Continue;
        });
    }

protected:
    void onFixedStep(double) override { opened = benchAllocations(); }

private:
    long opened = 0;
};

struct MapWorld {
    std::ostringstream sink;
    std::unique_ptr<engine::Application> app;
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<SimGame> game;
    Map::MapController* map = nullptr;
    FixedStepProbe* probe = nullptr;

    struct Game {
        IdleGameplayExport* gameplay;
        IFrontend* front;
        IdleGameplayExport& idleGameplayExport() const { return *gameplay; }
        IFrontend& frontend() const { return *front; }
    } fakeGame{};
    struct Screen {
        Game* game;
        std::string currentArea;
        Map::IMapBoardHost* boardManager = nullptr;
        Map::IEffectPlayer* audioManager = nullptr;
        const std::string& area() const { return currentArea; }
    } screen{};

    MapWorld() {
        headless::App made = headless::makeApp();
        app = std::move(made.app);
        clock = made.clock;
        app->registerScene("GamePlayScene", [](engine::SceneBuilder& s) {
            s.object("probe").with<FixedStepProbe>();
            const auto art = Map::loadIslandMapArt(s.resources());
            s.object("IslandMap", [&](engine::ObjectBuilder& root) { Map::buildIslandMap(root, art); });
        });
        app->start();
        probe = &app->scene().require("probe").requireComponent<FixedStepProbe>();
        map = &app->scene().require("IslandMap").requireComponent<Map::MapController>();

        game = std::make_unique<SimGame>(1, sink, sink, false, std::nullopt, Language::EN);
        game->saveHandler->gameplayLoadOrStarter(0);
        fakeGame = Game{game->gameplay.get(), &game->frontend};
        screen = Screen{&fakeGame, GameArea::AREA_SINGLE};
        map->postTemplateInitialization(screen);
        game->context().eventManager->registerListener(map);
        map->onGameAreaChange(std::nullopt, GameArea::AREA_SINGLE);

        // Every piece of construction land becomes a forest at some growth stage.
        ConstructionManager& manager = *game->context().constructionManager;
        for (const auto& land : manager.getConstructionsOfPrototype(ConstructionPrototypeId::DIRT)) {
            if (manager.canBuyInstanceOfPrototype(ConstructionPrototypeId::SMALL_TREE, land->position())) {
                manager.buyInstanceOfPrototype(ConstructionPrototypeId::SMALL_TREE, land->position());
            }
        }
        game->gameplay->onLogicFrame();
        int i = 0;
        for (const auto& forest : manager.getConstructionsOfPrototype(ConstructionPrototypeId::SMALL_TREE)) {
            forest->saveData.proficiency = (i++ * 37) % 101;
        }
        probe->startClosingRoutine();
        for (int frame = 0; frame < 60; ++frame) displayFrame();
        probe->steps = 0;
        probe->allocated = 0;
    }

    void displayFrame() {
        clock->advanceSeconds(0.02);
        app->requestRedraw();
        app->frame();
    }
};

MapWorld& world() {
    static MapWorld instance;
    return instance;
}

void reportAllocations(benchmark::State& state, long before) {
    state.counters["allocs_per_iteration"] = benchmark::Counter(
        static_cast<double>(benchAllocations() - before) / static_cast<double>(state.iterations()));
    state.counters["cells"] = static_cast<double>(world().map->cellCount());
    state.counters["forests"] =
        static_cast<double>(world().game->context().constructionManager->countConstructionsOfPrototype(
            ConstructionPrototypeId::SMALL_TREE));
}

void BM_MapLogicFrame(benchmark::State& state) {
    Map::MapController& map = *world().map;
    const long before = benchAllocations();
    for (auto _ : state) map.onLogicFrame();
    reportAllocations(state, before);
}
BENCHMARK(BM_MapLogicFrame)->Unit(benchmark::kNanosecond);

void BM_MapRebuildUnchanged(benchmark::State& state) {
    Map::MapController& map = *world().map;
    const long before = benchAllocations();
    for (auto _ : state) map.onConstructionCollectionChange();
    reportAllocations(state, before);
}
BENCHMARK(BM_MapRebuildUnchanged)->Unit(benchmark::kMicrosecond);

void BM_MapDisplayFrame(benchmark::State& state) {
    MapWorld& w = world();
    w.probe->steps = 0;
    w.probe->allocated = 0;
    const long before = benchAllocations();
    for (auto _ : state) w.displayFrame();
    reportAllocations(state, before);
    state.counters["fixed_steps"] = static_cast<double>(w.probe->steps);
    state.counters["allocs_per_fixed_step"] =
        w.probe->steps > 0 ? static_cast<double>(w.probe->allocated) / static_cast<double>(w.probe->steps)
                           : -1.0;
}
BENCHMARK(BM_MapDisplayFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Snapshots of the island and forecasts run on them: what a forecast keeps (samples, events, when
// a price is covered), the player's action before its first frame, and the service that runs
// forecasts on its workers or in slices.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/IslandFixture.h"
#include "DemoGameCore/logic/VerdaloForecastNotices.h"
#include "gamelib/forecast/Forecast.h"
#include "gamelib/forecast/ForecastService.h"
#include "gamelib/forecast/GameplaySnapshot.h"

namespace {

using Kind = ConstructionPrototypeId;
using R = ResourceType;
// Thirty logic frames make one second, so `60 * FPS` reads as a minute of play; counts in frames
// below are built from it.
constexpr int32_t FPS = Island::FRAMES_PER_SECOND;
// A second cell off the island, because the government already takes OFF_GRID at (-10, -10) and
// `at` looks a construction up by its cell.
const GridPosition ALSO_OFF_GRID(-10, -11);

// The caller owns the snapshot and hands it on to a Forecast. `clock` is where the snapshot's own
// frame count starts, so 90 followed by 1800 frames reads 1890.
std::unique_ptr<GameplaySnapshot> snapshotOf(Island& island, int64_t clock = 0) {
    return std::make_unique<GameplaySnapshot>(island.context(), clock);
}

// A small working island: forests beside a lake, two factories, the government and organization.
void buildSmallIsland(Island& island) {
    island.place(Kind::SMALL_TREE, {0, 0}, 60);
    island.place(Kind::SMALL_TREE, {1, 0}, 100);
    island.place(Kind::LAKE, {0, 1}, 10);
    island.place(Kind::SMALL_FACTORY, {3, 0}, 100, 2);
    island.place(Kind::SMALL_FACTORY, {4, 0}, 30);
    island.place(Kind::DIRT, {5, 0});
    // At one point a second the government goes from 40 to 100 in 60 seconds; the organization
    // below gains three a second and gets from 50 past 100 at its 17th tick.
    island.place(Kind::GOVERNMENT, OFF_GRID, 40);
    island.place(Kind::ORGANIZATION, ALSO_OFF_GRID, 50);
    island.setAmount(R::COIN, 2000);
    // Exactly the wood that a small factory costs in the purchase test; with less, that purchase
    // could not be paid.
    island.setAmount(R::WOOD, 50);
    island.setAmount(R::CARBON, 30000);
}

// Builds a plan with a chart only; tests that look for a price add goals and goal frames
// themselves. Those that check only events or prices pass 0 for `every`.
ForecastPlan chartPlan(int64_t frames, int64_t every) {
    ForecastPlan plan;
    plan.frames = frames;
    plan.sampleEveryFrames = every;
    // The order here is the order of `amounts` in every sample: index 0 is coins, 1 is wood, 2 is
    // carbon.
    plan.sampledResources = {R::COIN, R::WOOD, R::CARBON};
    return plan;
}

// A clock that moves one millisecond at every look.
struct SteppingClock {
    // The counter is shared by every function that `now` hands out, and it lives on in them even
    // if this struct is gone. It is atomic, so looks from several threads would each count once.
    std::shared_ptr<std::atomic<int64_t>> looks = std::make_shared<std::atomic<int64_t>>(0);
    Forecast::SteadyNow now() const {
        // A local copy of the pointer lets the lambda hold the counter itself; naming the member
        // would capture `this` instead.
        auto counter = looks;
        return [counter] {
            return std::chrono::steady_clock::time_point(std::chrono::milliseconds(++*counter));
        };
    }
};

// Checks the separation in both directions: first the snapshot runs while the game stands still,
// then the game runs while the snapshot stands still. The text descriptions taken before each run
// are what the later state is compared with.
TEST(GameplaySnapshot, TheSnapshotAndTheGameGoTheirOwnWays) {
    Island island;
    buildSmallIsland(island);
    island.seconds(3);
    const std::vector<std::string> before = GameplaySnapshot::describeGameplayState(island.context());
    // The game has run 3 seconds, which are 90 frames, so the snapshot's clock starts at the same
    // count.
    GameplaySnapshot snapshot(island.context(), 90);
    for (int i = 0; i < 60 * FPS; ++i) snapshot.onLogicFrame();
    EXPECT_EQ(GameplaySnapshot::describeGameplayState(island.context()), before) << "the game did not move";
    EXPECT_EQ(snapshot.clockCount(), 90 + 60 * FPS);
    EXPECT_EQ(snapshot.framesRun(), 60 * FPS);

    const std::vector<std::string> future = GameplaySnapshot::describeGameplayState(snapshot.context());
    island.seconds(60);
    // The game has now run the same 60 seconds as the snapshot did, so a direct change to 123
    // coins sets the two apart. Storage shared by both would show it in the next check.
    island.setAmount(R::COIN, 123);
    EXPECT_EQ(GameplaySnapshot::describeGameplayState(snapshot.context()), future) << "nor did the snapshot";
}

// A construction that leaves frees its place in the running map; the next to enter takes it, in
// the snapshot as in the game, and both walk their constructions in the same order.
TEST(GameplaySnapshot, FreePlacesAreRefilledAsInTheGame) {
    Island island;
    island.place(Kind::SMALL_TREE, {0, 0}, 100);
    island.place(Kind::SMALL_FACTORY, {2, 0}, 10);
    island.place(Kind::SMALL_TREE, {4, 0}, 100);
    // A desert beside the first forest turns to land at its next tick.
    island.place(Kind::DESERT, {1, 0}, 99);
    // The factory was the second of four to be placed, so its removal opens a gap in the middle of
    // the map rather than at its end.
    island.at({2, 0})->existenceComponent->doDestory(Kind::DIRT);
    // The frame runs before the snapshot is taken, so the copy starts from a map that already has
    // a removal behind it; the clock of 1 matches this one frame.
    island.frames(1);
    GameplaySnapshot snapshot(island.context(), 1);
    for (int i = 0; i < 10 * FPS; ++i) {
        snapshot.onLogicFrame();
        island.frames(1);
    }
    const std::vector<std::string> live = GameplaySnapshot::describeGameplayState(island.context());
    EXPECT_EQ(GameplaySnapshot::describeGameplayState(snapshot.context()), live);
    // Proves that a construction really changed during the ten seconds. Without it, the comparison
    // above could pass on a map in which nothing had left or entered.
    EXPECT_EQ(island.constructions().countConstructionsOfPrototype(Kind::DESERT), 0)
        << "the desert became land";
}

// The snapshot is run on another thread while the game goes on: they share only what never changes.
TEST(GameplaySnapshot, RunsOnAnotherThreadWhileTheGameGoesOn) {
    Island island;
    buildSmallIsland(island);
    // Far above the 100000 at which the organization begins to shut factories, so the run also
    // draws random numbers, which the last check relies on.
    island.setAmount(R::CARBON, 500000);
    GameplaySnapshot snapshot(island.context(), 0);
    // The thread holds the snapshot by reference, so it has to be joined before the snapshot is
    // read here or goes out of scope. Both sides run 9000 frames.
    std::thread other([&snapshot] {
        for (int i = 0; i < 300 * FPS; ++i) snapshot.onLogicFrame();
    });
    island.seconds(300);
    other.join();
    EXPECT_EQ(GameplaySnapshot::describeGameplayState(snapshot.context()),
              GameplaySnapshot::describeGameplayState(island.context()));
    // The snapshot draws from its own copy of the random source, found by way of the original.
    // Equal states at the end mean that both made the same draws, and that neither used up numbers
    // of the other.
    EXPECT_EQ(*snapshot.randomCopyOf(island.random), island.random);
}

// Checks which frames are sampled, then replays them on the real game: the snapshot was taken
// before the game moved, so both start from the same state.
TEST(Forecast, SamplesAtEveryStepAndTheLastFrame) {
    Island island;
    buildSmallIsland(island);
    Forecast forecast(snapshotOf(island), chartPlan(100, 30));
    // The limit of 1000 lies beyond the plan's 100 frames, so the plan ends the run and the call
    // reports that it is done.
    EXPECT_TRUE(forecast.runFrames(1000));
    const ForecastResult& result = forecast.result();
    EXPECT_TRUE(result.chartDone);
    EXPECT_EQ(result.framesRun, 100);
    std::vector<int64_t> frames;
    for (const ForecastSample& sample : result.samples) frames.push_back(sample.frame);
    // Frame 0 is the state before anything runs. The last step would land on 120, past the end, so
    // frame 100 is sampled in its place.
    EXPECT_EQ(frames, (std::vector<int64_t>{0, 30, 60, 90, 100}));
    int64_t done = 0;
    for (const ForecastSample& sample : result.samples) {
        // The game moves only by the distance to the next sample: 0, 30, 30, 30 and then 10
        // frames.
        island.frames(static_cast<int32_t>(sample.frame - done));
        done = sample.frame;
        EXPECT_EQ(sample.amounts, (std::vector<int64_t>{island.amount(R::COIN), island.amount(R::WOOD),
                                                        island.amount(R::CARBON)}))
            << "frame " << sample.frame;
    }
}

TEST(Forecast, TheActorsAndAchievementsAreEventsAtTheirFrames) {
    const struct {
        int64_t carbon;
        const char* kind;
        int64_t amount;
    } cases[] = {
        {15000, VerdaloForecastNotices::REWARD, 1000},
        {70000, VerdaloForecastNotices::FINE, -5000},
        {90000, VerdaloForecastNotices::FINE, -30000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.carbon);
        Island island;
        // An achievement unlocked on the way would be an event too and would break the count of
        // exactly one.
        island.silenceAchievements();
        island.place(Kind::GOVERNMENT, OFF_GRID, 99);
        island.setAmount(R::CARBON, c.carbon);
        const VerdaloForecastNotices notices;
        // Sixty frames hold two ticks of the government. The first takes it from 99 to 100, where
        // it acts and starts again at 0, so the second brings no event.
        Forecast forecast(snapshotOf(island), chartPlan(2 * FPS, 0), &notices);
        forecast.runFrames(1000);
        ASSERT_EQ(forecast.result().events.size(), 1u);
        const ForecastEvent& event = forecast.result().events[0];
        EXPECT_EQ(event.kind, c.kind);
        EXPECT_EQ(event.amount, c.amount);
        EXPECT_EQ(event.frame, FPS) << "the government's tick is its 30th frame";
    }

    // The organization shuts one of two factories above 100000 carbon, and the goal of three forests
    // unlocks at the first frame.
    Island island;
    // Only the goal under test stays open, so it is the one achievement that can turn up among the
    // events.
    island.silenceAchievements(VerdaloAchievementId::SMALL_FOREST_1);
    // Three points a tick bring 97 to 100 at the first tick, so the organization acts at frame 30.
    island.place(Kind::ORGANIZATION, ALSO_OFF_GRID, 97);
    island.place(Kind::SMALL_FACTORY, {3, 0}, 80);
    island.place(Kind::SMALL_FACTORY, {5, 0}, 80);
    for (int y = 0; y < 3; ++y) island.place(Kind::SMALL_TREE, {0, 2 * y}, 0);
    island.setAmount(R::CARBON, 150000);
    const VerdaloForecastNotices notices;
    Forecast forecast(snapshotOf(island), chartPlan(2 * FPS, 0), &notices);
    forecast.runFrames(1000);
    ASSERT_EQ(forecast.result().events.size(), 2u);
    // Events stand in the order of their frames: the achievement of frame 1 comes before the
    // shutdown of frame 30.
    const ForecastEvent& unlocked = forecast.result().events[0];
    EXPECT_EQ(unlocked.kind, ForecastEvent::ACHIEVEMENT);
    EXPECT_EQ(unlocked.subject, VerdaloAchievementId::SMALL_FOREST_1);
    EXPECT_EQ(unlocked.frame, 1);
    const ForecastEvent& shutdown = forecast.result().events[1];
    EXPECT_EQ(shutdown.kind, VerdaloForecastNotices::SHUTDOWN);
    EXPECT_EQ(shutdown.amount, 1);
    // The choice between the two factories is a random draw, so either cell is accepted.
    EXPECT_TRUE(shutdown.subject == "(3,0)" || shutdown.subject == "(5,0)") << shutdown.subject;
    EXPECT_EQ(shutdown.frame, FPS);

    // Beyond its frames a forecast keeps no events.
    Forecast shorter(snapshotOf(island), chartPlan(FPS - 1, 0), &notices);
    shorter.runFrames(1000);
    // The plan ends at frame 29, so the achievement of frame 1 is kept and the shutdown of frame
    // 30 falls outside. The first forecast did not move the island, so this one starts from the
    // same state.
    EXPECT_EQ(shorter.result().events.size(), 1u);
}

TEST(Forecast, APriceIsCoveredAfterTheFrameTheGameCoversIt) {
    Island island;
    buildSmallIsland(island);
    island.silenceAchievements();
    const int64_t coins = island.amount(R::COIN);
    ForecastPlan plan = chartPlan(60 * FPS, 0);
    // Three prices for three outcomes: the coins in hand, which are covered at frame 0; 2040 coins
    // and 52 wood, which need some production first; and an amount that is out of reach.
    plan.goals = {{ResourcePair(R::COIN, coins)},
                  {ResourcePair(R::COIN, coins + 40), ResourcePair(R::WOOD, 52)},
                  {ResourcePair(R::COIN, INT64_MAX)}};
    // The look for prices may go on to frame 18000, ten times the length of the chart, which ends
    // at frame 1800.
    plan.goalFrames = 600 * FPS;
    Forecast forecast(snapshotOf(island), plan);
    forecast.runFrames(INT64_MAX);
    const ForecastResult& result = forecast.result();
    ASSERT_EQ(result.goalReached.size(), 3u);
    EXPECT_EQ(result.goalReached[0], 0) << "covered already";
    ASSERT_TRUE(result.goalReached[1].has_value());
    EXPECT_FALSE(result.goalReached[2].has_value()) << "never";
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.framesRun, 600 * FPS) << "the look for the third price went on to the goal frames";

    int64_t frame = 0;
    // The real game is the measure: it runs frame by frame until its storage covers the price. The
    // loop has no limit of its own; the ASSERT on the second price ends the test earlier if the
    // forecast never got there.
    while (!island.storage().isEnough(plan.goals[1])) {
        island.frames(1);
        ++frame;
    }
    EXPECT_EQ(*result.goalReached[1], frame);
}

TEST(Forecast, ThePlayersActionComesBeforeTheFirstFrame) {
    Island island;
    buildSmallIsland(island);
    island.silenceAchievements(VerdaloAchievementId::SMALL_FACTORY_2);
    const VerdaloForecastNotices notices;
    // Buying a third factory on the land: paid at once, built at the first frame, which unlocks the
    // goal of three.
    const auto buy = [](IdleGameplayContext& context) {
        context.constructionManager->buyInstanceOfPrototype(Kind::SMALL_FACTORY, {5, 0});
    };
    Forecast asIs(snapshotOf(island), chartPlan(10 * FPS, FPS), &notices);
    // The action works on the snapshot's context, not on the island's, so both forecasts start
    // from the same game and differ only by this purchase.
    Forecast withAction(snapshotOf(island), chartPlan(10 * FPS, FPS), &notices, buy);
    asIs.runFrames(INT64_MAX);
    withAction.runFrames(INT64_MAX);
    // The sample of frame 0 is taken after the action, so the price already shows in it: 500
    // coins, and below that the 50 wood.
    EXPECT_EQ(withAction.result().samples[0].amounts[0], asIs.result().samples[0].amounts[0] - 500);
    EXPECT_EQ(withAction.result().samples[0].amounts[1], asIs.result().samples[0].amounts[1] - 50);
    ASSERT_FALSE(withAction.result().events.empty());
    EXPECT_EQ(withAction.result().events[0].subject, VerdaloAchievementId::SMALL_FACTORY_2);
    EXPECT_EQ(withAction.result().events[0].frame, 1);
    // With two factories and no purchase the goal of three is not met, so the achievement in the
    // other forecast comes from the action.
    for (const ForecastEvent& event : asIs.result().events) EXPECT_NE(event.kind, ForecastEvent::ACHIEVEMENT);
    EXPECT_EQ(island.amount(R::COIN), 2000) << "the game paid nothing";
}

TEST(Forecast, RunForStopsOnceItsBudgetIsUsed) {
    Island island;
    buildSmallIsland(island);
    SteppingClock clock;
    Forecast forecast(snapshotOf(island), chartPlan(3600 * FPS, 30 * FPS));
    // One look to start, then one after every FRAMES_PER_CLOCK_LOOK frames, each a millisecond on:
    // three runs fill the 3 ms, and a fourth as long would end past them.
    EXPECT_FALSE(forecast.runFor(std::chrono::milliseconds(3), clock.now()));
    // The looks give 1, 2, 3 and 4 ms. After the third run 4 - 1 = 3 ms are used, which is the
    // whole budget.
    EXPECT_EQ(forecast.result().framesRun, 3 * Forecast::FRAMES_PER_CLOCK_LOOK);
    EXPECT_FALSE(forecast.result().chartDone);
}

// The yardstick for the service: the same plan run in one go on this thread. The clock of 77 has
// to match the one given to the service's snapshots, and the result is returned as a copy because
// the forecast ends with the call.
ForecastResult runHere(Island& island, const ForecastPlan& plan, const VerdaloForecastNotices& notices) {
    Forecast forecast(snapshotOf(island, 77), plan, &notices);
    forecast.runFrames(INT64_MAX);
    return forecast.result();
}

TEST(ForecastService, WorkersAndSlicesGiveWhatRunningHereGives) {
    Island island;
    buildSmallIsland(island);
    island.setAmount(R::CARBON, 300000);
    // Forecasts get only the address of the notices, so these are declared outside the loop and
    // outlive both services.
    const VerdaloForecastNotices notices;
    ForecastPlan plan = chartPlan(600 * FPS, 5 * FPS);
    plan.goals = {{ResourcePair(R::COIN, 9000)}};
    plan.goalFrames = 3600 * FPS;
    const ForecastResult expected = runHere(island, plan, notices);
    // Makes sure that the comparison below covers events as well, and not just samples and the
    // price.
    ASSERT_FALSE(expected.events.empty());

    for (const auto mode : {ForecastService::Mode::WORKER_THREAD, ForecastService::Mode::SLICED}) {
        ForecastService service(mode);
        std::vector<ForecastService::Ticket> tickets;
        for (int i = 0; i < 3; ++i)
            tickets.push_back(
                service.submit(std::make_unique<Forecast>(snapshotOf(island, 77), plan, &notices)));
        for (const auto ticket : tickets) {
            // Nobody calls `runSlice` here, so in sliced mode the wait itself has to bring the
            // forecast to its end.
            service.wait(ticket);
            ASSERT_NE(service.result(ticket), nullptr);
            EXPECT_EQ(*service.result(ticket), expected);
        }
        // A finished forecast no longer counts as pending, although its result can still be read.
        EXPECT_EQ(service.pending(), 0u);
    }
}

TEST(ForecastService, AChartComesBeforeTheLongLookForAPrice) {
    Island island;
    buildSmallIsland(island);
    SteppingClock clock;
    ForecastService service(ForecastService::Mode::SLICED, clock.now());
    ForecastPlan longLook = chartPlan(60 * FPS, 10 * FPS);
    // No island gets this many coins, so the first forecast keeps looking through its day of
    // 2592000 frames and is still unfinished when the second is handed in.
    longLook.goals = {{ResourcePair(R::COIN, INT64_MAX)}};
    longLook.goalFrames = 24 * 3600 * FPS;
    const auto first = service.submit(std::make_unique<Forecast>(snapshotOf(island), longLook));
    while (service.result(first) == nullptr) service.runSlice(std::chrono::milliseconds(4));
    // A result can be read as soon as the chart is done, even while the look for the price is
    // still open.
    EXPECT_TRUE(service.result(first)->chartDone);
    EXPECT_FALSE(service.result(first)->finished);
    EXPECT_FALSE(service.result(first)->goalReached[0].has_value());

    // A chart handed in later goes before the first one's look for its price.
    const auto second =
        service.submit(std::make_unique<Forecast>(snapshotOf(island), chartPlan(60 * FPS, 10 * FPS)));
    // Read before the next slice runs, so any frame given to the first forecast from here on would
    // show in the comparison below.
    const int64_t firstFrames = service.result(first)->framesRun;
    while (service.result(second) == nullptr) service.runSlice(std::chrono::milliseconds(4));
    // This plan has no goals, so the end of its chart is also the end of the forecast.
    EXPECT_TRUE(service.result(second)->finished);
    EXPECT_EQ(service.result(first)->framesRun, firstFrames) << "nothing of the first ran meanwhile";

    service.cancel(first);
    EXPECT_EQ(service.result(first), nullptr);
    EXPECT_EQ(service.pending(), 0u);
    // A slice with nothing pending must do no harm to the result that is still kept.
    service.runSlice(std::chrono::milliseconds(4));
    EXPECT_NE(service.result(second), nullptr) << "a finished result stays until it is cancelled";
}

TEST(ForecastService, ACancelledForecastLeavesNothing) {
    Island island;
    buildSmallIsland(island);
    ForecastService service(ForecastService::Mode::WORKER_THREAD);
    // A whole day of frames, so that the cancel most likely comes before the end of the run.
    ForecastPlan day = chartPlan(24 * 3600 * FPS, 3600 * FPS);
    const auto ticket = service.submit(std::make_unique<Forecast>(snapshotOf(island), day));
    service.cancel(ticket);
    // Waiting for a cancelled ticket has to return, whether or not a worker had already begun on
    // it.
    service.wait(ticket);
    EXPECT_EQ(service.result(ticket), nullptr);
    EXPECT_EQ(service.pending(), 0u);
    // Dropped with the service while a worker is at it.
    const auto running = service.submit(std::make_unique<Forecast>(snapshotOf(island), day));
    (void)running;
}

}  // namespace

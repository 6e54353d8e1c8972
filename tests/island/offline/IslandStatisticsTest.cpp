/*
 * Plays simulated games frame by frame with IslandStatistics attached and compares what it
 * gathered with the game's own storage. In each frame the game moves first and the statistics look
 * afterwards, so both agree when a run ends. Samples, changes per second, flows by kind and the
 * tally of rewards, fines and shutdowns are covered. The statistics register with the game's
 * context while they live and must leave it when destroyed.
 */
#include "offline/IslandStatistics.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

#include "DemoGameCore/logic/Identifiers.h"
#include "sim/GreedyPolicy.h"
#include "sim/SimGame.h"

namespace {

// A kind that neither gained nor paid the resource has no entry, which counts as zero.
int64_t valueOr(const OrderedMap<std::string, int64_t>& map, const std::string& key) {
    const int64_t* value = map.findValue(key);
    return value ? *value : 0;
}

class IslandStatisticsTest : public ::testing::Test {
protected:
    IslandStatisticsTest() : game(3, sink, sink, false, std::nullopt, Language::EN) {
        // The game has to be loaded before a test builds statistics on its context.
        game.saveHandler->gameplayLoadOrStarter(0);
    }
    // Seconds of logic time, the greedy player acting once a second when asked.
    void run(IslandStatistics& statistics, int64_t seconds, bool greedy) {
        GreedyPolicy player(game.context());
        for (int64_t frame = 0; frame < seconds * SimGame::LOGIC_FRAME_PER_SECOND; ++frame) {
            // The player acts on the first frame of each logic second, before the game moves.
            if (greedy && frame % SimGame::LOGIC_FRAME_PER_SECOND == 0) player.act();
            game.gameplay->onLogicFrame();
            // Called after the game's frame; the other way round the last sample would lag one
            // frame behind the storage the tests compare it with.
            statistics.onLogicFrame();
        }
    }
    int64_t amount(const std::string& resource) {
        return game.context().storageManager->getResourceNumOrZero(resource);
    }

    // Declared before game, so the stream exists when the game is built on it and is destroyed
    // after it.
    std::ostringstream sink;
    SimGame game;
};

TEST_F(IslandStatisticsTest, SamplesTheAmountsEveryTenSecondsAndTheirChangeInEachOfTheLastHundredSeconds) {
    IslandStatistics statistics(game.context());
    const int64_t coinsAtStart = amount(ResourceType::COIN);
    run(statistics, 130, true);
    const std::size_t coin = 0;
    // Guards the bare index: 0 must be coins, or the comparisons below would mix resources.
    ASSERT_EQ(IslandStatistics::sampledResources()[coin], ResourceType::COIN);
    // 130 seconds give 13 samples at ten-second steps, plus the one at the start.
    ASSERT_EQ(statistics.samples(coin).size(), 14u) << "the start and one every ten seconds";
    EXPECT_EQ(statistics.samples(coin).front(), coinsAtStart);
    EXPECT_EQ(statistics.samples(coin).back(), amount(ResourceType::COIN));
    EXPECT_EQ(statistics.samples(2).back(), amount(ResourceType::CARBON));

    const std::deque<int64_t>& changes = statistics.changesPerSecond(coin);
    ASSERT_EQ(changes.size(), 100u);
    // The hundred changes add up to the change since the sample of thirty seconds in.
    EXPECT_EQ(std::accumulate(changes.begin(), changes.end(), int64_t{0}),
              amount(ResourceType::COIN) - statistics.samples(coin)[3]);
}

TEST_F(IslandStatisticsTest, KeepsAnHourOfSamplesUnlessAskedForTheWholeRun) {
    IslandStatistics hour(game.context());
    run(hour, 3700, false);
    // An hour is 360 steps of ten seconds and so 361 samples. After 3700 seconds the oldest one
    // left is from second 3700 - 3600 = 100.
    EXPECT_EQ(hour.samples(1).size(), IslandStatistics::HOUR_SAMPLES + 1);
    EXPECT_EQ(hour.firstSampleSecond(), 100);

    // Built on a game that has already run 3700 seconds, yet its seconds count from its own start:
    // 3700 / 10 + 1 = 371 samples, the first at 0.
    IslandStatistics whole(game.context(), true);
    run(whole, 3700, false);
    EXPECT_EQ(whole.samples(1).size(), 371u);
    EXPECT_EQ(whole.firstSampleSecond(), 0);
}

TEST_F(IslandStatisticsTest, WhatTheKindsReallyProducedInTheLastTenSecondsIsTheWholeChangeOfWood) {
    IslandStatistics statistics(game.context());
    run(statistics, 600, true);
    // Without the player, wood changes only by what the constructions produce and use.
    run(statistics, 10, false);
    ASSERT_EQ(statistics.recentFlowSeconds(), IslandStatistics::FLOW_SECONDS);
    int64_t net = 0;
    // Gains less payments over all kinds must equal the change seen in the storage.
    for (const auto& [kind, flow] : statistics.recentFlow()) {
        net += valueOr(flow.gained, ResourceType::WOOD) - valueOr(flow.paid, ResourceType::WOOD);
    }
    // Index 1 is wood. The last ten entries cover the same ten seconds as the flow.
    const std::deque<int64_t>& changes = statistics.changesPerSecond(1);
    EXPECT_EQ(net, std::accumulate(changes.end() - 10, changes.end(), int64_t{0}));
    // Without this check an idle island would pass the comparison as 0 == 0.
    EXPECT_NE(net, 0) << "ten minutes of greedy play leave forests or factories at work";
}

struct ActorCase {
    int64_t carbon;
    // Begins with the number of rewards and their coins, then the number of fines and their coins.
    ActorTally tally;
};

TEST_F(IslandStatisticsTest, CountsTheGovernmentsRewardsAndFinesWithTheirCoins) {
    // The government first acts 90 seconds into a starter game.
    const ActorCase cases[] = {
        {0, {1, 1000, 0, 0, 0}},
        {70'000, {0, 0, 1, 5000, 0}},
        {90'000, {0, 0, 1, 30'000, 0}},
        {40'000, {0, 0, 0, 0, 0}},
    };
    for (const ActorCase& c : cases) {
        // A new game for each row, so flags and tallies start from zero.
        SimGame fresh(3, sink, sink, false, std::nullopt, Language::EN);
        fresh.saveHandler->gameplayLoadOrStarter(0);
        StorageManager& storage = *fresh.context().storageManager;
        // The storage takes a change, not a total, so the present carbon is subtracted from the
        // wanted amount.
        storage.modifyAllResourceNum(
            ResourceAmountMap{
                {ResourceType::CARBON, c.carbon - storage.getResourceNumOrZero(ResourceType::CARBON)}},
            true);
        // Created after the carbon was set, so the setup is no part of what it observes.
        IslandStatistics statistics(fresh.context());
        // One second beyond the government's first act at 90, so exactly one act is counted.
        for (int frame = 0; frame < 91 * SimGame::LOGIC_FRAME_PER_SECOND; ++frame) {
            fresh.gameplay->onLogicFrame();
            statistics.onLogicFrame();
        }
        EXPECT_EQ(statistics.tally(), c.tally) << "carbon " << c.carbon;
        // The core keeps its own count in flag resources, which gives an independent check of the
        // tally.
        EXPECT_EQ(storage.getResourceNumOrZero(ResourceType::FLAG_GOV_REWARD), c.tally.rewards);
        EXPECT_EQ(storage.getResourceNumOrZero(ResourceType::FLAG_GOV_PUNISH), c.tally.fines);
    }
}

TEST_F(IslandStatisticsTest, CountsTheOrganizationsShutdownsAndLeavesTheContextWhenItGoes) {
    {
        IslandStatistics statistics(game.context());
        EXPECT_EQ(game.context().outputListener, &statistics);
        // Three notices make one shutdown: two share the shutdown text, but only one of them
        // carries a position, and the third says that nothing happened.
        statistics.showNotificationMaskBoard("环保组织进行了一次关停:");
        statistics.showNotificationMaskBoard("环保组织进行了一次关停:(3, 4)");
        statistics.showNotificationMaskBoard("环保组织无事发生");
        EXPECT_EQ(statistics.tally().shutdowns, 1);
        EXPECT_TRUE(game.context().eventManager->isRegistered(&statistics));
    }
    // The destructor has cleared the listener. The 120 seconds that follow go past the
    // government's first act at 90, so a notice does come up after it.
    EXPECT_EQ(game.context().outputListener, nullptr);
    // Frames with outputs and notices after it went reach nothing of it.
    for (int frame = 0; frame < 120 * SimGame::LOGIC_FRAME_PER_SECOND; ++frame) game.gameplay->onLogicFrame();
}

}  // namespace

/*
 * Checks when the government and the organization act and what their acts change. Each test builds
 * its own island, places an actor with its proficiency just short of 100, sets the carbon and runs
 * the frames up to the tick that makes it act. Outcomes are read from the amounts in storage, the
 * notifications kept by the boards and the lines kept by the frontend's log. Carbon has to be set
 * before the acting tick, since that is when it is judged.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/IslandFixture.h"

namespace {

using Kind = ConstructionPrototypeId;
using R = ResourceType;

const std::string REWARD = "政府进行了一次奖励";
const std::string PUNISH = "政府进行了一次惩罚";
// Only the beginning of the text: the cell of the factory, such as "(3,-4)", is added after the
// colon.
const std::string CLOSE = "环保组织进行了一次关停:";

// The cases sit on both sides of each limit. Up to 20000 carbon brings 1000 coins, 20001 to 60000
// brings nothing, 60001 to 80000 costs 5000 and anything above costs 30000. From 1000 coins that
// gives 2000, 1000, -4000 and -29000, so a fine may push the coins below zero.
TEST(Government, RewardsOrFinesByCarbonWhenItActs) {
    const struct {
        int64_t carbon;
        int64_t coinsAfter;
        int64_t rewards, punishments;
        std::vector<std::string> notifications;
    } cases[] = {
        {-50, 2000, 1, 0, {REWARD}},     {20000, 2000, 1, 0, {REWARD}},    {20001, 1000, 0, 0, {}},
        {60000, 1000, 0, 0, {}},         {60001, -4000, 0, 1, {PUNISH}},   {80000, -4000, 0, 1, {PUNISH}},
        {80001, -29000, 0, 1, {PUNISH}}, {250000, -29000, 0, 1, {PUNISH}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.carbon);
        Island island;
        island.silenceAchievements();
        // One point short of 100, so the first tick, at frame 30, makes it act.
        auto government = island.place(Kind::GOVERNMENT, OFF_GRID, 99);
        island.setAmount(R::COIN, 1000);
        island.setAmount(R::CARBON, c.carbon);
        island.frames(Island::FRAMES_PER_SECOND);
        EXPECT_EQ(government->saveData.proficiency, 0);
        EXPECT_EQ(island.frontend.count("government", "cleanProficiency"), 1);
        EXPECT_EQ(island.amount(R::COIN), c.coinsAfter);
        // Rewards and fines are counted as resources of their own, which the achievements for them
        // build on.
        EXPECT_EQ(island.amount(R::FLAG_GOV_REWARD), c.rewards);
        EXPECT_EQ(island.amount(R::FLAG_GOV_PUNISH), c.punishments);
        // The carbon is only judged, not used up by a reward or a fine.
        EXPECT_EQ(island.amount(R::CARBON), c.carbon);
        EXPECT_EQ(island.boards.notifications, c.notifications);
        // The log line saying that nothing happened appears exactly when there is no notification.
        EXPECT_EQ(island.frontend.count("GovernmentProficiencyComponent", "政府无事发生"),
                  c.notifications.empty() ? 1 : 0);
        for (const std::string& text : c.notifications) EXPECT_NE(text.find("政府"), std::string::npos);
    }
}

// From 10 it takes 90 ticks to reach 100, and after the return to 0 a full 100. With no carbon on
// the island each act is a reward, so the counter and the notifications show how often it acted.
TEST(Government, GainsOnePerSecondAndActsEveryHundredSeconds) {
    Island island;
    island.silenceAchievements();
    auto government = island.place(Kind::GOVERNMENT, OFF_GRID, 10);
    island.seconds(89);
    EXPECT_EQ(government->saveData.proficiency, 99);
    EXPECT_TRUE(island.boards.notifications.empty());
    island.seconds(1);
    EXPECT_EQ(government->saveData.proficiency, 0);
    EXPECT_EQ(island.amount(R::COIN), 1000);
    island.seconds(99);
    EXPECT_EQ(island.amount(R::FLAG_GOV_REWARD), 1);
    island.seconds(1);
    EXPECT_EQ(island.amount(R::FLAG_GOV_REWARD), 2);
    EXPECT_EQ(island.boards.notifications, (std::vector<std::string>{REWARD, REWARD}));
    // It never turns into anything else.
    EXPECT_EQ(island.at(OFF_GRID), government);
}

TEST(Government, ThirdRewardAndFirstFineUnlockTheirAchievements) {
    Island island;
    auto government = island.place(Kind::GOVERNMENT, OFF_GRID, 99);
    // Two rewards are written in beforehand, so the one at the next tick is the third.
    island.setAmount(R::FLAG_GOV_REWARD, 2);
    // One frame more than the tick needs, so that an achievement check made in the frame after the
    // reward is included.
    island.frames(Island::FRAMES_PER_SECOND + 1);
    // A reference to the live set, so the check after the second run sees what was unlocked in
    // between.
    const auto& unlocked = island.context().achievementManager->unlockedAchievementIds;
    EXPECT_TRUE(unlocked.contains(VerdaloAchievementId::GOV_REWARD_1));
    EXPECT_FALSE(unlocked.contains(VerdaloAchievementId::GOV_PUNISH_1));
    government->saveData.proficiency = 99;
    island.setAmount(R::CARBON, 70000);
    // The first 31 frames are past, so these 31 reach frame 62 and contain the tick of frame 60.
    island.frames(Island::FRAMES_PER_SECOND + 1);
    EXPECT_TRUE(unlocked.contains(VerdaloAchievementId::GOV_PUNISH_1));
}

TEST(Organization, ActsOnTheThirtyFourthTickAndOnlyAboveOneHundredThousandCarbon) {
    Island island;
    island.silenceAchievements();
    auto organization = island.place(Kind::ORGANIZATION, OFF_GRID, 0);
    auto factory = island.place(Kind::SMALL_FACTORY, GridPosition(3, 4), 80);
    // Three points a tick make 99 after 33 ticks, still short of 100; the 34th tick passes it.
    island.seconds(33);
    EXPECT_EQ(organization->saveData.proficiency, 99);
    // The factory's carbon of this second comes after the organization's step: it is placed later.
    island.setAmount(R::CARBON, 100000);
    island.seconds(1);
    EXPECT_EQ(organization->saveData.proficiency, 0);
    EXPECT_EQ(island.frontend.count("OrganizationProficiencyComponent", "环保组织无事发生"), 1);
    EXPECT_TRUE(island.boards.notifications.empty());
    // A shutdown would have put the factory back to 0. Exactly 100000 carbon is therefore still
    // allowed.
    EXPECT_GT(factory->saveData.proficiency, 0);
    EXPECT_EQ(island.at(OFF_GRID), organization);
}

TEST(Organization, ShutsTheOnlyFactoryDown) {
    Island island;
    island.silenceAchievements();
    island.place(Kind::ORGANIZATION, OFF_GRID, 97);
    island.place(Kind::SMALL_TREE, GridPosition(0, 0), 50);
    auto factory = island.place(Kind::MID_FACTORY, GridPosition(3, -4), 80, 3);
    // The smallest amount at which the organization shuts a factory.
    island.setAmount(R::CARBON, 100001);
    island.frames(Island::FRAMES_PER_SECOND);
    EXPECT_EQ(island.boards.notifications, std::vector<std::string>{CLOSE + "(3,-4)"});
    EXPECT_EQ(factory->saveData.proficiency, 0);
    // A shutdown takes the proficiency but leaves the level.
    EXPECT_EQ(factory->saveData.level, 3);
    EXPECT_EQ(island.frontend.count("medium factory", "cleanProficiency"), 1);
    // The second reset is the organization's own, after it has acted; it is logged under this tag.
    EXPECT_EQ(island.frontend.count("[dic lost]", "cleanProficiency"), 1);
    // Forests are not among the candidates, so the tree keeps its 50.
    EXPECT_EQ(island.at(GridPosition(0, 0))->saveData.proficiency, 50);
    // Shut down, it produces nothing.
    const int64_t coins = island.amount(R::COIN);
    island.seconds(1);
    EXPECT_EQ(island.amount(R::COIN), coins);
    for (const std::string& text : island.boards.notifications)
        EXPECT_EQ(text.find("政府"), std::string::npos);
}

TEST(Organization, WithoutFactoriesTheTextEndsAfterTheColon) {
    Island island;
    island.silenceAchievements();
    island.place(Kind::ORGANIZATION, OFF_GRID, 97);
    island.place(Kind::SMALL_TREE, GridPosition(0, 0));
    island.setAmount(R::CARBON, 500000);
    island.frames(Island::FRAMES_PER_SECOND);
    // The notification goes out even when there is no factory to shut, with nothing after the
    // colon.
    EXPECT_EQ(island.boards.notifications, std::vector<std::string>{CLOSE});
}

// Predicts each shutdown from a copy of the random source and then lets the organization act. This
// ties the test to the number and order of its draws: another draw before them, or another walk
// through the map, would change the expected cell.
TEST(Organization, PicksTheFactoryWithTheSmallestFreshRandomKey) {
    Island island(Language::EN, 4242);
    island.silenceAchievements();
    auto organization = island.place(Kind::ORGANIZATION, OFF_GRID, 97);
    const std::vector<GridPosition> cells = {{0, 0}, {5, 5}, {-3, 2}};
    island.place(Kind::SMALL_FACTORY, cells[0], 50);
    island.place(Kind::SMALL_TREE, GridPosition(9, 9), 50);
    island.place(Kind::BIG_FACTORY, cells[1], 50);
    island.place(Kind::MID_FACTORY, cells[2], 50);
    // Enough to stay above 100000 through all 24 actions, which take one second each.
    island.setAmount(R::CARBON, 1000000);

    std::set<std::string> picked;
    for (int action = 0; action < 24; ++action) {
        // Replays the draws: one key per factory, in running order.
        RandomSource replay = island.random;
        std::string expected;
        std::string expectedName;
        // Starts above the keys, so the first factory is taken and later ones replace it only with
        // a smaller key.
        double smallest = 2.0;
        for (const auto& [id, construction] : island.constructions().runningConstructionModelMap) {
            // Skipped before a key is drawn; a draw for the tree would shift the keys of the
            // factories after it.
            if (!BaseVerdaloConstruction::isFactory(construction->prototypeId())) continue;
            const double key = replay.nextDouble();
            if (key < smallest) {
                smallest = key;
                expected = construction->position().toShowText();
                expectedName = construction->name;
            }
        }
        island.boards.notifications.clear();
        // The log is not cleared between actions, so the count before the act is needed to see
        // that exactly one reset was added.
        const int32_t shutBefore = island.frontend.count(expectedName, "cleanProficiency");
        // Back to three points short of 100, so the organization acts again at the next tick
        // instead of 34 ticks later.
        organization->saveData.proficiency = 97;
        island.frames(Island::FRAMES_PER_SECOND);
        ASSERT_EQ(island.boards.notifications, std::vector<std::string>{CLOSE + expected})
            << "action " << action;
        picked.insert(expected);
        EXPECT_EQ(island.frontend.count(expectedName, "cleanProficiency"), shutBefore + 1);
    }
    EXPECT_EQ(picked.size(), 3u) << "every factory gets picked in the long run";
}

}  // namespace

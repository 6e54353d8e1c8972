// Bulk actions on the island: the constructions of the clicked one's kind and level, nearest first,
// each through the same rules as one action, ending at the first the store cannot pay.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/IslandFixture.h"
#include "gamelib/construction/ConstructionActions.h"
#include "gamelib/forecast/GameplaySnapshot.h"

namespace {

using Kind = ConstructionPrototypeId;
using R = ResourceType;
using Action = ConstructionAction;

std::vector<std::string> positionsOf(Island& island, const std::vector<std::string>& ids) {
    std::vector<std::string> shown;
    for (const std::string& id : ids) shown.push_back(island.constructions().getConstruction(id)->position().toShowText());
    return shown;
}

// One action at a time, as a board's single button does it: its check, then its action.
void oneByOne(IdleGameplayContext& context, const Action& action, const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        const std::shared_ptr<BaseConstruction> target = context.constructionManager->getConstruction(id);
        ASSERT_TRUE(ConstructionActions::can(action, *target)) << id;
        ConstructionActions::apply(action, *target);
    }
}

// Factories in a row on y = 0 at full proficiency, the clicked one at x = 3; one of another level,
// one short of full proficiency.
class FactoryRow : public ::testing::Test {
protected:
    void SetUp() override {
        island.silenceAchievements();
        for (int x : {0, 1, 2, 3, 5, 6, 8}) island.place(Kind::SMALL_FACTORY, {x, 0}, 100, 1);
        island.place(Kind::SMALL_FACTORY, {4, 0}, 100, 2);
        island.place(Kind::SMALL_FACTORY, {3, 1}, 60, 1);
        clicked = island.at({3, 0});
    }
    Island island;
    std::shared_ptr<BaseConstruction> clicked;
    const Action upgrade{Action::Kind::UPGRADE, std::nullopt};
};

TEST_F(FactoryRow, NearestOfTheSameKindAndLevelFirstPassingByWhatOnlyItsPriceWouldNotStop) {
    island.setAmount(R::COIN, 1000000);
    island.setAmount(R::WOOD, 100000);
    const BulkPlan plan = BulkActions::plan(island.context(), upgrade, *clicked, 10);
    // (4,0) is of level 2 and (3,1) short of full proficiency: both passed by. (1,0) and (5,0) are both
    // two steps away, as are (0,0) and (6,0) three: the one placed first goes first.
    EXPECT_EQ(positionsOf(island, plan.targetIds),
              (std::vector<std::string>{"(3,0)", "(2,0)", "(1,0)", "(5,0)", "(0,0)", "(6,0)", "(8,0)"}));
    EXPECT_EQ(plan.totalPrice, (ResourcePairs{{R::COIN, 7 * 3000}, {R::WOOD, 7 * 200}}));
    EXPECT_EQ(BulkActions::plan(island.context(), upgrade, *clicked, 3).targetIds.size(), 3u);
}

TEST_F(FactoryRow, EndsAtTheFirstTheStoreCannotPay) {
    island.setAmount(R::COIN, 3 * 3000 + 2999);
    island.setAmount(R::WOOD, 10000);
    const BulkPlan plan = BulkActions::plan(island.context(), upgrade, *clicked, 10);
    EXPECT_EQ(positionsOf(island, plan.targetIds), (std::vector<std::string>{"(3,0)", "(2,0)", "(1,0)"}));
    EXPECT_EQ(BulkActions::apply(island.context(), upgrade, plan.targetIds), 3);
    EXPECT_EQ(island.amount(R::COIN), 2999);
    EXPECT_EQ(island.amount(R::WOOD), 10000 - 3 * 200);
    // Nothing left to pay for the clicked one: the plan is empty and does nothing.
    island.setAmount(R::COIN, 2999);
    const BulkPlan none = BulkActions::plan(island.context(), upgrade, *island.at({5, 0}), 10);
    EXPECT_TRUE(none.targetIds.empty());
    EXPECT_EQ(BulkActions::apply(island.context(), upgrade, none.targetIds), 0);
}

// A bulk ends as the same single actions, one by one, do; each pays what it would pay alone.
TEST_F(FactoryRow, ABulkEndsAsTheSameSingleActionsDo) {
    island.setAmount(R::COIN, 5 * 3000 + 100);
    island.setAmount(R::WOOD, 5000);
    island.seconds(3);
    const BulkPlan plan = BulkActions::plan(island.context(), upgrade, *clicked, 10);
    ASSERT_EQ(plan.targetIds.size(), 5u);

    GameplaySnapshot bulk(island.context(), 0);
    GameplaySnapshot single(island.context(), 0);
    EXPECT_EQ(BulkActions::apply(bulk.context(), upgrade, plan.targetIds), 5);
    oneByOne(single.context(), upgrade, plan.targetIds);
    for (int i = 0; i < 90; ++i) {
        bulk.onLogicFrame();
        single.onLogicFrame();
    }
    EXPECT_EQ(GameplaySnapshot::describeGameplayState(bulk.context()),
              GameplaySnapshot::describeGameplayState(single.context()));

    // Each action of the bulk pays the price it shows alone.
    GameplaySnapshot priced(island.context(), 0);
    StorageManager& storage = *priced.context().storageManager;
    for (const std::string& id : plan.targetIds) {
        const auto target = priced.context().constructionManager->getConstruction(id);
        const ResourcePairs alone = ConstructionActions::price(upgrade, *target);
        const int64_t before = storage.getResourceNumOrZero(R::COIN);
        ASSERT_EQ(BulkActions::apply(priced.context(), upgrade, {id}), 1);
        EXPECT_EQ(before - storage.getResourceNumOrZero(R::COIN), alone.at(0).amount);
    }
    EXPECT_EQ(island.amount(R::COIN) - storage.getResourceNumOrZero(R::COIN), plan.totalPrice.at(0).amount);
}

TEST(BulkActions, BuildsTheChosenKindOnTheNearestFreeLand) {
    Island island;
    island.silenceAchievements();
    for (int x : {0, 2, 3, 7}) island.place(Kind::DIRT, {x, 0});
    island.place(Kind::SMALL_TREE, {1, 0}, 50);
    island.setAmount(R::COIN, 350);
    const Action buyForest{Action::Kind::BUY, Kind::SMALL_TREE};
    const BulkPlan plan = BulkActions::plan(island.context(), buyForest, *island.at({2, 0}), 10);
    EXPECT_EQ(positionsOf(island, plan.targetIds), (std::vector<std::string>{"(2,0)", "(3,0)", "(0,0)"}));
    EXPECT_EQ(plan.totalPrice, (ResourcePairs{{R::COIN, 300}}));
    EXPECT_EQ(BulkActions::apply(island.context(), buyForest, plan.targetIds), 3);
    island.frames(1);
    EXPECT_EQ(island.constructions().countConstructionsOfPrototype(Kind::SMALL_TREE), 4);
    EXPECT_EQ(island.at({7, 0})->prototypeId(), Kind::DIRT);
    EXPECT_EQ(island.amount(R::COIN), 50);
}

TEST(BulkActions, ClearsRubbishWhileTheStoreCoversEach) {
    Island island;
    island.silenceAchievements();
    for (int x : {0, 1, 2}) island.place(Kind::RUBBISH, {x, 0});
    island.setAmount(R::COIN, 120000);
    const Action clear{Action::Kind::DESTROY, Kind::DIRT};
    const BulkPlan plan = BulkActions::plan(island.context(), clear, *island.at({0, 0}), 10);
    EXPECT_EQ(plan.targetIds.size(), 2u);
    EXPECT_EQ(plan.totalPrice, (ResourcePairs{{R::COIN, 100000}}));
    EXPECT_EQ(BulkActions::apply(island.context(), clear, plan.targetIds), 2);
    island.frames(1);
    EXPECT_EQ(island.constructions().countConstructionsOfPrototype(Kind::RUBBISH), 1);
    EXPECT_EQ(island.amount(R::COIN), 20000);
}

}  // namespace

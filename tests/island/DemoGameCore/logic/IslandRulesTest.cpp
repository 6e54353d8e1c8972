/*
 * Checks the island's numeric rules one at a time: carbon steps, the output formula, the
 * neighbour-driven change of proficiency, promotion, and income summed per kind. Rules that stand
 * alone are called on a construction built through Factory::typeAuto; those that depend on
 * neighbours, resources or time place constructions on an Island and run it by frames or seconds.
 * A replacement takes effect on a later frame than its cause, so tests that look at a replaced
 * cell run that frame first and then fetch the construction again with island.at.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/IncomeByKind.h"
#include "DemoGameCore/logic/IslandFixture.h"
#include "DemoGameCore/logic/VerdaloOutputComponent.h"
#include "DemoGameCore/logic/VerdaloProficiencyComponent.h"

namespace {

using Stage = BaseVerdaloConstruction::CarbonStage;
using Factory = BaseVerdaloConstruction::BaseVerdaloConstructionFactory;
using Kind = ConstructionPrototypeId;
using R = ResourceType;

// Upper bounds are inclusive: 20000 is still LOW and 20001 is already MID, so each bound stands in
// the table next to its successor. Negative amounts, down to INT64_MIN, count as LOW, and nothing
// lies above HIGH_3.
TEST(CarbonStage, BoundsOfTheFiveSteps) {
    const struct {
        int64_t carbon;
        Stage stage;
    } cases[] = {
        {INT64_MIN, Stage::LOW}, {-1, Stage::LOW},        {0, Stage::LOW},         {20000, Stage::LOW},
        {20001, Stage::MID},     {60000, Stage::MID},     {60001, Stage::HIGH_1},  {80000, Stage::HIGH_1},
        {80001, Stage::HIGH_2},  {100000, Stage::HIGH_2}, {100001, Stage::HIGH_3}, {INT64_MAX, Stage::HIGH_3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BaseVerdaloConstruction::carbonAmountToCarbonStage(c.carbon), c.stage) << c.carbon;
    }
    EXPECT_EQ(static_cast<int32_t>(Stage::LOW), 0);
    EXPECT_EQ(static_cast<int32_t>(Stage::HIGH_3), 4);
}

// The result is base * (1 + level * arg) * proficiency / 100 with the fraction dropped. For base
// 200, arg 1/6 and level 1 that is 233.33, so 233 at proficiency 100 and 116 (from 116.67) at 50.
// With arg 0 the proficiency works alone: 2 at 49 percent is 0.98 and becomes 0.
TEST(OutputFormula, SinglePrecisionLevelTermThenProficiencyScaleTruncated) {
    const float sixth = 1.0f / 6.0f;
    const struct {
        float arg;
        int64_t base;
        int32_t level;
        int32_t proficiency;
        int64_t expected;
    } cases[] = {
        {sixth, 30, 1, 100, 35},  {sixth, 200, 1, 100, 233},   {sixth, 30, 1, 50, 17},
        {sixth, 200, 1, 50, 116}, {sixth, 1000, 3, 100, 1500}, {sixth, 1000, 5, 0, 0},
        {sixth, 30, 5, 100, 55},  {sixth, 200, 5, 100, 366},   {sixth, 1000, 1, 100, 1166},
        {0.125f, 80, 1, 100, 90}, {0.125f, 500, 1, 100, 562},  {0.125f, 500, 5, 100, 812},
        {0.0f, 400, 5, 100, 400}, {0.0f, 400, 1, 99, 396},     {0.0f, 2, 1, 49, 0},
    };
    for (const auto& c : cases) {
        auto construction = Factory::typeAuto("kind", "kind_1", GridPosition(0, 0), nullptr, 1, 0, c.arg);
        auto& output = dynamic_cast<VerdaloOutputComponent&>(*construction->outputComponent);
        EXPECT_FLOAT_EQ(output.modifiedOutputArg, c.arg);
        EXPECT_EQ(output.calculateModifiedOutputGain(c.base, c.level, c.proficiency), c.expected)
            << c.base << " at level " << c.level << ", proficiency " << c.proficiency;
        EXPECT_EQ(output.calculateModifiedOutputCost(c.base, c.level, c.proficiency), c.expected);
    }
}

TEST(NewConstruction, StartsAtLevelOneWithTheIslandCostRule) {
    auto construction =
        Factory::typeAuto(Kind::SMALL_FACTORY, "id", GridPosition(3, -2), nullptr, 20, 50, 0.0f);
    EXPECT_EQ(construction->saveData,
              ConstructionSaveData(Kind::SMALL_FACTORY, 1, 1, 0, GridPosition(3, -2)));
    EXPECT_EQ(construction->id, "id");
    EXPECT_FALSE(construction->levelComponent->workingLevelChangable);
    EXPECT_EQ(construction->levelComponent->maxLevel, 5);
    // Upgrade costs do not grow with the level.
    EXPECT_EQ(construction->upgradeComponent->calculateCostFunction(3000, 1), 3000);
    EXPECT_EQ(construction->upgradeComponent->calculateCostFunction(3000, 4), 3000);
    // Without a package of its own it still has one, with every text none.
    ASSERT_NE(construction->descriptionPackage, nullptr);
    EXPECT_FALSE(construction->descriptionPackage->buttonDescroption.has_value());
    EXPECT_FALSE(construction->existenceComponent->destoryCostPack.has_value());
}

// Neighbours are placed on the six cells around (2, 4) in direction order.
std::vector<GridPosition> aroundCentre() {
    return {{2, 5}, {1, 4}, {2, 3}, {3, 5}, {3, 4}, {3, 3}};
}

// Expected values are a base for the own kind plus a share per neighbour. Factories start at 4, 4
// and 3, gain 4 for a lake and 1 for a factory of whatever size, and ignore trees: a small factory
// beside one factory of each size and a lake gets 4 + 3 + 4 = 11. A lake has no base; factories
// move it up by 1 and trees down by 1, so one factory against three trees gives -2.
TEST(NeighbourRule, ChangePerTickByOwnKindAndNeighbours) {
    const struct {
        std::string own;
        std::vector<std::string> neighbours;
        int32_t expected;
    } cases[] = {
        {Kind::SMALL_TREE, {}, 4},
        {Kind::SMALL_TREE, {Kind::SMALL_TREE, Kind::SMALL_TREE, Kind::LAKE}, 12},
        {Kind::SMALL_TREE, {Kind::SMALL_FACTORY, Kind::DIRT, Kind::DESERT, Kind::RUBBISH}, 4},
        {Kind::SMALL_FACTORY, {Kind::SMALL_FACTORY, Kind::MID_FACTORY, Kind::BIG_FACTORY, Kind::LAKE}, 11},
        {Kind::SMALL_FACTORY, {Kind::SMALL_TREE, Kind::SMALL_TREE}, 4},
        {Kind::MID_FACTORY, {Kind::SMALL_TREE, Kind::LAKE}, 8},
        {Kind::BIG_FACTORY, {}, 3},
        {Kind::BIG_FACTORY, {Kind::BIG_FACTORY, Kind::BIG_FACTORY, Kind::LAKE, Kind::LAKE}, 13},
        {Kind::LAKE, {Kind::SMALL_FACTORY, Kind::SMALL_TREE, Kind::SMALL_TREE, Kind::SMALL_TREE}, -2},
        {Kind::LAKE, {Kind::MID_FACTORY, Kind::BIG_FACTORY, Kind::SMALL_TREE, Kind::LAKE}, 1},
        {Kind::LAKE, {Kind::SMALL_TREE, Kind::SMALL_FACTORY}, 0},
        {Kind::DESERT, {Kind::SMALL_TREE, Kind::SMALL_TREE, Kind::SMALL_FACTORY, Kind::LAKE}, 2},
        {Kind::DESERT, {Kind::BIG_FACTORY}, 0},
        {Kind::DIRT, {Kind::SMALL_TREE, Kind::LAKE}, 0},
        {Kind::RUBBISH, {Kind::SMALL_TREE}, 0},
        {Kind::GOVERNMENT, {Kind::SMALL_TREE}, 0},
    };
    for (const auto& c : cases) {
        Island island;
        auto centre = island.place(c.own, GridPosition(2, 4));
        for (std::size_t i = 0; i < c.neighbours.size(); ++i)
            island.place(c.neighbours[i], aroundCentre()[i]);
        // Two cells away: not a neighbour.
        island.place(Kind::SMALL_TREE, GridPosition(4, 4));
        const auto& verdalo = dynamic_cast<const BaseVerdaloConstruction&>(*centre);
        EXPECT_EQ(BaseVerdaloConstruction::VERDALO_PROFICIENCY_SPEED_CALCULATOR(verdalo), c.expected)
            << c.own << " with " << c.neighbours.size() << " neighbours";
    }
}

// Both transformations are requested before the frame that carries them out, so each new medium
// factory must end up linked to the other's replacement and not to the small factory that left.
// Level 5, full proficiency and ample coins and wood are there to make canTransfer true.
TEST(NeighbourRule, TwoNeighboursTransformedBeforeOneFrameCountEachOther) {
    Island island;
    island.silenceAchievements();
    island.setAmount(ResourceType::COIN, 1000000000);
    island.setAmount(ResourceType::WOOD, 1000000000);
    island.place(Kind::SMALL_FACTORY, GridPosition(2, 4), 100, 5);
    island.place(Kind::SMALL_FACTORY, GridPosition(3, 4), 100, 5);
    for (const GridPosition cell : {GridPosition(2, 4), GridPosition(3, 4)}) {
        ASSERT_TRUE(island.at(cell)->upgradeComponent->canTransfer());
        island.at(cell)->upgradeComponent->doTransfer();
    }
    // Nothing here keeps the small factories alive once they have left.
    island.frames(1);
    for (const GridPosition cell : {GridPosition(2, 4), GridPosition(3, 4)}) {
        const auto& medium = dynamic_cast<const BaseVerdaloConstruction&>(*island.at(cell));
        ASSERT_EQ(medium.prototypeId(), Kind::MID_FACTORY);
        // A medium factory gains 4 per tick, and 1 more for the medium factory beside it.
        EXPECT_EQ(BaseVerdaloConstruction::VERDALO_PROFICIENCY_SPEED_CALCULATOR(medium), 5) << cell.x;
    }
}

// One small factory (+1) and three trees (-1 each) change the lake by -2 per tick, with a tick
// every 5 seconds. From 3 it falls to 1 after the first; the second would make it -1 and is held
// at 0, and the third leaves it there.
TEST(NeighbourRule, LakeDriesAndRecoversButNeverBelowZero) {
    Island island;
    island.silenceAchievements();
    auto lake = island.place(Kind::LAKE, GridPosition(2, 4), 3);
    island.place(Kind::SMALL_FACTORY, aroundCentre()[0]);
    for (int i = 1; i <= 3; ++i) island.place(Kind::SMALL_TREE, aroundCentre()[i]);
    island.seconds(5);
    EXPECT_EQ(lake->saveData.proficiency, 1);
    island.seconds(10);
    EXPECT_EQ(lake->saveData.proficiency, 0);
}

// The tree is built outside the island, so its gameplayContext is assigned and its onSubLogicFrame
// called by hand. With a period of 1 second, ten seconds of frames give 10 ticks of 4, hence 40;
// with no period the proficiency stays at 0.
TEST(TimedProficiency, WithoutSecondsThereAreNoTicks) {
    Island island;
    for (const std::optional<int32_t> seconds : {std::optional<int32_t>(), std::optional<int32_t>(1)}) {
        auto tree =
            Factory::typeAuto(Kind::SMALL_TREE, "tree", GridPosition(0, 0), nullptr, seconds, 0, 0.0f);
        tree->gameplayContext = &island.context();
        for (int i = 0; i < 10 * Island::FRAMES_PER_SECOND; ++i)
            tree->proficiencyComponent->onSubLogicFrame();
        EXPECT_EQ(tree->saveData.proficiency, seconds ? 40 : 0);
    }
}

TEST(TimedProficiency, WithoutCalculatorATickChangesNothing) {
    Island island;
    auto tree = Factory::typeAuto(Kind::SMALL_TREE, "tree", GridPosition(0, 0), nullptr, 1, 0, 0.0f);
    tree->gameplayContext = &island.context();
    dynamic_cast<VerdaloProficiencyComponent&>(*tree->proficiencyComponent).proficiencySpeedCalculator =
        nullptr;
    // Three periods of one second pass, so ticks do fall due and have to cope with the empty
    // calculator.
    for (int i = 0; i < 3 * Island::FRAMES_PER_SECOND; ++i) tree->proficiencyComponent->onSubLogicFrame();
    EXPECT_EQ(tree->saveData.proficiency, 0);
}

// Both start at 99 with one neighbour that adds 1 per tick, so the tick at 5 seconds brings them
// to exactly 100. The frame after that swaps in dirt. The map size of 2 shows that the old
// construction is gone, and the neighbour's link must lead to the new one.
TEST(Promotion, ReclaimedDesertAndDriedLakeBecomeConstructionLand) {
    for (const auto& [kind, neighbour] :
         {std::pair(Kind::DESERT, Kind::SMALL_TREE), std::pair(Kind::LAKE, Kind::SMALL_FACTORY)}) {
        Island island;
        island.silenceAchievements();
        auto old = island.place(kind, GridPosition(2, 4), 99);
        // Index 4 is the cell (3, 4), whose LEFT_MID neighbour is the centre (2, 4).
        auto other = island.place(neighbour, aroundCentre()[4]);
        island.seconds(5);
        EXPECT_EQ(old->saveData.proficiency, 100);
        EXPECT_EQ(island.at(GridPosition(2, 4))->prototypeId(), kind)
            << "replaced at the next frame, not now";
        island.frames(1);
        auto land = island.at(GridPosition(2, 4));
        EXPECT_EQ(land->prototypeId(), Kind::DIRT);
        EXPECT_EQ(island.constructions().runningConstructionModelMap.size(), 2u);
        EXPECT_EQ(other->neighbors().at(TileNeighborDirection::LEFT_MID).lock(), land);
    }
}

// Between its ticks a construction is passed by, but a proficiency changed from outside (the
// organization's clean-up, an upgrade, a save) is acted on in the very next frame, as before.
TEST(Promotion, AProficiencyChangedFromOutsideIsSeenInTheNextFrame) {
    Island island;
    island.silenceAchievements();
    auto desert = island.place(Kind::DESERT, GridPosition(2, 4), 0);
    // Two frames leave the desert between ticks, short of its 5-second period.
    island.frames(2);
    desert->saveData.proficiency = 100;
    // This frame notices the 100 and arranges the replacement; the one after it carries it out.
    island.frames(1);
    EXPECT_EQ(island.at(GridPosition(2, 4))->prototypeId(), Kind::DESERT) << "replaced at the next frame";
    island.frames(1);
    EXPECT_EQ(island.at(GridPosition(2, 4))->prototypeId(), Kind::DIRT);
}

// The tooltips' income by kind: what each kind's outputs make now, nothing from one that cannot pay.
TEST(IncomeByKind, SumsEachKindsOutputsAsTheyStand) {
    Island island;
    island.place(Kind::SMALL_FACTORY, GridPosition(0, 0), 100);
    island.place(Kind::SMALL_FACTORY, GridPosition(2, 0), 0);
    island.place(Kind::SMALL_TREE, GridPosition(4, 0), 100);
    island.place(Kind::SMALL_TREE, GridPosition(6, 0), 100);
    island.frames(1);
    const int64_t full =
        island.at(GridPosition(0, 0))->outputComponent->outputGainPack->modifiedValues->at(0).amount;
    // The count covers both factories although the one at proficiency 0 contributes nothing, so
    // the sum equals the output of the full one.
    EXPECT_EQ(incomeByKind(island.constructions(), R::COIN),
              (std::vector<KindIncome>{{Kind::SMALL_FACTORY, 2, full}}));
    island.setAmount(R::CARBON, 100000);
    const std::vector<KindIncome> carbon = incomeByKind(island.constructions(), R::CARBON);
    ASSERT_EQ(carbon.size(), 2u);
    EXPECT_EQ(carbon[1].prototypeId, Kind::SMALL_TREE);
    EXPECT_EQ(carbon[1].perSecond, -800) << "two forests take in 400 each";
    // Without the carbon to take in, forests make no wood.
    island.setAmount(R::CARBON, 0);
    // The kind stays listed with count 2 and income 0. No frame runs after setAmount, so whether
    // an output can be paid is judged at the moment of the call.
    EXPECT_EQ(incomeByKind(island.constructions(), R::WOOD),
              (std::vector<KindIncome>{{Kind::SMALL_TREE, 2, 0}}));
}

}  // namespace

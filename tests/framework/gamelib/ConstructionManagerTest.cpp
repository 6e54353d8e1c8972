/*
 * Checks how the manager takes constructions into the running game, finds them and lets them go.
 * Purchases and removals go into queues that the next frame works off, creating before removing,
 * and afterwards neighbour links are renewed and a single collection notice is sent. The running
 * map's order is also the order of queries and of the frame walk, and a freed place in it can be
 * reused later. Most tests share a fixture whose listener writes notices into the game's journal,
 * where they are counted. The remaining ones cover the prototypes and new instances of the
 * factory, loading from records and the save data builder.
 */
#include "gamelib/construction/ConstructionManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gamelib/TestGame.h"
#include "gamelib/construction/BaseConstructionFactory.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/resource/BuffManager.h"

using namespace testgame;

namespace {

using Lines = std::vector<std::string>;

// Entries must match as a whole. Each comparison contributes 1 or 0, so an empty journal gives 0.
int count(const Lines& journal, const std::string& entry) {
    int n = 0;
    for (const std::string& e : journal) n += e == entry;
    return n;
}

// The framework constructs a new fixture for every TEST_F, so stock, journal and running map carry
// nothing over from one test to the next.
class ConstructionManagerTest : public ::testing::Test {
protected:
    TestGame game;
    // Members are initialised in declaration order, and this one takes the game's journal, so it
    // has to stay below the game.
    JournalListener listener{"screen", game.journal};
    void SetUp() override { game.context().eventManager->registerListener(&listener); }
    ConstructionManager& manager() { return game.manager(); }
};

TEST_F(ConstructionManagerTest, PurchaseOnAnEmptyCellPaysAtOnceAndEntersWithTheNextFrame) {
    game.give(COIN, 70);
    ASSERT_TRUE(manager().canBuyInstanceOfPrototype(MILL, {1, 1}));
    manager().buyInstanceOfPrototype(MILL, {1, 1});
    EXPECT_EQ(game.amount(COIN), 20);
    EXPECT_EQ(game.at({1, 1}), nullptr);
    // The notice belongs to the entry and not to the payment: 50 of the 70 coins are already gone,
    // but the collection has not changed yet.
    EXPECT_EQ(count(game.journal, "screen collection"), 0);

    game.frames(1);
    auto mill = game.at({1, 1});
    ASSERT_NE(mill, nullptr);
    EXPECT_EQ(mill->prototypeId(), MILL);
    EXPECT_EQ(mill->saveData.level, 1);
    EXPECT_EQ(count(game.journal, "screen collection"), 1);

    game.frames(5);
    EXPECT_EQ(count(game.journal, "screen collection"), 1) << "frames with empty queues announce nothing";
}

TEST_F(ConstructionManagerTest, PurchaseNeedsTheCostAndAnEmptyCellOrExactlyOneOverwritableOccupant) {
    struct Case {
        const char* what;
        Lines occupants;
        int64_t coins;
        bool allowed;
    };
    // What counts is the number of overwritable occupants, not the number of all occupants. A plot
    // beside a rock gives exactly one and passes, two plots are ambiguous and fail, and a rock
    // alone offers none. On a free cell the price of 50 decides.
    const Case cases[] = {
        {"empty cell", {}, 50, true},
        {"empty cell, one coin short", {}, 49, false},
        {"overwritable plot", {PLOT}, 50, true},
        {"overwritable plot, one coin short", {PLOT}, 49, false},
        {"rock however rich", {ROCK}, 1000000, false},
        {"two overwritable plots", {PLOT, PLOT}, 1000000, false},
        {"one plot and one rock", {PLOT, ROCK}, 1000000, true},
    };
    for (const Case& c : cases) {
        TestGame fresh;
        // Loading does not check whether the cell is taken, which is how two occupants come to
        // share one here.
        for (const std::string& kind : c.occupants) fresh.load(kind, {2, 2});
        fresh.give(COIN, c.coins);
        EXPECT_EQ(fresh.manager().canBuyInstanceOfPrototype(MILL, {2, 2}), c.allowed) << c.what;
    }
}

TEST_F(ConstructionManagerTest, PurchaseOnAPlotReplacesItCreatingBeforeRemoving) {
    auto plot = game.load(PLOT, {2, 4});
    auto well = game.load(WELL, {3, 4});
    game.give(COIN, 50);
    ASSERT_TRUE(manager().canBuyInstanceOfPrototype(MILL, {2, 4}));
    manager().buyInstanceOfPrototype(MILL, {2, 4});
    EXPECT_FALSE(manager().canBuyInstanceOfPrototype(MILL, {2, 4})) << "the plot is already condemned";

    game.frames(1);
    auto mill = game.at({2, 4});
    EXPECT_EQ(mill->prototypeId(), MILL);
    // The new construction entered while the plot still held its place in the walk, so it went
    // to the end; the plot's freed place stays empty.
    EXPECT_EQ(game.kindsInWalkOrder(), (Lines{WELL, MILL}));
    EXPECT_EQ(well->neighbors().at(TileNeighborDirection::LEFT_MID).lock(), mill);
    EXPECT_EQ(mill->neighbors().at(TileNeighborDirection::RIGHT_MID).lock(), well);
    // Creation and removal were both handled in this frame and are announced together, once.
    EXPECT_EQ(count(game.journal, "screen collection"), 1);
    // The removed plot got a fresh look at its surroundings too.
    EXPECT_EQ(plot->neighbors().at(TileNeighborDirection::RIGHT_MID).lock(), well);
}

TEST_F(ConstructionManagerTest, TwoNeighboursReplacedInOneFrameSeeEachOtherNew) {
    // In either order, the second replacement's look at its own cell during the first removal must
    // not survive the frame.
    for (const bool leftFirst : {true, false}) {
        // Each order gets its own game, since the first round leaves mills where the plots were.
        TestGame fresh;
        fresh.load(PLOT, {2, 4});
        fresh.load(PLOT, {3, 4});
        auto outside = fresh.load(WELL, {4, 4});
        fresh.give(COIN, 100);
        // The order of the purchases is the order of the queues. The 100 coins pay for both mills
        // at 50 each.
        for (const GridPosition cell : leftFirst ? std::vector<GridPosition>{{2, 4}, {3, 4}}
                                                 : std::vector<GridPosition>{{3, 4}, {2, 4}}) {
            fresh.manager().buyInstanceOfPrototype(MILL, cell);
        }
        // Both mills are created before either plot goes. During the first removal the other cell
        // thus still holds its old plot next to the new mill, and a link set at that moment can
        // point to the plot. The second removal has to renew it.
        fresh.frames(1);
        auto left = fresh.at({2, 4});
        auto right = fresh.at({3, 4});
        ASSERT_EQ(left->prototypeId(), MILL);
        ASSERT_EQ(right->prototypeId(), MILL);
        EXPECT_EQ(left->neighbors().at(TileNeighborDirection::RIGHT_MID).lock(), right) << leftFirst;
        EXPECT_EQ(right->neighbors().at(TileNeighborDirection::LEFT_MID).lock(), left) << leftFirst;
        EXPECT_EQ(right->neighbors().at(TileNeighborDirection::RIGHT_MID).lock(), outside) << leftFirst;
        // The well was standing before and is not replaced, so this link changes solely because
        // its neighbour did.
        EXPECT_EQ(outside->neighbors().at(TileNeighborDirection::LEFT_MID).lock(), right) << leftFirst;
    }
}

// Buying without choosing a cell: the nearest one that holds nothing and waits for nothing.
TEST_F(ConstructionManagerTest, TheNearestFreeCellSkipsStandingAndQueuedConstructions) {
    // Without an argument the search starts at (0, 0), and a free starting cell is itself the
    // answer, as (5, 5) shows further down.
    EXPECT_EQ(manager().nearestFreeCell(), GridPosition(0, 0));
    game.load(MILL, {0, 0});
    // The first neighbour of row 0 (even) in the order of the six directions: left up.
    EXPECT_EQ(manager().nearestFreeCell(), GridPosition(0, 1));
    game.give(COIN, 200);
    manager().buyInstanceOfPrototype(MILL, {0, 1});
    // Still queued, the cell is not free; the next neighbour is.
    EXPECT_EQ(manager().nearestFreeCell(), GridPosition(-1, 0));
    EXPECT_EQ(manager().nearestFreeCell({5, 5}), GridPosition(5, 5));
    // Around a closed ring the search goes on to the next ring.
    for (const GridPosition cell : {GridPosition(-1, 0), GridPosition(0, -1), GridPosition(1, 1),
                                    GridPosition(1, 0), GridPosition(1, -1)})
        game.load(MILL, cell);
    // This frame brings in the mill queued for (0, 1) and so closes the ring of six around the
    // origin.
    game.frames(1);
    const GridPosition next = manager().nearestFreeCell();
    EXPECT_EQ(game.at(next), nullptr);
    // Any empty cell whose larger coordinate is 2 in size is accepted, which leaves the order
    // within the second ring open.
    EXPECT_EQ(std::max(std::abs(next.x), std::abs(next.y)), 2) << next.toShowText();
}

TEST_F(ConstructionManagerTest, ASecondPurchaseOnACellWaitingForItsFirstIsRefused) {
    game.give(COIN, 1000);
    manager().buyInstanceOfPrototype(MILL, {1, 1});
    // The running map still shows the cell as empty, so the check has to take the create queue
    // into account too.
    EXPECT_FALSE(manager().canBuyInstanceOfPrototype(WELL, {1, 1}));
    game.frames(1);
    EXPECT_EQ(manager().getConstructions().size(), 1u);
}

TEST_F(ConstructionManagerTest, AnEntryAddedAfterARemovalTakesTheFreedPlaceInTheWalk) {
    game.load(WELL, {0, 0});
    auto mill = game.load(MILL, {1, 0});
    game.load(WELL, {2, 0});
    manager().addToRemoveQueue(mill);
    // The removal needs a frame of its own. Queued together, the sapling would be created while
    // the mill still held its place and would land at the end, as in
    // PurchaseOnAPlotReplacesItCreatingBeforeRemoving.
    game.frames(1);
    manager().addToCreateQueue(SAPLING, {5, 5});
    game.frames(1);
    EXPECT_EQ(game.kindsInWalkOrder(), (Lines{WELL, SAPLING, WELL}));
}

TEST_F(ConstructionManagerTest, QueuedTwiceForRemovalIsRemovedOnce) {
    auto mill = game.load(MILL, {1, 0});
    auto well = game.load(WELL, {2, 0});
    manager().addToRemoveQueue(mill);
    manager().addToRemoveQueue(mill);
    game.frames(1);
    EXPECT_EQ(game.kindsInWalkOrder(), (Lines{WELL}));
    EXPECT_EQ(well->neighbors().at(TileNeighborDirection::LEFT_MID).lock(), nullptr);
    // The second entry in the queue finds nothing left to do and adds no notice of its own.
    EXPECT_EQ(count(game.journal, "screen collection"), 1);
}

TEST_F(ConstructionManagerTest, QueriesFollowTheWalkAndReturnNewLists) {
    auto mill = game.load(MILL, {0, 0});
    auto well = game.load(WELL, {1, 0});
    auto workshop = game.load(WORKSHOP, {2, 0});
    auto secondMill = game.load(MILL, {3, 0});

    EXPECT_EQ(manager().getConstructions(), (ConstructionList{mill, well, workshop, secondMill}));
    EXPECT_EQ(manager().getConstructionsOfPrototype(MILL), (ConstructionList{mill, secondMill}));
    EXPECT_EQ(manager().getConstructionAt({1, 0}), well);
    // An empty cell gives a null pointer, whereas an unknown id raises an error, see
    // GetConstructionOfAnIdThatIsNotRunningRaises.
    EXPECT_EQ(manager().getConstructionAt({1, 1}), nullptr);
    EXPECT_EQ(manager().getValidNodeOrNull({2, 0}), workshop);
    EXPECT_EQ(manager().getConstruction(well->id), well);
    // The well is running too but is not among the controllable kinds of this area. The rest keep
    // the order of the walk.
    EXPECT_EQ(manager().getAreaControlableConstructionsOrEmpty(AREA),
              (ConstructionList{mill, workshop, secondMill}));
    EXPECT_TRUE(manager().getAreaControlableConstructionsOrEmpty(OTHER_AREA).empty());
    EXPECT_EQ(manager().countConstructions([](const BaseConstruction& c) { return c.prototypeId() == MILL; }),
              2);

    // Emptying the returned list must not touch the running map, so callers are free to sort or
    // filter what they receive.
    ConstructionList all = manager().getConstructions();
    all.clear();
    EXPECT_EQ(manager().getConstructions().size(), 4u);
}

// Writes "<kind> step" into a journal on each output step.
class StepJournal : public OutputComponent {
public:
    // In the initialiser the inner name is the parameter, which hides the member of the same name.
    // The component stores its address, so a temporary vector must not be passed.
    StepJournal(BaseConstruction& construction, Lines& journal)
        : OutputComponent(construction), journal(&journal) {}
    // The inherited step is not called, so a construction with this component records its turn but
    // neither pays nor gains.
    void onSubLogicFrame() override { journal->push_back(construction->prototypeId() + " step"); }
    int64_t calculateModifiedOutputGain(int64_t baseValue, int32_t, int32_t) override { return baseValue; }
    int64_t calculateModifiedOutputCost(int64_t baseValue, int32_t, int32_t) override { return baseValue; }

private:
    // Not owned: the vector belongs to the test and must exist as long as frames are run.
    Lines* journal;
};

TEST_F(ConstructionManagerTest, KindsWithoutOutputOrChangingProficiencyHaveNoFrameStep) {
    const struct {
        std::string kind;
        bool steps;
    } cases[] = {{PLOT, false}, {ROCK, false}, {MILL, true}, {WELL, true}, {SAPLING, true}, {TREE, true}};
    int x = 0;
    for (const auto& c : cases) {
        auto construction = game.load(c.kind, {x++, 5});
        // A tree counts as having a step although its proficiency timer never tries, see
        // TimerWithoutPeriodNeverTries. The answer therefore does not say that a step will change
        // anything.
        EXPECT_EQ(construction->hasFrameStep(), c.steps) << c.kind;
    }
}

// The walk follows the running map's order through removals and additions, and a construction
// whose step does nothing is passed by.
TEST_F(ConstructionManagerTest, FrameWalkFollowsTheRunningMapAfterEveryChange) {
    Lines steps;
    auto journalled = [&](const std::string& kind, const GridPosition& at) {
        auto construction = game.load(kind, at);
        // The component is exchanged after loading, so the walk must call whatever component the
        // construction holds at that time and not one remembered from its entry.
        construction->outputComponent = std::make_unique<StepJournal>(*construction, steps);
        return construction;
    };
    auto mill = journalled(MILL, {0, 0});
    game.load(PLOT, {1, 0});
    auto well = journalled(WELL, {2, 0});
    game.frames(1);
    EXPECT_EQ(steps, (Lines{MILL + " step", WELL + " step"}));

    steps.clear();
    manager().addToRemoveQueue(mill);
    game.frames(1);
    // The mill is missing already in the frame that removes it, so the queues are worked off
    // before the walk begins.
    EXPECT_EQ(steps, (Lines{WELL + " step"}));

    steps.clear();
    auto workshop = journalled(WORKSHOP, {3, 0});  // takes the mill's place in the walk
    game.frames(1);
    // The workshop was loaded last but steps first, because it took the place the mill had freed.
    // The plot in the middle keeps its place and writes nothing.
    EXPECT_EQ(steps, (Lines{WORKSHOP + " step", WELL + " step"}));
    EXPECT_EQ(game.kindsInWalkOrder(), (Lines{WORKSHOP, PLOT, WELL}));

    steps.clear();
    // The test's own pointers keep the constructions alive, so a walk that remembered them
    // separately from the map would still make them step.
    manager().clear();
    game.frames(1);
    EXPECT_TRUE(steps.empty()) << "a cleared game leaves nothing to walk, though the test still holds two";
}

TEST_F(ConstructionManagerTest, CountingAKindAtALevelCountsThoseAtItOrHigher) {
    for (int32_t level : {1, 3, 3, 5}) {
        // The current map size serves as the second coordinate, so the two mills of level 3 stand
        // on different cells, (3, 1) and (3, 2).
        game.load(ConstructionSaveData::builder()
                      .prototypeId(MILL)
                      .level(level)
                      .workingLevel(1)
                      .position({level, static_cast<int32_t>(manager().runningConstructionModelMap.size())})
                      .build());
    }
    game.load(WELL, {9, 9});
    const struct {
        std::string kind;
        int32_t level;
        int32_t count;
    } cases[] = {{MILL, 0, 4}, {MILL, 1, 4}, {MILL, 2, 3}, {MILL, 3, 3},
                 {MILL, 4, 1}, {MILL, 6, 0}, {WELL, 1, 1}, {TOWER, 1, 0}};
    // Of the levels 1, 3, 3 and 5, three are at least 3 and one is at least 4. Level 0 covers all
    // four mills, and a kind that is not running gives 0.
    for (const auto& c : cases) {
        EXPECT_EQ(manager().countConstructionsOfPrototypeAtLevel(c.kind, c.level), c.count)
            << c.kind << " at level " << c.level;
    }
}

TEST_F(ConstructionManagerTest, GetConstructionOfAnIdThatIsNotRunningRaises) {
    auto mill = game.load(MILL, {0, 0});
    manager().addToRemoveQueue(mill);
    game.frames(1);
    // Covers an id that never existed and one that was running earlier. The test still holds the
    // removed mill, so the lookup must depend on the running map and not on the object being
    // alive.
    for (const std::string& id : {std::string("nope"), mill->id}) {
        try {
            manager().getConstruction(id);
            // Reached if the call returns normally. Another type of exception would pass the
            // handler below and fail the test as well.
            ADD_FAILURE() << "no error for " << id;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "getConstruction " + id + " not found");
        }
    }
}

TEST_F(ConstructionManagerTest, ShownPrototypesAreListedInConfigurationOrderWithTheirPurchaseTexts) {
    std::vector<AbstractConstructionPrototype*> shown =
        manager().getAreaShownConstructionPrototypesOrEmpty(AREA);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->prototypeId, WELL);
    EXPECT_EQ(shown[1]->prototypeId, MILL);
    EXPECT_EQ(shown[2]->prototypeId, SAPLING);
    // value() throws if the kind has no price, so a missing price stops the test here instead of
    // giving odd comparisons.
    const ResourcePack& price = shown[1]->buyInstanceCostPack.value();
    EXPECT_EQ(price.descriptionStart, "Price: ");
    // A prototype has no level that could scale its price, so the shown amounts equal the base
    // amounts.
    EXPECT_EQ(price.modifiedValues, price.baseValues);
    EXPECT_EQ(price.modifiedValuesDescription, COIN + "x50; ");
    EXPECT_TRUE(manager().getAreaShownConstructionPrototypesOrEmpty(OTHER_AREA).empty());
    // A kind that cannot be bought has no price pack at all, which is different from a price of
    // nothing.
    EXPECT_FALSE(game.context().constructionFactory->getPrototype(PLOT).buyInstanceCostPack.has_value());
}

TEST_F(ConstructionManagerTest, LoadingARecordKeepsItsStateUnderANewIdWithoutANotice) {
    auto neighbour = game.load(WELL, {1, 3});
    game.journal.clear();
    // Level and working level differ on purpose. The upgrade cost follows level 3 with 100 x 4 =
    // 400, and the gain follows working level 2 with 5 x 2 = 10.
    const ConstructionSaveData saved(MILL, 3, 2, 80, GridPosition(0, 3));
    auto mill = game.load(saved);

    EXPECT_EQ(mill->saveData, saved);
    EXPECT_EQ(mill->upgradeComponent->upgradeCostPack->modifiedValues, (ResourcePairs{{COIN, 400}}));
    EXPECT_EQ(mill->outputComponent->outputGainPack->modifiedValues, (ResourcePairs{{COIN, 10}}));
    // Finding the text at position 0 means that the id starts with the kind and an underscore.
    // Exactly 36 more characters follow.
    EXPECT_EQ(mill->id.rfind(MILL + "_", 0), 0u);
    EXPECT_EQ(mill->id.size(), MILL.size() + 1 + 36);
    // This puts a second mill on the same cell, and the neighbour's link checked below must still
    // lead to the first.
    EXPECT_NE(game.load(saved)->id, mill->id);
    EXPECT_EQ(mill->neighbors().at(TileNeighborDirection::RIGHT_MID).lock(), neighbour);
    EXPECT_EQ(neighbour->neighbors().at(TileNeighborDirection::LEFT_MID).lock(), mill);
    EXPECT_TRUE(game.journal.empty()) << "loading raises no collection notice";

    const ConstructionSaveData topLevel(WORKSHOP, 3, 3, 100, GridPosition(5, 5));
    // The state is derived from the record during loading, so a construction saved at its top
    // level is recognised without another upgrade.
    EXPECT_EQ(game.load(topLevel)->upgradeComponent->upgradeState(),
              UpgradeState::REACHED_MAX_UPGRADE_HAS_TRANSFER);
}

TEST_F(ConstructionManagerTest, FactoryOffersEveryNewConstructionToTheEventManager) {
    auto beacon = game.load(BEACON, {0, 0});
    game.context().buffManager->addBuffAmout("TEST_BUFR@X", 1);
    // The beacon hears of the change during the call itself, as no frame has run.
    EXPECT_EQ(count(game.journal, "Beacon heard buff"), 1);
    // Once it has left the running map it hears nothing more.
    manager().addToRemoveQueue(beacon);
    game.frames(1);
    game.context().buffManager->addBuffAmout("TEST_BUFR@X", 1);
    // The test still holds the beacon, so its silence comes from having been taken off the event
    // manager and not from its destruction.
    EXPECT_EQ(count(game.journal, "Beacon heard buff"), 1);
}

TEST_F(ConstructionManagerTest, FactoryRefusesAnUnknownKind) {
    // An unknown kind is refused with an exception both here and when an instance is requested, so
    // callers get no null result to test for.
    EXPECT_THROW(game.context().constructionFactory->getPrototype("TEST_CSTR@NONE"), std::invalid_argument);
    EXPECT_THROW(game.context().constructionFactory->getInstanceOfPrototype("TEST_CSTR@NONE", {0, 0}),
                 std::invalid_argument);
}

TEST(ConstructionSaveData, BuilderLeavesUnsetValuesAtZero) {
    const ConstructionSaveData partial =
        ConstructionSaveData::builder().prototypeId(MILL).position(GridPosition(1, 2)).build();
    EXPECT_EQ(partial, ConstructionSaveData(MILL, 0, 0, 0, GridPosition(1, 2)));
    const ConstructionSaveData full = ConstructionSaveData::builder()
                                          .prototypeId(WELL)
                                          .level(3)
                                          .workingLevel(2)
                                          .proficiency(-5)
                                          .position(GridPosition(-1, 4))
                                          .build();
    // Negative proficiency and coordinates pass through unchanged. The builder sets no limits, and
    // a proficiency below 0 is a real state after an upgrade loss.
    EXPECT_EQ(full, ConstructionSaveData(WELL, 3, 2, -5, GridPosition(-1, 4)));
    // With the kind alone the cell stays absent, which must not be confused with standing on (0,
    // 0).
    EXPECT_FALSE(ConstructionSaveData(MILL).position.has_value());
}

}  // namespace

/*
 * Exercises the components that a construction is assembled from, covering output, level,
 * proficiency, upgrade and existence, together with the texts they show. A test sets up a
 * TestGame, loads constructions from save records, hands out resources and steps frames, then
 * reads the stock, the save data and the computed packs. The components of one construction work
 * on the same saveData, so a level changed through one of them alters the pack amounts of another.
 * Costs and gains are booked at once, whereas promotion, demotion, transformation and destruction
 * merely queue an exchange. Such a test therefore has to run one more frame before it looks at the
 * cell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamelib/TestGame.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/LevelComponent.h"
#include "gamelib/construction/UpgradeComponent.h"

using namespace testgame;

namespace {

using Lines = std::vector<std::string>;

// The three numbers share one type, so swapping level, working level and proficiency still
// compiles and silently builds another record. Tests that load several constructions into one game
// pass distinct cells, because the default would put them all on (0, 0).
ConstructionSaveData record(const std::string& kind, int32_t level, int32_t workingLevel, int32_t proficiency,
                            GridPosition at = {0, 0}) {
    return ConstructionSaveData(kind, level, workingLevel, proficiency, at);
}

// The cast goes to a reference, so a component of another type raises std::bad_cast instead of
// yielding a meaningless counter. The component pointer is dereferenced first and must not be
// null.
TestProficiencyComponent& timed(BaseConstruction& c) {
    return dynamic_cast<TestProficiencyComponent&>(*c.proficiencyComponent);
}

// --- texts ---------------------------------------------------------------------------------

TEST(ConstructionTexts, HeadingsAndPackTextsComeFromTheKindsPackageInTheRunsLanguage) {
    TestGame game;
    auto mill = game.load(record(MILL, 1, 1, 100));
    EXPECT_EQ(mill->name, "Mill");
    EXPECT_EQ(mill->detailDescroptionConstPart, "Mill stands here.");
    EXPECT_EQ(mill->outputComponent->outputCostPack->descriptionStart, "Output cost: ");
    EXPECT_EQ(mill->outputComponent->outputGainPack->descriptionStart, "Output gain: ");
    EXPECT_EQ(mill->upgradeComponent->upgradeCostPack->descriptionStart, "Upgrade cost: ");
    EXPECT_EQ(mill->existenceComponent->destoryCostPack->descriptionStart, "Destroy cost: ");
    EXPECT_EQ(mill->existenceComponent->destoryGainPack->descriptionStart, "Destroy gain: ");
    // The amounts here are those of working level 1. A pack text joins its entries with ", " and
    // closes with "; ", as the two-entry workshop cost below shows.
    EXPECT_EQ(mill->outputComponent->outputCostPack->modifiedValuesDescription, WOOD + "x2; ");
    EXPECT_EQ(mill->outputComponent->outputGainPack->modifiedValuesDescription, COIN + "x5; ");
    EXPECT_EQ(mill->existenceComponent->destoryGainPack->modifiedValuesDescription, WOOD + "x3; ");

    auto workshop = game.load(record(WORKSHOP, 1, 1, 100, {1, 0}));
    EXPECT_EQ(workshop->upgradeComponent->transformCostPack->descriptionStart, "Transform cost: ");
    // By the default rule of base times level plus one, 200 and 20 at level 1 stand for bases of
    // 100 and 10.
    EXPECT_EQ(workshop->upgradeComponent->upgradeCostPack->modifiedValuesDescription,
              COIN + "x200, " + WOOD + "x20; ");

    auto tree = game.load(record(TREE, 1, 1, 100, {2, 0}));
    // An empty cost still has a pack, and its text is the bare terminator. That differs from a
    // kind without a pack, which has no text to read.
    EXPECT_EQ(tree->existenceComponent->destoryCostPack->modifiedValuesDescription, "; ");

    // A package without destruction headings leaves the destruction packs without headings.
    auto rock = game.load(record(ROCK, 1, 1, 0, {3, 0}));
    EXPECT_FALSE(rock->existenceComponent->destoryCostPack->descriptionStart.has_value());
    EXPECT_FALSE(rock->existenceComponent->destoryGainPack->descriptionStart.has_value());
    EXPECT_EQ(rock->existenceComponent->destoryCostPack->modifiedValuesDescription, COIN + "x5; ");
}

TEST(ConstructionTexts, ChineseRunUsesChineseNamesHeadingsAndProviders) {
    TestGameOptions options;
    // The language has to be set before the game is constructed from the options, since the texts
    // are filled in while loading.
    options.language = Language::CN;
    TestGame game(options);
    auto mill = game.load(record(MILL, 2, 1, 40));
    EXPECT_EQ(mill->name, "磨坊");
    EXPECT_EQ(mill->outputComponent->outputGainPack->descriptionStart, "产出获得：");
    // The working level comes before the level, so level 2 with working level 1 reads 1/2 and not
    // 2/1.
    EXPECT_EQ(mill->levelComponent->getWorkingLevelDescroption(), "等级1/2");
    EXPECT_EQ(mill->proficiencyComponent->getProficiencyDescroption(), "效率40");
}

// A kind may come without texts at all (the island's government and organization do); its
// packs then simply carry no headings.
TEST(ConstructionTexts, KindWithoutADescriptionPackageGetsNoHeadings) {
    TestGame game;
    KindDef def;
    def.id = MILL;
    def.autoOutput = true;
    def.outputCost = ResourcePairs{{COIN, 1}};
    def.outputGain = ResourcePairs{{WOOD, 2}};
    def.upgradeCost = ResourcePairs{{COIN, 10}};
    def.transformCost = ResourcePairs{{COIN, 20}};
    // Empty lists are set on purpose: they still produce destruction packs, and the check on the
    // missing heading below dereferences one of them.
    def.destroyCost = ResourcePairs{};
    def.destroyGain = ResourcePairs{};
    // Built directly instead of being loaded, so nothing has set it up yet. The
    // lazyInitDescription call that follows also prepares the packs: the checks at the end find an
    // upgrade state and a computed gain text, while the bare construction in
    // StateFollowsPacksAndLevel still reports NO_UPGRADE.
    auto mute = std::make_shared<TestConstruction>(def, "mute_1", GridPosition(0, 0), nullptr);
    mute->lazyInitDescription(game.context(), Language::EN);
    EXPECT_FALSE(mute->outputComponent->outputCostPack->descriptionStart.has_value());
    EXPECT_FALSE(mute->outputComponent->outputGainPack->descriptionStart.has_value());
    EXPECT_FALSE(mute->upgradeComponent->upgradeCostPack->descriptionStart.has_value());
    EXPECT_FALSE(mute->upgradeComponent->transformCostPack->descriptionStart.has_value());
    EXPECT_FALSE(mute->existenceComponent->destoryCostPack->descriptionStart.has_value());
    EXPECT_EQ(mute->upgradeComponent->upgradeState(), UpgradeState::HAS_NEXT_UPGRADE);
    EXPECT_EQ(mute->outputComponent->outputGainPack->modifiedValuesDescription, WOOD + "x2; ");
}

TEST(ConstructionTexts, LevelAndProficiencyTextsUseTheProviders) {
    TestGame game;
    struct Case {
        int32_t level, workingLevel, proficiency;
        const char* levelText;
        const char* proficiencyText;
    };
    // The "(max)" mark depends on the level and not on the working level, which is why level 5
    // working at 3 still carries it.
    const Case cases[] = {
        {2, 1, 40, "lv.1/2", "efficiency: 40"},
        {5, 5, 100, "lv.5/5(max)", "efficiency: 100"},
        {5, 3, 0, "lv.3/5(max)", "efficiency: 0"},
    };
    int x = 0;
    for (const Case& c : cases) {
        auto mill = game.load(record(MILL, c.level, c.workingLevel, c.proficiency, {x++, 0}));
        EXPECT_EQ(mill->levelComponent->getWorkingLevelDescroption(), c.levelText);
        EXPECT_EQ(mill->proficiencyComponent->getProficiencyDescroption(), c.proficiencyText);
    }
    // A kind whose package has no providers cannot be asked for these texts.
    auto plot = game.load(PLOT, {9, 9});
    // Unlike a missing heading, which is left empty without complaint, a missing provider is an
    // error as soon as the text is requested.
    EXPECT_THROW(plot->levelComponent->getWorkingLevelDescroption(), std::logic_error);
    EXPECT_THROW(plot->proficiencyComponent->getProficiencyDescroption(), std::logic_error);
}

// --- output --------------------------------------------------------------------------------

// Frames (1-based, counted from entering the running map) in which the coin stock changed.
std::vector<int> coinFrames(TestGame& game, int frames) {
    std::vector<int> changed;
    // The count restarts at 1 with each call, so after 30 earlier frames a change in the 60th
    // frame of the game is reported as 30. Stock is compared around single frames, hence a gain
    // and an equal expense within one frame would go unnoticed.
    for (int f = 1; f <= frames; ++f) {
        const int64_t before = game.amount(COIN);
        game.frames(1);
        if (game.amount(COIN) != before) changed.push_back(f);
    }
    return changed;
}

TEST(OutputComponent, OutputsOnEveryThirtiethFrameStep) {
    TestGame game;
    game.load(record(MILL, 1, 1, 100));
    game.give(WOOD, 100);
    // The extra 91st frame shows that nothing follows directly after the third output. Three
    // outputs bring 3 x 5 = 15 coins and use 3 x 2 = 6 of the 100 wood.
    EXPECT_EQ(coinFrames(game, 91), (std::vector<int>{30, 60, 90}));
    EXPECT_EQ(game.amount(COIN), 15);
    EXPECT_EQ(game.amount(WOOD), 94);
}

TEST(OutputComponent, UnaffordableOutputIsSkippedAndNotRetriedBeforeTheNextInterval) {
    TestGame game;
    game.load(record(MILL, 1, 1, 100));
    game.frames(30);  // due, but no wood: skipped
    EXPECT_EQ(game.amount(COIN), 0);
    EXPECT_EQ(game.amount(WOOD), 0);
    game.give(WOOD, 2);
    // The skipped attempt restarts the count. If the output had stayed due, the new wood would be
    // spent in frame 1 instead of frame 30. The two wood cover exactly one output.
    EXPECT_EQ(coinFrames(game, 30), (std::vector<int>{30})) << "the next attempt is a whole interval later";
    EXPECT_EQ(game.amount(WOOD), 0);
}

TEST(OutputComponent, KindWithoutCostAlwaysOutputsOnItsDueFrame) {
    TestGame game;
    auto well = game.load(record(WELL, 1, 1, 100));
    // Without a cost there is nothing to afford, so canOutput holds even with an empty stock. One
    // wood per 30 frames makes 2 after 60.
    EXPECT_FALSE(well->outputComponent->hasCost());
    EXPECT_TRUE(well->outputComponent->canOutput());
    game.frames(60);
    EXPECT_EQ(game.amount(WOOD), 2);
}

TEST(OutputComponent, LongerIntervalCountsSecondsTimesFrameRate) {
    TestGame game;
    auto well = game.load(record(WELL, 1, 1, 100));
    // The maximum is changed after loading and still takes effect, so it is consulted while
    // counting. Two seconds at 30 frames each make the output due in frame 60, and the check after
    // 59 frames pins that boundary.
    well->outputComponent->autoOutputSecondCountMax = 2;
    game.frames(59);
    EXPECT_EQ(game.amount(WOOD), 0);
    game.frames(1);
    EXPECT_EQ(game.amount(WOOD), 1);
}

TEST(OutputComponent, AmountsFollowTheWorkingLevelNotTheLevel) {
    TestGame game;
    auto mill = game.load(record(MILL, 3, 3, 100));
    OutputComponent& output = *mill->outputComponent;
    // At working level 3 the base gain of 5 becomes 15 and the base cost of 2 becomes 6. Level and
    // working level are equal here, and the step down below separates them.
    EXPECT_EQ(output.outputGainPack->modifiedValues, (ResourcePairs{{COIN, 15}}));
    EXPECT_EQ(output.outputCostPack->modifiedValues, (ResourcePairs{{WOOD, 6}}));

    // Lowering the working level recomputes values and text within the call, with no frame in
    // between. The level stays 3 while the amounts drop to those of 2, namely 2 x 5 = 10 coins and
    // 2 x 2 = 4 wood.
    mill->levelComponent->changeWorkingLevel(-1);
    EXPECT_EQ(output.outputGainPack->modifiedValues, (ResourcePairs{{COIN, 10}}));
    EXPECT_EQ(output.outputCostPack->modifiedValuesDescription, WOOD + "x4; ");

    // By hand: pays, then gains.
    EXPECT_FALSE(output.canOutput());
    game.give(WOOD, 4);
    ASSERT_TRUE(output.canOutput());
    // No frame has run, so this output is independent of the timer. The four wood are just enough,
    // leaving a stock of zero.
    output.doOutput();
    EXPECT_EQ(game.amount(WOOD), 0);
    EXPECT_EQ(game.amount(COIN), 10);
}

// --- level ---------------------------------------------------------------------------------

TEST(LevelComponent, WorkingLevelMayMoveBetweenMinimumAndLevel) {
    TestGame game;
    auto mill = game.load(record(MILL, 3, 3, 100));
    auto workshop = game.load(record(WORKSHOP, 3, 3, 100, {1, 0}));
    struct Case {
        BaseConstruction* construction;
        int32_t delta;
        bool allowed;
    };
    // The mill starts at working level 3, so -3 lands on the minimum of 0, -4 would go below it
    // and +1 would exceed its level. The workshop's working level is fixed, and there even a delta
    // of 0 is refused.
    const Case cases[] = {
        {mill.get(), -3, true}, {mill.get(), -4, false},     {mill.get(), 1, false},
        {mill.get(), 0, true},  {workshop.get(), -1, false}, {workshop.get(), 0, false},
    };
    for (const Case& c : cases) {
        // The question does not alter the working level, so the rows are independent and can share
        // the two constructions.
        EXPECT_EQ(c.construction->levelComponent->canChangeWorkingLevel(c.delta), c.allowed)
            << c.construction->name << " by " << c.delta;
    }
    // The minimum is read when the question is asked. From 3, a delta of -2 would give 1 and is
    // now refused, while -1 gives exactly 2 and passes.
    mill->levelComponent->minWorkingLevel = 2;
    EXPECT_FALSE(mill->levelComponent->canChangeWorkingLevel(-2));
    EXPECT_TRUE(mill->levelComponent->canChangeWorkingLevel(-1));
}

TEST(LevelComponent, ChangeWorkingLevelLogsSuccessOrRefusalAndTellsNoListener) {
    TestGame game;
    // The listener writes into the game's journal, so the game has to be declared first.
    JournalListener listener("screen", game.journal);
    game.context().eventManager->registerListener(&listener);
    auto mill = game.load(record(MILL, 3, 3, 100));
    auto workshop = game.load(record(WORKSHOP, 2, 2, 100, {1, 0}));

    mill->levelComponent->changeWorkingLevel(-2);
    mill->levelComponent->changeWorkingLevel(5);
    workshop->levelComponent->changeWorkingLevel(-1);

    EXPECT_EQ(mill->saveData.workingLevel, 1);
    EXPECT_EQ(workshop->saveData.workingLevel, 2);
    // The mill goes from 3 to 1, and adding 5 would then give 6, above its level of 3. A refused
    // change logs a line and leaves the working level as it was.
    EXPECT_EQ(game.frontend.lines, (Lines{
                                       "[Mill] changeWorkingLevel delta = -2, success to 1",
                                       "[Mill] changeWorkingLevel delta = 5, but cannot!",
                                       "[Workshop] changeWorkingLevel delta = -1, but cannot!",
                                   }));
    // Upgrades do announce a collection change, as
    // UpgradingToTheTopWalksTheStatesAndDropsTheUpgradeCost counts. A caller that changes the
    // working level cannot rely on such a notice to refresh anything.
    EXPECT_TRUE(game.journal.empty());
}

TEST(LevelComponent, MaximumLevelIsReachedAtOrAboveMaxLevel) {
    TestGame game;
    // Level 6 is past the mill's maximum of 5 and guards against a test for mere equality.
    const std::pair<int32_t, bool> cases[] = {{4, false}, {5, true}, {6, true}};
    int x = 0;
    for (auto [level, reached] : cases) {
        auto mill = game.load(record(MILL, level, 1, 100, {x++, 0}));
        EXPECT_EQ(mill->levelComponent->isReachMaxLevel(), reached) << "level " << level;
    }
}

// --- proficiency ---------------------------------------------------------------------------

TEST(ProficiencyComponent, ChangeProficiencyStaysWithinZeroAndMaximum) {
    TestGame game;
    // The columns are start, delta and expected result. 90 + 30 = 120 is cut to 100 and 20 - 50 =
    // -30 is raised to 0, while 50 + 10 = 60 passes unchanged.
    const int32_t cases[][3] = {{90, 30, 100}, {20, -50, 0}, {50, 10, 60}, {100, 0, 100}, {0, -1, 0}};
    int x = 0;
    for (const auto& c : cases) {
        auto mill = game.load(record(MILL, 3, 3, c[0], {x++, 0}));
        // This method applies the lower limit itself. The loss after an upgrade does not go
        // through that limit, see UpgradeLossMayDropProficiencyBelowZeroWhichDemotes.
        mill->proficiencyComponent->changeProficiency(c[1]);
        EXPECT_EQ(mill->saveData.proficiency, c[2]) << c[0] << " + " << c[1];
    }
}

TEST(ProficiencyComponent, CleanProficiencyZeroesLogsAndRecomputesPacks) {
    TestGame game;
    auto mill = game.load(record(MILL, 2, 2, 100));
    mill->proficiencyComponent->cleanProficiency();
    EXPECT_EQ(mill->saveData.proficiency, 0);
    // The comparison covers the complete log, so a second line from some inner step would fail
    // here.
    EXPECT_EQ(game.frontend.lines, (Lines{"[Mill] cleanProficiency"}));
    EXPECT_FALSE(mill->proficiencyComponent->isMaxProficiency());
}

TEST(ProficiencyComponent, FullProficiencyPromotesEvenWhenADemotionKindIsSet) {
    TestGame game;
    auto sapling = game.load(record(SAPLING, 1, 1, 100, {4, 4}));
    EXPECT_TRUE(sapling->proficiencyComponent->canPromote());
    EXPECT_FALSE(sapling->proficiencyComponent->canDemote());
    // Called by hand, so the timer plays no part. The call just queues the exchange, and the
    // sapling is still the one found in the walk.
    sapling->proficiencyComponent->checkAutoPromoteDemote();
    EXPECT_EQ(game.kindsInWalkOrder(), (Lines{SAPLING})) << "the exchange waits for the next frame";
    game.frames(1);
    EXPECT_EQ(game.kindsInWalkOrder(), (Lines{TREE}));
    EXPECT_EQ(game.at({4, 4})->saveData.level, 1);

    // With a maximum below 0 both rules hold at once; promotion still wins.
    auto odd = game.load(record(SAPLING, 1, 1, -20, {6, 6}));
    odd->proficiencyComponent->maxProficiency = -50;
    // -20 is not below the maximum of -50, so it counts as full, and it is below 0, so it counts
    // for demotion as well. The order in which checkAutoPromoteDemote tries the two decides the
    // outcome.
    ASSERT_TRUE(odd->proficiencyComponent->canPromote());
    ASSERT_TRUE(odd->proficiencyComponent->canDemote());
    odd->proficiencyComponent->checkAutoPromoteDemote();
    game.frames(1);
    EXPECT_EQ(game.at({6, 6})->prototypeId(), TREE);
}

TEST(ProficiencyComponent, TimerTriesFirstOnTheThirtiethStepAndPromotesThroughTheQueues) {
    TestGame game;
    auto sapling = game.load(record(SAPLING, 1, 1, 0));
    game.frames(29);
    // Stopping one frame short of the interval shows that the timer does not try upon entering the
    // game.
    EXPECT_EQ(timed(*sapling).tries, 0);
    game.frames(1);
    EXPECT_EQ(timed(*sapling).tries, 1);
    EXPECT_EQ(sapling->saveData.proficiency, 50);
    // Reaching 100 in frame 60 does not promote yet. The next step, in frame 90, finds the full
    // value and queues the exchange, which frame 91 carries out.
    game.frames(30);
    EXPECT_EQ(sapling->saveData.proficiency, 100);
    game.frames(30);  // the third step finds full proficiency and asks for the promotion
    EXPECT_EQ(game.kindsInWalkOrder(), (Lines{SAPLING}));
    game.frames(1);
    EXPECT_EQ(game.kindsInWalkOrder(), (Lines{TREE}));
    // The replacement starts fresh from its own kind.
    auto tree = game.at({0, 0});
    // Comparing the whole record also covers the cell, which the tree takes over from the sapling.
    EXPECT_EQ(tree->saveData, ConstructionSaveData(TREE, 1, 1, 100, GridPosition(0, 0)));
}

TEST(ProficiencyComponent, TimerWithoutPeriodNeverTries) {
    TestGame game;
    // Starting at 50 leaves room in both directions, so a stray try would show. The 200 frames
    // span more than six intervals of 30.
    auto tree = game.load(record(TREE, 1, 1, 50));
    game.frames(200);
    EXPECT_EQ(timed(*tree).tries, 0);
    EXPECT_EQ(tree->saveData.proficiency, 50);
}

TEST(ProficiencyComponent, UpgradeLossMayDropProficiencyBelowZeroWhichDemotes) {
    TestGame game;
    auto workshop = game.load(record(WORKSHOP, 1, 1, 100, {1, 0}));
    auto sapling = game.load(record(SAPLING, 1, 1, 100, {0, 0}));
    game.give(COIN, 1000);
    game.give(WOOD, 1000);

    workshop->upgradeComponent->doUpgrade();
    // The workshop loses 30 with an upgrade. The sapling below loses 120, more than it can hold,
    // which takes it to 100 - 120 = -20.
    EXPECT_EQ(workshop->saveData.proficiency, 70);

    // Full proficiency would also let the sapling promote, but no frame has run, so the timer has
    // not asked for that and the upgrade is still possible.
    ASSERT_TRUE(sapling->upgradeComponent->canUpgrade());
    sapling->upgradeComponent->doUpgrade();
    EXPECT_EQ(sapling->saveData.proficiency, -20) << "no lower limit after an upgrade";
    EXPECT_TRUE(sapling->proficiencyComponent->canDemote());
    EXPECT_FALSE(sapling->proficiencyComponent->canPromote());

    // The step has to test for demotion before adding its gain. With the gain of 50 seen in the
    // timer test, -20 would first become 30 and the sapling would stay.
    game.frames(30);  // the timer step demotes
    game.frames(1);
    EXPECT_EQ(game.at({0, 0})->prototypeId(), PLOT);
    EXPECT_EQ(game.manager().getConstructionsOfPrototype(SAPLING).size(), 0u);
}

TEST(ProficiencyComponent, ConstantProficiencyNeverChangesByItself) {
    TestGame game;
    auto mill = game.load(record(MILL, 1, 1, 100));
    game.give(COIN, 1000);
    // A mill loses no proficiency through an upgrade, in contrast to the workshop with its loss of
    // 30.
    mill->upgradeComponent->doUpgrade();
    game.frames(100);
    EXPECT_EQ(mill->saveData.proficiency, 100);
}

// --- upgrade -------------------------------------------------------------------------------

TEST(UpgradeComponent, DefaultCostIsBaseTimesLevelPlusOne) {
    // The columns are base, level and expected cost, for example 7 x (2 + 1) = 21. At level 0 the
    // base itself is charged, and a base of 0 stays free at any level.
    const int64_t cases[][3] = {{100, 0, 100}, {100, 1, 200}, {100, 4, 500}, {7, 2, 21}, {0, 3, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(UpgradeComponent::DEFAULT_CALCULATE_COST_FUNCTION(c[0], static_cast<int32_t>(c[1])), c[2])
            << c[0] << " at level " << c[1];
    }
    TestGame game;
    // The second mill works at level 1 but has level 4 and costs 100 x 5 = 500, so the price
    // follows the level and not the working level.
    EXPECT_EQ(game.load(record(MILL, 1, 1, 100))->upgradeComponent->upgradeCostPack->modifiedValues,
              (ResourcePairs{{COIN, 200}}));
    EXPECT_EQ(game.load(record(MILL, 4, 1, 100, {1, 0}))->upgradeComponent->upgradeCostPack->modifiedValues,
              (ResourcePairs{{COIN, 500}}));
}

TEST(UpgradeComponent, CostRuleMayBeReplaced) {
    TestGame game;
    auto mill = game.load(record(MILL, 2, 1, 100));
    mill->upgradeComponent->calculateCostFunction = [](int64_t base, int32_t level) { return base + level; };
    // Packs store their computed amounts, so replacing the rule alone would leave the earlier 100
    // x 3 = 300 in place. The recomputation then gives 100 + 2 = 102.
    mill->updateModifiedValues();
    EXPECT_EQ(mill->upgradeComponent->upgradeCostPack->modifiedValues, (ResourcePairs{{COIN, 102}}));
}

TEST(UpgradeComponent, StateFollowsPacksAndLevel) {
    TestGame game;
    struct Case {
        std::string kind;
        int32_t level;
        UpgradeState state;
    };
    // A tower has nothing to upgrade, so its level does not matter. For the others the maximum, 5
    // for a mill and 3 for a workshop, ends the upgrades, and a transformation pack then decides
    // between the two final states.
    const Case cases[] = {
        {TOWER, 1, UpgradeState::NO_UPGRADE},
        {TOWER, 5, UpgradeState::NO_UPGRADE},
        {MILL, 1, UpgradeState::HAS_NEXT_UPGRADE},
        {MILL, 4, UpgradeState::HAS_NEXT_UPGRADE},
        {MILL, 5, UpgradeState::REACHED_MAX_UPGRADE_NO_TRANSFER},
        {WORKSHOP, 2, UpgradeState::HAS_NEXT_UPGRADE},
        {WORKSHOP, 3, UpgradeState::REACHED_MAX_UPGRADE_HAS_TRANSFER},
    };
    int x = 0;
    for (const Case& c : cases) {
        auto construction = game.load(record(c.kind, c.level, c.level, 100, {x++, 0}));
        EXPECT_EQ(construction->upgradeComponent->upgradeState(), c.state)
            << c.kind << " at level " << c.level;
    }
    // A component whose construction has not been set up yet has no upgrade.
    TestConstruction bare(game.kind(MILL), "bare", {0, 0}, nullptr);
    EXPECT_EQ(bare.upgradeComponent->upgradeState(), UpgradeState::NO_UPGRADE);
}

TEST(UpgradeComponent, UpgradingToTheTopWalksTheStatesAndDropsTheUpgradeCost) {
    TestGame game;
    JournalListener listener("screen", game.journal);
    game.context().eventManager->registerListener(&listener);
    auto mill = game.load(record(MILL, 1, 1, 100));
    auto workshop = game.load(record(WORKSHOP, 1, 1, 100, {1, 0}));
    game.give(COIN, 100000);
    game.give(WOOD, 100000);

    for (int level = 1; level < 5; ++level) {
        ASSERT_TRUE(mill->upgradeComponent->canUpgrade()) << "level " << level;
        EXPECT_EQ(mill->upgradeComponent->upgradeState(), UpgradeState::HAS_NEXT_UPGRADE);
        mill->upgradeComponent->doUpgrade();
    }
    EXPECT_EQ(mill->saveData.level, 5);
    EXPECT_EQ(mill->saveData.workingLevel, 1) << "a changeable working level stays where it is";
    EXPECT_EQ(mill->upgradeComponent->upgradeState(), UpgradeState::REACHED_MAX_UPGRADE_NO_TRANSFER);
    // At the top the computed amounts and their text are dropped, but the pack itself stays. Code
    // that shows a price must therefore expect a pack without values.
    EXPECT_FALSE(mill->upgradeComponent->upgradeCostPack->modifiedValues.has_value());
    EXPECT_FALSE(mill->upgradeComponent->upgradeCostPack->modifiedValuesDescription.has_value());
    EXPECT_FALSE(mill->upgradeComponent->canUpgrade());
    // The stock is checked before any frame runs, because the mill's own output would add coins
    // and spoil the sum. The four upgrades cost 1400 together.
    EXPECT_EQ(game.amount(COIN), 100000 - (200 + 300 + 400 + 500));

    ASSERT_TRUE(workshop->upgradeComponent->canUpgrade());
    workshop->upgradeComponent->doUpgrade();
    EXPECT_EQ(workshop->saveData.level, 2);
    EXPECT_EQ(workshop->saveData.workingLevel, 2) << "a fixed working level moves with the level";
    EXPECT_FALSE(workshop->upgradeComponent->canUpgrade()) << "proficiency is no longer full";
    game.frames(30);
    workshop->upgradeComponent->doUpgrade();
    EXPECT_EQ(workshop->upgradeComponent->upgradeState(), UpgradeState::REACHED_MAX_UPGRADE_HAS_TRANSFER);
    EXPECT_EQ(workshop->upgradeComponent->transformCostPack->modifiedValues, (ResourcePairs{{COIN, 300}}));
    EXPECT_EQ(workshop->upgradeComponent->transformCostPack->modifiedValuesDescription, COIN + "x300; ");

    int notices = 0;
    // The comparison adds 1 for a match and 0 otherwise. Four mill upgrades from level 1 to 5 and
    // two workshop upgrades from 1 to 3 make six notices.
    for (const std::string& entry : game.journal) notices += entry == "screen collection";
    EXPECT_EQ(notices, 6) << "every upgrade announces a collection change at once";
}

TEST(UpgradeComponent, CanUpgradeNeedsLevelBelowMaximumFullProficiencyAndTheCost) {
    struct Case {
        const char* what;
        int32_t level;
        int32_t proficiency;
        int64_t coins;
        bool allowed;
    };
    // The first row meets every condition, with 200 coins being exactly 100 x 2. Each later row
    // breaks one condition, and the 10000 coins in the last two rule out the price as the reason.
    const Case cases[] = {
        {"all met", 1, 100, 200, true},
        {"one coin short", 1, 100, 199, false},
        {"proficiency 99", 1, 99, 10000, false},
        {"at the top", 5, 100, 10000, false},
    };
    for (const Case& c : cases) {
        // A new game per row keeps the coins of one case from adding to the next.
        TestGame game;
        auto mill = game.load(record(MILL, c.level, 1, c.proficiency));
        game.give(COIN, c.coins);
        EXPECT_EQ(mill->upgradeComponent->canUpgrade(), c.allowed) << c.what;
    }
}

TEST(UpgradeComponent, CanTransferOnlyAtTheTopWithFullProficiencyAndTheCost) {
    struct Case {
        const char* what;
        int32_t level;
        int32_t proficiency;
        int64_t coins;
        bool allowed;
    };
    // The transformation costs 300 at level 3, so 300 and 299 coins mark the boundary. The other
    // two refusals have ample coins and fail through level or proficiency.
    const Case cases[] = {
        {"below the top, affordable", 2, 100, 10000, false},
        {"at the top", 3, 100, 300, true},
        {"at the top, one coin short", 3, 100, 299, false},
        {"at the top, proficiency 99", 3, 99, 10000, false},
    };
    for (const Case& c : cases) {
        TestGame game;
        auto workshop = game.load(record(WORKSHOP, c.level, c.level, c.proficiency));
        game.give(COIN, c.coins);
        EXPECT_EQ(workshop->upgradeComponent->canTransfer(), c.allowed) << c.what;
    }
    TestGame game;
    game.give(COIN, 10000);
    // This mill is at its top level, fully proficient and rich, so the absent pack is all that
    // stands in the way.
    EXPECT_FALSE(game.load(record(MILL, 5, 5, 100))->upgradeComponent->canTransfer())
        << "no transformation pack";
}

TEST(UpgradeComponent, TransferPaysAtOnceAndExchangesInTheNextFrame) {
    TestGame game;
    auto workshop = game.load(record(WORKSHOP, 3, 3, 100, {2, 4}));
    auto well = game.load(record(WELL, 1, 1, 100, {3, 4}));
    game.give(COIN, 1000);
    ASSERT_TRUE(workshop->upgradeComponent->canTransfer());
    workshop->upgradeComponent->doTransfer();
    // The cost of 300 is gone before the exchange takes place, while the workshop still occupies
    // its cell.
    EXPECT_EQ(game.amount(COIN), 700);
    EXPECT_EQ(game.at({2, 4}), workshop);
    // A condemned construction offers no second replacement.
    EXPECT_FALSE(workshop->upgradeComponent->canTransfer());

    game.frames(1);
    auto tower = game.at({2, 4});
    EXPECT_EQ(tower->prototypeId(), TOWER);
    EXPECT_EQ(tower->saveData.level, 1);
    EXPECT_EQ(tower->upgradeComponent->upgradeState(), UpgradeState::NO_UPGRADE);
    // One tower and one well: the workshop was exchanged, not merely joined by its successor.
    EXPECT_EQ(game.manager().runningConstructionModelMap.size(), 2u);
    // Neighbours are linked by weak pointers, so a link does not keep a replaced construction
    // alive. The well was not touched itself, yet its link must move on to the tower.
    EXPECT_EQ(well->neighbors().at(TileNeighborDirection::LEFT_MID).lock(), tower);
}

// --- existence -----------------------------------------------------------------------------

TEST(ExistenceComponent, CanDestoryNeedsBothPacksTheCostAndFullProficiencyUnlessAnyIsAllowed) {
    struct Case {
        const char* what;
        std::string kind;
        int32_t proficiency;
        int64_t coins;
        bool allowed;
    };
    // Costs are 10 coins for the mill and 5 for the rock, tested on both sides of the limit. The
    // tree and the plot show the difference between an empty cost, which is payable with no coins,
    // and absent packs, which rule destruction out.
    const Case cases[] = {
        {"mill at 99 however rich", MILL, 99, 100000, false},
        {"mill at 100 with the cost", MILL, 100, 10, true},
        {"mill at 100 one coin short", MILL, 100, 9, false},
        {"rock at any proficiency", ROCK, 0, 5, true},
        {"rock short of the cost", ROCK, 0, 4, false},
        {"tree with an empty cost", TREE, 100, 0, true},
        {"plot has no packs", PLOT, 100, 100000, false},
    };
    for (const Case& c : cases) {
        TestGame game;
        auto construction = game.load(record(c.kind, 1, 1, c.proficiency));
        game.give(COIN, c.coins);
        EXPECT_EQ(construction->existenceComponent->canDestory(), c.allowed) << c.what;
    }
}

TEST(ExistenceComponent, DestructionPaysAtOnceAndLeavesAnEmptyPlotInTheNextFrame) {
    TestGame game;
    auto mill = game.load(record(MILL, 1, 1, 100, {2, 4}));
    auto well = game.load(record(WELL, 1, 1, 100, {3, 4}));
    game.give(COIN, 10);
    ASSERT_TRUE(mill->existenceComponent->canDestory());
    // The argument names the kind that takes over the cell. Cost and gain are booked within this
    // call, so the 3 wood are there before any frame runs.
    mill->existenceComponent->doDestory(PLOT);
    EXPECT_EQ(game.amount(COIN), 0);
    EXPECT_EQ(game.amount(WOOD), 3);
    EXPECT_EQ(game.at({2, 4}), mill) << "still running until the next frame";

    game.frames(1);
    auto plot = game.at({2, 4});
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->prototypeId(), PLOT);
    EXPECT_EQ(game.manager().getConstructionsOfPrototype(MILL).size(), 0u);
    // The well's link has to lead to the new plot and not to the mill, which this test still keeps
    // alive through its own pointer.
    EXPECT_EQ(well->neighbors().at(TileNeighborDirection::LEFT_MID).lock(), plot);
}

TEST(ExistenceComponent, DestructionWithoutReplacementEmptiesTheCell) {
    TestGame game;
    auto rock = game.load(record(ROCK, 1, 1, 0, {2, 4}));
    auto well = game.load(record(WELL, 1, 1, 100, {3, 4}));
    game.give(COIN, 5);
    // Without a successor nothing is queued for creation, and the cell stays free.
    rock->existenceComponent->doDestory(std::nullopt);
    game.frames(1);
    EXPECT_EQ(game.at({2, 4}), nullptr);
    EXPECT_EQ(game.kindsInWalkOrder(), (Lines{WELL}));
    // The entry for the direction is still present, since at() would throw otherwise. It is the
    // pointer inside that has become empty.
    EXPECT_EQ(well->neighbors().at(TileNeighborDirection::LEFT_MID).lock(), nullptr);
    // Both wood come from the rock, as a single frame is too short for the well to produce.
    EXPECT_EQ(game.amount(WOOD), 2);
}

}  // namespace

/*
 * Pins down the numbers, texts and component types of the built-in construction prototypes, then
 * checks how they act in play. Loader tests use DemoBuiltinConstructionsLoader directly or through
 * an Island's factory; play tests place a kind, set resources by hand, run frames, and compare the
 * stock and saveData. Expected values are written out in tables, and some stand in more than one:
 * the small factory's upgrade price is in the component table and again in the upgrade test, so a
 * change of balance has to be made in both. Rows of the play tables build their own Island, so
 * nothing carries over.
 */
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/DemoBuiltinConstructionsLoader.h"
#include "DemoGameCore/logic/GovernmentProficiencyComponent.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/IslandFixture.h"
#include "DemoGameCore/logic/OrganizationProficiencyComponent.h"
#include "DemoGameCore/logic/VerdaloOutputComponent.h"
#include "DemoGameCore/logic/VerdaloProficiencyComponent.h"

namespace {

using Kind = ConstructionPrototypeId;
using R = ResourceType;
using Pairs = std::optional<ResourcePairs>;

// The expected iteration order of the loader's map, compared element by element, so a kind added
// to the loader must be entered here at its own position. The price and id tests also loop over
// this list, which brings a new kind into them as well.
const std::vector<std::string> LOADER_ORDER = {
    Kind::SMALL_TREE, Kind::SMALL_FACTORY, Kind::MID_FACTORY, Kind::BIG_FACTORY, Kind::DESERT,
    Kind::DIRT,       Kind::LAKE,          Kind::RUBBISH,     Kind::GOVERNMENT,  Kind::ORGANIZATION};

// Keeps an absent pack apart from one that is present but empty. The difference matters for
// destruction: factories have an empty cost pack and can be torn down for free, while desert and
// lake have none and DestroyRules sees them refused.
Pairs base(const std::optional<ResourcePack>& pack) {
    if (!pack) return std::nullopt;
    return pack->baseValues;
}

TEST(ConstructionsLoader, TenPrototypesInOrderForTheLanguage) {
    RandomSource random(1);
    DemoBuiltinConstructionsLoader loader(random);
    for (Language language : {Language::EN, Language::CN}) {
        ConstructionPrototypeMap map = loader.getProviderMap(language);
        std::vector<std::string> keys;
        for (const auto& [id, prototype] : map) {
            keys.push_back(id);
            EXPECT_EQ(prototype->prototypeId, id);
            EXPECT_EQ(prototype->language, language);
        }
        EXPECT_EQ(keys, LOADER_ORDER);
    }
}

// Loading clamps saved records into each kind's ranges; they must be the limits its instances
// live by, the lowest proficiency being what an upgrade leaves at proficiency 0.
TEST(ConstructionsLoader, SavedValueRangesAreTheLimitsOfEachKindsInstances) {
    RandomSource random(1);
    DemoBuiltinConstructionsLoader loader(random);
    ConstructionPrototypeMap map = loader.getProviderMap(Language::EN);
    for (const auto& [id, prototype] : map) {
        SCOPED_TRACE(id);
        std::shared_ptr<BaseConstruction> construction = prototype->getInstance(GridPosition(0, 0));
        const SavedValueRanges& ranges = prototype->savedValueRanges;
        EXPECT_EQ(construction->levelComponent->maxLevel, ranges.maxLevel);
        EXPECT_EQ(construction->levelComponent->minWorkingLevel, ranges.minWorkingLevel);
        EXPECT_EQ(construction->proficiencyComponent->maxProficiency, ranges.maxProficiency);
        // afterUpgrade is called directly because canUpgrade refuses a factory below full
        // proficiency. Starting from 0 shows how low the kind's own loss can take the value.
        construction->saveData.proficiency = 0;
        construction->proficiencyComponent->afterUpgrade();
        EXPECT_EQ(construction->saveData.proficiency, ranges.minProficiency);
    }
}

// toPack must neither reorder the pairs nor clamp the negative amount. modifiedValues stays unset
// at this point; a loaded prototype's buying price, by contrast, has it filled, as the price test
// below expects.
TEST(ConstructionsLoader, ToPackKeepsInsertionOrderAndSetsNothingElse) {
    ResourcePack pack =
        DemoBuiltinConstructionsLoader::toPack({{R::WOOD, 50}, {R::COIN, 500}, {R::CARBON, -3}});
    EXPECT_EQ(pack.baseValues, (ResourcePairs{{R::WOOD, 50}, {R::COIN, 500}, {R::CARBON, -3}}));
    EXPECT_FALSE(pack.modifiedValues.has_value());
    EXPECT_FALSE(pack.descriptionStart.has_value());
    EXPECT_TRUE(DemoBuiltinConstructionsLoader::toPack({}).baseValues.empty());
}

// A kind without a buying price has no pack at all, not an empty one, so it is compared with
// nullopt. Where there is a price, modifiedValues must already equal it before any frame has run.
TEST(ConstructionsLoader, OnlyForestAndSmallFactoryHaveABuyingPrice) {
    Island island;
    for (const std::string& kind : LOADER_ORDER) {
        AbstractConstructionPrototype& prototype = island.context().constructionFactory->getPrototype(kind);
        Pairs expected;
        if (kind == Kind::SMALL_TREE) expected = ResourcePairs{{R::COIN, 100}};
        if (kind == Kind::SMALL_FACTORY) expected = ResourcePairs{{R::WOOD, 50}, {R::COIN, 500}};
        EXPECT_EQ(base(prototype.buyInstanceCostPack), expected) << kind;
        if (!expected) continue;
        EXPECT_EQ(prototype.buyInstanceCostPack->modifiedValues, expected);
        EXPECT_EQ(prototype.buyInstanceCostPack->descriptionStart, "Build cost");
    }
}

// Islands seeded alike must hand out the same ids, which holds as long as both have made the same
// draws in the same order; hence one instance per kind from each island in each pass. An extra
// call on one of them would shift its later ids.
TEST(ConstructionsLoader, InstanceIdsArePrototypeIdAndUuidFromTheInjectedSource) {
    // The fixed 4 and the class [89ab] are the version and variant digits of a random (version 4)
    // UUID.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    Island first(Language::EN, 99);
    Island same(Language::EN, 99);
    Island other(Language::EN, 100);
    std::set<std::string> ids;
    for (const std::string& kind : LOADER_ORDER) {
        const std::string id = first.context().constructionFactory->getInstanceOfPrototype(kind, {0, 0})->id;
        // ASSERT and not EXPECT: with an id shorter than the prefix, the substr call on the next
        // line would throw std::out_of_range.
        ASSERT_EQ(id.substr(0, kind.size() + 1), kind + "_");
        EXPECT_TRUE(std::regex_match(id.substr(kind.size() + 1), uuid)) << id;
        ids.insert(id);
        EXPECT_EQ(same.context().constructionFactory->getInstanceOfPrototype(kind, {0, 0})->id, id);
        EXPECT_NE(other.context().constructionFactory->getInstanceOfPrototype(kind, {0, 0})->id, id);
    }
    EXPECT_EQ(ids.size(), LOADER_ORDER.size());
}

TEST(Prototypes, ComponentSetsAndNumbersOfEveryKind) {
    const float sixth = 1.0f / 6.0f;
    // Selects which component classes a row expects. AUTO has the Verdalo output and proficiency
    // components; the three others share an empty output and differ in their proficiency
    // component.
    enum class Set { AUTO, CONST, GOVERNMENT, ORGANIZATION };
    const struct {
        std::string kind;
        Set set;
        // Compared for the AUTO rows alone; in the others 0.0f is filler, since an
        // EmptyOutputComponent is not asked for it.
        float outputArg;
        Pairs outputCost, outputGain, upgradeCost, transformCost;
        std::string transformTarget;
        Pairs destroyCost, destroyGain;
        bool anyProficiencyDestroy;
        std::optional<std::string> promote;
        bool overwrite;
        UpgradeState upgradeState;
    } cases[] = {
        {Kind::SMALL_TREE, Set::AUTO, 0.0f, ResourcePairs{{R::CARBON, 400}}, ResourcePairs{{R::WOOD, 2}},
         std::nullopt, std::nullopt, "", ResourcePairs{},
         ResourcePairs{{R::WOOD, 50}, {R::FLAG_CUT_FOREST, 1}}, false, std::nullopt, false,
         UpgradeState::NO_UPGRADE},
        {Kind::SMALL_FACTORY, Set::AUTO, sixth, std::nullopt, ResourcePairs{{R::COIN, 30}, {R::CARBON, 200}},
         ResourcePairs{{R::COIN, 3000}, {R::WOOD, 200}}, ResourcePairs{{R::COIN, 10000}, {R::WOOD, 600}},
         Kind::MID_FACTORY, ResourcePairs{}, ResourcePairs{}, true, std::nullopt, false,
         UpgradeState::HAS_NEXT_UPGRADE},
        {Kind::MID_FACTORY, Set::AUTO, 0.125f, std::nullopt, ResourcePairs{{R::COIN, 80}, {R::CARBON, 500}},
         ResourcePairs{{R::COIN, 8000}, {R::WOOD, 500}}, ResourcePairs{{R::COIN, 25000}, {R::WOOD, 2000}},
         Kind::BIG_FACTORY, ResourcePairs{}, ResourcePairs{}, true, std::nullopt, false,
         UpgradeState::HAS_NEXT_UPGRADE},
        {Kind::BIG_FACTORY, Set::AUTO, sixth, std::nullopt, ResourcePairs{{R::COIN, 180}, {R::CARBON, 1000}},
         ResourcePairs{{R::COIN, 50000}, {R::WOOD, 2000}}, std::nullopt, "", ResourcePairs{}, ResourcePairs{},
         true, std::nullopt, false, UpgradeState::HAS_NEXT_UPGRADE},
        {Kind::DESERT, Set::AUTO, 0.0f, std::nullopt, std::nullopt, std::nullopt, std::nullopt, "",
         std::nullopt, std::nullopt, false, Kind::DIRT, false, UpgradeState::NO_UPGRADE},
        {Kind::DIRT, Set::CONST, 0.0f, std::nullopt, std::nullopt, std::nullopt, std::nullopt, "",
         std::nullopt, std::nullopt, false, std::nullopt, true, UpgradeState::NO_UPGRADE},
        {Kind::LAKE, Set::AUTO, 0.0f, std::nullopt, std::nullopt, std::nullopt, std::nullopt, "",
         std::nullopt, std::nullopt, false, Kind::DIRT, false, UpgradeState::NO_UPGRADE},
        {Kind::RUBBISH, Set::CONST, 0.0f, std::nullopt, std::nullopt, std::nullopt, std::nullopt, "",
         ResourcePairs{{R::COIN, 50000}}, ResourcePairs{}, true, std::nullopt, false,
         UpgradeState::NO_UPGRADE},
        {Kind::GOVERNMENT, Set::GOVERNMENT, 0.0f, std::nullopt, std::nullopt, std::nullopt, std::nullopt, "",
         std::nullopt, std::nullopt, false, std::nullopt, false, UpgradeState::NO_UPGRADE},
        {Kind::ORGANIZATION, Set::ORGANIZATION, 0.0f, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
         "", std::nullopt, std::nullopt, false, std::nullopt, false, UpgradeState::NO_UPGRADE},
    };
    Island island;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto construction =
            island.context().constructionFactory->getInstanceOfPrototype(c.kind, GridPosition(1, 2));
        ASSERT_NE(dynamic_cast<BaseVerdaloConstruction*>(construction.get()), nullptr);
        EXPECT_EQ(construction->saveData, ConstructionSaveData(c.kind, 1, 1, 0, GridPosition(1, 2)));
        OutputComponent* output = construction->outputComponent.get();
        ProficiencyComponent* proficiency = construction->proficiencyComponent.get();
        switch (c.set) {
            case Set::AUTO: {
                auto* verdaloOutput = dynamic_cast<VerdaloOutputComponent*>(output);
                ASSERT_NE(verdaloOutput, nullptr);
                EXPECT_FLOAT_EQ(verdaloOutput->modifiedOutputArg, c.outputArg);
                auto* verdaloProficiency = dynamic_cast<VerdaloProficiencyComponent*>(proficiency);
                ASSERT_NE(verdaloProficiency, nullptr);
                EXPECT_TRUE(static_cast<bool>(verdaloProficiency->proficiencySpeedCalculator));
                break;
            }
            case Set::CONST:
                EXPECT_NE(dynamic_cast<EmptyOutputComponent*>(output), nullptr);
                EXPECT_NE(dynamic_cast<ConstProficiencyComponent*>(proficiency), nullptr);
                break;
            case Set::GOVERNMENT:
                EXPECT_NE(dynamic_cast<EmptyOutputComponent*>(output), nullptr);
                EXPECT_NE(dynamic_cast<GovernmentProficiencyComponent*>(proficiency), nullptr);
                break;
            case Set::ORGANIZATION:
                EXPECT_NE(dynamic_cast<EmptyOutputComponent*>(output), nullptr);
                EXPECT_NE(dynamic_cast<OrganizationProficiencyComponent*>(proficiency), nullptr);
                break;
        }
        EXPECT_EQ(base(output->outputCostPack), c.outputCost);
        EXPECT_EQ(base(output->outputGainPack), c.outputGain);
        // One output per second for every kind, including those with an empty output.
        // OutputPerSecondAtLevelAndProficiency relies on this when it runs exactly
        // FRAMES_PER_SECOND frames.
        EXPECT_EQ(output->autoOutputSecondCountMax, 1);
        EXPECT_EQ(base(construction->upgradeComponent->upgradeCostPack), c.upgradeCost);
        EXPECT_EQ(base(construction->upgradeComponent->transformCostPack), c.transformCost);
        EXPECT_EQ(construction->upgradeComponent->transformConstructionPrototypeId, c.transformTarget);
        // The state at level 1: a kind with an upgrade cost reports HAS_NEXT_UPGRADE whether or
        // not it can transform later, as the big factory shows.
        EXPECT_EQ(construction->upgradeComponent->upgradeState(), c.upgradeState);
        EXPECT_EQ(base(construction->existenceComponent->destoryCostPack), c.destroyCost);
        EXPECT_EQ(base(construction->existenceComponent->destoryGainPack), c.destroyGain);
        EXPECT_EQ(construction->existenceComponent->allowAnyProficiencyDestory, c.anyProficiencyDestroy);
        // Desert and lake are promoted to dirt once their proficiency is full; no kind here is set
        // up to be demoted.
        EXPECT_EQ(proficiency->promoteConstructionPrototypeId, c.promote);
        EXPECT_FALSE(proficiency->demoteConstructionPrototypeId.has_value());
        // Dirt alone may be built over, which is what lets a bought construction take its cell.
        EXPECT_EQ(construction->allowPositionOverwrite, c.overwrite);
        EXPECT_EQ(construction->levelComponent->maxLevel, 5);
    }
}

// The tick falls on the last frame of the period, not on the one after. For the small tree, 16 *
// FRAMES_PER_SECOND - 1 frames leave proficiency at 0, one more gives 4, and another full 16
// seconds give 8, so the count restarts without gaining or losing a frame.
TEST(Prototypes, ProficiencyTickPeriodAndGain) {
    const struct {
        std::string kind;
        // Desert and lake get their gain from neighbours, so their rows need one that adds 1 to
        // make the tick visible.
        std::optional<std::string> neighbour;
        int32_t seconds;
        int32_t gain;
    } cases[] = {
        {Kind::SMALL_TREE, std::nullopt, 16, 4},  {Kind::SMALL_FACTORY, std::nullopt, 20, 4},
        {Kind::MID_FACTORY, std::nullopt, 24, 4}, {Kind::BIG_FACTORY, std::nullopt, 30, 3},
        {Kind::DESERT, Kind::SMALL_TREE, 5, 1},   {Kind::LAKE, Kind::SMALL_FACTORY, 5, 1},
    };
    for (const auto& c : cases) {
        Island island;
        island.silenceAchievements();
        auto construction = island.place(c.kind, GridPosition(0, 0));
        if (c.neighbour) island.place(*c.neighbour, GridPosition(1, 0));
        island.frames(c.seconds * Island::FRAMES_PER_SECOND - 1);
        EXPECT_EQ(construction->saveData.proficiency, 0) << c.kind;
        island.frames(1);
        EXPECT_EQ(construction->saveData.proficiency, c.gain) << c.kind;
        island.seconds(c.seconds);
        EXPECT_EQ(construction->saveData.proficiency, 2 * c.gain) << c.kind;
    }
}

// Full proficiency takes 25 ticks of 4, one per 20 seconds. At 499 seconds 24 have passed, giving
// 96; the 25th falls on second 500.
TEST(Prototypes, LoneSmallFactoryNeedsFiveHundredSecondsToFullProficiency) {
    Island island;
    island.silenceAchievements();
    auto factory = island.place(Kind::SMALL_FACTORY, GridPosition(0, 0));
    island.seconds(499);
    EXPECT_EQ(factory->saveData.proficiency, 96);
    island.seconds(1);
    EXPECT_EQ(factory->saveData.proficiency, 100);
}

// Small factory at level 5: 30 * (1 + 5/6) = 55 coins and 200 * (1 + 5/6) = 366.67 carbon, cut to
// 366. Big factory at level 3 and proficiency 50: 180 * 1.5 * 0.5 = 135 coins. Cost scales like
// gain, so a tree at proficiency 50 needs 200 carbon for 1 wood, and a stock of exactly 200 is
// enough.
TEST(Prototypes, OutputPerSecondAtLevelAndProficiency) {
    const struct {
        std::string kind;
        int32_t level;
        int32_t proficiency;
        // Stock at the start. A tree that finds 399 where it needs 400 makes no wood and takes no
        // carbon, so an output is either paid in full or left out.
        int64_t carbonInStore;
        int64_t coins, wood, carbon;
    } cases[] = {
        {Kind::SMALL_TREE, 1, 100, 1000, 0, 2, -400}, {Kind::SMALL_TREE, 1, 100, 399, 0, 0, 0},
        {Kind::SMALL_TREE, 1, 50, 200, 0, 1, -200},   {Kind::SMALL_FACTORY, 1, 0, 0, 0, 0, 0},
        {Kind::SMALL_FACTORY, 1, 100, 0, 35, 0, 233}, {Kind::SMALL_FACTORY, 5, 100, 0, 55, 0, 366},
        {Kind::MID_FACTORY, 1, 100, 0, 90, 0, 562},   {Kind::MID_FACTORY, 5, 100, 0, 130, 0, 812},
        {Kind::BIG_FACTORY, 1, 100, 0, 210, 0, 1166}, {Kind::BIG_FACTORY, 3, 50, 0, 135, 0, 750},
    };
    for (const auto& c : cases) {
        Island island;
        island.silenceAchievements();
        island.setAmount(R::CARBON, c.carbonInStore);
        island.place(c.kind, GridPosition(0, 0), c.proficiency, c.level);
        // One frame short of a second nothing has been paid out; the output comes on the frame
        // that completes it. A second is also shorter than the proficiency periods of these kinds,
        // so proficiency keeps the value it was placed with.
        island.frames(Island::FRAMES_PER_SECOND - 1);
        EXPECT_EQ(island.amount(R::COIN), 0);
        island.frames(1);
        SCOPED_TRACE(c.kind + " level " + std::to_string(c.level) + " proficiency " +
                     std::to_string(c.proficiency));
        EXPECT_EQ(island.amount(R::COIN), c.coins);
        EXPECT_EQ(island.amount(R::WOOD), c.wood);
        EXPECT_EQ(island.amount(R::CARBON), c.carbonInStore + c.carbon);
    }
}

// The loss is subtracted from full proficiency: 100 - 50 = 50 is left for the small factory, 40
// for the medium and 30 for the big one. The price is the same for the steps from level 1 to level
// 4.
TEST(Prototypes, UpgradeCostsTheSameAtEveryLevelAndLosesProficiency) {
    const struct {
        std::string kind;
        int64_t coins, wood;
        int32_t loss;
        // State after the step from 4 to 5, the top level. Small and medium factories can then
        // transform; the big one has nothing further.
        UpgradeState atTop;
    } cases[] = {
        {Kind::SMALL_FACTORY, 3000, 200, 50, UpgradeState::REACHED_MAX_UPGRADE_HAS_TRANSFER},
        {Kind::MID_FACTORY, 8000, 500, 60, UpgradeState::REACHED_MAX_UPGRADE_HAS_TRANSFER},
        {Kind::BIG_FACTORY, 50000, 2000, 70, UpgradeState::REACHED_MAX_UPGRADE_NO_TRANSFER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        for (int32_t level = 1; level <= 4; ++level) {
            // A new island per level spares the factory from winning back the proficiency lost to
            // the step before.
            Island island;
            island.silenceAchievements();
            auto factory = island.place(c.kind, GridPosition(0, 0), 99, level);
            island.setAmount(R::COIN, c.coins);
            island.setAmount(R::WOOD, c.wood);
            EXPECT_FALSE(factory->upgradeComponent->canUpgrade()) << "needs full proficiency";
            // From here the conditions are tried one at a time: full proficiency with one wood
            // missing is refused, then a stock equal to the price is accepted.
            factory->saveData.proficiency = 100;
            island.setAmount(R::WOOD, c.wood - 1);
            EXPECT_FALSE(factory->upgradeComponent->canUpgrade()) << "one wood short";
            island.setAmount(R::WOOD, c.wood);
            ASSERT_TRUE(factory->upgradeComponent->canUpgrade());
            factory->upgradeComponent->doUpgrade();
            // No frame is run between doUpgrade and these checks: price, level, working level and
            // loss all take effect within the call.
            EXPECT_EQ(island.amount(R::COIN), 0);
            EXPECT_EQ(island.amount(R::WOOD), 0);
            EXPECT_EQ(factory->saveData.level, level + 1);
            EXPECT_EQ(factory->saveData.workingLevel, level + 1);
            EXPECT_EQ(factory->saveData.proficiency, 100 - c.loss);
            EXPECT_EQ(factory->upgradeComponent->upgradeState(),
                      level + 1 == 5 ? c.atTop : UpgradeState::HAS_NEXT_UPGRADE);
        }
    }
}

// doTransfer takes the price at once, but the new kind appears with the next frame. It starts over
// at level 1 and proficiency 0, so what the old factory had reached is not carried along.
TEST(Prototypes, TopLevelFactoriesTransformIntoTheNextKind) {
    const struct {
        std::string kind;
        int64_t coins, wood;
        std::optional<std::string> target;
    } cases[] = {
        {Kind::SMALL_FACTORY, 10000, 600, Kind::MID_FACTORY},
        {Kind::MID_FACTORY, 25000, 2000, Kind::BIG_FACTORY},
        {Kind::BIG_FACTORY, 0, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Island island;
        island.silenceAchievements();
        auto factory = island.place(c.kind, GridPosition(0, 0), 100, 5);
        island.setAmount(R::COIN, 1000000);
        island.setAmount(R::WOOD, 1000000);
        EXPECT_FALSE(factory->upgradeComponent->canUpgrade());
        // The big factory is refused for want of a target, not of funds, since the stock is still
        // a million of each.
        if (!c.target) {
            EXPECT_FALSE(factory->upgradeComponent->canTransfer());
            continue;
        }
        island.setAmount(R::COIN, c.coins - 1);
        island.setAmount(R::WOOD, c.wood);
        EXPECT_FALSE(factory->upgradeComponent->canTransfer());
        island.setAmount(R::COIN, c.coins);
        ASSERT_TRUE(factory->upgradeComponent->canTransfer());
        factory->upgradeComponent->doTransfer();
        EXPECT_EQ(island.amount(R::COIN), 0);
        EXPECT_EQ(island.amount(R::WOOD), 0);
        island.frames(1);
        auto next = island.at(GridPosition(0, 0));
        EXPECT_EQ(next->saveData, ConstructionSaveData(*c.target, 1, 1, 0, GridPosition(0, 0)));
        EXPECT_EQ(island.constructions().runningConstructionModelMap.size(), 1u);
    }
}

// Proficiency is full and coins and wood are more than enough, so level 4 is the one reason left
// for the refusal.
TEST(Prototypes, BelowTopLevelNoTransformation) {
    Island island;
    island.silenceAchievements();
    auto factory = island.place(Kind::SMALL_FACTORY, GridPosition(0, 0), 100, 4);
    island.setAmount(R::COIN, 1000000);
    island.setAmount(R::WOOD, 1000000);
    EXPECT_FALSE(factory->upgradeComponent->canTransfer());
}

// Small trees need full proficiency and give back 50 wood and one FLAG_CUT_FOREST. Factories go at
// any proficiency, free and without a refund, which the 7 coins staying 7 show. Rubbish costs
// exactly 50000, so 49999 is refused. The other kinds stay put even at full proficiency with a
// million coins, having neither a cost nor a gain pack.
TEST(Prototypes, DestroyRules) {
    const struct {
        std::string kind;
        int32_t proficiency;
        int64_t coins;
        bool allowed;
        int64_t coinsAfter, woodAfter, cutFlagsAfter;
    } cases[] = {
        {Kind::SMALL_TREE, 99, 0, false, 0, 0, 0},
        {Kind::SMALL_TREE, 100, 0, true, 0, 50, 1},
        {Kind::SMALL_FACTORY, 0, 7, true, 7, 0, 0},
        {Kind::MID_FACTORY, 30, 7, true, 7, 0, 0},
        {Kind::BIG_FACTORY, 100, 7, true, 7, 0, 0},
        {Kind::RUBBISH, 0, 49999, false, 49999, 0, 0},
        {Kind::RUBBISH, 0, 50000, true, 0, 0, 0},
        {Kind::DESERT, 100, 1000000, false, 1000000, 0, 0},
        {Kind::LAKE, 100, 1000000, false, 1000000, 0, 0},
        {Kind::DIRT, 100, 1000000, false, 1000000, 0, 0},
        {Kind::GOVERNMENT, 100, 1000000, false, 1000000, 0, 0},
        {Kind::ORGANIZATION, 100, 1000000, false, 1000000, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind + " at proficiency " + std::to_string(c.proficiency));
        Island island;
        island.silenceAchievements();
        auto construction = island.place(c.kind, GridPosition(0, 0), c.proficiency);
        island.setAmount(R::COIN, c.coins);
        ASSERT_EQ(construction->existenceComponent->canDestory(), c.allowed);
        if (c.allowed) {
            // The argument names the kind that fills the cell; as with a transformation, it stands
            // there after the next frame.
            construction->existenceComponent->doDestory(Kind::DIRT);
            island.frames(1);
            EXPECT_EQ(island.at(GridPosition(0, 0))->prototypeId(), Kind::DIRT);
            EXPECT_EQ(island.constructions().runningConstructionModelMap.size(), 1u);
        }
        EXPECT_EQ(island.amount(R::COIN), c.coinsAfter);
        EXPECT_EQ(island.amount(R::WOOD), c.woodAfter);
        EXPECT_EQ(island.amount(R::FLAG_CUT_FOREST), c.cutFlagsAfter);
    }
}

// Price and place must both be right. With 499 coins the dirt cell is refused, with 500 coins and
// 50 wood it is accepted, and the desert cell is refused with that same stock, even for a tree
// that costs just 100 coins.
TEST(Prototypes, BuyingReplacesConstructionLandOnly) {
    Island island;
    island.silenceAchievements();
    island.place(Kind::DIRT, GridPosition(0, 0));
    island.place(Kind::DESERT, GridPosition(1, 0));
    island.setAmount(R::COIN, 499);
    island.setAmount(R::WOOD, 50);
    EXPECT_FALSE(island.constructions().canBuyInstanceOfPrototype(Kind::SMALL_FACTORY, GridPosition(0, 0)));
    island.setAmount(R::COIN, 500);
    EXPECT_TRUE(island.constructions().canBuyInstanceOfPrototype(Kind::SMALL_FACTORY, GridPosition(0, 0)));
    EXPECT_FALSE(island.constructions().canBuyInstanceOfPrototype(Kind::SMALL_FACTORY, GridPosition(1, 0)));
    EXPECT_FALSE(island.constructions().canBuyInstanceOfPrototype(Kind::SMALL_TREE, GridPosition(1, 0)));
    island.constructions().buyInstanceOfPrototype(Kind::SMALL_FACTORY, GridPosition(0, 0));
    EXPECT_EQ(island.amount(R::COIN), 0);
    EXPECT_EQ(island.amount(R::WOOD), 0);
    island.frames(1);
    auto factory = island.at(GridPosition(0, 0));
    EXPECT_EQ(factory->saveData, ConstructionSaveData(Kind::SMALL_FACTORY, 1, 1, 0, GridPosition(0, 0)));
    EXPECT_EQ(island.constructions().runningConstructionModelMap.size(), 2u);
    // Proficiency 0: it produces nothing until its first tick.
    island.seconds(19);
    EXPECT_EQ(island.amount(R::COIN), 0);
    EXPECT_EQ(island.amount(R::CARBON), 0);
    // The single frame and the 19 seconds together end before the first tick at 20 seconds.
    EXPECT_EQ(factory->saveData.proficiency, 0);
}

// One row of the text table. The test dereferences topLevelText whenever levelText is set, so a
// row must fill both or neither.
struct TextsCase {
    std::string kind;
    Language language;
    std::vector<std::optional<std::string>> texts;  // the eleven texts in package order
    std::optional<std::string> levelText;           // at level 2 of 5 and at 5 of 5
    std::optional<std::string> topLevelText;
    std::optional<std::string> proficiencyText;  // at proficiency 40
};

TEST(Prototypes, DescriptionTextsInBothLanguages) {
    const auto none = std::nullopt;
    using T = std::vector<std::optional<std::string>>;
    const TextsCase cases[] = {
        {Kind::SMALL_TREE, Language::EN,
         T{"Upgrade", "Consume", "Produce", "Upgrade cost", "(max)", none, none, none, "Destroy", none, none},
         "lv.2", "lv.5(max)", "efficiency: 40"},
        {Kind::SMALL_TREE, Language::CN,
         T{"升级", "自动消耗", "自动产出", "升级费用", "(已达到最大等级)", none, none, none, "砍伐", none,
           none},
         "等级2", "等级5(最大)", "效率40"},
        {Kind::SMALL_FACTORY, Language::EN,
         T{"Upgrade", "Consume", "Produce", "Upgrade cost", "(max)", "Transform", "Transform cost",
           "Can be transformed", "Destroy", none, none},
         "lv.2", "lv.5(max)", "efficiency: 40"},
        {Kind::SMALL_FACTORY, Language::CN,
         T{"升级", "自动消耗", "自动产出", "升级费用", "(已达到最大等级)", "转职", "转职费用", "可以转职",
           "摧毁", "摧毁产出", "摧毁费用"},
         "等级2", "等级5(最大)", "效率40"},
        {Kind::DESERT, Language::EN, T(11, none), none, none, "reclamation: 40"},
        {Kind::DESERT, Language::CN, T(11, none), none, none, "土壤化进度40"},
        {Kind::LAKE, Language::EN, T(11, none), none, none, "dryness: 40"},
        {Kind::LAKE, Language::CN, T(11, none), none, none, "干涸进度40"},
        {Kind::RUBBISH, Language::EN,
         T{none, none, none, none, none, none, none, none, "Clear", none, "Clear cost"}, none, none, none},
        {Kind::RUBBISH, Language::CN,
         T{none, none, none, none, none, none, none, none, "清理", none, "清理费用"}, none, none, none},
        {Kind::DIRT, Language::EN, T(11, none), none, none, none},
        {Kind::DIRT, Language::CN, T(11, none), none, none, none},
        {Kind::GOVERNMENT, Language::CN, T(11, none), none, none, none},
        {Kind::ORGANIZATION, Language::EN, T(11, none), none, none, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind + (c.language == Language::EN ? " EN" : " CN"));
        Island island(c.language);
        const auto package =
            island.context().constructionFactory->getInstanceOfPrototype(c.kind, {0, 0})->descriptionPackage;
        ASSERT_NE(package, nullptr);
        // The order here fixes the order of the T lists in the table, so a text inserted in one
        // has to be inserted at the same position in the other.
        const T texts = {package->buttonDescroption,
                         package->outputCostDescriptionStart,
                         package->outputGainDescriptionStart,
                         package->upgradeCostDescriptionStart,
                         package->upgradeMaxLevelNoTransferDescription,
                         package->transformButtonDescroption,
                         package->transformCostDescriptionStart,
                         package->upgradeMaxLevelHasTransferDescription,
                         package->destroyButtonDescroption,
                         package->destroyGainDescriptionStart,
                         package->destroyCostDescriptionStart};
        EXPECT_EQ(texts, c.texts);
        ASSERT_EQ(static_cast<bool>(package->levelDescroptionProvider), c.levelText.has_value());
        if (c.levelText) {
            EXPECT_EQ(package->levelDescroptionProvider(2, 2, false), *c.levelText);
            // At the top level the flag is passed as true and the text carries its suffix, as in
            // lv.5(max). The proficiency provider takes a flag too, but its text is the same for
            // both values.
            EXPECT_EQ(package->levelDescroptionProvider(5, 5, true), *c.topLevelText);
        }
        ASSERT_EQ(static_cast<bool>(package->proficiencyDescroptionProvider), c.proficiencyText.has_value());
        if (c.proficiencyText) {
            EXPECT_EQ(package->proficiencyDescroptionProvider(40, false), *c.proficiencyText);
            EXPECT_EQ(package->proficiencyDescroptionProvider(40, true), *c.proficiencyText);
        }
    }
}

// Equality is between pointers: the three factories must hold one and the same package object, so
// altering it through one would show in the others. A language that is neither EN nor CN gets the
// Chinese texts.
TEST(Prototypes, FactoriesShareOnePackagePerLanguageAndOtherLanguagesGetChinese) {
    for (Language language : {Language::EN, Language::CN, static_cast<Language>(2)}) {
        Island island(language);
        auto& factory = *island.context().constructionFactory;
        const auto small = factory.getInstanceOfPrototype(Kind::SMALL_FACTORY, {0, 0})->descriptionPackage;
        EXPECT_EQ(factory.getInstanceOfPrototype(Kind::MID_FACTORY, {0, 0})->descriptionPackage, small);
        EXPECT_EQ(factory.getInstanceOfPrototype(Kind::BIG_FACTORY, {0, 0})->descriptionPackage, small);
        EXPECT_EQ(small->buttonDescroption, language == Language::EN ? "Upgrade" : "升级");
    }
}

// The headings repeat the texts of the small factory's Chinese package. Its destruction packs hold
// no amounts, yet they exist and carry headings, so they can be dereferenced here. The buying
// price belongs to the prototype and not to an instance, so its heading is read from there.
TEST(Prototypes, PackHeadingsComeFromTheTexts) {
    Island island(Language::CN);
    auto factory = island.place(Kind::SMALL_FACTORY, GridPosition(0, 0));
    EXPECT_EQ(factory->outputComponent->outputGainPack->descriptionStart, "自动产出");
    EXPECT_EQ(factory->upgradeComponent->upgradeCostPack->descriptionStart, "升级费用");
    EXPECT_EQ(factory->upgradeComponent->transformCostPack->descriptionStart, "转职费用");
    EXPECT_EQ(factory->existenceComponent->destoryGainPack->descriptionStart, "摧毁产出");
    EXPECT_EQ(factory->existenceComponent->destoryCostPack->descriptionStart, "摧毁费用");
    EXPECT_EQ(factory->name, "小工厂");
    EXPECT_EQ(island.context()
                  .constructionFactory->getPrototype(Kind::SMALL_TREE)
                  .buyInstanceCostPack->descriptionStart,
              "购买费用");
}

}  // namespace

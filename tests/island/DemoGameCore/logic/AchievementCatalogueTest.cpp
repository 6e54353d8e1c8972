/*
 * Checks the island's achievements against a hand-written table of conditions, then plays out
 * single cases. The table drives two kinds of test: one brings an island to each goal's bound and
 * watches the unlock notice and the award, the other compares the loader's objects and texts with
 * the same rows. The remaining tests build a small island, change its constructions or amounts,
 * and run logic frames, since unlocks are looked for after a frame. Notices collect in
 * island.boards.unlocked in the order they arrive, so the expected lists depend on order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/IslandFixture.h"
#include "DemoGameCore/logic/OwnConstructionAchievement.h"
#include "DemoGameCore/logic/OwnResourceAchievement.h"
#include "DemoGameCore/logic/QuestProgress.h"
#include "DemoGameCore/logic/VerdaloAchievementLoader.h"

namespace {

using Kind = ConstructionPrototypeId;
using Id = VerdaloAchievementId;
using R = ResourceType;

// One row of the expected catalogue. Exactly one of kind and resource must be set: the boundary
// test dereferences kind whenever resource is empty. The award is in coins.
struct Condition {
    std::string id;
    std::optional<std::string> kind;      // own constructions of this kind ...
    std::optional<std::string> resource;  // ... or hold this resource
    int32_t required;
    int64_t award;
};

// The order of the rows matters, because the catalogue test compares their ids with the loader's
// map in iteration order. A new achievement needs its row at the matching place, and the expected
// sizes of 20 and 21 below change with it.
const Condition CONDITIONS[] = {
    {Id::SMALL_FACTORY_1, Kind::SMALL_FACTORY, std::nullopt, 1, 100},
    {Id::SMALL_FACTORY_2, Kind::SMALL_FACTORY, std::nullopt, 3, 300},
    {Id::SMALL_FACTORY_3, Kind::SMALL_FACTORY, std::nullopt, 5, 500},
    {Id::MID_FACTORY_1, Kind::MID_FACTORY, std::nullopt, 1, 500},
    {Id::MID_FACTORY_2, Kind::MID_FACTORY, std::nullopt, 3, 500},
    {Id::BIG_FACTORY_1, Kind::BIG_FACTORY, std::nullopt, 1, 500},
    {Id::BIG_FACTORY_2, Kind::BIG_FACTORY, std::nullopt, 5, 500},
    {Id::BIG_FACTORY_3, Kind::MID_FACTORY, std::nullopt, 7, 500},
    {Id::BIG_FACTORY_4, Kind::BIG_FACTORY, std::nullopt, 10, 500},
    {Id::SMALL_FOREST_1, Kind::SMALL_TREE, std::nullopt, 3, 100},
    {Id::SMALL_FOREST_2, Kind::SMALL_TREE, std::nullopt, 7, 300},
    {Id::SMALL_FOREST_3, Kind::SMALL_TREE, std::nullopt, 20, 300},
    {Id::GOV_REWARD_1, std::nullopt, R::FLAG_GOV_REWARD, 3, 300},
    {Id::GOV_PUNISH_1, std::nullopt, R::FLAG_GOV_PUNISH, 1, 1000},
    {Id::FOREST_CUT_1, std::nullopt, R::FLAG_CUT_FOREST, 1, 100},
    {Id::FOREST_CUT_2, std::nullopt, R::FLAG_CUT_FOREST, 20, 100},
    {Id::FOREST_CUT_3, std::nullopt, R::FLAG_CUT_FOREST, 200, 100},
    {Id::COIN_AMOUNT_1, std::nullopt, R::COIN, 5000, 100},
    {Id::COIN_AMOUNT_2, std::nullopt, R::COIN, 100000, 100},
    {Id::COIN_AMOUNT_3, std::nullopt, R::COIN, 1000000, 100},
};

class AchievementCondition : public testing::TestWithParam<Condition> {};

TEST_P(AchievementCondition, UnlocksExactlyAtTheBoundaryAndPaysItsAward) {
    const Condition& c = GetParam();
    Island island;
    // The test expects a single notice, so the other goals must stay quiet: 1000000 coins, for
    // example, also meet the goals at 5000 and 100000.
    island.silenceAchievements(c.id);
    const auto& unlocked = island.context().achievementManager->unlockedAchievementIds;
    int32_t placed = 0;
    // Resources are set to the absolute amount, while constructions are added up to it. The
    // counter outlives the call, so for a goal of 3 the first call fills x = 0 and 1 and the
    // second adds only x = 2.
    auto reach = [&](int32_t amount) {
        if (c.resource) {
            island.setAmount(*c.resource, amount);
            return;
        }
        for (; placed < amount; ++placed) island.place(*c.kind, GridPosition(placed, 0));
    };

    // One below the bound must not unlock. For a goal of 1 this means no construction at all, or
    // an amount of 0.
    reach(c.required - 1);
    island.frames(1);
    EXPECT_FALSE(unlocked.contains(c.id));
    EXPECT_TRUE(island.boards.unlocked.empty());
    const int64_t coinsBefore = island.amount(R::COIN);

    reach(c.required);
    island.frames(1);
    EXPECT_TRUE(unlocked.contains(c.id));
    EXPECT_EQ(island.boards.unlocked, std::vector<std::string>{c.id});
    // For a coin goal, reaching the bound itself adds the one missing coin. COIN_AMOUNT_1 goes
    // from 4999 to 5000 and ends at 5100 with its award.
    EXPECT_EQ(island.amount(R::COIN), coinsBefore + (c.resource == R::COIN ? 1 : 0) + c.award);
    // Awarded once only.
    island.frames(3);
    EXPECT_EQ(island.boards.unlocked.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, AchievementCondition, testing::ValuesIn(CONDITIONS),
                         [](const testing::TestParamInfo<Condition>& info) {
                             // Names each case by the part of the id after '@'. Without an '@',
                             // find returns npos, adding 1 wraps to 0, and the whole id is used.
                             return info.param.id.substr(info.param.id.find('@') + 1);
                         });

TEST(AchievementCatalogue, TwentyAchievementsOfTheRightKindsInBothLanguages) {
    VerdaloAchievementLoader loader;
    for (Language language : {Language::EN, Language::CN}) {
        AchievementMap map = loader.getProviderMap(language);
        ASSERT_EQ(map.size(), 20u);
        std::vector<std::string> ids;
        for (const auto& [id, achievement] : map) ids.push_back(id);
        std::vector<std::string> expected;
        for (const Condition& c : CONDITIONS) expected.push_back(c.id);
        EXPECT_EQ(ids, expected);
        // Its texts are in the text table, but no achievement is built from them.
        EXPECT_FALSE(map.contains(Id::PEO_PUNISH_1));
        for (const Condition& c : CONDITIONS) {
            const AbstractAchievement& achievement = *map.at(c.id);
            EXPECT_EQ(achievement.awardResourceMap, (AwardResourceMap{{R::COIN, c.award}})) << c.id;
            if (c.kind) {
                const auto* own = dynamic_cast<const OwnConstructionAchievement*>(&achievement);
                ASSERT_NE(own, nullptr) << c.id;
                // The pair is the count and the lowest level that counts; every construction goal
                // of the catalogue accepts level 1.
                EXPECT_EQ(own->requireds, (ConstructionRequirementMap{{*c.kind, {c.required, 1}}})) << c.id;
            } else {
                const auto* own = dynamic_cast<const OwnResourceAchievement*>(&achievement);
                ASSERT_NE(own, nullptr) << c.id;
                EXPECT_EQ(own->requireds, (ResourcePairs{{*c.resource, c.required}})) << c.id;
            }
        }
        if (language == Language::EN) {
            EXPECT_EQ(map.at(Id::SMALL_FACTORY_1)->name, "Industry Begins");
            EXPECT_EQ(map.at(Id::COIN_AMOUNT_3)->description, "Hold 1,000,000 coins.");
            // Despite its id, this goal counts medium factories, and the condition table and the
            // Chinese text agree on that.
            EXPECT_EQ(map.at(Id::BIG_FACTORY_3)->description, "Own 7 medium factories.");
            continue;
        }
        const AbstractAchievement& first = *map.at(Id::SMALL_FACTORY_1);
        EXPECT_EQ(first.name, "实业开端");
        EXPECT_EQ(first.description, "建造1座初级工厂。");
        EXPECT_EQ(first.congratulationText, "人们在小岛上建立了最初的定居点.");
        const AbstractAchievement& fine = *map.at(Id::GOV_PUNISH_1);
        EXPECT_EQ(fine.name, "碳碳得负");
        EXPECT_EQ(fine.congratulationText,
                  "“政府在环境整治上的坚决意志，是捍卫小岛生态的坚实护盾。      "
                  "宽容仅此一次，今后即便金钱罚尽，亦不姑息。”");
        EXPECT_EQ(map.at(Id::COIN_AMOUNT_3)->description, "拥有1000000个金币。");
        EXPECT_EQ(map.at(Id::BIG_FACTORY_3)->description, "拥有7座中工厂。");
    }
}

// Every text has its English version, id for id, and none of them is the Chinese one left over.
TEST(AchievementCatalogue, TheEnglishTableMatchesTheChineseOne) {
    const AchievementTextTable chinese = VerdaloAchievementLoader::textTable(Language::CN);
    const AchievementTextTable english = VerdaloAchievementLoader::textTable(Language::EN);
    std::vector<std::string> chineseIds;
    std::vector<std::string> englishIds;
    for (const auto& [id, texts] : chinese) chineseIds.push_back(id);
    for (const auto& [id, texts] : english) englishIds.push_back(id);
    EXPECT_EQ(englishIds, chineseIds);
    for (const auto& [id, texts] : english) {
        // Stops the test before the loop below could index past a shorter row.
        ASSERT_EQ(texts.size(), 3u) << id;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_FALSE(texts[i].empty()) << id;
            EXPECT_NE(texts[i], chinese.at(id)[i]) << id;
        }
    }
}

TEST(AchievementCatalogue, ProgressCountsWhatTheConditionAsks) {
    Island island;
    VerdaloAchievementLoader loader;
    AchievementMap map = loader.getProviderMap(Language::EN);
    // Ties each achievement to this island. Progress has no value until that is done, as the last
    // check of this test shows.
    for (const auto& [id, achievement] : map) achievement->lazyInitDescription(island.context());
    island.place(Kind::SMALL_FACTORY, GridPosition(0, 0));
    // A debt is passed on as it is, not raised to zero, so the progress below starts at -18140.
    island.setAmount(R::COIN, -18140);
    island.setAmount(R::FLAG_CUT_FOREST, 7);
    EXPECT_EQ(questProgress(*map.at(Id::SMALL_FACTORY_2)), (QuestProgress{1, 3}));
    EXPECT_EQ(questProgress(*map.at(Id::BIG_FACTORY_3)), (QuestProgress{0, 7}));
    EXPECT_EQ(questProgress(*map.at(Id::FOREST_CUT_2)), (QuestProgress{7, 20}));
    EXPECT_EQ(questProgress(*map.at(Id::COIN_AMOUNT_1)), (QuestProgress{-18140, 5000}));
    // Several counts, or an achievement that is not in a game yet, have none.
    OwnConstructionAchievement two(
        "two", "n", "d", "c",
        ConstructionRequirementMap{{Kind::SMALL_FACTORY, {1, 1}}, {Kind::SMALL_TREE, {1, 1}}}, std::nullopt);
    // With the context set, the missing progress can only come from the two requirements. The next
    // achievement is the reverse: one requirement, but no context.
    two.lazyInitDescription(island.context());
    EXPECT_EQ(questProgress(two), std::nullopt);
    OwnResourceAchievement loose("loose", "n", "d", "c", ResourcePairs{{R::COIN, 1}}, std::nullopt);
    EXPECT_EQ(questProgress(loose), std::nullopt);
}

TEST(AchievementCatalogue, TextTableKeepsTheOrganizationTextsWithoutAnAchievement) {
    const AchievementTextTable table = VerdaloAchievementLoader::textTable();
    // The twenty achievements' texts and those of PEO_PUNISH_1. Called without a language, the
    // table is the Chinese one.
    EXPECT_EQ(table.size(), 21u);
    EXPECT_EQ(table.at(Id::PEO_PUNISH_1), (std::vector<std::string>{"替天行道", "第一次触发环保主义者行动。",
                                                                    "“先发展，后治理”，是很难行得通的。"}));
    for (const auto& [id, texts] : table) EXPECT_EQ(texts.size(), 3u) << id;
}

TEST(AchievementCatalogue, ConstructionsBelowTheRequiredLevelDoNotCount) {
    Island island;
    auto achievement = std::make_unique<OwnConstructionAchievement>(
        "test", "n", "d", "c",
        ConstructionRequirementMap{{Kind::SMALL_FACTORY, {2, 3}}, {Kind::SMALL_TREE, {1, 1}}}, std::nullopt);
    achievement->lazyInitDescription(island.context());
    island.place(Kind::SMALL_TREE, GridPosition(9, 9));
    island.place(Kind::SMALL_FACTORY, GridPosition(0, 0), 0, 3);
    island.place(Kind::SMALL_FACTORY, GridPosition(1, 0), 0, 2);
    island.place(Kind::MID_FACTORY, GridPosition(2, 0), 0, 5);
    // The tree goal is met, but only the level 3 factory counts: level 2 is too low, and the
    // medium factory is of another kind despite its level 5. That makes one of two.
    EXPECT_FALSE(achievement->checkUnloack());
    island.place(Kind::SMALL_FACTORY, GridPosition(3, 0), 0, 4);
    EXPECT_TRUE(achievement->checkUnloack());
    // All requirements must hold together, so one for a lake that is not there turns the result
    // back to false.
    achievement->requireds.insertOrAssign(Kind::LAKE, ConstructionRequirement(1, 1));
    EXPECT_FALSE(achievement->checkUnloack());
    achievement->requireds.clear();
    EXPECT_TRUE(achievement->checkUnloack()) << "no requirement at all holds";
}

TEST(AchievementCatalogue, ThreeSmallFactoriesUnlockTheFirstTwoInOneCheck) {
    Island island;
    for (int x = 0; x < 3; ++x) island.place(Kind::SMALL_FACTORY, GridPosition(x, 0));
    island.frames(1);
    EXPECT_EQ(island.boards.unlocked, (std::vector<std::string>{Id::SMALL_FACTORY_1, Id::SMALL_FACTORY_2}));
    // Both awards are paid in the same check, 100 and 300 coins.
    EXPECT_EQ(island.amount(R::COIN), 400);
}

TEST(AchievementCatalogue, SevenLargeFactoriesDoNotMakeTheIndustrialRevolution) {
    Island island;
    for (int x = 0; x < 7; ++x) island.place(Kind::BIG_FACTORY, GridPosition(x, 0));
    island.frames(1);
    // Seven pass the bounds of 1 and 5 but not 10, and large factories do nothing for the goal of
    // seven medium ones.
    EXPECT_EQ(island.boards.unlocked, (std::vector<std::string>{Id::BIG_FACTORY_1, Id::BIG_FACTORY_2}));
    for (int x = 0; x < 7; ++x) island.place(Kind::MID_FACTORY, GridPosition(x, 1));
    island.frames(1);
    // Looks for the one id instead of the full list, since seven medium factories also meet the
    // goals of 1 and 3.
    EXPECT_TRUE(island.context().achievementManager->unlockedAchievementIds.contains(Id::BIG_FACTORY_3));
}

TEST(AchievementCatalogue, TransformingTheOnlySmallFactoryKeepsItsAchievement) {
    Island island;
    auto factory = island.place(Kind::SMALL_FACTORY, GridPosition(0, 0), 100, 5);
    island.frames(1);
    ASSERT_EQ(island.boards.unlocked, std::vector<std::string>{Id::SMALL_FACTORY_1});
    // No frame may run between this and the transformation: a check that saw 10000 coins would
    // unlock COIN_AMOUNT_1 and spoil the expected list.
    island.setAmount(R::COIN, 10000);
    island.setAmount(R::WOOD, 600);
    ASSERT_TRUE(factory->upgradeComponent->canTransfer());
    factory->upgradeComponent->doTransfer();
    island.frames(1);
    // The small factory is gone from the manager, yet its goal stays unlocked: an unlock is not
    // taken back when its condition stops holding.
    EXPECT_TRUE(island.constructions().getConstructionsOfPrototype(Kind::SMALL_FACTORY).empty());
    EXPECT_EQ(island.boards.unlocked, (std::vector<std::string>{Id::SMALL_FACTORY_1, Id::MID_FACTORY_1}));
    EXPECT_TRUE(island.context().achievementManager->unlockedAchievementIds.contains(Id::SMALL_FACTORY_1));
}

TEST(AchievementCatalogue, CuttingTheFirstFullGrownForestUnlocksForestCut) {
    Island island;
    auto tree = island.place(Kind::SMALL_TREE, GridPosition(0, 0), 100);
    island.frames(1);
    ASSERT_TRUE(tree->existenceComponent->canDestory());
    tree->existenceComponent->doDestory(Kind::DIRT);
    // The cut raises the flag that FOREST_CUT_1 waits for, and this frame unlocks it. The wood
    // comes from the cut, the 100 coins from the award.
    island.frames(1);
    EXPECT_EQ(island.boards.unlocked, std::vector<std::string>{Id::FOREST_CUT_1});
    EXPECT_EQ(island.amount(R::WOOD), 50);
    EXPECT_EQ(island.amount(R::COIN), 100);
}

TEST(AchievementCatalogue, QuestsFollowTheConfiguredOrder) {
    Island island;
    AchievementInfoPackage info = island.context().achievementManager->getAchievementInfoPackage();
    EXPECT_EQ(info.total, 20);
    std::vector<std::string> ids;
    for (const AbstractAchievement* achievement : info.allAchievementList) ids.push_back(achievement->id);
    // The list shown to the player follows the configuration, not the order of the map.
    EXPECT_EQ(ids, island.config.achievementPrototypeIds);
    ASSERT_NE(info.firstLockedAchievement, nullptr);
    EXPECT_EQ(info.firstLockedAchievement->id, Id::SMALL_FACTORY_1);
    // Holding 5000 coins unlocks the last quest of the list at once.
    island.setAmount(R::COIN, 5000);
    island.frames(1);
    EXPECT_EQ(island.boards.unlocked, std::vector<std::string>{Id::COIN_AMOUNT_1});
    EXPECT_EQ(island.amount(R::COIN), 5100);
    // Asks for a new package, as the earlier one was taken before the unlock. Unlocking a later
    // quest leaves the first locked one where it was.
    EXPECT_EQ(island.context().achievementManager->getAchievementInfoPackage().firstLockedAchievement->id,
              Id::SMALL_FACTORY_1);
}

}  // namespace

#include "gamelib/achievement/AchievementManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "gamelib/TestGame.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/resource/BuffManager.h"

using namespace testgame;

namespace {

using Lines = std::vector<std::string>;

TestGameOptions withAchievements() {
    TestGameOptions options;
    options.achievements = standardAchievements();
    options.configuredAchievements = {ACHI_FIRST_MILL, ACHI_RICH, ACHI_NEVER};
    return options;
}

// The journal entries that start with `prefix`, in order.
Lines entries(const Lines& journal, const std::string& prefix) {
    Lines picked;
    for (const std::string& e : journal) {
        if (e.rfind(prefix, 0) == 0) picked.push_back(e);
    }
    return picked;
}

std::vector<std::string> idsOf(const std::vector<const AbstractAchievement*>& list) {
    std::vector<std::string> ids;
    for (const AbstractAchievement* a : list) ids.push_back(a->id);
    return ids;
}

class AchievementTest : public ::testing::Test {
protected:
    TestGame game{withAchievements()};
    JournalListener listener{"screen", game.journal};
    void SetUp() override { game.context().eventManager->registerListener(&listener); }
    AchievementManager& achievements() { return *game.context().achievementManager; }
};

TEST_F(AchievementTest, TwoThatHoldUnlockInRegistrationOrderAndBothPay) {
    game.load(MILL, {0, 0});
    game.give(COIN, 1000);
    game.frames(1);
    EXPECT_EQ(entries(game.journal, "screen achievement"),
              (Lines{"screen achievement " + ACHI_FIRST_MILL, "screen achievement " + ACHI_RICH}));
    EXPECT_EQ(achievements().unlockedAchievementIds, (OrderedSet<std::string>{ACHI_FIRST_MILL, ACHI_RICH}));
    EXPECT_EQ(game.amount(COIN), 1100);
    EXPECT_EQ(game.amount(WOOD), 7);
    EXPECT_EQ(game.frontend.lines,
              (Lines{"[EventManager] notifyAchievementUnlock", "[EventManager] notifyAchievementUnlock"}));
}

TEST_F(AchievementTest, ALaterAchievementUnlocksWhileAnEarlierOneIsLocked) {
    game.give(COIN, 1000);
    game.frames(1);
    EXPECT_EQ(achievements().unlockedAchievementIds, (OrderedSet<std::string>{ACHI_RICH}));
    EXPECT_EQ(achievements().getAchievementInfoPackage().firstLockedAchievement->id, ACHI_FIRST_MILL);
}

TEST_F(AchievementTest, UnlocksInTheFirstFrameEvenWithoutAResourceChange) {
    game.load(MILL, {0, 0});
    game.frames(1);
    EXPECT_TRUE(achievements().unlockedAchievementIds.contains(ACHI_FIRST_MILL));
}

TEST_F(AchievementTest, AnUnlockedAchievementIsNeverTestedAgainAndUnlistedOnesNeverAtAll) {
    auto mill = game.load(MILL, {0, 0});
    game.frames(1);
    ASSERT_TRUE(achievements().unlockedAchievementIds.contains(ACHI_FIRST_MILL));
    game.journal.clear();

    game.manager().addToRemoveQueue(mill);  // the condition stops holding
    game.frames(3);
    EXPECT_TRUE(entries(game.journal, "check " + ACHI_FIRST_MILL).empty());
    EXPECT_TRUE(achievements().unlockedAchievementIds.contains(ACHI_FIRST_MILL));
    EXPECT_EQ(entries(game.journal, "check " + ACHI_NEVER).size(), 4u)
        << "three resource notices, one collection";
    EXPECT_TRUE(entries(game.journal, "check " + ACHI_UNLISTED).empty());
    EXPECT_FALSE(achievements().unlockedAchievementIds.contains(ACHI_UNLISTED));
}

TEST_F(AchievementTest, SavedUnlockedIdsAreNeitherTestedNorPaid) {
    achievements().unlockedAchievementIds = OrderedSet<std::string>{ACHI_FIRST_MILL};
    game.load(MILL, {0, 0});
    game.frames(1);
    EXPECT_EQ(game.amount(COIN), 0);
    EXPECT_TRUE(entries(game.journal, "check " + ACHI_FIRST_MILL).empty());
    EXPECT_TRUE(entries(game.journal, "screen achievement").empty());
}

// Only the locked achievements are walked; the walk follows every change of the unlocked set: an id
// added from outside, and a save applied over an earlier game that makes an unlocked one locked again.
TEST_F(AchievementTest, OnlyLockedOnesAreTestedAndTheSetMayChangeFromOutside) {
    game.load(MILL, {0, 0});
    game.frames(1);
    ASSERT_TRUE(achievements().unlockedAchievementIds.contains(ACHI_FIRST_MILL));
    achievements().unlockedAchievementIds.insert(ACHI_NEVER);
    game.journal.clear();
    game.frames(2);
    EXPECT_TRUE(entries(game.journal, "check " + ACHI_FIRST_MILL).empty());
    EXPECT_TRUE(entries(game.journal, "check " + ACHI_NEVER).empty());
    EXPECT_EQ(entries(game.journal, "check " + ACHI_RICH).size(), 2u);

    achievements().setUnlockedAchievementIds(OrderedSet<std::string>{ACHI_NEVER});
    game.journal.clear();
    game.frames(1);
    EXPECT_EQ(entries(game.journal, "screen achievement"), (Lines{"screen achievement " + ACHI_FIRST_MILL}))
        << "locked again by the applied save, and its condition holds";
    EXPECT_TRUE(entries(game.journal, "check " + ACHI_NEVER).empty());
}

TEST_F(AchievementTest, AnAwardPaidDuringTheResourceNoticeCountsForTheNextFrame) {
    game.load(MILL, {0, 0});
    game.frames(2);
    ASSERT_EQ(listener.changeMaps.size(), 2u);
    EXPECT_FALSE(listener.changeMaps[0]->contains(COIN));
    EXPECT_EQ(listener.changeMaps[1]->at(COIN), 100);
    EXPECT_EQ(game.amount(COIN), 100);
}

TEST_F(AchievementTest, AnAwardPaidDuringTheCollectionNoticeCountsForTheSameFrame) {
    game.give(COIN, 50);
    game.manager().buyInstanceOfPrototype(MILL, {0, 0});
    game.frames(1);
    ASSERT_EQ(listener.changeMaps.size(), 1u);
    EXPECT_EQ(listener.changeMaps[0]->at(COIN), 100) << "+50 -50 for the purchase, +100 award";
}

TEST_F(AchievementTest, TheManagerHearsEveryNoticeBeforeAnyScreen) {
    game.give(COIN, 50);
    game.manager().buyInstanceOfPrototype(MILL, {0, 0});
    game.frames(1);
    game.context().buffManager->addBuffAmout("TEST_BUFR@X", 1);
    game.context().achievementManager->onGameStart();

    const Lines expected = {// construction step: the collection notice
                            "check " + ACHI_FIRST_MILL, "screen achievement " + ACHI_FIRST_MILL,
                            "check " + ACHI_RICH, "check " + ACHI_NEVER, "screen collection",
                            // storage step: the resource notice
                            "check " + ACHI_RICH, "check " + ACHI_NEVER, "screen resource",
                            // the buff notice
                            "check " + ACHI_RICH, "check " + ACHI_NEVER, "screen buff",
                            // the game-start notice is a full check too
                            "check " + ACHI_RICH, "check " + ACHI_NEVER};
    EXPECT_EQ(game.journal, expected);
}

// Only an achievement that reads the constructions is ever passed by, and only on the per-frame
// notice while the constructions are as they were at its last test: loading, an upgrade and a change
// of the unlocked set from outside each have it tested again. One that reads resources is tested on
// every notice, a frame without a change included.
TEST(AchievementReadsOnly, OnlyConstructionGoalsArePassedByAndOnlyWhenNothingChanged) {
    TestGameOptions options;
    std::vector<AchievementDef> defs = standardAchievements();
    defs[0].reads = AchievementReads::CONSTRUCTIONS;  // a mill is running
    defs[1].reads = AchievementReads::RESOURCES;      // 1000 coins
    options.achievements = defs;
    options.configuredAchievements = {ACHI_FIRST_MILL, ACHI_RICH};
    TestGame game(options);
    AchievementManager& manager = *game.context().achievementManager;
    const auto checks = [&game](const std::string& id) {
        return entries(game.journal, "check " + id).size();
    };

    game.frames(3);
    EXPECT_EQ(checks(ACHI_FIRST_MILL), 1u) << "the first frame's notice after the start";
    EXPECT_EQ(checks(ACHI_RICH), 3u) << "every frame, changed or not";

    // Loading sends no collection notice; the changed running map is seen all the same.
    game.journal.clear();
    auto workshop = game.load(WORKSHOP, {1, 0});
    game.frames(2);
    EXPECT_EQ(checks(ACHI_FIRST_MILL), 1u);

    // An upgrade changes a level: its collection notice is a full check, and the next frame passes by.
    game.journal.clear();
    workshop->saveData.proficiency = 100;
    game.give(COIN, 10000);
    game.give(WOOD, 10000);
    ASSERT_TRUE(workshop->upgradeComponent->canUpgrade());
    workshop->upgradeComponent->doUpgrade();
    EXPECT_EQ(checks(ACHI_FIRST_MILL), 1u);
    game.frames(1);
    EXPECT_EQ(checks(ACHI_FIRST_MILL), 1u);
    ASSERT_TRUE(manager.unlockedAchievementIds.contains(ACHI_RICH));

    // A save applied over the game makes the unlocked one locked again: it is tested at once.
    game.journal.clear();
    manager.setUnlockedAchievementIds({});
    game.frames(1);
    EXPECT_EQ(checks(ACHI_FIRST_MILL), 1u);
    EXPECT_EQ(entries(game.journal, "check " + ACHI_RICH).size(), 1u);
    EXPECT_EQ(manager.unlockedAchievementIds, OrderedSet<std::string>{ACHI_RICH});

    game.journal.clear();
    game.load(MILL, {0, 0});
    game.frames(1);
    EXPECT_EQ(manager.unlockedAchievementIds, (OrderedSet<std::string>{ACHI_RICH, ACHI_FIRST_MILL}));
}

// Goals already met when a game is applied unlock in the first frame, all in registration order,
// whatever each one reads and though no amount changes in that frame.
TEST(AchievementReadsOnly, GoalsMetAtLoadUnlockInTheFirstFrameInRegistrationOrder) {
    TestGameOptions options;
    std::vector<AchievementDef> defs = standardAchievements();
    defs[0].reads = AchievementReads::CONSTRUCTIONS;
    defs[1].reads = AchievementReads::RESOURCES;
    options.achievements = defs;
    options.configuredAchievements = {ACHI_RICH, ACHI_FIRST_MILL};
    TestGame game(options);
    JournalListener screen{"screen", game.journal};
    game.context().eventManager->registerListener(&screen);
    game.frames(2);

    GameplaySaveData save;
    save.ownResoueces.insertOrAssign(COIN, 1000);
    save.constructionSaveDataMap.insertOrAssign("m", ConstructionSaveData(MILL, 1, 1, 0, GridPosition(0, 0)));
    game.gameplay().applyGameplaySaveData(save);
    game.journal.clear();
    game.frames(1);
    EXPECT_EQ(entries(game.journal, "screen achievement"),
              (Lines{"screen achievement " + ACHI_RICH, "screen achievement " + ACHI_FIRST_MILL}));
}

TEST_F(AchievementTest, InfoPackageListsThePresentationOrderAndCounts) {
    AchievementInfoPackage before = achievements().getAchievementInfoPackage();
    EXPECT_EQ(idsOf(before.allAchievementList), (Lines{ACHI_FIRST_MILL, ACHI_RICH, ACHI_NEVER}));
    EXPECT_EQ(before.firstLockedAchievement->id, ACHI_FIRST_MILL);
    EXPECT_EQ(before.total, 3);
    EXPECT_EQ(before.unLockedSize, 0);
    EXPECT_EQ(&before.unlockedAchievementIds, &achievements().unlockedAchievementIds) << "not a copy";
    EXPECT_EQ(before.allAchievementList[1]->name, "Goal " + ACHI_RICH);
    EXPECT_EQ(before.allAchievementList[1]->congratulationText, "Well done: " + ACHI_RICH);
    EXPECT_EQ(before.allAchievementList[1]->awardResourceMap, (AwardResourceMap{{WOOD, 7}}));

    game.load(MILL, {0, 0});
    game.give(COIN, 1000);
    game.frames(1);
    // A saved id that the configuration does not name still counts as unlocked.
    achievements().unlockedAchievementIds.insert("TEST_ACHI@RETIRED");
    AchievementInfoPackage after = achievements().getAchievementInfoPackage();
    EXPECT_EQ(after.firstLockedAchievement->id, ACHI_NEVER);
    EXPECT_EQ(after.total, 3);
    EXPECT_EQ(after.unLockedSize, 3);

    achievements().unlockedAchievementIds.insert(ACHI_NEVER);
    EXPECT_EQ(achievements().getAchievementInfoPackage().firstLockedAchievement, nullptr);
}

TEST(AchievementRegistration, ARepeatedIdOrAnIdMissingFromTheCatalogueIsAnError) {
    TestGame game(withAchievements());
    AchievementDef again = standardAchievements()[0];
    EXPECT_THROW(game.context().achievementManager->addPrototype(
                     std::make_unique<TestAchievement>(again, Language::EN, game.journal)),
                 std::invalid_argument);

    TestGameOptions missing = withAchievements();
    missing.configuredAchievements.push_back("TEST_ACHI@MISSING");
    EXPECT_THROW(TestGame{missing}, std::invalid_argument);
}

TEST(AchievementRegistration, ChineseRunGivesChineseTitles) {
    TestGameOptions options = withAchievements();
    options.language = Language::CN;
    TestGame game(options);
    EXPECT_EQ(game.context().achievementManager->getAchievementInfoPackage().allAchievementList[0]->name,
              "目标 " + ACHI_FIRST_MILL);
}

}  // namespace

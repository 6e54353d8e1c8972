#include "gamelib/achievement/AchievementManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "gamelib/TestGame.h"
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

// An achievement that says what its condition reads is passed by when only something else changed:
// one that reads constructions on a resource notice with the running map as it was, one that reads
// resources on a frame in which no amount changed. Either is tested on every full check.
TEST(AchievementReadsOnly, IsPassedByWhenWhatItReadsDidNotChange) {
    TestGameOptions options;
    std::vector<AchievementDef> defs = standardAchievements();
    defs[0].reads = AchievementReads::CONSTRUCTIONS;  // a mill is running
    defs[1].reads = AchievementReads::RESOURCES;      // 1000 coins
    options.achievements = defs;
    options.configuredAchievements = {ACHI_FIRST_MILL, ACHI_RICH};
    TestGame game(options);
    const auto checks = [&game](const std::string& id) {
        return entries(game.journal, "check " + id).size();
    };

    game.frames(3);
    EXPECT_EQ(checks(ACHI_FIRST_MILL), 1u) << "the first frame's notice after the start";
    EXPECT_EQ(checks(ACHI_RICH), 0u) << "no amount changed";

    game.journal.clear();
    game.give(COIN, 5);
    game.frames(2);
    EXPECT_EQ(checks(ACHI_RICH), 1u) << "the frame with the change only";
    EXPECT_EQ(checks(ACHI_FIRST_MILL), 0u);

    // Loading sends no collection notice; the changed running map is seen all the same.
    game.journal.clear();
    game.load(MILL, {0, 0});
    game.frames(1);
    EXPECT_TRUE(game.context().achievementManager->unlockedAchievementIds.contains(ACHI_FIRST_MILL));

    game.journal.clear();
    game.context().buffManager->addBuffAmout("TEST_BUFR@X", 1);
    EXPECT_EQ(checks(ACHI_RICH), 1u) << "a full check tests it";
    game.give(COIN, 995);
    game.frames(1);
    EXPECT_TRUE(game.context().achievementManager->unlockedAchievementIds.contains(ACHI_RICH));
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

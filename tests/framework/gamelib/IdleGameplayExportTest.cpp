/*
 * Checks the game as an outside driver sees it: options are applied, saves are loaded and logic
 * frames are run, then the results are read from the storage, the managers and the listeners.
 * TestGame owns the core and a journal, and the JournalListener objects registered with its event
 * manager collect one change map per frame. The tests cover the set-up after choosing a language,
 * the frame in which an output is reported, the pacing of logic frames by a display clock, and
 * loading one save over a running game. Listeners must be registered before the frames they are to
 * observe.
 */
#include "gamelib/context/IdleGameplayExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "gamelib/TestGame.h"
#include "gamelib/context/LogicFrameHelper.h"

using namespace testgame;

namespace {

// Choosing a language loads no stage, so stageId stays empty. The gameplay object and its context
// must point at the very same dictionary, which is why addresses are compared here. The price text
// shows that the prototypes were built with the chosen language.
TEST(IdleGameplayExport, ApplyingTheLanguageFixesItAndSetsTheCoreUp) {
    TestGameOptions options;
    options.language = Language::CN;
    TestGame game(options);
    EXPECT_EQ(game.gameplay().language, Language::CN);
    EXPECT_FALSE(game.gameplay().stageId.has_value());
    EXPECT_EQ(game.gameplay().gameDictionary, &game.dictionary);
    EXPECT_EQ(game.context().gameDictionary, &game.dictionary);
    EXPECT_EQ(game.context().frontend, &game.frontend);
    EXPECT_EQ(game.context().LOGIC_FRAME_PER_SECOND, 30);
    EXPECT_EQ(game.context().constructionFactory->getPrototype(MILL).buyInstanceCostPack->descriptionStart,
              "价格：");
}

// A well yields its first wood in its 30th frame, index 29. The empty map at index 28 and the wood
// at 29 pin the output to the frame that made it; if storage settled before constructions, the
// wood would show up one map later.
TEST(IdleGameplayExport, OutputsOfAFrameAreReportedInThatFramesChangeMap) {
    TestGame game;
    JournalListener screen("screen", game.journal);
    game.context().eventManager->registerListener(&screen);
    game.load(WELL, {0, 0});
    game.frames(30);
    ASSERT_EQ(screen.changeMaps.size(), 30u);
    EXPECT_TRUE(screen.changeMaps[28]->empty());
    EXPECT_EQ(screen.changeMaps[29]->at(WOOD), 1) << "construction step first, then storage step";
}

TEST(IdleGameplayExport, ADisplayDrivenClockAdvancesTheCoreThirtyFramesPerSecond) {
    TestGame game;
    game.load(WELL, {0, 0});
    LogicFrameHelper clock(game.context().LOGIC_FRAME_PER_SECOND);
    // Three seconds at 60 display frames are 180 checks of half a logic frame each, so 90 logic
    // frames run and the well, at one wood per 30 frames, has made 3.
    for (int displayFrame = 0; displayFrame < 60 * 3; ++displayFrame) {
        if (clock.logicFrameCheck(1.0f / 60.0f)) game.gameplay().onLogicFrame();
    }
    EXPECT_EQ(clock.clockCount(), 90);
    EXPECT_EQ(game.amount(WOOD), 3);
    // The autosave rule: every whole multiple of ten seconds of logic frames.
    EXPECT_EQ(clock.secondToFrameNum(10), 300);
}

// Builds a save record from short lists. Constructions get the keys k0, k1 and so on, so repeated
// prototypes don't overwrite one another, and each resource given an amount is also marked as
// unlocked.
GameplaySaveData recordOf(const std::string& stage, const std::vector<ConstructionSaveData>& constructions,
                          const std::vector<std::pair<std::string, int64_t>>& amounts,
                          const std::vector<std::string>& achievements) {
    GameplaySaveData record;
    record.stageId = stage;
    int key = 0;
    for (const ConstructionSaveData& c : constructions)
        record.constructionSaveDataMap.insertOrAssign("k" + std::to_string(key++), c);
    for (const auto& [type, amount] : amounts) {
        record.ownResoueces.insertOrAssign(type, amount);
        record.unlockedResourceTypes.insert(type);
    }
    for (const std::string& id : achievements) record.unlockedAchievementIds.insert(id);
    return record;
}

TEST(IdleGameplayExport, ASecondRecordLeavesNothingOfTheGameThatRan) {
    TestGameOptions options;
    options.achievements = standardAchievements();
    options.configuredAchievements = {ACHI_FIRST_MILL, ACHI_RICH, ACHI_NEVER};
    TestGame game(options);
    // Taken before a save is loaded, so it counts no construction; the check after the second load
    // relies on that.
    const std::size_t coreListeners = game.context().eventManager->listenerCount();
    game.gameplay().applyGameplaySaveData(recordOf("FIRST",
                                                   {{MILL, 2, 2, 0, GridPosition(0, 0)},
                                                    {BEACON, 1, 1, 0, GridPosition(1, 0)},
                                                    {WELL, 1, 1, 0, GridPosition(0, 1)}},
                                                   {{COIN, 5000}, {WOOD, 40}}, {ACHI_FIRST_MILL}));
    game.frames(40);
    game.context().buffManager->addBuffAmout("TEST_BUFF", 3);
    // Requests of the running game still waiting for the next frame, and this frame's changes.
    game.manager().buyInstanceOfPrototype(SAPLING, GridPosition(2, 0));
    game.manager().addToRemoveQueue(game.at({0, 1}));
    game.storage().modifyAllResourceNum(ResourceAmountMap{{WOOD, 9}}, true);
    ASSERT_FALSE(game.storage().deltaHistory().empty());
    // The record brought in the mill achievement; the rich one is not in it and must have been
    // unlocked while the game ran.
    ASSERT_EQ(game.context().achievementManager->unlockedAchievementIds.size(), 2u) << "mill and rich";

    game.gameplay().applyGameplaySaveData(
        recordOf("SECOND", {{PLOT, 0, 0, 0, GridPosition(5, 5)}}, {{COIN, 30}}, {ACHI_NEVER}));
    // Each check below names state that the first game had filled: constructions, amounts,
    // unlocked types, deltas, buffs and achievements. Wood must vanish from the unlocked types as
    // well, since the second record lists coin alone.
    EXPECT_EQ(game.gameplay().stageId, "SECOND");
    EXPECT_EQ(game.kindsInWalkOrder(), std::vector<std::string>{PLOT});
    EXPECT_EQ(game.manager().countConstructionsOfPrototype(MILL), 0);
    EXPECT_EQ(game.manager().countConstructionsOfPrototype(WELL), 0);
    EXPECT_EQ(game.storage().ownResoueces, (ResourceAmountMap{{COIN, 30}}));
    EXPECT_EQ(game.storage().unlockedResourceTypes, OrderedSet<std::string>{COIN});
    EXPECT_TRUE(game.storage().deltaHistory().empty());
    EXPECT_TRUE(game.context().buffManager->buffAmounts.empty());
    EXPECT_EQ(game.context().achievementManager->unlockedAchievementIds, OrderedSet<std::string>{ACHI_NEVER});
    // The old constructions hear nothing more (a plot hears nothing): the core's listeners only.
    game.context().eventManager->notifyBuffChange();
    // The journal spans both games, so the first beacon's entry is still there. A beacon left
    // registered would add a second one on this notification.
    EXPECT_EQ(std::count(game.journal.begin(), game.journal.end(), "Beacon heard buff"), 1);
    EXPECT_EQ(game.context().eventManager->listenerCount(), coreListeners);

    // The old queues are gone too: the next frame brings no sapling and removes nothing; the first
    // game's award of the rich achievement is not paid again, and the change map holds no wood.
    JournalListener screen("screen", game.journal);
    game.context().eventManager->registerListener(&screen);
    game.frames(1);
    EXPECT_EQ(game.kindsInWalkOrder(), std::vector<std::string>{PLOT});
    ASSERT_EQ(screen.changeMaps.size(), 1u);
    EXPECT_EQ(screen.changeMaps[0]->findValue(WOOD), nullptr);
    EXPECT_EQ(game.amount(COIN), 30);
    game.context().eventManager->unregisterListener(&screen);
}

}  // namespace

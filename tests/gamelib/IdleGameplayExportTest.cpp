/*
 * Runs the core through its outer interface: choosing a language sets up the context, each logic
 * frame reports its changes to listeners, and a display clock decides when a logic frame is due.
 * Each test builds its own game.
 */
#include "gamelib/context/IdleGameplayExport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamelib/TestGame.h"
#include "gamelib/context/LogicFrameHelper.h"

using namespace testgame;

namespace {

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

TEST(IdleGameplayExport, OutputsOfAFrameAreReportedInThatFramesChangeMap) {
    TestGame game;
    JournalListener screen("screen", game.journal);
    game.context().eventManager->registerListener(&screen);
    game.load(WELL, {0, 0});
    game.frames(30);
    ASSERT_EQ(screen.changeMaps.size(), 30u);
    // Index 28 is the 29th frame. The well delivers in the 30th, and its wood shows in that
    // frame's own map, not one later.
    EXPECT_TRUE(screen.changeMaps[28]->empty());
    EXPECT_EQ(screen.changeMaps[29]->at(WOOD), 1) << "construction step first, then storage step";
}

TEST(IdleGameplayExport, ADisplayDrivenClockAdvancesTheCoreThirtyFramesPerSecond) {
    TestGame game;
    game.load(WELL, {0, 0});
    LogicFrameHelper clock(game.context().LOGIC_FRAME_PER_SECOND);
    // 180 display frames of 1/60 second make three seconds, so 90 logic frames and, at one wood
    // per 30 frames, 3 wood.
    for (int displayFrame = 0; displayFrame < 60 * 3; ++displayFrame) {
        if (clock.logicFrameCheck(1.0f / 60.0f)) game.gameplay().onLogicFrame();
    }
    EXPECT_EQ(clock.clockCount(), 90);
    EXPECT_EQ(game.amount(WOOD), 3);
    // The autosave rule: every whole multiple of ten seconds of logic frames.
    EXPECT_EQ(clock.secondToFrameNum(10), 300);
}

}  // namespace

/*
 * Plays the lemonade stand headless, through the same buttons and labels a player uses, and checks
 * the amounts, the texts and the save file that result. The fixture starts the app in a folder of
 * its own, and its helpers look boards and nodes up again at each call. A test usually starts a
 * new game, sets the amounts it needs with give, clicks, and then runs logic frames before it
 * reads what those frames change. Clicks charge at once, while buildings appear or change on the
 * next logic frame. The save folder outlives run.restart(), which lets a test continue, or edit,
 * what an earlier start wrote.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "LemonadeStand.h"
#include "verdalo/engine/ui/Button.h"
#include "verdalo/engine/ui/Dropdown.h"
#include "verdalo/engine/ui/Text.h"
#include "verdalo/enginecore/controls/ConstructionControlNodeVM.h"
#include "verdalo/enginecore/controls/ConstructionPrototypeControlNodeVM.h"
#include "verdalo/enginecore/controls/FixedConstructionControlBoardVM.h"
#include "verdalo/enginecore/controls/FixedConstructionPrototypeControlBoardVM.h"
#include "verdalo/enginecore/kit/StandardScreens.h"
#include "verdalo/gamelib/achievement/AchievementManager.h"
#include "verdalo/gamelib/construction/BaseConstruction.h"
#include "verdalo/gamelib/construction/ConstructionManager.h"
#include "verdalo/gamelib/resource/StorageManager.h"
#include "verdalo/support/HeadlessEngine.h"
#include "verdalo/support/ShownTexts.h"
#include "verdalo/support/StandardGameRun.h"

namespace {

using namespace lemonade;
namespace fs = std::filesystem;

// The stand, headless, on its own pictures and font, in a save folder of the test's own.
class LemonadeStandTest : public ::testing::Test {
protected:
    // The folder carries the name of the running test, so tests don't share saves. gtest knows the
    // current test while it constructs the fixture; outside a running test current_test_info()
    // would be null.
    LemonadeStandTest()
        : run(lemonadeStand(), LEMONADE_ASSETS_DIR,
              headless::freshOutputFolder(LEMONADE_TEST_OUTPUT_DIR,
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name())) {}

    // The board also holds nodes that are switched off, so only the active ones count as standing
    // buildings. The pointers belong to the board: ask again after frames that add or replace a
    // building.
    std::vector<ConstructionControlNodeVM*> buildings() {
        std::vector<ConstructionControlNodeVM*> shown;
        for (auto* node :
             run.component<FixedConstructionControlBoardVM>(run.play(StandardPlayScreen::CONSTRUCTION_BOARD))
                 .nodes())
            if (node->sceneObject().activeSelf()) shown.push_back(node);
        return shown;
    }
    // The index counts the kinds on offer, not the buildings standing. Index 1 is the stand, as
    // the purchases below show.
    ConstructionPrototypeControlNodeVM& offered(std::size_t index) {
        return *run.component<FixedConstructionPrototypeControlBoardVM>(
                       run.play(StandardPlayScreen::PROTOTYPE_BOARD))
                    .nodes()
                    .at(index);
    }
    // Goes through the button rather than the construction manager, so the price is paid as in
    // play. Run a logic frame before looking for the new building.
    void buy(std::size_t kind) { run.click(offered(kind).sceneObject().require("clickEffectButton")); }
    // Changes the storage directly, without a click. A negative amount takes away, as the best
    // till test does with -90.
    void give(const std::string& resource, int64_t amount) {
        run.core().storageManager->modifyAllResourceNum(ResourcePairs{{resource, amount}}, true);
    }
    std::string text(const std::string& path) { return run.component<engine::Text>(path).text(); }
    // A file that cannot be opened gives an empty string, which the searches in the tests then
    // report as a missing field.
    std::string readSave() {
        std::ifstream in(run.saveFolder() / "save.json");
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // gtest builds a new fixture for each test, so each one has its own run.
    headless::StandardGameRun run;
};

TEST_F(LemonadeStandTest, ANewStandGrowsLemonsAndBuysOnTheNearestFreeCell) {
    EXPECT_EQ(text(run.menu("title")), "[     Lemonade Stand     ]");
    // The folder is fresh, so there is no save to continue.
    EXPECT_FALSE(run.object(run.menu("buttonContinueGame")).activeSelf());
    run.newGame();
    ASSERT_EQ(buildings().size(), 1u);
    EXPECT_EQ(buildings()[0]->getModel()->prototypeId(), TREE);
    // A tree grows two lemons every two seconds.
    const int64_t lemons = run.amount(LEMONS);
    // 60 frames are two seconds at 30 logic frames a second, so exactly one harvest of the single
    // tree falls in the window.
    run.logicFrames(60);
    EXPECT_EQ(run.amount(LEMONS), lemons + 2);

    // No cell to type: the stand goes on the cell next to the tree, and pays.
    const int64_t coins = run.amount(COINS);
    EXPECT_FALSE(offered(1).typesItsCell());
    buy(1);
    EXPECT_EQ(run.amount(COINS), coins - 30);
    // The coins are already gone before this frame; the building is there only after it.
    run.logicFrames(1);
    ASSERT_EQ(buildings().size(), 2u);
    const auto standing = run.core().constructionManager->getConstructionsOfPrototype(STAND);
    ASSERT_EQ(standing.size(), 1u);
    EXPECT_EQ(standing[0]->position(), GridPosition(0, 1));
    // The stand sells three lemons for six coins every three seconds.
    give(LEMONS, 10);
    // Taken after the purchase, so its 30 coins stay out of the sum. The ten lemons given cover
    // the one sale in the next 90 frames, which needs three.
    const int64_t before = run.amount(COINS);
    run.logicFrames(90);
    EXPECT_EQ(run.amount(COINS), before + 6);
    // Its cost reads the coins' name, beside their icon.
    engine::SceneObject& cost = offered(1).sceneObject().require("costNodes");
    // One child means one resource in the price; its 30 is the amount paid above.
    ASSERT_EQ(cost.childCount(), 1u);
    EXPECT_EQ(cost.child(0).require("label").requireComponent<engine::Text>().text(), "30 Coins");
}

TEST_F(LemonadeStandTest, OnlyTheStandTransformsIntoACafeAtItsTopLevel) {
    run.newGame();
    // Enough for the stand, two upgrades and the café together. It also passes the 500 coins of
    // the achievement, whose board has to be closed below.
    give(COINS, 2000);
    give(LEMONS, 200);
    // The full till's board comes first.
    run.logicFrames(2);
    run.click(run.popup("AchievementMaskBoard/button"));
    buy(1);
    run.logicFrames(1);
    // Searches the board again at each call, because frames run between the uses. It throws when
    // the kind is missing, since gtest's ASSERT macros need a function returning void. The written
    // return type keeps the result a reference instead of a copy.
    const auto nodeOf = [this](const std::string& kind) -> ConstructionControlNodeVM& {
        for (auto* node : buildings())
            if (node->getModel()->prototypeId() == kind) return *node;
        throw std::logic_error("no " + kind);
    };
    // The tree has no transformation, so its button is hidden. The stand's button is shown from
    // level 1 but cannot be pressed yet.
    EXPECT_FALSE(nodeOf(TREE).sceneObject().require("transformButton").activeSelf());
    ASSERT_TRUE(nodeOf(STAND).sceneObject().require("transformButton").activeSelf());
    EXPECT_FALSE(nodeOf(STAND)
                     .sceneObject()
                     .require("transformButton")
                     .requireComponent<engine::Button>()
                     .interactable());
    // Two upgrades, from level 1 to 2 and from 2 to 3, each followed by a frame before the node is
    // looked up again.
    for (int level = 1; level < 3; ++level) {
        run.click(nodeOf(STAND).sceneObject().require("upgradeButton"));
        run.logicFrames(1);
    }
    // Used only until the click on transformButton. After the frame that follows, the stand is
    // gone, and the checks ask the construction manager instead.
    ConstructionControlNodeVM& stand = nodeOf(STAND);
    EXPECT_EQ(stand.getModel()->saveData.level, 3);
    EXPECT_EQ(stand.sceneObject().require("transformButton/label").requireComponent<engine::Text>().text(),
              "To café");
    const int64_t coins = run.amount(COINS);
    run.click(stand.sceneObject().require("transformButton"));
    // The 250 coins are paid at the click; the stand becomes a café on the next frame.
    EXPECT_EQ(run.amount(COINS), coins - 250);
    run.logicFrames(1);
    EXPECT_TRUE(run.core().constructionManager->getConstructionsOfPrototype(STAND).empty());
    EXPECT_EQ(run.core().constructionManager->getConstructionsOfPrototype(CAFE).size(), 1u);
}

TEST_F(LemonadeStandTest, AFullTillUnlocksItsAchievementAndPaysFiftyLemons) {
    run.newGame();
    give(COINS, 500);
    // Read before the frames that pay the reward. Two frames are far short of the tree's 60 for a
    // harvest, so the difference is the 50 lemons alone.
    const int64_t lemons = run.amount(LEMONS);
    run.logicFrames(2);
    ASSERT_TRUE(run.object(run.popup("AchievementMaskBoard")).activeSelf());
    EXPECT_EQ(text(run.popup("AchievementMaskBoard/congratulationLabel")),
              "500 coins in the till! Here are 50 lemons.");
    EXPECT_EQ(text(run.popup("AchievementMaskBoard/button/label")), "Back");
    // The lemons are there while the board is still open; its button only closes it.
    EXPECT_EQ(run.amount(LEMONS), lemons + 50);
    run.click(run.popup("AchievementMaskBoard/button"));
    EXPECT_FALSE(run.object(run.popup("AchievementMaskBoard")).activeSelf());
}

// The best till is the game's own field in its save: shown, saved, continued, and kept beside a field
// another version wrote; a new game starts it again.
TEST_F(LemonadeStandTest, TheBestTillIsSavedAsAFieldOfTheGamesOwnBesideAnotherVersions) {
    run.newGame();
    // A new game starts with 40 coins, so this makes 100.
    give(COINS, 60);
    run.logicFrames(1);
    EXPECT_EQ(text(run.play("statusLine")), "Best till: 100 coins");
    // Leaves 10 coins in the till, and the best stays at 100.
    give(COINS, -90);
    run.logicFrames(1);
    EXPECT_EQ(text(run.play("statusLine")), "Best till: 100 coins");
    // Leaving through this button writes save.json, which the test reads next.
    run.click(run.play("exitButton"));
    std::string save = readSave();
    // Has to stop the test on failure: the insertion below uses the found position, and replace
    // would throw on npos.
    ASSERT_NE(save.find("\"bestTill\": 100"), std::string::npos) << save;
    // A newer version's field beside it.
    save.replace(save.find("\"bestTill\""), 0, "\"season\": \"summer\",\n    ");
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the restart.
    std::ofstream(run.saveFolder() / "save.json") << save;

    run.restart();
    run.continueGame();
    EXPECT_EQ(run.game().fields().integer(BEST_TILL), 100);
    EXPECT_EQ(text(run.play("statusLine")), "Best till: 100 coins");
    // Saves a second time, now from a game that loaded the foreign field; the field must come out
    // again beside the game's own.
    run.click(run.play("exitButton"));
    save = readSave();
    EXPECT_NE(save.find("\"season\": \"summer\""), std::string::npos) << save;
    EXPECT_NE(save.find("\"bestTill\": 100"), std::string::npos) << save;

    run.restart();
    run.newGame();
    // The 40 coins a new game starts with, not the 100 in the save.
    EXPECT_EQ(run.game().fields().integer(BEST_TILL), 40);
}

TEST_F(LemonadeStandTest, TheLanguageChosenOnTheMenuSpeaksFromTheNextStart) {
    // Pictures are written for a person to look at; the test compares none of them.
    run.frame().savePng(run.saveFolder() / "menu-en.png");
    run.component<engine::Dropdown>(run.menu("LanguageSwitchBoardVM/selectBox")).setValue(1);
    run.step();
    // The choice does not change the running menu's language, so a hint asks for a restart.
    EXPECT_TRUE(run.object(run.menu("LanguageSwitchBoardVM/restartHintLabel")).activeSelf());
    run.restart();
    EXPECT_EQ(text(run.menu("title")), "[     柠檬水摊     ]");
    run.newGame();
    // 40 coins at the start and 30 more make the 70 in the status line.
    give(COINS, 30);
    run.logicFrames(1);
    EXPECT_EQ(text(run.play("exitButton/label")), "保存并退出");
    EXPECT_EQ(text(run.play("statusLine")), "最高收入：70 金币");
    run.frame().savePng(run.saveFolder() / "play-cn.png");
}

// An English stand shows no Chinese: its tables, and every text on the menu, in play and on the
// achievement's board.
TEST_F(LemonadeStandTest, AnEnglishStandShowsOnlyEnglish) {
    // Steps once so the scene is up to date, then checks each text in it. EXPECT rather than
    // ASSERT lets one run list all offending texts, each with its stop and path.
    const auto expectEnglish = [this](const std::string& stop) {
        run.step();
        for (const auto& [path, shown] : showntexts::allTexts(run.app().scene()))
            EXPECT_EQ(showntexts::cjkOutside(shown), "") << stop << ": " << path << ": " << shown;
    };
    expectEnglish("menu");
    run.newGame();
    // 140 coins pay for the stand but stay below 500, so the achievement's board does not open
    // before the "play" stop.
    give(COINS, 100);
    buy(1);
    run.logicFrames(2);
    expectEnglish("play");
    run.frame().savePng(run.saveFolder() / "play-en.png");
    // Lifts the till over 500, which brings up the achievement's board for the last stop.
    give(COINS, 500);
    run.logicFrames(2);
    expectEnglish("achievement");
}

}  // namespace

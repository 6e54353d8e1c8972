// The statistics board in the real game, headless.
#include <gtest/gtest.h>

#include <optional>

#include "DemoGameCore/GameFixture.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/ui/offline/StatisticsBoard.h"
#include "Map/MapController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineChart.h"
#include "engine/ui/Text.h"
#include "gamelib/construction/BaseConstruction.h"

namespace {

const std::string PANEL = "Canvas/" + std::string(StatisticsBoard::NAME) + "/";

// Starts each test inside a running stage 1 game, reached by the same clicks a player makes. The
// helpers read the interface by object path, so renaming or moving an object in the scene breaks
// them.
class StatisticsOnThePlayScreen : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        clickUi(UI + "buttonNewGame");
        clickUi(STAGES + "board/childrenRoot/stage1Board/textButton");
        step();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to look for
        // the board in the wrong scene.
        ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    }
    std::string text(const std::string& path) { return component<engine::Text>(path).text(); }
    bool boardOpen() { return object(PANEL + StatisticsBoard::BOARD).activeSelf(); }
    // Runs whole seconds as thirty steps each. A step is a microsecond longer than a thirtieth of
    // a second, so rounding cannot leave the total just short of a boundary: 20 seconds are 600
    // steps and about 0.6 ms extra.
    void logicSeconds(int seconds) {
        for (int i = 0; i < seconds * 30; ++i) step(1.0 / 30.0 + 1e-6);
    }
};

TEST_F(StatisticsOnThePlayScreen,
       OpensByItsButtonAndClosesByItsButtonOrAClickBesideItThatNeverReachesTheMap) {
    EXPECT_EQ(component<engine::Button>(PANEL + StatisticsBoard::OPEN_BUTTON).label()->text(), "Stats");
    EXPECT_FALSE(boardOpen());
    clickUi(PANEL + StatisticsBoard::OPEN_BUTTON);
    ASSERT_TRUE(boardOpen());
    EXPECT_EQ(text(PANEL + "board/panel/title"), "Statistics");
    clickUi(PANEL + StatisticsBoard::CLOSE_BUTTON);
    EXPECT_FALSE(boardOpen());

    // A click on the board over a cell of construction land leaves the land's board shut; one beside
    // the board closes it, and neither reaches the map.
    IdleGameplayContext& context = *game().idleGameplayExport().gameplayContext;
    clickUi(PANEL + StatisticsBoard::OPEN_BUTTON);
    const engine::ScreenRect panel = component<engine::Image>(PANEL + "board/panel").screenRect();
    std::optional<engine::Vec2> over;
    // Looks for a land cell whose screen point lies strictly inside the panel, so that a click
    // passing through the board would land on real construction land. The first match is enough.
    for (const auto& land :
         context.constructionManager->getConstructionsOfPrototype(ConstructionPrototypeId::DIRT)) {
        const engine::Vec3 world =
            Map::MapController::CalculatePosition(land->position().x, land->position().y);
        const engine::Vec2 point = app->scene().mainCamera()->worldToScreen({world.x, world.y});
        if (point.x > panel.x && point.x < panel.x + panel.width && point.y > panel.y &&
            point.y < panel.y + panel.height) {
            over = point;
            break;
        }
    }
    ASSERT_TRUE(over) << "construction land under the board";
    injector->click(*over);
    steps(30);
    EXPECT_TRUE(boardOpen());
    // Halfway between the left screen edge and the panel, at the panel's middle height. The point
    // is beside the panel only while panel.x is above zero.
    injector->click({panel.x / 2, panel.y + panel.height / 2});
    steps(30);
    EXPECT_FALSE(boardOpen());
    EXPECT_FALSE(object("Canvas/ConstructionBoards/IdleFieldBoard").activeInHierarchy());
}

TEST_F(StatisticsOnThePlayScreen, ShowsTheRunsSamplesAndKindsAndFollowsTheGameWhileOpen) {
    // Samples come ten seconds apart after a first one at the start. Stopping at 95 keeps the run
    // between the samples at 90 and 100, so a little extra time spent on clicks does not change
    // the count.
    logicSeconds(95);
    clickUi(PANEL + StatisticsBoard::OPEN_BUTTON);
    const IslandStatistics& statistics = *game().statistics();
    const engine::LineChart& coins = component<engine::LineChart>(std::string(PANEL) + "board/panel/amount0");
    ASSERT_EQ(coins.series().size(), 1u);
    EXPECT_EQ(coins.series()[0].values.size(), statistics.samples(0).size());
    EXPECT_EQ(coins.series()[0].values.back(), static_cast<double>(statistics.samples(0).back()));
    EXPECT_EQ(text(PANEL + "board/panel/amount0/title"), "Coins");
    EXPECT_EQ(text(PANEL + "board/panel/amount0/end"), "now");
    EXPECT_EQ(text(PANEL + "board/panel/change1/start"), "-95 s");
    EXPECT_EQ(text(PANEL + StatisticsBoard::ACTORS_TEXT),
              "This run: government rewards 1 (+1,000 coins), fines 0 (0 coins); factories shut by the "
              "organization 0");
    const std::string kinds = text(PANEL + StatisticsBoard::KINDS_TEXT);
    EXPECT_NE(kinds.find("construction land ×"), std::string::npos) << kinds;
    const std::size_t samples = statistics.samples(0).size();
    logicSeconds(10);
    // The board has stayed open since the first reading, so the tenth of a minute's new point must
    // reach the chart without reopening it.
    EXPECT_EQ(
        component<engine::LineChart>(std::string(PANEL) + "board/panel/amount0").series()[0].values.size(),
        samples + 1);
    app->saveFramePng(folder / "statistics-board.png");
}

TEST_F(StatisticsOnThePlayScreen, SpeaksChineseInAChineseGame) {
    // SetUp has already started a game, so the first restart leads back to the menu with the
    // language button. The Chinese run begins after a second restart.
    restart();
    clickUi(UI + "languageCN");
    restart();
    clickUi(UI + "buttonNewGame");
    clickUi(STAGES + "board/childrenRoot/stage1Board/textButton");
    step();
    EXPECT_EQ(component<engine::Button>(PANEL + StatisticsBoard::OPEN_BUTTON).label()->text(), "统计");
    clickUi(PANEL + StatisticsBoard::OPEN_BUTTON);
    EXPECT_EQ(text(PANEL + "board/panel/amount2/title"), "碳");
    EXPECT_EQ(text(PANEL + "board/panel/amount2/end"), "现在");
    // rfind with position 0 matches only at the very start, which makes this a prefix check; the
    // text after the reward count is left open.
    EXPECT_EQ(text(PANEL + StatisticsBoard::ACTORS_TEXT).rfind("本次游戏: 政府奖励 0 次", 0), 0u);
    app->saveFramePng(folder / "statistics-board-cn.png");
}

TEST_F(StatisticsOnThePlayScreen, ANewRunStartsThemEmpty) {
    logicSeconds(20);
    // One sample at the start and one each at 10 and 20 seconds.
    EXPECT_EQ(game().statistics()->samples(0).size(), 3u);
    restart();
    clickUi(UI + "buttonNewGame");
    clickUi(STAGES + "board/childrenRoot/stage2Board/textButton");
    // A saved game is there: New Game asks before replacing it.
    clickUi(MENU + "_popupRoot/newGameConfirmBoard/board/startButton");
    ASSERT_NE(game().statistics(), nullptr);
    // A new run already holds its first sample, so empty means one here; samples carried over from
    // the old run would make it more.
    EXPECT_EQ(game().statistics()->samples(0).size(), 1u);
    EXPECT_EQ(game().statistics()->tally(), ActorTally{});
}

}  // namespace

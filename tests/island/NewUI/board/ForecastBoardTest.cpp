// The boards' "Forecast" section, the time until a grey button is affordable and the bulk actions,
// on the real game of stage 1. Forecasts run in slices timed by a clock that never moves, so each
// runs to its end within the display frame after it is handed in.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "NewUI/board/FactoryController.h"
#include "NewUI/board/ForecastSection.h"
#include "NewUI/board/ForecastTexts.h"
#include "NewUI/board/IdleFieldController.h"
#include "NewUI/board/VerginController.h"
#include "engine/ui/Button.h"
#include "engine/ui/LineChart.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/forecast/GameplaySnapshot.h"

namespace boardtest {
namespace {

using Id = ConstructionPrototypeId;
using Res = ResourceType;
constexpr int32_t FPS = SimGame::LOGIC_FRAME_PER_SECOND;

class ForecastBoards : public BoardTest {
protected:
    void begin(Language language = Language::EN) {
        start(language);
        NewUI::BoardParent link = boards().parent;
        link.logicClock = [this] { return clock; };
        link.makeForecastService = [] {
            return std::make_unique<ForecastService>(ForecastService::Mode::SLICED,
                                                     [] { return std::chrono::steady_clock::time_point(); });
        };
        boards().postTemplateInitialization(link);
        // No achievement's award mixes into the numbers.
        for (const std::string& id : game->config.achievementPrototypeIds)
            context().achievementManager->unlockedAchievementIds.insert(id);
    }
    std::shared_ptr<BaseConstruction> place(const std::string& kind, int32_t x, int32_t y, int32_t level,
                                            int32_t proficiency) {
        context().constructionManager->loadInstance(
            ConstructionSaveData(kind, level, level, proficiency, GridPosition(x, y)));
        return context().constructionManager->getConstructionAt(GridPosition(x, y));
    }
    void logicFrames(int64_t count) {
        for (int64_t i = 0; i < count; ++i) {
            runLogicFrame();
            ++clock;
        }
    }
    // Shows the board, lets it arrive, and lets the forecasts it asked for come back.
    void show(const std::shared_ptr<BaseConstruction>& construction) {
        boards().CallBoard(construction, false);
        ASSERT_TRUE(stepUntilRested(BoardManager::boardIdOf(construction->prototypeId())));
        steps(3);
    }
    NewUI::BoardController& shownController() { return *boards().controllerOf(boards().boardOfNow); }
    engine::Text& sectionText(std::string_view name) {
        return shownController()
            .sceneObject()
            .require(NewUI::ForecastSection::NAME)
            .require(name)
            .requireComponent<engine::Text>();
    }
    engine::LineChart& chart(std::size_t i) {
        return shownController()
            .sceneObject()
            .require(NewUI::ForecastSection::NAME)
            .require(NewUI::ForecastSection::CHART_NAMES[i])
            .requireComponent<engine::LineChart>();
    }
    std::vector<std::string> eventLines() {
        std::vector<std::string> lines;
        for (std::string_view name : NewUI::ForecastSection::EVENT_NAMES) {
            const std::string& text = sectionText(name).text();
            if (!text.empty()) lines.push_back(text);
        }
        return lines;
    }
    void hover(engine::Button& button) {
        const engine::ScreenRect rect = button.requireComponent<engine::UiRect>().screenRect();
        inject().pointerMove({rect.x + rect.width / 2, rect.y + rect.height / 2});
        // The pointer's frame, the refresh that hands the forecasts in, the one that shows them.
        steps(5);
    }
    engine::Button& toggle(std::size_t i) {
        return shownController()
            .sceneObject()
            .require(NewUI::BulkToggle::NAME)
            .require(NewUI::BulkToggle::BUTTON_NAMES[i])
            .requireComponent<engine::Button>();
    }
    // The government at proficiency 10 acts in 90 seconds; carbon decides what it does.
    std::shared_ptr<BaseConstruction> government() { return firstOfKind(Id::GOVERNMENT); }

    void finesAhead(Language language);
    void expectNotWithinADay(Language language, const std::string& expected);

    int64_t clock = 0;
};

// The government at proficiency 40 acts 60 seconds on, and again every 100; at this carbon it fines.
void ForecastBoards::finesAhead(Language language) {
    begin(language);
    setResource(Res::CARBON, 70000);
    government()->saveData.proficiency = 40;
    show(firstOfKind(Id::LAKE));
}

TEST_F(ForecastBoards, TheEventsAheadWithTheirTimes) {
    finesAhead(Language::EN);
    const std::vector<std::string> lines = eventLines();
    EXPECT_EQ(lines, (std::vector<std::string>{"Fine −5,000 in 1m", "Fine −5,000 in 2m 40s",
                                               "Fine −5,000 in 4m 20s", "Fine −5,000 in 6m"}));
    EXPECT_EQ(sectionText(NewUI::ForecastSection::STATUS_NAME).text(), "+2 more");
    EXPECT_EQ(sectionText(NewUI::ForecastSection::TITLE_NAME).text(), "Forecast");
    // The times count down with the game; the forecast, still true, is kept.
    const ForecastResult* shown = boards().forecast.asIs().get();
    logicFrames(15 * FPS);
    steps(2);
    EXPECT_EQ(eventLines()[0], "Fine −5,000 in 45s");
    EXPECT_EQ(boards().forecast.asIs().get(), shown);
    screenshot("forecast_lake_en");
    // Once a tenth of its ten minutes has passed, it is made again from the game as it is.
    logicFrames(45 * FPS);
    steps(3);
    EXPECT_NE(boards().forecast.asIs().get(), shown);
    EXPECT_EQ(eventLines()[0], "Fine −5,000 in 1m 40s") << "the first fine is behind";
}

TEST_F(ForecastBoards, TheEventsAheadInChinese) {
    finesAhead(Language::CN);
    const std::vector<std::string> lines = eventLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "1分后罚款 −5,000");
    EXPECT_EQ(lines[1], "2分40秒后罚款 −5,000");
    EXPECT_EQ(sectionText(NewUI::ForecastSection::TITLE_NAME).text(), "预测");
    EXPECT_EQ(sectionText(NewUI::ForecastSection::STATUS_NAME).text(), "还有2件");
    screenshot("forecast_lake_cn");
}

TEST_F(ForecastBoards, TheChartShowsTheAmountsAsIsAndWithTheActionUnderThePointer) {
    begin();
    setResource(Res::COIN, 20000);
    setResource(Res::WOOD, 1000);
    const auto factory = place(Id::SMALL_FACTORY, 40, 40, 1, 100);
    show(factory);
    // Nothing under the pointer, nothing clicked: "as is" alone.
    EXPECT_EQ(chart(0).series().size(), 1u);
    EXPECT_FALSE(sectionText(NewUI::ForecastSection::LEGEND_WITH_NAME).sceneObject().activeSelf());
    const std::vector<double> asIs = chart(0).series()[0].values;
    ASSERT_EQ(asIs.size(), 121u) << "a sample every 5 seconds of the 10 minutes, and the first";
    EXPECT_EQ(asIs.front(), 20000.0);

    NewUI::FactoryController& board = *boards().factoryController;
    hover(*board.updateBtn);
    ASSERT_EQ(chart(0).series().size(), 2u);
    EXPECT_EQ(sectionText(NewUI::ForecastSection::LEGEND_WITH_NAME).text(), "with Upgrade");
    const std::vector<double>& with = chart(0).series()[1].values;
    EXPECT_EQ(with.front(), 20000.0 - 3000.0) << "paid at once";
    // The same as the game's own future after the click.
    GameplaySnapshot future(context(), 0);
    future.context().constructionManager->getConstruction(factory->id)->upgradeComponent->doUpgrade();
    for (int i = 0; i < 600 * FPS; ++i) future.onLogicFrame();
    EXPECT_EQ(with.back(),
              static_cast<double>(future.context().storageManager->getResourceNumOrZero(Res::COIN)));
    screenshot("forecast_factory_with_upgrade_en");

    // The hour: a sample every 30 seconds.
    clickOnScreen(board.sceneObject()
                      .require(NewUI::ForecastSection::NAME)
                      .require(NewUI::ForecastSection::HOUR_NAME)
                      .requireComponent<engine::Button>());
    steps(3);
    EXPECT_EQ(boards().forecast.horizon(), NewUI::BoardForecast::Horizon::HOUR);
    EXPECT_EQ(chart(0).series()[0].values.size(), 121u);
    EXPECT_EQ(boards().forecast.asIs()->framesRun, 3600 * FPS);
}

TEST_F(ForecastBoards, AGreyButtonShortOfCoinsSaysWhenItIsAffordable) {
    begin();
    // In debt: 110000 coins short of the clearing, at 1980 coins a second from six large factories.
    // Their carbon soon brings the organization, which shuts one down every 34 seconds.
    setResource(Res::COIN, -60000);
    for (int x = 40; x < 46; ++x) place(Id::BIG_FACTORY, x, 40, 5, 100);
    show(firstOfKind(Id::RUBBISH));
    NewUI::VerginController& board = *boards().verginController;
    EXPECT_FALSE(board.cleanBtn->interactable());
    // When the game itself first holds the 50000 coins, nobody clicking.
    GameplaySnapshot future(context(), 0);
    int64_t frames = 0;
    while (future.context().storageManager->getResourceNumOrZero(Res::COIN) < 50000) {
        future.onLogicFrame();
        ASSERT_LT(++frames, 3600 * FPS);
    }
    const int64_t seconds = (frames + FPS - 1) / FPS;
    const std::string reason =
        board.sceneObject().require("cleanBtnReason").requireComponent<engine::Text>().text();
    EXPECT_EQ(reason, "Needs 110,000 more coins\n" + NewUI::readyText(seconds, Language::EN))
        << frames << " frames";
    // Not the straight line of today's income.
    EXPECT_GT(seconds, 110000 / 1980 + 2);
    screenshot("forecast_rubbish_ready_en");
}

// Between the government's lines of reward and fine it does nothing: no coins come in a day.
void ForecastBoards::expectNotWithinADay(Language language, const std::string& expected) {
    begin(language);
    setResource(Res::COIN, 100);
    setResource(Res::CARBON, 40000);
    show(firstOfKind(Id::RUBBISH));
    const std::string& reason = boards()
                                    .verginController->sceneObject()
                                    .require("cleanBtnReason")
                                    .requireComponent<engine::Text>()
                                    .text();
    EXPECT_NE(reason.find("\n" + expected), std::string::npos) << reason;
    EXPECT_EQ(boards().forecast.asIs()->framesRun, NewUI::BoardForecast::READY_SECONDS * FPS);
}

TEST_F(ForecastBoards, BeyondADayItSaysSo) {
    expectNotWithinADay(Language::EN, "Not within a day");
    screenshot("forecast_rubbish_day_en");
}

TEST_F(ForecastBoards, BeyondADayItSaysSoInChinese) {
    expectNotWithinADay(Language::CN, "一天内无法达到");
    screenshot("forecast_rubbish_day_cn");
}

// ×10 upgrades the clicked factory and the nearest ones of its kind and level it can pay for; the
// button says how many and the cost row what they cost together. The game ends as after the same
// single clicks.
TEST_F(ForecastBoards, BulkUpgradeDoesWhatTheSameSingleClicksDo) {
    begin();
    setResource(Res::COIN, 3 * 3000 + 500);
    setResource(Res::WOOD, 2000);
    std::vector<std::shared_ptr<BaseConstruction>> row;
    for (int x = 40; x < 45; ++x) row.push_back(place(Id::SMALL_FACTORY, x, 40, 1, 100));
    GameplaySnapshot singles(context(), 0);
    show(row[2]);
    NewUI::FactoryController& board = *boards().factoryController;
    clickOnScreen(toggle(1));
    steps(2);
    EXPECT_EQ(boards().bulkChoice, NewUI::BulkChoice::TEN);
    EXPECT_EQ(board.updateBtn->label()->text(), "Upgrade ×3");
    EXPECT_EQ(board.moneyCost->text(), "9,000");
    EXPECT_EQ(board.woodCost->text(), "600");
    hover(*board.updateBtn);
    EXPECT_EQ(sectionText(NewUI::ForecastSection::LEGEND_WITH_NAME).text(), "with Upgrade ×3");
    screenshot("forecast_factory_bulk_en");

    clickOnScreen(*board.updateBtn);
    // The clicked one, then the nearest: (41,40) and (43,40) are both one step away.
    for (const int x : {42, 41, 43}) {
        auto target = singles.context().constructionManager->getConstructionAt({x, 40});
        ASSERT_TRUE(target->upgradeComponent->canUpgrade());
        target->upgradeComponent->doUpgrade();
    }
    for (int i = 0; i < 5; ++i) singles.onLogicFrame();
    logicFrames(5);
    EXPECT_EQ(GameplaySnapshot::describeGameplayState(context()),
              GameplaySnapshot::describeGameplayState(singles.context()));
    EXPECT_EQ(resource(Res::COIN), 500);

    // The choice stays as last set on another board.
    show(firstOfKind(Id::DIRT));
    EXPECT_EQ(boards().bulkChoice, NewUI::BulkChoice::TEN);
}

TEST_F(ForecastBoards, BulkBuildAndClearInChinese) {
    begin(Language::CN);
    setResource(Res::COIN, 450);
    show(firstOfKind(Id::DIRT));
    clickOnScreen(toggle(2));
    steps(2);
    NewUI::IdleFieldController& land = *boards().idleFieldController;
    EXPECT_EQ(boards().bulkChoice, NewUI::BulkChoice::MAX);
    EXPECT_EQ(land.forestBtn->label()->text(), "购买 ×4");
    EXPECT_EQ(land.forestCost->text(), "400");
    hover(*land.forestBtn);
    EXPECT_EQ(sectionText(NewUI::ForecastSection::LEGEND_WITH_NAME).text(), "购买 ×4后");
    EXPECT_EQ(chart(0).series().size(), 2u);
    screenshot("forecast_land_bulk_cn");
    clickOnScreen(*land.forestBtn);
    logicFrames(1);
    EXPECT_EQ(context().constructionManager->countConstructionsOfPrototype(Id::SMALL_TREE), 4);
    EXPECT_EQ(resource(Res::COIN), 50);
}

}  // namespace
}  // namespace boardtest

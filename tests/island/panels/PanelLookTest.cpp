// Every panel built together on the generated art: their paths exist, they do not overlap, and
// screenshots of the play screen's corners and popups for a look by eye.
#include <gtest/gtest.h>

#include "DemoGameCore/logic/Identifiers.h"
#include "NewUI/quest/QuestManager.h"
#include "NewUI/quest/QuestScene.h"
#include "PanelTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "gamelib/achievement/AchievementManager.h"
#include "gamelib/event/EventManager.h"
#include "gamelib/resource/StorageManager.h"
#include "panels/NotificationBoardController.h"
#include "panels/PanelScenes.h"
#include "panels/SmallPanels.h"
#include "panels/StatusBarController.h"
#include "panels/StockManager.h"
#include "panels/TutorialController.h"

namespace panelstest {
namespace {

class PanelLook : public PanelTest, public testing::WithParamInterface<Language> {
protected:
    // The order matters: build the scene, look up the controllers, initialise them, and only then
    // register the listeners, so that no event meets a half-built panel.
    void startAll() {
        start(
            [](engine::ObjectBuilder& canvas, const panels::PanelArt& art) {
                // The sea the island lies in, for judging contrast.
                canvas.child("Sea")
                    .with<engine::UiRect>(engine::UiRect::stretch())
                    .with<engine::Image>(nullptr, engine::Colour{0.29f, 0.62f, 0.78f, 1.0f});
                const Language language = GetParam();
                // Always-visible panels first, the ones with popups last so that their masks cover the rest.
                panels::buildStatusBars(canvas, art);
                panels::buildStock(canvas, art);
                panels::buildNotifications(canvas, art, language);
                NewUI::buildQuestPanel(canvas, art, language);
                panels::buildTutorial(canvas, art, language);
                panels::buildTeamBoard(canvas, art, language);
            },
            GetParam());
        bars = &component<StatusBarController>(panels::STATUS_BARS_OBJECT);
        stock = &component<StockManager>(panels::STOCK_OBJECT);
        quests = &component<NewUI::QuestManager>(NewUI::QUESTS_OBJECT);
        notices = &component<NotificationBoardController>(panels::NOTIFICATIONS_OBJECT);
        tutorial = &component<TutorialController>(panels::TUTORIAL_OBJECT);
        bars->postTemplateInitialization(screen);
        stock->postTemplateInitialization(screen);
        quests->postTemplateInitialization(screen);
        notices->postTemplateInitialization(screen);
        tutorial->postTemplateInitialization(screen);
        // Only these three are registered with the event manager. The status bars are not, so the
        // tests call them directly.
        context().eventManager->registerListener(stock);
        context().eventManager->registerListener(quests);
        context().eventManager->registerListener(notices);
        // There is no earlier area to leave, hence nullopt.
        bars->onGameAreaChange(std::nullopt, GameArea::AREA_SINGLE);
        step();
    }
    // Keeps the pictures of the two languages from overwriting each other.
    std::string suffix() const { return GetParam() == Language::EN ? "_en" : "_cn"; }
    engine::ScreenRect rectOf(const std::string& path) {
        return component<engine::UiRect>(path).screenRect();
    }

    // These point into the scene that startAll() builds and are null before it.
    StatusBarController* bars = nullptr;
    StockManager* stock = nullptr;
    NewUI::QuestManager* quests = nullptr;
    NotificationBoardController* notices = nullptr;
    TutorialController* tutorial = nullptr;
};

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from 0 to
// 335 and one starting at 335 give 335 < 335, which is false.
bool overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_P(PanelLook, AlwaysVisiblePanelsKeepToTheirCorners) {
    startAll();
    // Each region is x, y, width and height. Together they reach 335 + 689 = 1024 across and 640 +
    // 128 = 768 in the other direction. Some panels share a region, so staying inside it does not
    // yet keep them apart.
    const std::pair<const char*, engine::ScreenRect> regions[] = {
        {"StatusBars", {0, 640, 340, 128}},
        {"Stock", {0, 640, 340, 128}},
        {"Quests/QuestPanel", {0, 0, 335, 120}},
        {"Notifications", {335, 0, 689, 120}},
        {"Tutorial/TutorialButton", {335, 0, 689, 120}},
        {"Team/TeamButton", {335, 0, 689, 120}},
    };
    for (const auto& [path, region] : regions) {
        const engine::ScreenRect r = rectOf(path);
        EXPECT_GE(r.x, region.x) << path;
        EXPECT_GE(r.y, region.y) << path;
        // The small margin absorbs float rounding in the sums.
        EXPECT_LE(r.x + r.width, region.x + region.width + 0.01f) << path;
        EXPECT_LE(r.y + r.height, region.y + region.height + 0.01f) << path;
    }
    // Compares panels that share a region above.
    EXPECT_FALSE(overlap(rectOf("StatusBars"), rectOf("Stock")));
    EXPECT_FALSE(overlap(rectOf("Notifications"), rectOf("Tutorial/TutorialButton")));
    EXPECT_FALSE(overlap(rectOf("Team/TeamButton"), rectOf("Tutorial/TutorialButton")));
    // Both notices can be visible at the same time, each with its own fade, so they need separate
    // places.
    EXPECT_FALSE(overlap(rectOf("Notifications/GovernmentNotification"),
                         rectOf("Notifications/OrganizationNotification")));
}

// One game goes through all the popups in turn. Each is closed before the next opens, and the
// ASSERTs stop the test where a wrong state would spoil the pictures that follow.
TEST_P(PanelLook, Screenshots) {
    startAll();
    StorageManager& storage = *context().storageManager;
    // The storage takes changes, so the helper turns a wanted total into one: from 15,000 to
    // 42,000 carbon it adds 27,000.
    const auto setTo = [&storage](const std::string& resource, int64_t amount) {
        storage.modifyAllResourceNum(
            ResourceAmountMap{{resource, amount - storage.getResourceNumOrZero(resource)}}, true);
    };
    // Below the first coin quest, so that no board opens yet.
    setTo(ResourceType::COIN, 3210);
    setTo(ResourceType::WOOD, 87);
    setTo(ResourceType::CARBON, 15000);
    // Sent right before the picture, so that both notices are still visible in it.
    context().eventManager->notifyNotification("政府进行了一次奖励");
    context().eventManager->notifyNotification("环保组织进行了一次关停:(1,2)");
    storage.modifyAllResourceNum(ResourceAmountMap{{ResourceType::COIN, 12}, {ResourceType::WOOD, -3}}, true);
    game->gameplay->onLogicFrame();
    setTo(ResourceType::CARBON, 42000);
    // Called by hand after the carbon was set, so that the bars show 42,000 and not the earlier
    // 15,000.
    bars->onLogicFrame();
    step();
    // Coins stand at 3210 + 12 = 3222. An open board would lay its mask over the panels this
    // picture is meant to show.
    ASSERT_FALSE(quests->ingamemenu->activeSelf());
    EXPECT_EQ(bars->carbonNowState, 1);
    saveScreenshot("hud" + suffix());

    // 48 frames of 1/16 s are three seconds, longer than the two-second fade of a notice.
    steps(48, 1.0 / 16.0);
    EXPECT_FALSE(notices->governmentNotification->activeSelf());
    // The id goes straight into the set, so nothing has to be earned in play before the board can
    // open.
    context().achievementManager->unlockedAchievementIds.insert(VerdaloAchievementId::SMALL_FACTORY_1);
    setTo(ResourceType::COIN, 5000);
    // The game's logic frame has to run after the change, and a display frame after that, before
    // the board is checked.
    game->gameplay->onLogicFrame();
    step();
    EXPECT_TRUE(quests->ingamemenu->activeSelf());
    saveScreenshot("achievement_board" + suffix());
    // Closed first, or the board would still be in the picture of the quest list.
    quests->menuCloseBtn->click();

    quests->updateQuest();
    quests->openQuestList();
    step();
    saveScreenshot("quest_list" + suffix());
    quests->closeQuestList();

    // The tutorial and team boards are opened by clicks on the screen, not by calls, so their
    // buttons must also be reachable under everything built after them.
    click(centreOf("Tutorial/TutorialButton"));
    ASSERT_TRUE(tutorial->boardOpened);
    click(centreOf("Tutorial/RangeBoard/QuickButtons/Quick2"));
    saveScreenshot("tutorial" + suffix());
    // A click near the screen's corner, away from the buttons, closes the board. It has to be gone
    // before the team button is clicked.
    click({10, 10});
    ASSERT_FALSE(tutorial->boardOpened);

    click(centreOf("Team/TeamButton"));
    saveScreenshot("team" + suffix());
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelLook, testing::Values(Language::EN, Language::CN),
                         [](const testing::TestParamInfo<Language>& info) {
                             return info.param == Language::EN ? std::string("EN") : std::string("CN");
                         });

}  // namespace
}  // namespace panelstest

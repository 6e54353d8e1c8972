// The government's and the organization's notices: texts by carbon stage, sounds, independent fades.
#include <gtest/gtest.h>

#include "PanelTestFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelib/event/EventManager.h"
#include "panels/NotificationBoardController.h"
#include "panels/PanelScenes.h"

namespace panelstest {
namespace {

// The first two are the texts the controller takes as the government's. SHUT, with its position at
// the end, stands for any other text and goes to the organization.
const std::string REWARD = "政府进行了一次奖励";
const std::string PUNISH = "政府进行了一次惩罚";
const std::string SHUT = "环保组织进行了一次关停:(1,2)";

class Notices : public PanelTest {
protected:
    void startNotices(Language language = Language::EN) {
        start([language](engine::ObjectBuilder& canvas,
                         const panels::PanelArt& art) { panels::buildNotifications(canvas, art, language); },
              language);
        notices = &component<NotificationBoardController>(panels::NOTIFICATIONS_OBJECT);
        // Initialised before it is registered as a listener, so no notice can reach a controller
        // that is not set up.
        notices->postTemplateInitialization(screen);
        context().eventManager->registerListener(notices);
    }
    engine::Text& text(engine::SceneObject* notice) {
        return notice->require("Text").requireComponent<engine::Text>();
    }
    // Display frames are capped at a quarter second; 1/16 s frames add up exactly.
    void run(double seconds) { steps(static_cast<int>(seconds * 16.0 + 0.5), 1.0 / 16.0); }
    float imageAlpha(engine::SceneObject* notice) {
        return notice->requireComponent<engine::Image>().colour().a;
    }

    // Points into the scene that startNotices() builds; null before that call.
    NotificationBoardController* notices = nullptr;
};

TEST_F(Notices, BothHiddenAtFirst) {
    startNotices();
    EXPECT_FALSE(notices->governmentNotification->activeSelf());
    EXPECT_FALSE(notices->organizationNotification->activeSelf());
}

// The core sends its Chinese texts in every language; an English game shows them in English.
class NoticesInALanguage : public Notices, public ::testing::WithParamInterface<Language> {};

TEST_P(NoticesInALanguage, GovernmentTextByCarbonStage) {
    struct Case {
        int64_t carbon;
        // A reference to one of the constants above, which outlive the table.
        const std::string& data;
        std::string english;
        std::string chinese;
    };
    const std::string reward = "A government reward";
    const std::string fine = "A government fine";
    // The amounts sit on both sides of each limit: up to 20,000 the reward names 1,000 coins, from
    // 20,001 to 60,000 no coins are named, from 60,001 to 80,000 the fine is 5,000, and above that
    // 30,000.
    const Case cases[] = {
        {-10, REWARD, reward + "\n+1,000", REWARD + "\n+1,000"},
        {20000, REWARD, reward + "\n+1,000", REWARD + "\n+1,000"},
        {20001, REWARD, reward, REWARD},
        {60000, REWARD, reward, REWARD},
        {60001, PUNISH, fine + "\n-5,000", PUNISH + "\n-5,000"},
        {80000, PUNISH, fine + "\n-5,000", PUNISH + "\n-5,000"},
        {80001, PUNISH, fine + "\n-30,000", PUNISH + "\n-30,000"},
        {100001, PUNISH, fine + "\n-30,000", PUNISH + "\n-30,000"},
    };
    const Language language = GetParam();
    startNotices(language);
    for (const Case& c : cases) {
        // The text is chosen by the carbon at the moment of the notice, so the amount has to be
        // set first.
        setCarbon(c.carbon);
        context().eventManager->notifyNotification(c.data);
        EXPECT_EQ(text(notices->governmentNotification).text(),
                  language == Language::EN ? c.english : c.chinese)
            << c.carbon;
        EXPECT_TRUE(notices->governmentNotification->activeSelf());
        // No frame runs between the notices, so text and image must both stand at full opacity,
        // before any fade.
        EXPECT_EQ(text(notices->governmentNotification).colour(), notices->TextColor.withAlpha(1.0f));
        EXPECT_EQ(notices->governmentNotification->requireComponent<engine::Image>().colour(),
                  engine::Colour::white());
    }
    // One government sound for each row and none of the organization's.
    EXPECT_EQ(audio.effects,
              std::vector<int>(std::size(cases), NotificationBoardController::GOVERNMENT_EFFECT));
    EXPECT_FALSE(notices->organizationNotification->activeSelf());
}

// The coins follow the player's number display like every other amount.
TEST_F(Notices, TheCoinsFollowTheNumberDisplay) {
    // governmentText is static and needs no scene; "x" shows that the given text is passed through
    // and only the coin line depends on carbon and notation.
    EXPECT_EQ(NotificationBoardController::governmentText("x", 90000, NumberNotation::SHORT), "x\n-30.0K");
    EXPECT_EQ(NotificationBoardController::governmentText("x", 70000, NumberNotation::FULL), "x\n-5,000");
    // 30,000 lies in the stage without coins, so no second line is added.
    EXPECT_EQ(NotificationBoardController::governmentText("x", 30000, NumberNotation::SHORT), "x");
}

// The generator makes test names end in EN or CN instead of an index.
INSTANTIATE_TEST_SUITE_P(Languages, NoticesInALanguage, ::testing::Values(Language::EN, Language::CN),
                         [](const auto& info) { return info.param == Language::EN ? "EN" : "CN"; });

TEST_F(Notices, AnyOtherTextIsTheOrganizationsAndKeepsTheScenesText) {
    startNotices();
    // Taken before the notice arrives, to show afterwards that the core's text with its position
    // did not replace it.
    const std::string sceneText = text(notices->organizationNotification).text();
    EXPECT_EQ(sceneText, "An environmental group shut a factory down");
    context().eventManager->notifyNotification(SHUT);
    EXPECT_TRUE(notices->organizationNotification->activeSelf());
    EXPECT_FALSE(notices->governmentNotification->activeSelf());
    EXPECT_EQ(text(notices->organizationNotification).text(), sceneText);
    EXPECT_EQ(audio.effects, std::vector<int>{NotificationBoardController::ORGANIZATION_EFFECT});
}

TEST_F(Notices, FadesOverFadeTimeThenHides) {
    startNotices();
    setCarbon(20000);
    context().eventManager->notifyNotification(REWARD);
    // The fade lasts two seconds: 16 frames of 1/16 s bring the opacity from 1 to 0.5, eight more
    // to 0.25, and the last eight hide the notice.
    run(1.0);
    EXPECT_NEAR(text(notices->governmentNotification).colour().a, 0.5f, 1e-4);
    EXPECT_NEAR(imageAlpha(notices->governmentNotification), 0.5f, 1e-4);
    EXPECT_TRUE(notices->governmentNotification->activeSelf());
    run(0.5);
    EXPECT_NEAR(imageAlpha(notices->governmentNotification), 0.25f, 1e-4);
    run(0.5);
    EXPECT_FALSE(notices->governmentNotification->activeSelf());
}

TEST_F(Notices, EachNoticeRunsItsOwnFade) {
    startNotices();
    setCarbon(20000);
    context().eventManager->notifyNotification(REWARD);
    run(1.0);
    context().eventManager->notifyNotification(SHUT);
    context().eventManager->notifyNotification(REWARD);  // a second fade of the same notice
    // The first fade had come down to 0.5; the new notice sets the image back to full at once.
    EXPECT_FLOAT_EQ(imageAlpha(notices->governmentNotification), 1.0f);
    run(0.5);
    // Half a second of a two-second fade leaves 1 - 0.5 / 2 = 0.75.
    EXPECT_NEAR(imageAlpha(notices->organizationNotification), 0.75f, 1e-4);
    // The first government fade ends here and hides the notice although the second one still runs.
    run(0.5);
    // Two seconds have passed since the first reward notice but only one since the second.
    EXPECT_FALSE(notices->governmentNotification->activeSelf());
    EXPECT_TRUE(notices->organizationNotification->activeSelf());
    EXPECT_NEAR(imageAlpha(notices->organizationNotification), 0.5f, 1e-4);
    // The shutdown notice and the second reward notice both began at second 1, so both fades end
    // at second 3, which is reached here.
    run(1.0);
    EXPECT_FALSE(notices->organizationNotification->activeSelf());
    EXPECT_FALSE(notices->governmentNotification->activeSelf());
    // No fade may go on running once both notices are hidden.
    EXPECT_FALSE(notices->isRoutineRunning(NotificationBoardController::FADE_ROUTINE));
}

}  // namespace
}  // namespace panelstest

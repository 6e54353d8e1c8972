/*
 * Builds the achievement and notification boards in a real UI tree and checks their texts, their
 * background and what their buttons do. A click goes from the injected pointer through the button
 * to the screen services, where the test reads the hide counts and the pause flag. Every test runs
 * once in Chinese and once in English. The fixture builds the tree first, then hands each board
 * its context, and a test activates the board it needs before clicking.
 */
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "DemoGameCore/logic/DemoGameDictionary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "enginecore/boards/AchievementMaskBoard.h"
#include "enginecore/boards/NotificationMaskBoard.h"
#include "gamelib/achievement/AbstractAchievement.h"
#include "gamelib/event/EventListeners.h"

namespace {

// An achievement with known texts; its check always says no, so it never unlocks by itself. The
// fourth argument is the text that the board shows as congratulation.
class FixedAchievement : public AbstractAchievement {
public:
    FixedAchievement()
        : AbstractAchievement("ENUM_ACHI@TEST", "Test", "A test goal", "Well done, test!", std::nullopt) {}
    bool checkUnloack() override { return false; }
};

class MaskBoardTest : public boardstest::BoardTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // No resource icons are needed: the boards' backgrounds come from the texture manager's
        // own mask board sprite.
        textures =
            std::make_unique<boardstest::FakeTextureManager>(app().resources(), std::vector<std::string>{});
        // Hidden, as the play screen keeps them until it shows one.
        buildUi([this](engine::ObjectBuilder& canvas) {
            canvas.child("AchievementMaskBoard", [this](engine::ObjectBuilder& b) {
                b.inactive();
                buildAchievementMaskBoard(b, art());
            });
            canvas.child("NotificationMaskBoard", [this](engine::ObjectBuilder& b) {
                b.inactive();
                buildNotificationMaskBoard(b, art());
            });
        });
        achievementBoard = &component<AchievementMaskBoard>("AchievementMaskBoard");
        notificationBoard = &component<NotificationMaskBoard>("NotificationMaskBoard");
        // Set up while still inactive, so a board must accept its context before it is ever shown.
        achievementBoard->postTemplateInitialization(contextFor(screen));
        notificationBoard->postTemplateInitialization(contextFor(screen));
    }

    void clickOn(const std::string& path) {
        // The centre is taken from the laid-out rectangle, so the click follows the button if the
        // layout changes. The step afterwards lets the frame handle the injected input.
        const engine::ScreenRect rect = component<engine::UiRect>(path).screenRect();
        inject().click({rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f});
        step();
    }

    // Only the fields these boards use are filled in; there is no gameplay behind them. The
    // services are a parameter so that a test can name another owner.
    BoardContext contextFor(boardstest::FunctionServices& services) {
        BoardContext context;
        context.textureManager = textures.get();
        context.dictionary = &dictionary;
        context.language = GetParam();
        context.screen = &services;
        return context;
    }

    DemoGameDictionary dictionary;
    boardstest::FunctionServices screen;
    std::unique_ptr<boardstest::FakeTextureManager> textures;
    AchievementMaskBoard* achievementBoard = nullptr;
    NotificationMaskBoard* notificationBoard = nullptr;
};

TEST_P(MaskBoardTest, AchievementBoardShowsItsTextsAndItsBackButtonResumesTheClock) {
    object("AchievementMaskBoard").setActive(true);
    FixedAchievement achievement;
    // Set after activation and followed by a step, so that the checks below read the board as it
    // stands after a frame.
    achievementBoard->setAchievementPrototype(achievement);
    step();

    EXPECT_EQ(component<engine::Image>("AchievementMaskBoard/background").sprite(),
              textures->achievementMaskBoardTexture);
    EXPECT_EQ(component<engine::Text>("AchievementMaskBoard/congratulationLabel").text(), "Well done, test!");
    // Index 2 of the achievement texts is the back text, so the list needs at least three entries
    // for it.
    EXPECT_EQ(component<engine::Text>("AchievementMaskBoard/button/label").text(),
              dictionary.getAchievementTexts(GetParam()).at(2));
    // Showing the board must not close it; only the click below may raise the count.
    EXPECT_EQ(screen.achievementHides, 0);

    clickOn("AchievementMaskBoard/button");
    EXPECT_EQ(screen.achievementHides, 1);
    EXPECT_FALSE(screen.paused);
    // Each button reports to its own board's service, so the other count stays at 0.
    EXPECT_EQ(screen.notificationHides, 0);
}

// A game whose achievement texts stop short of a back text gets "OK" rather than a failed set-up.
TEST_P(MaskBoardTest, AShortListOfAchievementTextsGivesTheBackButtonOk) {
    EXPECT_EQ(AchievementMaskBoard::backText({}), "OK");
    // Two entries end at index 1, so there is no back text to take; with three, the last one is
    // used.
    EXPECT_EQ(AchievementMaskBoard::backText({"Goal", "Done"}), "OK");
    EXPECT_EQ(AchievementMaskBoard::backText({"Goal", "Done", "Back"}), "Back");
}

TEST_P(MaskBoardTest, NotificationBoardReadsOkInEveryLanguageAndItsButtonResumesTheClock) {
    object("NotificationMaskBoard").setActive(true);
    notificationBoard->setData("The government pays you 100 coins.");
    step();

    EXPECT_EQ(component<engine::Image>("NotificationMaskBoard/background").sprite(),
              textures->achievementMaskBoardTexture);
    EXPECT_EQ(component<engine::Text>("NotificationMaskBoard/label").text(),
              "The government pays you 100 coins.");
    // Compared with a fixed word instead of a dictionary entry, because it is the same for both
    // language parameters.
    EXPECT_EQ(component<engine::Text>("NotificationMaskBoard/button/text").text(), "OK");

    clickOn("NotificationMaskBoard/button");
    EXPECT_EQ(screen.notificationHides, 1);
    EXPECT_FALSE(screen.paused);
    EXPECT_EQ(screen.achievementHides, 0);

    // Shown again later: a second click closes it once more, with one action per click.
    screen.paused = true;
    // A count of 2 after this click shows that the button still works and that its action was not
    // registered twice; with two actions the first click alone would have given 2.
    clickOn("NotificationMaskBoard/button");
    EXPECT_EQ(screen.notificationHides, 2);
    EXPECT_FALSE(screen.paused);
}

TEST_P(MaskBoardTest, ASecondSetUpReplacesTheOwner) {
    NotificationMaskBoard& board = component<NotificationMaskBoard>("NotificationMaskBoard");
    boardstest::FunctionServices other;
    // The fixture has already set this board up with its own screen, so this is the second call.
    board.postTemplateInitialization(contextFor(other));
    object("NotificationMaskBoard").setActive(true);
    step();
    // Calls the button directly, without pointer position or layout, since only the receiver of
    // the action matters here.
    component<engine::Button>("NotificationMaskBoard/button").click();
    EXPECT_EQ(other.notificationHides, 1);
    EXPECT_FALSE(other.paused);
    // If the second set-up added its action beside the first, the old screen would be hidden as
    // well and this would read 1.
    EXPECT_EQ(screen.notificationHides, 0);
    EXPECT_TRUE(screen.paused);
}

// The generator turns the parameter into a readable suffix, CN or EN, in place of a bare index in
// the test names.
INSTANTIATE_TEST_SUITE_P(Languages, MaskBoardTest, ::testing::Values(Language::CN, Language::EN),
                         [](const auto& info) { return info.param == Language::CN ? "CN" : "EN"; });

}  // namespace

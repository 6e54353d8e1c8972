// The tutorial board: opening, page turns by short clicks, quick buttons, closing.
#include <gtest/gtest.h>

#include "PanelTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "panels/PanelScenes.h"
#include "panels/TutorialController.h"

namespace panelstest {
namespace {

class Tutorial : public PanelTest {
protected:
    // Each test calls this first: `tutorial` is null until it has run, and the helpers that read
    // the controller dereference it. The closing step runs one frame after the initialization, so
    // a test starts from a settled scene.
    void startTutorial() {
        start([](engine::ObjectBuilder& canvas, const panels::PanelArt& art) {
            panels::buildTutorial(canvas, art, Language::EN);
        });
        tutorial = &component<TutorialController>(panels::TUTORIAL_OBJECT);
        tutorial->postTemplateInitialization(screen);
        step();
    }
    std::string path(std::string_view child) {
        return std::string(panels::TUTORIAL_OBJECT) + "/" + std::string(child);
    }
    void open() { click(centreOf(path(TutorialController::TUTORIAL_BUTTON_PATH))); }
    void clickBoard() { click(boardPoint()); }
    engine::Vec2 boardPoint() { return centreOf(path(TutorialController::BOARD_PATH)); }
    std::string printed() { return tutorial->pagePrinter->text(); }
    engine::SpritePtr shownPage() { return tutorial->board->requireComponent<engine::Image>().sprite(); }
    // The highlight is read as an exact match of the button's scale with the controller's own
    // enlarged scale, so the test holds no number of its own. `k` counts from 0.
    bool enlarged(int k) {
        return tutorial->quickBtn[static_cast<std::size_t>(k)]->sceneObject().localScale() ==
               tutorial->largerTrans;
    }
    bool enabled(int k) { return tutorial->quickBtn[static_cast<std::size_t>(k)]->interactable(); }

    TutorialController* tutorial = nullptr;
};

TEST_F(Tutorial, SixPagesOpenAtOneAndCloseAfterTheLast) {
    startTutorial();
    ASSERT_EQ(tutorial->pageCount(), 6);
    open();
    EXPECT_TRUE(tutorial->boardOpened);
    EXPECT_TRUE(tutorial->board->activeSelf());
    EXPECT_TRUE(tutorial->background->activeSelf());
    EXPECT_TRUE(tutorial->btnParent->activeSelf());
    EXPECT_EQ(printed(), "1/6");
    EXPECT_EQ(shownPage(), tutorial->pages[0].get());
    EXPECT_TRUE(enlarged(0));
    EXPECT_FALSE(enabled(0));
    // Opening plays nothing. That makes the count at the end exact: five page turns and the
    // closing click give six effects.
    EXPECT_TRUE(audio.effects.empty());
    // `page` is the printed number, counted from 1, while the list counts from 0: "2/6" goes with
    // pages[1].
    for (int page = 2; page <= 6; ++page) {
        clickBoard();
        EXPECT_EQ(printed(), std::to_string(page) + "/6");
        EXPECT_EQ(shownPage(), tutorial->pages[static_cast<std::size_t>(page - 1)].get());
    }
    // There are fewer quick buttons than pages, so the last button stays highlighted up to the
    // sixth page.
    EXPECT_TRUE(enlarged(3));
    clickBoard();
    EXPECT_FALSE(tutorial->boardOpened);
    EXPECT_FALSE(tutorial->board->activeSelf());
    EXPECT_FALSE(tutorial->btnParent->activeSelf());
    // Closing also undoes the highlight: all four buttons are back at their normal size and can be
    // clicked again.
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(enlarged(k));
        EXPECT_TRUE(enabled(k));
    }
    EXPECT_EQ(audio.effects, std::vector<int>(6, TutorialController::PAGE_TURN_EFFECT));
}

TEST_F(Tutorial, ALongPressTurnsNothing) {
    startTutorial();
    open();
    inject().mouseDown(boardPoint());
    step();
    // Press and release are injected apart so that the clock can run between them. The two tries
    // bracket the limit: with 0.25 s in between the page stays, with 0.15 s it turns.
    step(0.25);
    inject().mouseUp(boardPoint());
    step();
    EXPECT_EQ(printed(), "1/6");
    EXPECT_TRUE(tutorial->boardOpened);
    // A press just under the limit is still a click.
    inject().mouseDown(boardPoint());
    step();
    step(0.15);
    inject().mouseUp(boardPoint());
    step();
    EXPECT_EQ(printed(), "2/6");
}

TEST_F(Tutorial, QuickButtonsJumpAndHighlight) {
    startTutorial();
    open();
    click(centreOf(path(TutorialController::QUICK_BUTTON_PATHS[2])));
    // The button at index 2 leads to page index 3, which is printed as 4 because the printed
    // number is one higher.
    EXPECT_EQ(tutorial->nowPage, 3);
    EXPECT_EQ(printed(), "4/6");
    EXPECT_EQ(shownPage(), tutorial->pages[3].get());
    EXPECT_TRUE(enlarged(2));
    EXPECT_FALSE(enabled(2));
    EXPECT_TRUE(enabled(0));
    EXPECT_FALSE(enlarged(0));
    // A jump plays its own effect once and no page turn effect with it.
    EXPECT_EQ(audio.effects, std::vector<int>{TutorialController::JUMP_EFFECT});
    // An ordinary turn moves the highlight too: going from index 3 to 4 hands it from button 2 to
    // button 3, and button 2 becomes clickable again.
    clickBoard();
    EXPECT_EQ(printed(), "5/6");
    EXPECT_EQ(shownPage(), tutorial->pages[4].get());
    EXPECT_TRUE(enlarged(3));
    EXPECT_FALSE(enabled(3));
    EXPECT_TRUE(enabled(2));
    // Between the board and the range's edge (the quick button row) nothing closes.
    click(centreOf(path(TutorialController::QUICK_BUTTON_PATHS[3])));
    EXPECT_TRUE(tutorial->boardOpened);
    // The page stays as well, because the highlighted button is disabled and its click does not
    // jump.
    EXPECT_EQ(printed(), "5/6");
}

TEST_F(Tutorial, OnlyTheShownPageIsLoadedAndNoneOnceClosed) {
    startTutorial();
    auto loaded = [this] {
        int count = 0;
        for (const engine::LazySprite& page : tutorial->pages) count += page.isLoaded() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(loaded(), 0);
    open();
    EXPECT_EQ(loaded(), 1);
    clickBoard();
    EXPECT_EQ(loaded(), 1);
    // The count alone would also be 1 if the first page had stayed loaded and the second had never
    // come, so this pins down which one it is.
    EXPECT_TRUE(tutorial->pages[1].isLoaded());
    click({20.0f, 20.0f});
    // Stops here if the board is still open, since the count below is about a closed board.
    ASSERT_FALSE(tutorial->boardOpened);
    EXPECT_EQ(loaded(), 0);
}

TEST_F(Tutorial, AClickOutsideTheRangeCloses) {
    startTutorial();
    open();
    click({20.0f, 20.0f});
    EXPECT_FALSE(tutorial->boardOpened);
    EXPECT_FALSE(tutorial->background->activeSelf());
}

TEST_F(Tutorial, DesktopKeepsTheScenesPageTwo) {
    startTutorial();
    // Index 2 counts from 0, so this is the third page a player sees.
    EXPECT_NE(tutorial->pages[2], tutorial->phonePage);
}

TEST_F(Tutorial, AJumpPastTheLastPageKeepsTheShownPicture) {
    startTutorial();
    // Shortened before opening, so that the valid indexes are 0 to 2 and the last quick button
    // points beyond them.
    tutorial->pages.resize(3);
    open();
    const engine::SpritePtr first = shownPage();
    click(centreOf(path(TutorialController::QUICK_BUTTON_PATHS[3])));
    EXPECT_EQ(shownPage(), first);
    // The next click is past the last page: it closes instead of reading beyond the list.
    clickBoard();
    EXPECT_FALSE(tutorial->boardOpened);
}

class AndroidTutorial : public Tutorial {
protected:
    void SetUp() override {
        // Set before the base SetUp, so that the flag is already in place while the fixture is
        // prepared.
        android = true;
        Tutorial::SetUp();
    }
};

TEST_F(AndroidTutorial, PageTwoIsThePhonePage) {
    startTutorial();
    EXPECT_EQ(tutorial->pages[2], tutorial->phonePage);
}

}  // namespace
}  // namespace panelstest

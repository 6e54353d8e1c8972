// The bobbing title, the team board's buttons, the paging scroll view and the factory animation tool.
#include <gtest/gtest.h>

#include "PanelTestFixture.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "panels/PanelScenes.h"
#include "panels/SlideScrollView.h"
#include "panels/SmallPanels.h"

namespace panelstest {
namespace {

using SmallPanels = PanelTest;

// The offset behaves as amplitude times sin(pi * hz * t), so a full cycle lasts 2 / hz seconds.
// With amplitude 10 and 1 Hz it peaks at 0.5 s and bottoms out at 1.5 s. At 2 Hz the same peak
// comes at 0.25 s.
TEST(FloatingTitleOffset, PeriodIsTwoOverHz) {
    EXPECT_NEAR(FloatingTitle::offsetAt(10.0f, 1.0f, 0.0), 0.0f, 1e-5);
    EXPECT_NEAR(FloatingTitle::offsetAt(10.0f, 1.0f, 0.5), 10.0f, 1e-5);
    EXPECT_NEAR(FloatingTitle::offsetAt(10.0f, 1.0f, 1.0), 0.0f, 1e-5);
    EXPECT_NEAR(FloatingTitle::offsetAt(10.0f, 1.0f, 1.5), -10.0f, 1e-5);
    EXPECT_NEAR(FloatingTitle::offsetAt(10.0f, 2.0f, 0.25), 10.0f, 1e-5);
}

TEST_F(SmallPanels, TitleBobsAboutItsStartOnFixedStepTime) {
    start([](engine::ObjectBuilder& canvas, const panels::PanelArt&) {
        canvas.child("Title").at(100, 50).with<engine::UiRect>().with<FloatingTitle>();
    });
    auto& title = object("Title");
    steps(30);  // half a second of 60 Hz frames
    // The expected height is computed from the clock after the frames have run, so the test does
    // not depend on how many fixed steps fell within the 30 frames.
    const double t = app().time().fixedTime();
    EXPECT_NEAR(title.localPosition().y, 50.0f + FloatingTitle::offsetAt(10.0f, 1.0f, t), 1e-4);
    EXPECT_NEAR(t, 0.5, 0.05);
    // At t = 0.5 the offset is 10, giving y = 60. Even at the tolerated 0.45 s it is about 59.9,
    // so this bound fails for a title that never moved but passes for small timing differences.
    EXPECT_GT(title.localPosition().y, 59.0f);
    EXPECT_FLOAT_EQ(title.localPosition().x, 100.0f);
}

TEST_F(SmallPanels, TeamButtonTogglesTheBoardAndReturnHidesIt) {
    start([](engine::ObjectBuilder& canvas, const panels::PanelArt& art) {
        panels::buildTeamBoard(canvas, art, Language::EN);
    });
    step();
    auto& team = component<TeamShowController>(panels::TEAM_OBJECT);
    EXPECT_FALSE(team.teamBoard->activeSelf());
    // Clicking the button object directly tests the toggle alone. The pointer clicks further down
    // also need the button to be laid out on screen and reachable by input.
    team.openBtn->click();
    EXPECT_TRUE(team.teamBoard->activeSelf());
    team.openBtn->click();
    EXPECT_FALSE(team.teamBoard->activeSelf());
    click(
        centreOf(std::string(panels::TEAM_OBJECT) + "/" + std::string(TeamShowController::OPEN_BUTTON_PATH)));
    EXPECT_TRUE(team.teamBoard->activeSelf());
    // The board is open at this point, so a hidden board afterwards can only come from the return
    // button.
    click(centreOf(std::string(panels::TEAM_OBJECT) + "/" +
                   std::string(TeamShowController::RETURN_BUTTON_PATH)));
    EXPECT_FALSE(team.teamBoard->activeSelf());
}

class SlideView : public PanelTest {
protected:
    // One item is cellLength 280 plus spaceing 20. Three of them fill the 900 wide content, and
    // the 300 wide view shows one at a time.
    static constexpr float ITEM = 300.0f;
    void startView() {
        start([](engine::ObjectBuilder& canvas, const panels::PanelArt&) {
            canvas.child("View", [](engine::ObjectBuilder& view) {
                view.with<engine::UiRect>(engine::UiRect::centred({300, 200})).with<engine::Image>();
                auto& scroll = view.add<engine::ScrollView>();
                view.child("Content", [](engine::ObjectBuilder& content) {
                    content.with<engine::UiRect>(engine::UiRect({0, 0.5f}, {0, 0.5f}, {900, 200}))
                        .with<engine::Image>();
                });
                scroll.setContent(&view.object().require("Content").requireComponent<engine::UiRect>());
                scroll.setClamped(false);
                auto& slide = view.add<SlideScrollView>();
                slide.cellLength = 280;
                slide.spaceing = 20;
                slide.totalItemNum = 3;
            });
        });
        // The component exists only once start has built the scene, so this pointer must not be
        // used before startView.
        slide = &component<SlideScrollView>("View");
    }
    // Press, halfway move, final move and release each get their own frame, so the view sees a
    // pointer travelling and not a jump. The 40 frames afterwards last about 0.67 s at 60 Hz,
    // longer than the snap, so positions read after a drag are settled.
    void drag(float fromX, float toX) {
        inject().mouseDown({fromX, 384});
        step();
        inject().pointerMove({(fromX + toX) / 2, 384});
        step();
        inject().pointerMove({toX, 384});
        step();
        inject().mouseUp({toX, 384});
        step();
        steps(40);  // the snap takes half a second
    }
    float contentX() { return object("View/Content").localPosition().x; }

    SlideScrollView* slide = nullptr;
};

// The index counts from 1, and item n rests at start - (n - 1) * 300. Each drag moves by at most
// one item, whatever its length: 150 units, half an item, is enough for a whole step.
TEST_F(SlideView, SnapsOneItemPerDragAndStopsAtTheEnds) {
    startView();
    EXPECT_FLOAT_EQ(slide->moveOneItemLength, ITEM);
    const float start = contentX();
    drag(300, 400);  // right: already on the first item
    EXPECT_EQ(slide->currenIndex, 1);
    // The stored resting position must be unchanged as well as the index, because later snaps are
    // measured from it.
    EXPECT_FLOAT_EQ(slide->currentContentLocalPos.x, start);
    drag(600, 450);
    EXPECT_EQ(slide->currenIndex, 2);
    EXPECT_NEAR(contentX(), start - ITEM, 1e-3);
    drag(600, 450);
    EXPECT_EQ(slide->currenIndex, 3);
    EXPECT_NEAR(contentX(), start - 2 * ITEM, 1e-3);
    const float atEnd = slide->currentContentLocalPos.x;
    drag(600, 450);  // left on the last item: ignored
    EXPECT_EQ(slide->currenIndex, 3);
    EXPECT_FLOAT_EQ(slide->currentContentLocalPos.x, atEnd);
    // A drag to the right from the last item still works after the ignored one, bringing the
    // content from start - 600 back to start - 300.
    drag(450, 600);
    EXPECT_EQ(slide->currenIndex, 2);
    EXPECT_NEAR(contentX(), start - ITEM, 1e-3);
}

TEST_F(SmallPanels, FactoryToolPutsAndTakesTheAnimations) {
    start([](engine::ObjectBuilder& canvas, const panels::PanelArt&) {
        canvas.child("Factories", [](engine::ObjectBuilder& f) {
            f.child("F1").with<engine::SpriteAnimationPlayer>();
            f.child("F2").with<engine::SpriteAnimationPlayer>();
            f.child("F3").with<engine::SpriteAnimationPlayer>();
            f.child("Test").with<engine::SpriteRenderer>();
        });
    });
    const auto picture = app().resources().sprite("game/COIN");
    // The three controllers share the same picture and speed but are separate objects. The checks
    // below compare pointers, so they can tell which factory an animation came from.
    std::array<engine::SpriteAnimationControllerPtr, 3> controllers;
    for (auto& c : controllers) {
        c = std::make_shared<const engine::SpriteAnimationController>(std::vector<engine::SpritePtr>{picture},
                                                                      8.0f);
    }
    auto& tool = object("Factories").addComponent<factoryAnimPlay>();
    tool.factory1 = &component<engine::SpriteAnimationPlayer>("Factories/F1");
    tool.factory2 = &component<engine::SpriteAnimationPlayer>("Factories/F2");
    tool.factory3 = &component<engine::SpriteAnimationPlayer>("Factories/F3");
    tool.factory1->setController(controllers[0]);
    tool.factory2->setController(controllers[1]);
    tool.factory3->setController(controllers[2]);
    tool.test = &object("Factories/Test");
    inject().keyPress(engine::Key::Digit2);
    step();
    // The test object is built with a sprite renderer only, so finding a player here shows that
    // the tool added it on the key press.
    auto* player = tool.test->getComponent<engine::SpriteAnimationPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->controller(), controllers[1]);
    inject().keyPress(engine::Key::Digit3);
    step();
    // This reads through the player fetched after the first key, so the tool has to reuse that
    // component and not add another.
    EXPECT_EQ(player->controller(), controllers[2]);
    inject().keyPress(engine::Key::Digit4);
    step();
    // The fourth key empties the controller but leaves the player component in place.
    EXPECT_EQ(player->controller(), nullptr);
}

}  // namespace
}  // namespace panelstest

/*
 * Runs position and alpha tweens on a small canvas and checks their values part way, at the end,
 * and after the target is destroyed. The tweens run as routines on the "runner" image while they
 * change components of "board", so the board can go while the object holding the routine stays.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"

namespace {

using engine::CanvasGroup;
using engine::Ease;
using engine::Image;
using engine::ObjectBuilder;
using engine::UiRect;

class UiTweens : public enginetest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        buildUi([](ObjectBuilder& canvas) {
            canvas.child("runner").with<Image>();
            canvas.child("board")
                .at(0, -400)
                .with<UiRect>(UiRect::centred({300, 200}))
                .with<CanvasGroup>()
                .with<Image>();
        });
    }
    engine::Component& runner() { return component<Image>("runner"); }
};

TEST_F(UiTweens, AnchoredPositionFollowsTheEasingCurve) {
    auto& board = component<UiRect>("board");
    engine::startAnchoredPositionTween(runner(), board, {0, 0}, 0.5, Ease::InOutQuint);
    EXPECT_FLOAT_EQ(board.anchoredPosition().y, -400.0f);
    steps(15, 1.0 / 60.0);
    // Halfway in time is halfway along an in-out curve.
    EXPECT_NEAR(board.anchoredPosition().y, -200.0f, 0.5f);
    // Now 25 of the 30 frames that make up 0.5 s have passed, so the distance left is 400 times
    // one minus the eased progress.
    steps(10, 1.0 / 60.0);
    EXPECT_NEAR(board.anchoredPosition().y,
                -400.0f * (1.0f - engine::evaluateEase(Ease::InOutQuint, 25.0f / 30.0f)), 0.5f);
    steps(10, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(board.anchoredPosition().y, 0.0f);
    EXPECT_FALSE(runner().isRoutineRunning(engine::ANCHORED_POSITION_TWEEN_ROUTINE));
}

TEST_F(UiTweens, AlphaOfAGroupAndOfAGraphic) {
    auto& group = component<CanvasGroup>("board");
    auto& image = component<Image>("board");
    engine::startAlphaTween(runner(), group, 0.0f, 1.0, Ease::Linear);
    // Both fades share one runner, so this one gets its own routine name.
    engine::startAlphaTween(runner(), image, 0.5f, 1.0, Ease::Linear, "imageFade");
    steps(30, 1.0 / 60.0);
    EXPECT_NEAR(group.alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(image.colour().a, 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(image.colour().r, 1.0f);
    // With 61 frames in total, one more than the second needs, rounding in the summed 1/60 steps
    // cannot leave either fade short of its end.
    steps(31, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image.colour().a, 0.5f);
}

TEST_F(UiTweens, EndsWhenTheTargetIsDestroyed) {
    engine::startAlphaTween(runner(), component<CanvasGroup>("board"), 0.0f, 1.0, Ease::Linear);
    step();
    object("board").destroy();
    steps(2);
    EXPECT_FALSE(runner().isRoutineRunning(engine::ALPHA_TWEEN_ROUTINE));
}

}  // namespace

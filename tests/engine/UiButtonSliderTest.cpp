/*
 * Drives buttons and sliders with injected mouse and finger input and checks their values, looks,
 * callbacks and pixels. Both fixtures build one control at a known place in SetUp; a test then
 * injects input and runs a step, since the control reacts when the step handles it. Button clicks
 * are gathered in a counter and slider changes in a list, which makes a missing or doubled
 * callback visible. The slider's list is attached by the test itself, after any value it wants to
 * set unrecorded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::Button;
using engine::Colour;
using engine::Image;
using engine::ObjectBuilder;
using engine::SelectableLook;
using engine::Slider;
using engine::Text;
using engine::UiRect;
using engine::Vec2;

class UiButtons : public enginetest::UiTest {
protected:
    int clicks = 0;

    // A 200 x 60 button at (100, 100) with a label, under a group.
    void SetUp() override {
        UiTest::SetUp();
        buildUi([](ObjectBuilder& canvas) {
            canvas.child("group", [](ObjectBuilder& group) {
                group.with<engine::CanvasGroup>();
                group.child("button", [](ObjectBuilder& b) {
                    b.at(100, 100).with<UiRect>(cornerRect(200, 60)).with<Image>().with<Button>();
                    b.child("label").with<UiRect>(UiRect::stretch()).with<Text>("继续 Continue", 24.0f);
                });
            });
        });
        button().onClick().addListener([this] { ++clicks; });
    }

    Button& button() { return component<Button>("group/button"); }
    void clickAt(Vec2 point) {
        inject().click(point);
        step();
    }
};

TEST_F(UiButtons, ClickRunsTheActionsOnce) {
    clickAt({200, 130});
    EXPECT_EQ(clicks, 1);
    clickAt({50, 130});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button().label(), &component<Text>("group/button/label"));
    button().setLabel("新游戏");
    EXPECT_EQ(button().label()->text(), "新游戏");
}

TEST_F(UiButtons, ADisabledButtonIgnoresClicksAndIsDrawnDimmed) {
    const auto brightness = [&] { return app().captureFrame().at(110, 110).r; };
    const int enabled = brightness();
    button().setInteractable(false);
    clickAt({200, 130});
    EXPECT_EQ(clicks, 0);
    button().click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button().look(), SelectableLook::Disabled);
    // For a white pixel the limit is 255 * 6 / 10 = 153.
    EXPECT_LT(brightness(), enabled * 6 / 10);
    // Still a UI element under the pointer, so the world ignores the press.
    EXPECT_TRUE(app().input().isPointerOverUi());

    button().setInteractable(true);
    // The button's own flag is on again, but the group above it is off: both must allow
    // interaction for a click to count.
    component<engine::CanvasGroup>("group").setInteractable(false);
    clickAt({200, 130});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button().look(), SelectableLook::Disabled);
    component<engine::CanvasGroup>("group").setInteractable(true);
    clickAt({200, 130});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtons, HoverAndPressLooksAndReleaseElsewhere) {
    inject().pointerMove({150, 120});
    step();
    EXPECT_EQ(button().look(), SelectableLook::Highlighted);
    inject().mouseDown({150, 120});
    step();
    EXPECT_EQ(button().look(), SelectableLook::Pressed);
    // Drawn darker while pressed.
    EXPECT_LT(app().captureFrame().at(110, 110).r, 230);
    // Released off the button: no click.
    inject().pointerMove({600, 400});
    // Move and release are handled in the same step, so the button must judge the release by the
    // new position.
    inject().mouseUp({600, 400});
    step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button().look(), SelectableLook::Normal);
}

TEST_F(UiButtons, AnActionMayRemoveItselfWhileRunning) {
    // Declared before the listener, which captures it by reference, because the id is known only
    // once addListener has returned; by the time a click runs the listener it is set.
    engine::UiEvent<>::ActionId id = 0;
    int once = 0;
    id = button().onClick().addListener([&] {
        ++once;
        button().onClick().removeListener(id);
    });
    clickAt({200, 130});
    clickAt({200, 130});
    EXPECT_EQ(once, 1);
    // The listener from SetUp runs on both clicks, so removing its neighbour in the middle of a
    // run does not disturb it.
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiButtons, ATapClicksAndLeavesNothingHighlighted) {
    inject().fingerDown(1, {200, 130});
    step();
    EXPECT_EQ(button().look(), SelectableLook::Pressed);
    inject().fingerUp(1, {200, 130});
    step();
    EXPECT_EQ(clicks, 1);
    // One more step passes after the release before the look is read; with the finger gone there
    // is no pointer left to highlight the button.
    step();
    EXPECT_EQ(button().look(), SelectableLook::Normal);
}

TEST_F(UiButtons, ACopiedButtonHasItsOwnActionsAndLook) {
    engine::SceneObject& copy = app().scene().instantiate(object("group/button"), &object("group"));
    // Places the copy at y 300 to 360, clear of the original at 100 to 160, so a click reaches one
    // of them.
    copy.setLocalPosition({100, 300, 0});
    auto& copied = copy.requireComponent<Button>();
    EXPECT_EQ(copied.onClick().listenerCount(), 0u);
    int copyClicks = 0;
    copied.onClick().addListener([&] { ++copyClicks; });
    EXPECT_EQ(copied.label(), &copy.require("label").requireComponent<Text>());
    clickAt({200, 330});
    EXPECT_EQ(copyClicks, 1);
    EXPECT_EQ(clicks, 0);
    // Disabling the copy dims the copy's image only.
    copied.setInteractable(false);
    const engine::PixelImage frame = app().captureFrame();
    EXPECT_LT(frame.at(110, 310).r, 150);
    EXPECT_EQ(frame.at(110, 110).r, 255);
}

class UiSliders : public enginetest::UiTest {
protected:
    std::vector<float> changes;

    // A 0..100 slider whose track runs from x 100 to 500, with a fill and a 20 x 40 handle.
    void SetUp() override {
        UiTest::SetUp();
        buildUi([](ObjectBuilder& canvas) {
            canvas.child("slider", [](ObjectBuilder& s) {
                s.at(100, 100).with<UiRect>(cornerRect(400, 40)).with<Slider>(0.0f, 100.0f, 0.0f);
                s.child("fillArea", [](ObjectBuilder& area) {
                    area.with<UiRect>(UiRect::stretch())
                        .child("fill")
                        .with<UiRect>(UiRect::stretch())
                        .add<Image>()
                        .setColour(Colour(0, 1, 0));
                });
                // The handle is anchored to the left edge over the full height: 20 wide, no extra
                // height, with its pivot in the middle, so its centre marks the value.
                s.child("handleArea", [](ObjectBuilder& area) {
                    area.with<UiRect>(UiRect::stretch())
                        .child("handle")
                        .with<UiRect>(UiRect({0, 0}, {0, 1}, {0.5f, 0.5f}, {20, 0}))
                        .add<Image>()
                        .setColour(Colour(1, 0, 0));
                });
            });
        });
        Slider& s = slider();
        s.setFillRect(&component<UiRect>("slider/fillArea/fill"));
        s.setHandleRect(&component<UiRect>("slider/handleArea/handle"));
    }

    Slider& slider() { return component<Slider>("slider"); }
    void listen() {
        slider().onValueChanged().addListener([this](float v) { changes.push_back(v); });
    }
};

TEST_F(UiSliders, ValueSetBeforeTheActionsAreAttachedRunsNothing) {
    slider().setValue(30.0f);
    listen();
    EXPECT_TRUE(changes.empty());
    slider().setValue(30.0f);
    slider().setValueWithoutNotify(60.0f);
    EXPECT_TRUE(changes.empty());
    // 250 is held to the maximum of 100, and the callback gets the held value.
    slider().setValue(250.0f);
    EXPECT_EQ(changes, (std::vector<float>{100.0f}));
    EXPECT_FLOAT_EQ(slider().normalizedValue(), 1.0f);
}

TEST_F(UiSliders, PressJumpsToThePointerAndDragFollowsIt) {
    listen();
    inject().mouseDown({200, 120});
    step();
    // The press at x 200 is 100 pixels along a 400-pixel track: 100 / 400 of 0..100 is 25. It
    // misses the handle, which covers x 90 to 110 at value 0, so the value jumps.
    EXPECT_FLOAT_EQ(slider().value(), 25.0f);
    EXPECT_EQ(changes, (std::vector<float>{25.0f}));
    inject().pointerMove({400, 120});
    step();
    EXPECT_FLOAT_EQ(slider().value(), 75.0f);
    inject().mouseUp({400, 120});
    step();
    EXPECT_EQ(changes, (std::vector<float>{25.0f, 75.0f}));
    // The fill reaches the value, the handle sits on it.
    const engine::PixelImage frame = app().captureFrame();
    // At 75 the handle's centre is at x 400 and it covers 390 to 410, so 350 shows the green fill,
    // 450 lies past it and 400 shows the red handle.
    EXPECT_EQ(frame.at(350, 105).g, 255);
    EXPECT_EQ(frame.at(450, 105).g, 0);
    EXPECT_EQ(frame.at(400, 105).r, 255);
}

TEST_F(UiSliders, DraggingTheHandleMovesItWithoutAJumpAndFiresOnce) {
    slider().setValue(50.0f);
    listen();
    // Grab the handle (centred at x 300) off its centre: the value stays.
    inject().mouseDown({305, 120});
    step();
    EXPECT_TRUE(changes.empty());
    inject().pointerMove({345, 120});
    step();
    inject().mouseUp({345, 120});
    step();
    // The grab was 5 pixels right of the centre and that offset is kept: (345 - 5 - 100) / 400 =
    // 0.6, which is 60.
    EXPECT_FLOAT_EQ(slider().value(), 60.0f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0], 60.0f);
}

TEST_F(UiSliders, WholeNumbersAndDisabledSliders) {
    slider().setWholeNumbers(true);
    listen();
    // x 201 stands for 25.25, which is rounded to 25.
    inject().click({201, 120});
    step();
    EXPECT_FLOAT_EQ(slider().value(), 25.0f);
    slider().setInteractable(false);
    inject().click({400, 120});
    step();
    EXPECT_FLOAT_EQ(slider().value(), 25.0f);
    EXPECT_EQ(changes.size(), 1u);
}

}  // namespace

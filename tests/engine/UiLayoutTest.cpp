/*
 * Checks where rectangles end up on screen and which object the pointer hits there. The
 * parameterised cases place one box in a fixed parent and compare its screen rectangle; later
 * tests add nested scales, insets and a larger screen. The hit tests ask UiSystem for the object
 * at a point and ask the input whether the pointer is over the UI. Expected rectangles are given
 * as left, bottom, width and height in screen pixels, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::ObjectBuilder;
using engine::ScreenRect;
using engine::UiRect;
using engine::Vec2;
using enginetest::expectRect;

struct LayoutCase {
    const char* name;
    // Built from anchors, a pivot and a size; along an axis where the two anchors differ, the size
    // is added to the stretched span, so a negative one shrinks it.
    UiRect rect;
    Vec2 position;
    Vec2 scale;
    ScreenRect expected;  // inside a 400 x 200 parent whose bottom-left corner is at (100, 100)
};

class UiLayout : public enginetest::UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(UiLayout, PlacesTheRectangleInItsParent) {
    const LayoutCase& c = GetParam();
    buildUi([&](ObjectBuilder& canvas) {
        canvas.child("parent", [&](ObjectBuilder& parent) {
            parent.at(100, 100).with<UiRect>(cornerRect(400, 200));
            parent.child("box")
                .at(c.position.x, c.position.y)
                .scale(c.scale.x, c.scale.y)
                .with<UiRect>(c.rect);
        });
    });
    expectRect(component<UiRect>("parent/box").screenRect(), c.expected);
}

// Anchor point plus position places the pivot; the rest follows from size and scale. For
// topRightCorner the anchor is (500, 300), moved to (490, 290); the pivot is the top right corner,
// so the box starts at (490 - 80, 290 - 40) = (410, 250). For stretchedWithSize the width is 400 -
// 40 = 360, centred from x 120. For scaledAboutPivot the pivot is the lower left corner, which
// stays at the parent's centre (300, 200) while the size doubles.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiLayout,
    ::testing::Values(
        LayoutCase{"centred", UiRect::centred({100, 50}), {0, 0}, {1, 1}, {250, 175, 100, 50}},
        LayoutCase{"centredMoved", UiRect::centred({100, 50}), {20, -10}, {1, 1}, {270, 165, 100, 50}},
        LayoutCase{
            "topRightCorner", UiRect({1, 1}, {1, 1}, {80, 40}), {-10, -10}, {1, 1}, {410, 250, 80, 40}},
        LayoutCase{"bottomLeftPivotCentre",
                   UiRect({0, 0}, {0.5f, 0.5f}, {80, 40}),
                   {0, 0},
                   {1, 1},
                   {60, 80, 80, 40}},
        LayoutCase{"stretched", UiRect::stretch(), {0, 0}, {1, 1}, {100, 100, 400, 200}},
        LayoutCase{"stretchedWithSize",
                   UiRect({0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}),
                   {0, 0},
                   {1, 1},
                   {120, 110, 360, 180}},
        LayoutCase{"stretchedAcross",
                   UiRect({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 30}),
                   {0, 0},
                   {1, 1},
                   {100, 185, 400, 30}},
        LayoutCase{"scaledAboutPivot",
                   UiRect({0.5f, 0.5f}, {0, 0}, {100, 50}),
                   {0, 0},
                   {2, 2},
                   {300, 200, 200, 100}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

class UiHits : public enginetest::UiTest {};

TEST_F(UiHits, InsetsAndNestedScalesCompose) {
    buildUi([](ObjectBuilder& canvas) {
        canvas.child("panel", [](ObjectBuilder& panel) {
            panel.at(100, 100).scale(2.0f).with<UiRect>(cornerRect(200, 100));
            panel.child("inner").with<UiRect>(UiRect::stretch());
            panel.child("plain", [](ObjectBuilder& plain) {
                plain.child("deep").at(10, 0).with<UiRect>(cornerRect(10, 10));
            });
        });
    });
    // The order is left, bottom, right, top. Doubled by the panel's scale, 10 and 5 move the
    // corner to (120, 110), and the size becomes 400 - 20 - 40 = 340 by 200 - 10 - 30 = 160.
    component<UiRect>("panel/inner").setInsets(10, 5, 20, 15);
    // The panel covers (100, 100) to (500, 300); its children see 2 screen pixels per unit.
    expectRect(component<UiRect>("panel/inner").screenRect(), {120, 110, 340, 160});
    // An object without a UiRect covers its parent's rectangle.
    expectRect(component<UiRect>("panel/plain/deep").screenRect(), {120, 100, 20, 20});
    EXPECT_TRUE(component<UiRect>("panel/inner").containsScreenPoint({130, 120}));
    EXPECT_FALSE(component<UiRect>("panel/inner").containsScreenPoint({115, 120}));
    // The size is in the object's own units, before scaling: 200 - 10 - 20 = 170, where the screen
    // shows 340.
    EXPECT_FLOAT_EQ(component<UiRect>("panel/inner").size().x, 170.0f);
}

TEST_F(UiHits, TopmostTargetWinsAndTheWorldAsksWhetherThePointerIsOverUi) {
    buildUi([](ObjectBuilder& canvas) {
        canvas.child("back").at(100, 100).with<UiRect>(cornerRect(300, 300)).with<engine::Image>();
        canvas.child("front").at(200, 200).with<UiRect>(cornerRect(100, 100)).with<engine::Image>();
        canvas.child("label")
            .at(500, 100)
            .with<UiRect>(cornerRect(100, 100))
            .with<engine::Text>("not a target");
        canvas.child("passThrough", [](ObjectBuilder& group) {
            group.with<engine::CanvasGroup>()
                .child("hidden")
                .at(700, 100)
                .with<UiRect>(cornerRect(100, 100))
                .with<engine::Image>();
        });
    });
    auto& system = app().scene().extension<engine::UiSystem>();
    // The point lies in both images; the later sibling is on top and wins.
    EXPECT_EQ(system.hitTest({250, 250}).object, &object("front"));
    EXPECT_EQ(system.hitTest({150, 150}).object, &object("back"));
    EXPECT_EQ(system.hitTest({550, 150}).object, nullptr);
    EXPECT_EQ(system.hitTest({750, 150}).object, &object("passThrough/hidden"));
    // The image stays where it is, but its group now lets the pointer through, so the same point
    // hits nothing.
    component<engine::CanvasGroup>("passThrough").setBlocksPointer(false);
    EXPECT_EQ(system.hitTest({750, 150}).object, nullptr);

    inject().pointerMove({250, 250});
    step();
    EXPECT_TRUE(app().input().isPointerOverUi());
    inject().pointerMove({900, 700});
    step();
    EXPECT_FALSE(app().input().isPointerOverUi());
    // Inactive objects are not hit.
    inject().pointerMove({150, 150});
    step();
    // No step follows, so the answer has to reflect the object's state at once and not what the
    // last step found.
    object("back").setActive(false);
    EXPECT_FALSE(app().input().isPointerOverUi());
}

TEST_F(UiHits, AViewportCutsHitsToItsRectangle) {
    buildUi([](ObjectBuilder& canvas) {
        canvas.child("view", [](ObjectBuilder& view) {
            view.at(100, 100).with<UiRect>(cornerRect(200, 100)).with<engine::ScrollView>();
            // The item spans x 250 to 350 on screen, half inside the view, which covers 100 to
            // 300.
            view.child("item").at(150, 0).with<UiRect>(cornerRect(100, 100)).with<engine::Image>();
        });
    });
    auto& system = app().scene().extension<engine::UiSystem>();
    EXPECT_EQ(system.hitTest({270, 150}).object, &object("view/item"));
    // The item reaches to x 350, but the viewport ends at 300.
    EXPECT_EQ(system.hitTest({320, 150}).object, nullptr);
}

class ScaledCanvas : public enginetest::UiTest {
protected:
    void configure(engine::ApplicationConfig& config) override {
        // With the expected scale factor of 2 this screen is 1024 x 768 reference units.
        config.logicalWidth = 2048;
        config.logicalHeight = 1536;
    }
};

TEST_F(ScaledCanvas, ReferenceUnitsScaleWithTheScreen) {
    buildUi([](ObjectBuilder& canvas) { canvas.child("box").at(10, 20).with<UiRect>(cornerRect(100, 50)); });
    EXPECT_FLOAT_EQ(app().scene().require("Canvas").requireComponent<engine::Canvas>().scaleFactor(), 2.0f);
    expectRect(component<UiRect>("box").screenRect(), {20, 40, 200, 100});
}

}  // namespace

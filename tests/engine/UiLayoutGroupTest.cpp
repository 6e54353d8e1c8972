#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"

namespace {

using engine::LayoutGroup;
using engine::ObjectBuilder;
using engine::ScreenRect;
using engine::UiRect;
using enginetest::expectRect;

// A 400 x 200 group with its bottom-left corner at (100, 100) and three children of different sizes.
class UiLayoutGroup : public enginetest::UiTest {
protected:
    void build(LayoutGroup group) {
        buildUi([&](ObjectBuilder& canvas) {
            canvas.child("group", [&](ObjectBuilder& g) {
                g.at(100, 100).with<UiRect>(cornerRect(400, 200)).with<LayoutGroup>(group);
                // Its own position does not count inside a group.
                g.child("a").at(300, -70).with<UiRect>(UiRect::centred({100, 40}));
                g.child("b").with<UiRect>(UiRect::centred({50, 50}));
                g.child("c", [](ObjectBuilder& c) {
                    c.with<UiRect>(UiRect::centred({80, 30})).with<engine::Image>().with<engine::Button>();
                });
            });
        });
    }
    ScreenRect rectOf(const std::string& name) { return component<UiRect>("group/" + name).screenRect(); }
};

TEST_F(UiLayoutGroup, ARowIsCentredAndAnInactiveChildTakesNoPlace) {
    build(LayoutGroup(LayoutGroup::Direction::Horizontal, 10.0f, 0.0f, LayoutGroup::Alignment::Center));
    // 100 + 10 + 50 + 10 + 80 wide, centred in 400; each child centred across.
    expectRect(rectOf("a"), {100 + 75, 180, 100, 40});
    expectRect(rectOf("b"), {100 + 185, 175, 50, 50});
    expectRect(rectOf("c"), {100 + 245, 185, 80, 30});

    object("group/b").setActive(false);
    // 100 + 10 + 80 wide, centred in 400.
    expectRect(rectOf("a"), {100 + 105, 180, 100, 40});
    expectRect(rectOf("c"), {100 + 215, 185, 80, 30});
}

TEST_F(UiLayoutGroup, AColumnStartsBelowThePaddingAndSkipsAChildBeingDestroyed) {
    build(LayoutGroup(LayoutGroup::Direction::Vertical, 4.0f, 12.0f));
    object("group/b").destroy();
    // Top edge at 300, 12 down, then each child below the last with 4 between.
    expectRect(rectOf("a"), {250, 248, 100, 40});
    expectRect(rectOf("c"), {260, 214, 80, 30});
}

TEST_F(UiLayoutGroup, TheLaidOutPlaceIsWhereThePointerFindsAChild) {
    build(LayoutGroup(LayoutGroup::Direction::Vertical, 4.0f, 12.0f));
    int clicks = 0;
    component<engine::Button>("group/c").onClick().addListener([&clicks] { ++clicks; });
    const ScreenRect r = rectOf("c");
    inject().click({r.x + r.width / 2, r.y + r.height / 2});
    step();
    EXPECT_EQ(clicks, 1);

    // Disabled, the group leaves every child at its own place again.
    component<LayoutGroup>("group").setEnabled(false);
    expectRect(rectOf("a"), {100 + 150 + 300, 180 - 70, 100, 40});
}

}  // namespace

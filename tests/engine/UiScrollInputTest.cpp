/*
 * Drives a scroll view, a text field and a dropdown with injected mouse, wheel and keyboard input
 * and checks what they hold, show and report. Three fixtures first build their widget under the
 * canvas and then wire up its parts and listeners, because the components they point to exist only
 * once the scene is built. Injected input is handled by the next step(), so the tests queue input,
 * step a frame and then read the result. Listeners append to fixture members, so a test sees how
 * often a callback ran as well as what it was given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Button;
using engine::Image;
using engine::ObjectBuilder;
using engine::ScrollView;
using engine::UiPointerEvent;
using engine::UiRect;
using engine::Vec2;

class UiScrollView : public enginetest::UiTest {
protected:
    // Drag callbacks in the order they ran, with the pointer's x cut to a whole number so that
    // they compare as plain strings.
    std::vector<std::string> events;
    int itemClicks = 0;

    // A 300 x 100 viewport at (100, 100) over a content row of three 300-wide pages; page 1 is a button.
    void SetUp() override {
        UiTest::SetUp();
        buildUi([](ObjectBuilder& canvas) {
            canvas.child("view", [](ObjectBuilder& view) {
                view.at(100, 100).with<UiRect>(cornerRect(300, 100)).with<ScrollView>();
                view.child("content", [](ObjectBuilder& content) {
                    // The left anchors and pivot make the anchored x the offset of the content's
                    // left edge from the viewport's. It may run from 0 down to 300 - 900 = -600,
                    // the two limits the tests below expect.
                    content.with<UiRect>(UiRect({0, 0}, {0, 1}, {0, 0.5f}, {900, 0}));
                    for (int i = 0; i < 3; ++i) {
                        content.child("page" + std::to_string(i))
                            .at(300.0f * static_cast<float>(i), 0)
                            .with<UiRect>(UiRect({0, 0}, {0, 1}, {0, 0.5f}, {300, 0}))
                            .with<Image>();
                    }
                });
            });
        });
        auto& view = component<ScrollView>("view");
        view.setContent(&component<UiRect>("view/content"));
        view.onBeginDrag().addListener([this](const UiPointerEvent& e) {
            events.push_back("begin " + std::to_string(static_cast<int>(e.position.x)));
        });
        view.onEndDrag().addListener([this](const UiPointerEvent& e) {
            events.push_back("end " + std::to_string(static_cast<int>(e.position.x)));
        });
        // At the start page0 spans x 100 to 400 and fills the viewport, so a press anywhere in the
        // view lands on this button and has to be told apart from a drag.
        object("view/content/page0").addComponent<Button>().onClick().addListener([this] { ++itemClicks; });
    }

    float contentX() { return component<UiRect>("view/content").anchoredPosition().x; }
};

TEST_F(UiScrollView, DragMovesTheContentAndReportsBeginAndEndOnce) {
    inject().mouseDown({350, 150});
    step();
    // The first move is 10 pixels from the press, which is enough to begin the drag; the later
    // ones only continue it.
    for (float x : {340.0f, 300.0f, 250.0f, 200.0f}) {
        inject().pointerMove({x, 150});
        step();
    }
    // The content follows the whole way from the press, 200 - 350 = -150, so the pixels spent on
    // starting the drag are not lost.
    EXPECT_FLOAT_EQ(contentX(), -150.0f);
    inject().mouseUp({200, 150});
    step();
    // The begin event carries the position of the move that started the drag, 340, not that of the
    // press, 350.
    EXPECT_EQ(events, (std::vector<std::string>{"begin 340", "end 200"}));
    // A button under the drag is not clicked.
    EXPECT_EQ(itemClicks, 0);
    EXPECT_FALSE(component<ScrollView>("view").isDragging());
}

// One notch moves the content by 40 units. The turns build on each other because the content is
// not put back between them, so their order matters: -2 notches give -80, one more gives -120, and
// 5 back would give +80 but stop at 0.
TEST_F(UiScrollView, TheWheelOverTheViewScrollsItWithinTheClamp) {
    const struct {
        Vec2 pointer;
        float notches;
        float expectedX;
    } turns[] = {
        {{350, 150}, -2.0f, -80.0f},   // towards the user: further along
        {{150, 150}, -1.0f, -120.0f},  // over an item of the view: still the view's
        {{700, 150}, -1.0f, -120.0f},  // beside the view: nothing
        {{350, 150}, 5.0f, 0.0f},      // back past the start: held at the left edge
        {{350, 150}, -100.0f, -600.0f},
    };
    for (const auto& t : turns) {
        inject().pointerMove(t.pointer);
        inject().wheel(t.notches);
        step();
        EXPECT_FLOAT_EQ(contentX(), t.expectedX) << t.notches << " at " << t.pointer.x;
    }
    EXPECT_EQ(itemClicks, 0);
    EXPECT_TRUE(events.empty()) << "the wheel is no drag";
}

// A move of 4 pixels stays under the drag threshold, so the release still counts as a click on the
// button and the content does not move at all.
TEST_F(UiScrollView, ASmallMoveIsAClickNotADrag) {
    inject().mouseDown({150, 150});
    step();
    inject().pointerMove({154, 150});
    step();
    inject().mouseUp({154, 150});
    step();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(itemClicks, 1);
    EXPECT_FLOAT_EQ(contentX(), 0.0f);
}

// The threshold is exclusive and works in both directions: exactly 8 pixels is still a click,
// while 9 to the right or 12 to the left is a drag that cancels it.
TEST_F(UiScrollView, AnItemPressedAndMovedPastEightPixelsIsDraggedNotClicked) {
    const struct {
        float moved;
        int clicks;
    } cases[] = {{8.0f, 1}, {9.0f, 0}, {-12.0f, 0}};
    for (const auto& c : cases) {
        itemClicks = 0;
        // Each case starts from the left edge with no clicks counted, whatever the case before it
        // left behind.
        component<UiRect>("view/content").setAnchoredPosition({0, 0});
        inject().mouseDown({150, 150});
        step();
        inject().pointerMove({150 + c.moved, 150});
        step();
        inject().mouseUp({150 + c.moved, 150});
        step();
        EXPECT_EQ(itemClicks, c.clicks) << c.moved;
    }
}

TEST_F(UiScrollView, ClampingKeepsTheContentOverTheViewport) {
    inject().mouseDown({150, 150});
    step();
    inject().pointerMove({350, 150});
    step();
    EXPECT_FLOAT_EQ(contentX(), 0.0f);
    // The drag goes on while the pointer is outside both the viewport and the screen. The pointer
    // is now 850 left of the press, but the content stops at -600, where its right edge meets the
    // viewport's.
    inject().pointerMove({-700, 150});
    step();
    EXPECT_FLOAT_EQ(contentX(), -600.0f);
    inject().mouseUp({-700, 150});
    step();
    // Outside the viewport nothing of the content is drawn or hit.
    EXPECT_EQ(app().captureFrame().at(450, 150).r, 0);
    EXPECT_EQ(app().scene().extension<engine::UiSystem>().hitTest({450, 150}).object, nullptr);
}

class UiTextInput : public enginetest::UiTest {
protected:
    // Texts handed to onEndEdit in order; a single entry shows that an edit was reported once.
    std::vector<std::string> ended;

    void SetUp() override {
        UiTest::SetUp();
        buildUi([](ObjectBuilder& canvas) {
            canvas.child("field", [](ObjectBuilder& field) {
                field.at(100, 100)
                    .with<UiRect>(cornerRect(200, 40))
                    .with<Image>()
                    .with<engine::InputField>(engine::InputContent::IntegerNumber);
                field.child("text")
                    .with<UiRect>(UiRect::stretch())
                    .with<engine::Text>("", 24.0f, engine::Colour::black(), engine::TextAlign::MiddleLeft);
                field.child("placeholder").with<UiRect>(UiRect::stretch()).with<engine::Text>("x");
            });
        });
        auto& f = field();
        // The field shows its text and its placeholder through these two children, so both are set
        // before a test types anything.
        f.setTextComponent(&component<engine::Text>("field/text"));
        f.setPlaceholder(&component<engine::Text>("field/placeholder"));
        f.onEndEdit().addListener([this](const std::string& text) { ended.push_back(text); });
    }

    engine::InputField& field() { return component<engine::InputField>("field"); }
};

TEST_F(UiTextInput, TypedTextIsFilteredAndEditedUntilReturn) {
    inject().click({150, 120});
    step();
    ASSERT_TRUE(field().isFocused());
    // An integer field takes digits and a leading minus. The letter is dropped here, giving "-12";
    // in the next text the minus is no longer at the start and the point is no digit, so only the
    // 3 is added.
    inject().text("-1a2");
    step();
    inject().text("-3.");
    step();
    EXPECT_EQ(field().text(), "-123");
    // Backspace removes the 3 before the caret. Home then moves the caret to the front, where
    // Delete removes the minus after it, which leaves "12".
    inject().keyPress(engine::Key::Backspace);
    step();
    inject().keyPress(engine::Key::Home);
    step();
    inject().keyPress(engine::Key::Delete);
    step();
    EXPECT_EQ(field().text(), "12");
    EXPECT_EQ(component<engine::Text>("field/text").text(), "12");
    // The placeholder's text component is switched off while the field holds text.
    EXPECT_FALSE(component<engine::Text>("field/placeholder").isEnabled());
    inject().keyPress(engine::Key::Return);
    step();
    EXPECT_FALSE(field().isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"12"}));
    // Unfocused, typing changes nothing.
    inject().text("9");
    step();
    EXPECT_EQ(field().text(), "12");
}

TEST_F(UiTextInput, StandardContentTakesChineseAndAPressElsewhereEndsTheEdit) {
    field().setContentType(engine::InputContent::Standard);
    // The limit counts characters, not UTF-8 bytes: the two Chinese letters take six bytes but
    // only two of the four places, so "a" and "b" still fit and "c" is dropped.
    field().setCharacterLimit(4);
    inject().click({150, 120});
    step();
    inject().text("中文abc");
    step();
    EXPECT_EQ(field().text(), "中文ab");
    // The caret moves between "a" and "b", so Backspace takes out the "a" and not the last letter.
    inject().keyPress(engine::Key::Left);
    step();
    inject().keyPress(engine::Key::Backspace);
    step();
    EXPECT_EQ(field().text(), "中文b");
    // A press away from the field ends the edit just as Return does, with the text kept and
    // reported once.
    inject().click({700, 500});
    step();
    EXPECT_FALSE(field().isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"中文b"}));
}

class UiDropdown : public enginetest::UiTest {
protected:
    std::vector<int> chosen;

    void SetUp() override {
        UiTest::SetUp();
        buildUi([](ObjectBuilder& canvas) {
            canvas.child("language", [](ObjectBuilder& d) {
                d.at(100, 400)
                    .with<UiRect>(cornerRect(200, 40))
                    .with<Image>()
                    .with<engine::Dropdown>(std::vector<std::string>{"中文", "English", "Français"});
                d.child("label").with<UiRect>(UiRect::stretch()).with<engine::Text>();
            });
        });
        dropdown().setCaptionText(&component<engine::Text>("language/label"));
        dropdown().onValueChanged().addListener([this](int v) { chosen.push_back(v); });
    }

    engine::Dropdown& dropdown() { return component<engine::Dropdown>("language"); }
};

TEST_F(UiDropdown, ChoosingAnOptionSetsTheValueAndCaption) {
    // The caption shows option 0 before anything has been chosen.
    EXPECT_EQ(component<engine::Text>("language/label").text(), "中文");
    inject().click({150, 420});
    step();
    ASSERT_TRUE(dropdown().isOpen());
    // The list hangs below: option 2 covers y 280 to 320, drawn over everything.
    const engine::ScreenRect option = dropdown().optionRect(2);
    // Options are as tall as the dropdown, 40, and hang from its bottom edge at 400, so option 2
    // starts at 400 - 3 * 40 = 280.
    EXPECT_FLOAT_EQ(option.y, 280.0f);
    inject().pointerMove({150, 300});
    step();
    // The point lies below the dropdown's own rectangle, so only the open list can put the pointer
    // over the UI here.
    EXPECT_TRUE(app().input().isPointerOverUi());
    EXPECT_GT(app().captureFrame().at(110, 300).r, 100);
    inject().click({150, 300});
    step();
    EXPECT_FALSE(dropdown().isOpen());
    EXPECT_EQ(dropdown().value(), 2);
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_EQ(component<engine::Text>("language/label").text(), "Français");
    // The closed list leaves nothing under the pointer, but the release frame still belongs to the UI.
    EXPECT_TRUE(app().input().isPointerOverUi());
    step();
    EXPECT_FALSE(app().input().isPointerOverUi());
}

TEST_F(UiDropdown, AClickElsewhereClosesTheListWithoutAChoice) {
    inject().click({150, 420});
    step();
    inject().click({700, 600});
    step();
    EXPECT_FALSE(dropdown().isOpen());
    EXPECT_TRUE(chosen.empty());
    // Setting the value this way still updates the caption but calls no listener.
    dropdown().setValueWithoutNotify(1);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(component<engine::Text>("language/label").text(), "English");
}

// Keys and text that reach one frame together are applied in the order they were typed, as a fast
// typist or a scripted player sends them.
TEST_F(UiTextInput, KeysAndTextWithinOneFrameEditInTypedOrder) {
    inject().click({150, 120});
    step();
    inject().text("40");
    step();
    // The field goes from "40" to "4", then "41", then "241" with the 2 typed at the front.
    // Handling all keys before all text, or the reverse, would give another result.
    inject().keyPress(engine::Key::Backspace);
    inject().text("1");
    inject().keyPress(engine::Key::Home);
    inject().text("2");
    inject().keyPress(engine::Key::Return);
    // Return has already ended the edit within this same frame, so the 9 finds no focused field
    // and is dropped.
    inject().text("9");
    step();
    EXPECT_EQ(field().text(), "241");
    EXPECT_FALSE(field().isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"241"}));
}

}  // namespace

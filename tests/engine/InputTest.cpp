/*
 * Feeds key, mouse, wheel, touch and text events into a headless engine and checks what its input
 * state reports. An injected event shows up in the next step(), so the tests inject, step, then
 * read; a further step without events shows which values last one frame and which persist. The key
 * name and key map tests at the end need no application.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/input/KeyMap.h"
#include "engine/input/KeyNames.h"
#include "engine/platform/Platform.h"

namespace {

using engine::Key;
using engine::MouseButton;
using engine::TouchPhase;
using engine::Vec2;
using enginetest::EngineTest;

class InputEvents : public EngineTest {
protected:
    const engine::Input& in() { return app().input(); }

    // The base goes first because it creates the assets folder that app() is pointed at. The
    // zero-length step then starts the application and runs one frame, so the tests begin with a
    // running loop.
    void SetUp() override {
        EngineTest::SetUp();
        scene("Empty", [](engine::SceneBuilder&) {});
        step(0.0);
    }
};

// Pressed and released are edges that last one frame, while held is a level that stays until that
// same key goes up, whatever the other keys do.
TEST_F(InputEvents, KeysArePressedForOneFrameHeldUntilReleased) {
    inject().keyDown(Key::W);
    inject().keyDown(Key::Digit1);
    inject().keyDown(Key::Up);
    step();
    for (Key k : {Key::W, Key::Digit1, Key::Up}) {
        EXPECT_TRUE(in().wasKeyPressed(k));
        EXPECT_TRUE(in().isKeyHeld(k));
    }
    EXPECT_FALSE(in().isKeyHeld(Key::S));
    step();
    EXPECT_FALSE(in().wasKeyPressed(Key::W));
    EXPECT_TRUE(in().isKeyHeld(Key::W));
    inject().keyUp(Key::W);
    step();
    EXPECT_TRUE(in().wasKeyReleased(Key::W));
    EXPECT_FALSE(in().isKeyHeld(Key::W));
    EXPECT_TRUE(in().isKeyHeld(Key::Digit1));

    // Pressed and released between two frames still counts as pressed in that frame.
    inject().keyPress(Key::Digit4);
    step();
    EXPECT_TRUE(in().wasKeyPressed(Key::Digit4));
    EXPECT_FALSE(in().isKeyHeld(Key::Digit4));
}

TEST_F(InputEvents, MouseButtonsAndPointerPositionWithYUp) {
    inject().mouseDown({100, 700}, MouseButton::Left);
    step();
    EXPECT_TRUE(in().wasMouseButtonPressed(MouseButton::Left));
    EXPECT_TRUE(in().isMouseButtonHeld(MouseButton::Left));
    EXPECT_FALSE(in().isMouseButtonHeld(MouseButton::Right));
    EXPECT_EQ(in().pointerPosition(), (Vec2{100, 700}));
    EXPECT_FALSE(in().pointerFromTouch());

    inject().pointerMove({130, 650});
    step();
    EXPECT_FALSE(in().wasMouseButtonPressed(MouseButton::Left));
    EXPECT_TRUE(in().isMouseButtonHeld(MouseButton::Left));
    // 130 - 100 = 30 and 650 - 700 = -50: the movement since the previous frame, not since the
    // button went down.
    EXPECT_EQ(in().pointerDelta(), (Vec2{30, -50}));
    step();
    EXPECT_EQ(in().pointerDelta(), (Vec2{0, 0}));

    inject().mouseUp({130, 650}, MouseButton::Left);
    inject().click({5, 5}, MouseButton::Right);
    step();
    EXPECT_TRUE(in().wasMouseButtonReleased(MouseButton::Left));
    EXPECT_FALSE(in().isMouseButtonHeld(MouseButton::Left));
    EXPECT_TRUE(in().wasMouseButtonPressed(MouseButton::Right));
    EXPECT_TRUE(in().wasMouseButtonReleased(MouseButton::Right));
}

// Each notch counts 0.1 and the notches of one frame add up: 1 + 2 gives 0.3, then -1 gives -0.1.
// Nothing carries over, so a frame without wheel events reads 0.
TEST_F(InputEvents, ScrollWheelAxisSumsTheFramesNotchesAndUnknownAxesAreErrors) {
    EXPECT_EQ(in().axis("Mouse ScrollWheel"), 0.0f);
    inject().wheel(1);
    inject().wheel(2);
    step();
    EXPECT_FLOAT_EQ(in().axis("Mouse ScrollWheel"), 0.3f);
    inject().wheel(-1);
    step();
    EXPECT_FLOAT_EQ(in().axis("Mouse ScrollWheel"), -0.1f);
    step();
    EXPECT_EQ(in().axis("Mouse ScrollWheel"), 0.0f);
    try {
        in().axis("Mouse X");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("\"Mouse X\""));
    }
}

TEST_F(InputEvents, TwoFingerTouchesReportPositionPhaseAndMovement) {
    inject().fingerDown(7, {300, 400});
    step();
    ASSERT_EQ(in().touchCount(), 1u);
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Began);
    EXPECT_NEAR(in().touch(0).position.x, 300.0f, 0.5f);
    EXPECT_NEAR(in().touch(0).position.y, 400.0f, 0.5f);
    // The first finger also drives the pointer as button 0, marked as coming from a touch.
    EXPECT_TRUE(in().isMouseButtonHeld(MouseButton::Left));
    EXPECT_TRUE(in().pointerFromTouch());

    inject().fingerDown(9, {600, 400});
    step();
    ASSERT_EQ(in().touchCount(), 2u);
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in().touch(1).phase, TouchPhase::Began);

    inject().fingerMove(9, {700, 400});
    step();
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in().touch(1).phase, TouchPhase::Moved);
    // Finger 9 went from x 600 to 700, a delta of 100; finger 7 is still at 300, so the two are
    // now 400 apart.
    EXPECT_NEAR(in().touch(1).deltaPosition.x, 100.0f, 1.0f);
    EXPECT_NEAR((in().touch(1).position - in().touch(0).position).length(), 400.0f, 1.0f);
    step();
    EXPECT_EQ(in().touch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(in().touch(1).deltaPosition, (Vec2{0, 0}));

    inject().fingerUp(7, {300, 400});
    step();
    // A lifted finger stays in the list for the frame that reports Ended, so the count is still 2.
    // One frame later it is gone and finger 9 moves from index 1 to index 0: to follow a finger
    // across frames, compare fingerId, not the index.
    ASSERT_EQ(in().touchCount(), 2u);
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(in().isMouseButtonHeld(MouseButton::Left));
    step();
    ASSERT_EQ(in().touchCount(), 1u);
    EXPECT_EQ(in().touch(0).fingerId, 9);
}

// The link goes one way: the first finger drives the pointer, but a mouse button adds no touch.
TEST_F(InputEvents, AMouseNeverMakesTouches) {
    inject().mouseDown({10, 10});
    step();
    EXPECT_EQ(in().touchCount(), 0u);
}

// Without a hook the answer is false. The hook is given the pointer position, so y = 720 counts as
// over the UI and y = 100 does not.
TEST_F(InputEvents, PointerOverUiComesFromTheInstalledHook) {
    EXPECT_FALSE(in().isPointerOverUi());
    app().input().setPointerOverUiHook([](Vec2 p) { return p.y > 700; });
    inject().pointerMove({10, 720});
    step();
    EXPECT_TRUE(in().isPointerOverUi());
    inject().pointerMove({10, 100});
    step();
    EXPECT_FALSE(in().isPointerOverUi());
}

TEST_F(InputEvents, TypedTextIsCollectedPerFrame) {
    inject().text("ab");
    inject().text("\xE4\xB8\xAD");
    step();
    EXPECT_EQ(in().textInput(), "ab\xE4\xB8\xAD");
    step();
    EXPECT_EQ(in().textInput(), "");
}

TEST_F(InputEvents, F11TogglesFullscreen) {
    const bool before = app().isFullscreen();
    inject().keyPress(Key::F11);
    step();
    EXPECT_NE(app().isFullscreen(), before);
    inject().keyPress(Key::F11);
    step();
    EXPECT_EQ(app().isFullscreen(), before);
}

}  // namespace

namespace {

// The listener hears only of switches made by the key: F10 is told as true, while
// setFullscreen(false) from code adds nothing, which leaves a single entry. Key::Unknown as the
// full screen key turns the shortcut off.
TEST_F(InputEvents, TheFullscreenKeyCanBeChangedAndItsTogglesAreTold) {
    std::vector<bool> told;
    app().platform().setFullscreenKeyListener([&told](bool on) { told.push_back(on); });
    app().platform().setFullscreenKey(Key::F10);
    inject().keyPress(Key::F11);
    step();
    EXPECT_FALSE(app().isFullscreen()) << "F11 is an ordinary key now";
    inject().keyPress(Key::F10);
    step();
    EXPECT_TRUE(app().isFullscreen());
    app().platform().setFullscreen(false);
    EXPECT_FALSE(app().isFullscreen());
    app().platform().setFullscreenKey(Key::Unknown);
    inject().keyPress(Key::F10);
    step();
    EXPECT_FALSE(app().isFullscreen());
    EXPECT_EQ(told, (std::vector<bool>{true}));
}

// The loop relies on the values from Key::A up to Key::Count being consecutive. Names must also be
// unique: if two keys shared one, reading it back would fail for one of them.
TEST(KeyNames, EveryKeyHasANameThatReadsBack) {
    for (int k = static_cast<int>(Key::A); k < static_cast<int>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        const std::string_view name = engine::keyName(key);
        EXPECT_FALSE(name.empty()) << k;
        // Enter on the keypad is the same key as the main one.
        EXPECT_EQ(engine::keyFromName(name), key) << name;
    }
    EXPECT_EQ(engine::keyFromName("no such key"), Key::Unknown);
    EXPECT_EQ(engine::keyFromName(""), Key::Unknown);
}

// define() throws when the key belongs to another action (Q), when the action already exists
// (save, even with the free F6) and when the key is reserved (W). rebind() reports a refusal as an
// outcome instead.
TEST(KeyMap, AKeyDoesOneThingAndARefusalNamesItsHolder) {
    engine::KeyMap keys;
    keys.reserve(Key::W, "camera");
    keys.define("save", Key::F5);
    keys.define("quests", Key::Q);
    EXPECT_THROW(keys.define("stats", Key::Q), std::invalid_argument);
    EXPECT_THROW(keys.define("save", Key::F6), std::invalid_argument);
    EXPECT_THROW(keys.define("up", Key::W), std::invalid_argument);

    // The rows share one map and run in order: moving save to F6 frees F5, which quests takes in
    // the last row. With those two rows swapped, quests would find F5 still held by save.
    const struct {
        const char* action;
        Key key;
        engine::KeyMap::Outcome outcome;
        const char* holder;
    } cases[] = {
        {"save", Key::Q, engine::KeyMap::Outcome::Taken, "quests"},
        {"save", Key::W, engine::KeyMap::Outcome::Reserved, "camera"},
        {"save", Key::Unknown, engine::KeyMap::Outcome::NoKey, ""},
        {"jump", Key::J, engine::KeyMap::Outcome::UnknownAction, ""},
        {"save", Key::F5, engine::KeyMap::Outcome::Done, ""},  // its own key again
        {"save", Key::F6, engine::KeyMap::Outcome::Done, ""},
        {"quests", Key::F5, engine::KeyMap::Outcome::Done, ""},  // free once save left it
    };
    for (const auto& c : cases) {
        const auto result = keys.rebind(c.action, c.key);
        EXPECT_EQ(result.outcome, c.outcome) << c.action << " to " << engine::keyName(c.key);
        EXPECT_EQ(result.holder, c.holder);
    }
    EXPECT_EQ(keys.keyOf("save"), Key::F6);
    EXPECT_EQ(keys.keyOf("quests"), Key::F5);
    EXPECT_EQ(keys.bindingOf(Key::F6)->action, "save");
    // Defaults are the keys given to define(). Here quests holds F5, the default of save, so the
    // reset has to move both; a plain rebind() of save to F5 would be refused as Taken.
    keys.resetToDefaults();
    EXPECT_EQ(keys.keyOf("save"), Key::F5);
    EXPECT_EQ(keys.keyOf("quests"), Key::Q);
}

}  // namespace

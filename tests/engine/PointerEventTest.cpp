/*
 * Drives pointer input through a small scene and checks which enter, exit and click callbacks
 * reach the objects under it. Recorder components append tagged entries to a journal owned by the
 * fixture; a test injects input in screen pixels, runs frames with step(), filters the journal and
 * compares what is left. The first fixture has two collider cells and a sprite card, the second a
 * UI panel in front of a world cell. Hover state lives on between steps and survives
 * journal.clear(), so an expected list depends on where the previous action left the pointer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "EngineTestFixture.h"
#include "RecordingComponent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Vec2;
using enginetest::EngineTest;
using enginetest::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps only pointer callbacks.
std::vector<std::string> pointerOnly(const std::vector<std::string>& journal) {
    // Matching is by suffix, so the tag in front stays in the entry and the order of the callbacks
    // is kept. Recorder also logs lifecycle entries such as ":frame", which would otherwise fill
    // the exact lists compared below.
    std::vector<std::string> out;
    for (const auto& e : journal) {
        if (e.ends_with(":enter") || e.ends_with(":exit") || e.ends_with(":click")) {
            out.push_back(e);
        }
    }
    return out;
}

class PointerEvents : public EngineTest {
protected:
    std::vector<std::string> journal;
    engine::Camera* camera = nullptr;
    // Borrowed from the scene and set while the scene is being built, so it is usable once SetUp
    // has run its first step.
    engine::SpriteRenderer* cardRenderer = nullptr;

    // Camera at the origin, size 3.84: exactly 100 screen pixels per world unit, origin at (512, 384).
    static Vec2 screenOf(Vec2 world) { return {512.0f + world.x * 100.0f, 384.0f + world.y * 100.0f}; }

    void SetUp() override {
        EngineTest::SetUp();
        // The image must exist before the first step, because building the scene loads the sprite.
        // At 100 pixels per unit, 100 x 200 pixels give the 1 x 2 unit card.
        writeImage("card", engine::PixelImage(100, 200, {255, 255, 255, 255}));
        scene("Main", [this](engine::SceneBuilder& s) {
            camera = &s.object("camera").add<engine::Camera>(3.84f);
            s.object("cellA", [this](engine::ObjectBuilder& o) {
                o.at(0, 0).with<engine::CircleCollider>(0.5f).with<Recorder>(journal, "A");
            });
            s.object("cellB", [this](engine::ObjectBuilder& o) {
                o.at(2, 0).with<engine::BoxCollider>(Vec2{1, 1}).with<Recorder>(journal, "B");
            });
            // A 1 x 2 unit card whose sprite catches the pointer, drawn above cell A where they overlap.
            s.object("card", [this, &s](engine::ObjectBuilder& o) {
                // Centred at y = -1.25 with height 2, the card covers y from -2.25 to -0.25 and x
                // from -0.5 to 0.5. Cell A reaches down to -0.5, so the two overlap between -0.5
                // and -0.25.
                cardRenderer = &o.at(0, -1.25f).add<engine::SpriteRenderer>(s.resources().sprite("card"));
                // The card has no collider; this switch is what lets its sprite area take the
                // pointer.
                cardRenderer->setPointerTarget(true);
                cardRenderer->setSortingOrder(5);
                o.with<Recorder>(journal, "card");
            });
        });
        // The builder above runs with the first frame, not on registration. A frame of zero length
        // builds the scene without advancing time, and the tests can then rely on the pointers set
        // in it.
        step(0.0);
    }
};

TEST_F(PointerEvents, EnterAndExitFollowThePointerAcrossColliders) {
    inject().pointerMove(screenOf({0, 0.4f}));
    step();
    // This point is near the corner of B's box, 0.4 from the centre both ways. It is about 0.57
    // away from the centre, so a circle of radius 0.5 would miss it.
    inject().pointerMove(screenOf({2.4f, 0.4f}));
    step();
    inject().pointerMove(screenOf({1, 1}));
    step();
    // The second frame over empty space shows that the exit is reported once and not repeated.
    step();
    EXPECT_THAT(pointerOnly(journal), ElementsAre("A:enter", "A:exit", "B:enter", "B:exit"));
    EXPECT_EQ(app().scene().pointerTarget(), nullptr);
}

TEST_F(PointerEvents, ClickNeedsPressAndReleaseOverTheSameObject) {
    // Press and release arrive within one frame. The hover is brought up to date first, so the
    // enter comes before the click.
    inject().click(screenOf({2, 0}));
    step();
    EXPECT_THAT(pointerOnly(journal), ElementsAre("B:enter", "B:click"));
    journal.clear();

    // Pressed on B, released on A: no click.
    inject().mouseDown(screenOf({2, 0}));
    step();
    // The release also moves the pointer, so B is left and A entered in this frame although no
    // click follows.
    inject().mouseUp(screenOf({0, 0}));
    step();
    EXPECT_THAT(pointerOnly(journal), ElementsAre("B:exit", "A:enter"));
    journal.clear();

    // Held across frames on the same object, slipping a few pixels: one click on release.
    inject().mouseDown(screenOf({0, 0.04f}));
    step();
    step();
    // From (0, 0.04) to (0.04, 0) is 4 pixels on each axis, under 6 in all. The pointer was
    // already on A, so no enter is expected either.
    inject().mouseUp(screenOf({0.04f, 0}));
    step();
    EXPECT_THAT(pointerOnly(journal), ElementsAre("A:click"));
    journal.clear();

    // Other buttons do not click.
    inject().click(screenOf({0, 0}), engine::MouseButton::Right);
    step();
    EXPECT_THAT(pointerOnly(journal), IsEmpty());
}

// Cell B is 100 px wide: every press below begins and ends on it.
TEST_F(PointerEvents, APressThatTravelsPastEightPixelsIsADragAndNoClick) {
    // One press: it goes down at the first point of the path, moves through the rest and is
    // released at the last. The flag clicks says whether B gets a click, and its opposite is what
    // isPressDrag() must report.
    struct Case {
        std::vector<Vec2> path;
        bool clicks;
    };
    // The offsets added to this point are screen pixels, not world units. B reaches 50 pixels from
    // it on each axis, so an offset such as (20, 30) is still on B.
    const Vec2 b = screenOf({2, 0});
    // Exactly 8 pixels still counts as a click and 9 does not. The third path ends 1 pixel from
    // its start and is a drag all the same, so what counts is how far the press has been, not
    // where it ends.
    const Case cases[] = {
        {{b, b + Vec2{8, 0}}, true},                       // within the threshold
        {{b, b + Vec2{9, 0}}, false},                      // just past it
        {{b, b + Vec2{40, 0}, b + Vec2{1, 0}}, false},     // out and back: still a drag
        {{b, b + Vec2{0, -30}, b + Vec2{20, 30}}, false},  // 20 to 100 px within a fraction of a second
    };
    for (const Case& c : cases) {
        inject().mouseDown(c.path.front());
        step();
        // Starts at 1 because the press has already used the first point. Each move gets a frame
        // of its own, so the points in between are seen and not just the last one.
        for (std::size_t i = 1; i < c.path.size(); ++i) {
            inject().pointerMove(c.path[i]);
            step();
        }
        inject().mouseUp(c.path.back());
        step();
        const auto events = pointerOnly(journal);
        // Counts clicks instead of comparing the whole list: the first case also logs B:enter,
        // while the later ones begin with the pointer already on B.
        EXPECT_EQ(std::count(events.begin(), events.end(), "B:click"), c.clicks ? 1 : 0)
            << "ending " << c.path.back().x - b.x << ", " << c.path.back().y - b.y;
        // Read after the release frame, so the answer for a press must still stand once the button
        // is up.
        EXPECT_EQ(app().input().isPressDrag(), !c.clicks);
        journal.clear();
    }
}

TEST_F(PointerEvents, APinchsFingersNeverClick) {
    const Vec2 b = screenOf({2, 0});
    inject().fingerDown(1, b);
    step();
    // The second finger lands 30 pixels away, still on B, so the object under the fingers gives no
    // reason to refuse the click. Having two fingers down makes it a gesture.
    inject().fingerDown(2, b + Vec2{30, 0});
    step();
    inject().fingerUp(2, b + Vec2{30, 0});
    step();
    // The first finger has not moved and is now the last one up, which on its own would look like
    // a tap. The gesture mark has to last until here to hold the click back.
    inject().fingerUp(1, b);
    step();
    EXPECT_TRUE(app().input().isPressGesture());
    EXPECT_THAT(pointerOnly(journal), ::testing::Not(::testing::Contains("B:click")));
    journal.clear();

    // The next single tap clicks again.
    inject().fingerDown(3, b);
    step();
    inject().fingerUp(3, b);
    step();
    // A press that begins with no other finger down starts afresh, without the mark of the pinch
    // before it.
    EXPECT_FALSE(app().input().isPressGesture());
    EXPECT_THAT(pointerOnly(journal), ::testing::Contains("B:click"));
}

TEST_F(PointerEvents, SpriteAreaCatchesThePointerAndTheHigherSortingOrderWins) {
    // At y = -1.9 the point is far below cell A, which ends at -0.5, so the card is the one
    // candidate.
    inject().click(screenOf({0.2f, -1.9f}));  // on the card only
    step();
    EXPECT_THAT(pointerOnly(journal), ElementsAre("card:enter", "card:click"));
    journal.clear();
    inject().click(screenOf({0, -0.4f}));  // card and cell A overlap: the card is drawn on top
    step();
    // No second card:enter: the pointer moved between the two clicks but stayed on the card.
    EXPECT_THAT(pointerOnly(journal), ElementsAre("card:click"));
    journal.clear();

    // With the order at 5 the card won over the cell, at -1 it loses. The pointer does not move
    // before the next click, so the change of hover comes from the order alone.
    cardRenderer->setSortingOrder(-1);
    inject().click(screenOf({0, -0.4f}));
    step();
    EXPECT_THAT(pointerOnly(journal), ElementsAre("card:exit", "A:enter", "A:click"));
    journal.clear();

    // The sprite is still drawn but no longer takes the pointer. Nothing else lies at this point,
    // so leaving A is the one callback.
    cardRenderer->setPointerTarget(false);
    inject().click(screenOf({0.2f, -1.9f}));
    step();
    EXPECT_THAT(pointerOnly(journal), ElementsAre("A:exit"));
}

TEST_F(PointerEvents, InactiveOrDestroyedObjectsTakeNoPointerEvents) {
    inject().pointerMove(screenOf({2, 0}));
    step();
    // B is switched off while the pointer is on it. An inactive object gets no callbacks, so even
    // its exit is missing from the expected list.
    app().scene().require("cellB").setActive(false);
    inject().click(screenOf({2, 0}));
    step();
    app().scene().require("cellA").destroy();
    // This point is inside A's radius and above the card's upper edge at -0.25, so a click here
    // would reach A if it still existed.
    inject().click(screenOf({0, 0.3f}));
    step();
    EXPECT_THAT(pointerOnly(journal), ElementsAre("B:enter"));
}

// The pointer stands still; the scene moves under it.
TEST_F(PointerEvents, AStillPointerFollowsObjectsThatMoveAppearOrGoUnderIt) {
    inject().pointerMove(screenOf({2, 3}));
    step();
    engine::SceneObject& cellB = app().scene().require("cellB");
    // The cell comes to the pointer: B must be entered although no input was injected for this
    // frame.
    cellB.setLocalPosition({2, 3, 0});
    step();
    EXPECT_THAT(pointerOnly(journal), ElementsAre("B:enter"));
    cellB.setLocalPosition({2, 0, 0});
    step();
    EXPECT_THAT(pointerOnly(journal), ElementsAre("B:enter", "B:exit"));
    journal.clear();

    inject().pointerMove(screenOf({0, -0.4f}));  // where the card lies over cell A
    step();
    engine::SceneObject& card = app().scene().require("card");
    card.setActive(false);
    step();
    card.setActive(true);
    step();
    cardRenderer->setSortingOrder(-1);
    step();
    // The card is entered first. Switched off, it gets no exit and A is entered; switched on, it
    // takes the pointer back from A. Lowering its order then hands the pointer to A, this time
    // with an exit because the card is still active.
    EXPECT_THAT(pointerOnly(journal),
                ElementsAre("card:enter", "A:enter", "A:exit", "card:enter", "card:exit", "A:enter"));
}

TEST_F(PointerEvents, AStillPointerOverAnUnchangedSceneIsNotTestedAgain) {
    const engine::Scene& scene = app().scene();
    inject().pointerMove(screenOf({2, 0}));
    step();
    step();
    // Read after a second frame, so the test caused by the move is already counted. The
    // expectations below are relative to this number.
    const std::uint64_t tests = scene.worldHitTestCount();
    steps(30);
    EXPECT_EQ(scene.worldHitTestCount(), tests) << "frames and fixed steps alone test nothing";

    // A press and release where the pointer stands use the last answer, and still click.
    inject().click(screenOf({2, 0}));
    step();
    EXPECT_EQ(scene.worldHitTestCount(), tests);
    EXPECT_THAT(pointerOnly(journal), ElementsAre("B:enter", "B:click"));

    // A move of 10 pixels stays on B, so it costs a hit test but adds nothing to the journal.
    inject().pointerMove(screenOf({2.1f, 0}));
    step();
    step();
    EXPECT_EQ(scene.worldHitTestCount(), tests + 1) << "a move tests once";

    // A is nowhere near the pointer. The stored answer is dropped on a change anywhere in the
    // scene, since the change could have brought an object under the pointer. The second frame
    // shows that the new answer is kept in turn.
    app().scene().require("cellA").setLocalPosition({0, 1, 0});
    step();
    step();
    EXPECT_EQ(scene.worldHitTestCount(), tests + 2) << "a change elsewhere in the scene tests once";

    engine::SceneObject& cellB = app().scene().require("cellB");
    // Off and on within one frame leaves the scene as it was when last tested, so the stored
    // answer still holds.
    cellB.setActive(false);
    cellB.setActive(true);
    step();
    EXPECT_EQ(scene.worldHitTestCount(), tests + 2) << "switched off and on again before the test";
    cellB.setActive(false);
    step();
    EXPECT_EQ(scene.worldHitTestCount(), tests + 3);
    EXPECT_THAT(pointerOnly(journal), ElementsAre("B:enter", "B:click")) << "B left without an exit";
    EXPECT_EQ(scene.pointerTarget(), nullptr);
}

TEST_F(PointerEvents, TouchPressesClickLikeTheMouse) {
    inject().fingerDown(1, screenOf({2, 0}));
    step();
    inject().fingerUp(1, screenOf({2, 0}));
    step();
    EXPECT_THAT(pointerOnly(journal), ElementsAre("B:enter", "B:click"));
    // The touch origin must still be known after the finger has gone, in the frame that delivers
    // the click.
    EXPECT_TRUE(app().input().pointerFromTouch());
}

}  // namespace

namespace {

// A world cell under a UI button that hides its own panel when clicked, as a board's close button does.
class UiOverWorld : public EngineTest {
protected:
    std::vector<std::string> journal;
    // Counts calls of the button's listener over the whole test, so a loop has to compare against
    // the value before its own click.
    int closes = 0;

    void SetUp() override {
        EngineTest::SetUp();
        scene("Main", [this](engine::SceneBuilder& s) {
            s.object("camera").add<engine::Camera>(3.84f);
            s.object("cell", [this](engine::ObjectBuilder& o) {
                // A radius of 1.5 is 150 pixels on screen, wide enough to lie behind the close
                // button.
                o.at(0, 0).with<engine::CircleCollider>(1.5f).with<Recorder>(journal, "cell");
            });
            s.object("Canvas", [](engine::ObjectBuilder& canvas) {
                canvas.with<engine::Canvas>();
                canvas.child("panel", [](engine::ObjectBuilder& panel) {
                    panel.with<engine::UiRect>(engine::UiRect::centred({200, 100})).with<engine::Image>();
                    panel.child("close")
                        .at(60, 0)
                        .with<engine::UiRect>(engine::UiRect::centred({40, 40}))
                        .with<engine::Image>()
                        .with<engine::Button>();
                });
            });
        });
        step(0.0);
        // The listener can be attached once the first step has built the scene; before that there
        // is no button to find.
        app()
            .scene()
            .require("Canvas/panel/close")
            .requireComponent<engine::Button>()
            .onClick()
            .addListener([this] {
                ++closes;
                // The panel goes while the click is still being handled. A world hit test that
                // looked at the UI after this point would find nothing in the way of the cell.
                app().scene().require("Canvas/panel").setActive(false);
            });
    }
    void reopen() { app().scene().require("Canvas/panel").setActive(true); }
    // The canvas centre is (512, 384) and the button sits 60 to its right. It covers x from 552 to
    // 592, inside the panel's 412 to 612, and the point is 0.6 units from the cell's centre,
    // within its radius.
    static constexpr Vec2 CLOSE{572, 384};
};

TEST_F(UiOverWorld, AButtonThatHidesItsPanelNeverClicksTheWorldBehindIt) {
    struct Case {
        const char* name;
        bool acrossFrames;
        bool touch;
    };
    for (const Case& c :
         {Case{"one frame", false, false}, Case{"held", true, false}, Case{"finger", true, true}}) {
        SCOPED_TRACE(c.name);
        // The case before has hidden the panel, so it must be shown again to have a button to
        // click.
        reopen();
        journal.clear();
        const int before = closes;
        if (c.touch) {
            inject().fingerDown(1, CLOSE);
            step();
            inject().fingerUp(1, CLOSE);
        } else if (c.acrossFrames) {
            inject().mouseDown(CLOSE);
            step();
            inject().mouseUp(CLOSE);
        } else {
            inject().click(CLOSE);
        }
        // Shared by the three cases: this is the frame in which the release is handled.
        step();
        EXPECT_EQ(closes, before + 1);
        // The release frame still belongs to the UI; the next frame does not.
        EXPECT_TRUE(app().input().isPointerOverUi());
        EXPECT_THAT(pointerOnly(journal), ::testing::Not(::testing::Contains("cell:click")));
        // With the panel hidden, this frame lets the hover reach the cell. That is why the click
        // after the loop expects no cell:enter.
        step();
        EXPECT_FALSE(app().input().isPointerOverUi());
    }
    // With the panel gone the same spot clicks the cell.
    journal.clear();
    inject().click(CLOSE);
    step();
    EXPECT_THAT(pointerOnly(journal), ElementsAre("cell:click"));
}

TEST_F(UiOverWorld, TheUiUnderAStillPointerIsTestedAgainOnlyWhenTheSceneChanged) {
    auto& ui = app().scene().extension<engine::UiSystem>();
    const auto* button = &app().scene().require("Canvas/panel/close").requireComponent<engine::Button>();
    inject().pointerMove(CLOSE);
    step();
    step();
    EXPECT_EQ(ui.hovered(), button);
    // Taken after two frames, when the hover has settled on the button. The count must not grow
    // while neither pointer nor scene changes.
    const std::uint64_t tests = ui.hitTestCount();
    steps(20);
    EXPECT_TRUE(app().input().isPointerOverUi());
    EXPECT_EQ(ui.hitTestCount(), tests) << "neither the pointer step nor isPointerOverUi tests again";

    app().scene().require("Canvas/panel").setActive(false);
    step();
    EXPECT_EQ(ui.hovered(), nullptr);
    EXPECT_FALSE(app().input().isPointerOverUi());
    reopen();
    step();
    EXPECT_EQ(ui.hovered(), button);
    // Moved 300 to the right, the panel covers x from 712 to 912, so the pointer at 572 is outside
    // it.
    app().scene().require("Canvas/panel").requireComponent<engine::UiRect>().setAnchoredPosition({300, 0});
    step();
    EXPECT_EQ(ui.hovered(), nullptr) << "the panel slid away from under the pointer";
}

TEST_F(UiOverWorld, APressOnTheWorldReleasedOverTheUiClicksNothing) {
    // This is 34 pixels below the panel's lower edge at 334 and about 1 unit from the cell's
    // centre, so the press lands on the cell.
    inject().mouseDown({572, 300});
    step();
    inject().mouseUp(CLOSE);
    step();
    // The button saw the release but not the press, so its listener must not run.
    EXPECT_EQ(closes, 0);
    EXPECT_THAT(pointerOnly(journal), ::testing::Not(::testing::Contains("cell:click")));
}

}  // namespace

// Keys, drags, wheel and pinch zoom, and the board's edge.
#include <gtest/gtest.h>

#include <cmath>

#include "IslandMapFixture.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "gamelib/save/PlayerSettings.h"

namespace maptest {
namespace {

using engine::Key;
using engine::Vec2;

// Adds input and board helpers to the island map fixture. Injected input takes effect when a frame
// is stepped, so the tests inject first, then step, then read the camera.
class CameraControl : public IslandMapTest {
protected:
    // Holds the keys for the given number of frames. The extra step after the release lets the
    // controller see the keys go up, so nothing is still held when the next case begins; that step
    // adds no movement.
    void holdKeys(std::initializer_list<Key> keys, int frames) {
        for (Key k : keys) inject().keyDown(k);
        steps(frames);
        for (Key k : keys) inject().keyUp(k);
        step();
    }
    // On a cell, or over the sea within one cell of one.
    bool nearBoard(Vec2 worldPoint) {
        // Reads the controller's current seaCrossing as the search radius, so the check follows
        // the reach the controller is set to at that moment.
        return app().scene().physics().overlapCircle(worldPoint, cameraController->seaCrossing) != nullptr;
    }
    // A board far larger than the island, so that movement never meets the edge.
    static void bigBoard(engine::SceneBuilder& s) {
        s.object("bigBoard").with<engine::BoxCollider>(Vec2{100.0f, 100.0f});
    }
};

// The controller is added but Initialize is not called. The big board rules out the edge as the
// reason for standing still, so the unchanged position and zoom must come from the missing set-up.
TEST_F(CameraControl, DoesNothingBeforeTheFirstBuild) {
    scene("Bare", [](engine::SceneBuilder& s) {
        s.object("IslandMap", [](engine::ObjectBuilder& root) {
            root.child("Main Camera").at(1.0f, 2.0f, -3.0f).with<engine::Camera>(4.0f);
            root.child("Island");
            root.add<Map::CameraController>();
        });
        bigBoard(s);
    });
    inject().keyDown(Key::D);
    inject().wheel(1.0f);
    steps(10);
    auto& controller = app().scene().require("IslandMap").requireComponent<Map::CameraController>();
    EXPECT_FALSE(controller.isInitialized());
    EXPECT_EQ(controller.mainCamera->sceneObject().worldPosition(), (engine::Vec3{1.0f, 2.0f, -3.0f}));
    EXPECT_FLOAT_EQ(controller.mainCamera->orthographicSize(), 4.0f);
}

TEST_F(CameraControl, KeysMoveAtEightUnitsPerSecondAndPairsAddUp) {
    startMap(STAGE_1, bigBoard);
    // Each axis is taken separately: W with D gives 8 on both, so a diagonal is faster than a
    // straight move and is not scaled back to 8. Opposite keys cancel, and two keys for the same
    // direction count once.
    struct Case {
        std::initializer_list<Key> keys;
        Vec2 perSecond;
    };
    const Case cases[] = {
        {{Key::W, Key::D}, {8.0f, 8.0f}},
        {{Key::Up, Key::Right}, {8.0f, 8.0f}},
        {{Key::S}, {0.0f, -8.0f}},
        {{Key::Left}, {-8.0f, 0.0f}},
        {{Key::A, Key::D}, {0.0f, 0.0f}},
        {{Key::W, Key::Up}, {0.0f, 8.0f}},  // one pair held twice
        {{Key::Down, Key::A}, {-8.0f, -8.0f}},
    };
    for (const Case& c : cases) {
        // The camera is not put back between cases, so the movement is measured as a difference
        // from where the last case ended.
        const Vec2 before = lookedAt();
        holdKeys(c.keys, 60);  // one second
        const Vec2 moved = lookedAt() - before;
        EXPECT_NEAR(moved.x, c.perSecond.x, 1e-3f);
        EXPECT_NEAR(moved.y, c.perSecond.y, 1e-3f);
    }
}

TEST_F(CameraControl, KeysNeverTakeTheLookedAtPointMoreThanACellOffTheIsland) {
    startMap(STAGE_1);
    // Towards the upper right the island ends after about three units.
    inject().keyDown(Key::W);
    inject().keyDown(Key::D);
    int movedFrames = 0;
    for (int i = 0; i < 60; ++i) {
        // Each frame must either move the full step of 8 * FRAME on x or not move at all. When it
        // stands still, the point one step further has to be off the board, which shows that the
        // edge stopped it and not some other cause.
        const Vec2 before = lookedAt();
        step();
        const Vec2 after = lookedAt();
        EXPECT_TRUE(nearBoard(after));
        if (after == before) {
            // The whole step is dropped, not shortened.
            EXPECT_FALSE(nearBoard(after + Vec2{8.0f, 8.0f} * static_cast<float>(FRAME)));
        } else {
            ++movedFrames;
            EXPECT_NEAR(after.x - before.x, 8.0f * FRAME, 1e-4f);
        }
    }
    // Makes sure that both branches above have run: some frames moved and at least one was
    // stopped.
    EXPECT_GT(movedFrames, 5);
    EXPECT_LT(movedFrames, 60);
    EXPECT_LT(lookedAt().y, 4.0f);
    inject().keyUp(Key::W);
    // Along the row the point still moves while it stays on cells.
    const Vec2 before = lookedAt();
    // D has to go up before A is pressed, or the two would cancel out and the point would stay
    // where it is.
    inject().keyUp(Key::D);
    inject().keyDown(Key::A);
    steps(15);
    inject().keyUp(Key::A);
    step();
    // Fifteen frames at full speed would cover 2 units; more than 1 is enough to show that the way
    // back is open.
    EXPECT_LT(lookedAt().x, before.x - 1.0f);
}

TEST_F(CameraControl, InvertedAxesTurnKeysAndDragsAround) {
    startMap(STAGE_1, bigBoard);
    // The signs are taken when the controller starts.
    cameraController->xAxisinversion = true;
    cameraController->Initialize({0.0f, 0.0f}, 10.0f, {0.3f, -1.4f});
    // Half a second is 4 units. With x turned around, D goes to -4, while W still goes to +4.
    holdKeys({Key::D, Key::W}, 30);
    EXPECT_NEAR(lookedAt().x, -4.0f, 1e-3f);
    EXPECT_NEAR(lookedAt().y, 4.0f, 1e-3f);
}

TEST_F(CameraControl, ThePlayersSettingsTurnTheAxesWhilePlaying) {
    startMap(STAGE_1, bigBoard);
    PlayerSettings settings;
    // The controller gets the address of the settings, so the changes below reach it without
    // another Initialize.
    cameraController->playerSettings = &settings;
    holdKeys({Key::D}, 30);
    EXPECT_NEAR(lookedAt().x, 4.0f, 1e-3f);
    settings.invertCameraX = true;
    settings.invertCameraY = true;
    holdKeys({Key::D, Key::W}, 30);
    // The first move ended at x = 4. With x inverted the same key takes 4 units back to 0, and the
    // inverted W goes down to -4.
    EXPECT_NEAR(lookedAt().x, 0.0f, 1e-3f);
    EXPECT_NEAR(lookedAt().y, -4.0f, 1e-3f);
}

// Stage 2's side islands lie a cell of sea away from the main island: keys and drags cross it.
TEST_F(CameraControl, KeysAndDragsCrossTheSeaToStageTwosSideIslands) {
    struct Case {
        float seaCrossing;
        bool drag;
        float endX;
    };
    // From the middle of row 2 (world y 1.5) half a second to the left, or 400 pixels of drag to
    // the right: 4 units. Without crossing, the point stops at the main island's edge.
    const Case cases[] = {{0.8660254f, false, -4.0f}, {0.8660254f, true, -4.0f}, {0.0f, false, -1.2f}};
    startMap(STAGE_2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seaCrossing) + (c.drag ? " drag" : " keys"));
        // One map serves all cases. Initialize puts the look point back at (0, 1.5), so the way
        // covered in one case does not carry over into the next.
        cameraController->seaCrossing = c.seaCrossing;
        cameraController->Initialize({0.0f, 1.5f}, 10.0f, {0.3f, -1.4f});
        step();
        if (c.drag) {
            const Vec2 start{300.0f, 500.0f};
            inject().mouseDown(start);
            step();
            // Forty moves of 10 pixels make 400. At 0.01 units a pixel each move shifts the point
            // by 0.1, small enough for the edge check to act along the way rather than on one jump
            // of 4 units. Each move gets a whole fixed step, so that it is sampled.
            for (int i = 1; i <= 40; ++i) {
                inject().pointerMove(start + Vec2{10.0f * static_cast<float>(i), 0.0f});
                step(engine::clock::FIXED_STEP_SECONDS);
            }
            step(engine::clock::FIXED_STEP_SECONDS);
            inject().mouseUp(start + Vec2{400.0f, 0.0f});
            steps(3);
        } else {
            holdKeys({Key::A}, 30);
        }
        // A step that would leave the board is dropped whole, so the point can stop short of the
        // edge by up to one key step, 8 / 60 = 0.133 units. The tolerance is just above that.
        EXPECT_NEAR(lookedAt().x, c.endX, 0.15f);
        EXPECT_NEAR(lookedAt().y, 1.5f, 1e-3f);
    }
}

TEST_F(CameraControl, DraggedBoardFollowsThePointer) {
    startMap(STAGE_1, bigBoard);
    const Vec2 start{512.0f, 384.0f};
    inject().mouseDown(start);
    step();
    // Without a running drag the moves below would prove nothing, so the test stops here if the
    // press did not start one.
    ASSERT_TRUE(cameraController->isDragging);
    for (int i = 1; i <= 10; ++i) {
        // The pointer ends 100 pixels right and 50 up. The board goes along with it, so the
        // looked-at point moves the opposite way, to (-1, -0.5).
        inject().pointerMove(start + Vec2{10.0f * static_cast<float>(i), 5.0f * static_cast<float>(i)});
        step();
    }
    // A fixed step samples the last move before the release is seen.
    step(engine::clock::FIXED_STEP_SECONDS);
    inject().mouseUp(start + Vec2{100.0f, 50.0f});
    steps(3);
    EXPECT_FALSE(cameraController->isDragging);
    // At size 5: -0.002 x 5 world units per pixel.
    EXPECT_NEAR(lookedAt().x, -1.0f, 1e-4f);
    EXPECT_NEAR(lookedAt().y, -0.5f, 1e-4f);
}

TEST_F(CameraControl, DragMovesFurtherWhenZoomedOut) {
    startMap(STAGE_1, bigBoard);
    // The way per pixel grows with the size: 0.002 x 10 = 0.02 units. Fifty pixels to the left
    // therefore move the view 1 unit to the right, twice as far as at size 5.
    camera->setOrthographicSize(10.0f);
    inject().mouseDown({500.0f, 400.0f});
    step();
    inject().pointerMove({450.0f, 400.0f});
    steps(3);
    inject().mouseUp({450.0f, 400.0f});
    steps(2);
    EXPECT_NEAR(lookedAt().x, 1.0f, 1e-4f);
}

TEST_F(CameraControl, MovementGatheredOverAUiElementWaitsUntilThePointerLeavesIt) {
    startMap(STAGE_1, bigBoard);
    inject().mouseDown({512.0f, 384.0f});
    step();
    // The drag has already begun when the pointer comes over the element. Its 50 pixels are held
    // back, not lost: the first step after the pointer leaves applies them at once, 50 x 0.01 =
    // 0.5 units.
    setPointerOverUi(true);
    inject().pointerMove({562.0f, 384.0f});
    steps(3);
    EXPECT_EQ(lookedAt(), (Vec2{0.0f, 0.0f}));
    setPointerOverUi(false);
    step();
    EXPECT_NEAR(lookedAt().x, -0.5f, 1e-4f);
    inject().mouseUp({562.0f, 384.0f});
    step();
}

TEST_F(CameraControl, PressOverAUiElementStartsNoDrag) {
    startMap(STAGE_1, bigBoard);
    setPointerOverUi(true);
    inject().mouseDown({512.0f, 384.0f});
    step();
    EXPECT_FALSE(cameraController->isDragging);
    setPointerOverUi(false);
    // The button has been down since the press over the element. The 88 pixels covered before the
    // drag starts must not count, so the view stays at the origin.
    inject().pointerMove({600.0f, 384.0f});
    step();
    // Held once the pointer left the element: the drag starts there, from where the pointer is.
    EXPECT_TRUE(cameraController->isDragging);
    EXPECT_EQ(lookedAt(), (Vec2{0.0f, 0.0f}));
    inject().mouseUp({600.0f, 384.0f});
    step();
}

TEST_F(CameraControl, WheelGoesFromFullyOutToFullyInInEightNotchesWithinTwoAndTen) {
    startMap(STAGE_1);
    struct Case {
        float notches;
        float size;
    };
    // One notch is 0.1 on the axis: 1 unit of size.
    const Case cases[] = {{-1.0f, 6.0f}, {-4.0f, 10.0f}, {-5.0f, 10.0f}, {1.0f, 9.0f},
                          {7.0f, 2.0f},  {1.0f, 2.0f},   {-0.5f, 2.5f}};
    // The cases build on each other, starting from size 5: one notch out gives 6, four more give
    // 10, and five further ones change nothing. Seven notches in from 9 reach 2 exactly, and the
    // next one is cut off there.
    for (const Case& c : cases) {
        inject().wheel(c.notches);
        step();
        EXPECT_FLOAT_EQ(camera->orthographicSize(), c.size) << c.notches;
        step();
        EXPECT_FLOAT_EQ(camera->orthographicSize(), c.size) << "no wheel, no change";
    }
    camera->setOrthographicSize(10.0f);
    int notches = 0;
    // The cap of 20 ends the loop even if the wheel stops having an effect; the count below then
    // fails instead of the test hanging.
    while (camera->orthographicSize() > 2.0f && notches < 20) {
        inject().wheel(1.0f);
        step();
        ++notches;
    }
    EXPECT_EQ(notches, 8);
}

TEST_F(CameraControl, WheelZoomKeepsThePointUnderThePointerInPlace) {
    startMap(STAGE_1, bigBoard);
    const Vec2 pointer{800.0f, 200.0f};
    inject().pointerMove(pointer);
    step();
    // This world point is taken once, before the first notch, and compared after each one, so
    // small shifts cannot add up unnoticed.
    const Vec2 before = camera->screenToWorld(pointer);
    for (float notches : {2.0f, 1.0f, -1.0f}) {
        inject().wheel(notches);
        step();
        const Vec2 after = camera->screenToWorld(pointer);
        EXPECT_NEAR(after.x, before.x, 1e-3f) << notches;
        EXPECT_NEAR(after.y, before.y, 1e-3f) << notches;
    }
    // From 5, two notches in give 3, one more gives 2 and one out gives 3 again. The lower limit
    // is reached but does not cut a notch short.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 3.0f);
    EXPECT_GT(lookedAt().x, 0.0f) << "zooming in toward the right pulled the look point right";
}

TEST_F(CameraControl, ZoomKeysAndResetGoBackToTheStartZoom) {
    startMap(STAGE_1);
    const float start = camera->orthographicSize();
    const Vec2 look = lookedAt();
    cameraController->zoomStep(true);
    cameraController->zoomStep(true);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), start - 2.0f);
    EXPECT_NEAR(lookedAt().x, look.x, 1e-4f) << "the keys zoom toward the middle";
    // One step out leaves the size 1 below the start, so resetZoom has something to undo. The
    // wheel then takes it to the other side, so the reset is tested from both directions.
    cameraController->zoomStep(false);
    cameraController->resetZoom();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), start);
    inject().wheel(-3.0f);
    step();
    cameraController->resetZoom();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), start);
}

TEST_F(CameraControl, AShortPressLeavesTheCameraAloneUntilItBecomesADrag) {
    startMap(STAGE_1, bigBoard);
    const Vec2 start{512.0f, 384.0f};
    inject().mouseDown(start);
    step();
    // Six pixels would be 0.06 units at this size, well above the precision of the comparison, so
    // a view that followed the pointer at once would be noticed.
    inject().pointerMove(start + Vec2{6.0f, 0.0f});
    steps(3);
    EXPECT_EQ(lookedAt(), (Vec2{0.0f, 0.0f})) << "a click in the making moves nothing";
    inject().pointerMove(start + Vec2{50.0f, 0.0f});
    steps(3);
    // Past the threshold the whole way from the press counts: 50 px at size 5.
    EXPECT_NEAR(lookedAt().x, -0.5f, 1e-4f);
    inject().mouseUp(start + Vec2{50.0f, 0.0f});
    step();
}

TEST_F(CameraControl, GlideEndsExactlyOnTheCellAndIgnoresTheBounds) {
    startMap(STAGE_1);
    // The skew is added to the camera's own position: the glide to (20, 0) ends with the camera at
    // (20, -2).
    cameraController->pointSkew = {0.0f, -2.0f};
    const engine::Vec3 offBoard{20.0f, 0.0f, 0.0f};
    cameraController->cameraFocus(offBoard);
    // Two seconds are enough for the glide to finish, which the cleared onAdsorb confirms. The
    // target's z of 0 must not replace the camera's depth of -10.
    steps(120);
    EXPECT_FALSE(cameraController->onAdsorb);
    EXPECT_NEAR(cameraPosition().x, 20.0f, 1e-5f);
    EXPECT_NEAR(cameraPosition().y, -2.0f, 1e-5f);
    EXPECT_NEAR(lookedAt().x, 20.0f, 1e-5f);
    EXPECT_FLOAT_EQ(cameraPosition().z, -10.0f);
}

TEST_F(CameraControl, ZoomDoesNotActDuringAGlide) {
    startMap(STAGE_1);
    cameraController->cameraFocus({2.0f, 1.0f, 0.0f});
    // Outside a glide this notch would bring the size from 5 to 4.
    inject().wheel(1.0f);
    step();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
}

// Runs the same map as on a phone. The flag is set before the base SetUp, so that it is already in
// place while the fixture is being set up.
class PhoneCameraControl : public IslandMapTest {
protected:
    void SetUp() override {
        android = true;
        IslandMapTest::SetUp();
    }
};

TEST_F(PhoneCameraControl, PinchZoomsByTheChangeOfFingerDistance) {
    startMap(STAGE_1);
    inject().fingerDown(1, {400.0f, 384.0f});
    step();
    inject().fingerMove(1, {400.0f, 384.0f});
    inject().fingerDown(2, {600.0f, 384.0f});
    step();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f) << "the first pinch step only records";
    EXPECT_FALSE(cameraController->fingerLeave);

    inject().fingerMove(2, {650.0f, 384.0f});  // 50 pixels wider: 50 x 10 x 0.001 smaller
    step();
    EXPECT_NEAR(camera->orthographicSize(), 4.5f, 1e-4f);
    step();
    EXPECT_NEAR(camera->orthographicSize(), 4.5f, 1e-4f) << "fingers at rest";
    // The fingers go from 250 to 600 pixels apart, which would take 3.5 off the size of 4.5. It
    // stops at the lower limit of 2 instead.
    inject().fingerMove(2, {1000.0f, 384.0f});
    step();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.0f);
    // The distance falls from 600 to 1 pixel, so 599 x 0.01 = 5.99 is added to 2. The zoom counts
    // from the limited size and the last distance; what was cut off before is not made up for.
    inject().fingerMove(2, {401.0f, 384.0f});
    step();
    EXPECT_NEAR(camera->orthographicSize(), 7.99f, 1e-3f);
    inject().fingerMove(2, {1000.0f, 384.0f});
    step();
    // Spreading the fingers brought the size back down to 2. Starting from 9.5, the same 5.99
    // would give 15.49, so the upper limit of 10 applies.
    camera->setOrthographicSize(9.5f);
    inject().fingerMove(2, {401.0f, 384.0f});
    step();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 10.0f);

    inject().fingerUp(2, {401.0f, 384.0f});
    steps(2);  // an ended touch is still listed in the frame it ends
    EXPECT_TRUE(cameraController->fingerLeave);
    inject().fingerUp(1, {400.0f, 384.0f});
    step();
}

// A desktop touch screen and a phone's browser pinch as a phone does; the wheel works everywhere.
TEST_F(CameraControl, PinchZoomsTowardTheFingersAndItsFingersNeverDrag) {
    startMap(STAGE_1, bigBoard);
    inject().wheel(1.0f);
    step();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4.0f);
    // Undoes the wheel check above, so that the pinch starts from a known size.
    camera->setOrthographicSize(5.0f);

    const Vec2 a{300.0f, 300.0f};
    const Vec2 b{500.0f, 300.0f};
    const Vec2 midpoint = (a + b) * 0.5f;
    const Vec2 under = camera->screenToWorld(midpoint);
    inject().fingerDown(1, a);
    step();
    inject().fingerDown(2, b);
    step();
    // Both fingers spread by 100 px around the same midpoint; the first one also drives the pointer.
    for (int i = 1; i <= 5; ++i) {
        const float d = 10.0f * static_cast<float>(i);
        inject().fingerMove(1, a - Vec2{d, 0.0f});
        inject().fingerMove(2, b + Vec2{d, 0.0f});
        step();
    }
    // Gives a whole fixed step to any drag movement that may have gathered, so that it would show
    // up in the checks below.
    step(engine::clock::FIXED_STEP_SECONDS);
    EXPECT_NEAR(camera->orthographicSize(), 4.0f, 1e-3f);
    const Vec2 now = camera->screenToWorld(midpoint);
    EXPECT_NEAR(now.x, under.x, 1e-3f) << "the zoom keeps the midpoint's world point";
    EXPECT_NEAR(now.y, under.y, 1e-3f);
    inject().fingerUp(2, b + Vec2{50.0f, 0.0f});
    step();
    // The remaining finger moves another 40 pixels while still down. As a drag at size 4 that
    // would shift the view by 40 x 0.008 = 0.32 units, far more than the tolerance.
    inject().fingerMove(1, a - Vec2{90.0f, 0.0f});
    steps(2);
    EXPECT_NEAR(camera->screenToWorld(midpoint).x, under.x, 1e-3f) << "the pinch's finger never drags";
    inject().fingerUp(1, a - Vec2{90.0f, 0.0f});
    step();
}

}  // namespace
}  // namespace maptest

// Clicks on cells, presses on empty ground and double clicks, on the desktop and on a phone.
#include <gtest/gtest.h>

#include "DemoGameCore/logic/Identifiers.h"
#include "IslandMapFixture.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace maptest {
namespace {

using Id = ConstructionPrototypeId;

// A screen point far from the island: nothing of the map lies there.
constexpr engine::Vec2 EMPTY_SPOT{10.0f, 10.0f};

class MapInput : public IslandMapTest {};

// Follows one click through its three effects: one sound, one request to open the board for that
// construction, and the focus circle moved onto the cell.
TEST_F(MapInput, ClickOnACellPlaysItsSoundOpensItsBoardAndFocusesIt) {
    startMap(STAGE_1);
    for (const std::string& kind : {Id::DIRT, Id::RUBBISH, Id::LAKE, Id::DESERT}) {
        SCOPED_TRACE(kind);
        // Both records are emptied for each kind, so the counts of one below belong to this click
        // alone.
        board.calls.clear();
        effects.played.clear();
        const auto construction = firstOfKind(kind);
        const Map::Cell& cell = cellOf(*construction);
        click(screenPointOf(cell));
        ASSERT_EQ(effects.played.size(), 1u);
        EXPECT_EQ(effects.played[0], Map::Cell::clickEffectOf(kind));
        ASSERT_EQ(board.calls.size(), 1u);
        EXPECT_EQ(board.calls[0].operation, "CallBoard");
        EXPECT_EQ(board.calls[0].construction, construction);
        EXPECT_FALSE(board.calls[0].isupdating);
        EXPECT_TRUE(map->focusCircle->activeSelf());
        EXPECT_EQ(map->focusCircle->worldPosition(), cell.sceneObject().worldPosition());
        step(0.5);  // no double click with the next kind
    }
    // The loop compares the sound with the same function the cell offers, so one number is fixed
    // here to catch a change in the function itself.
    EXPECT_EQ(Map::Cell::clickEffectOf(Id::DIRT), 17);
}

TEST_F(MapInput, ClickOnABoughtForestOrFactoryUsesTheirSounds) {
    startMap(STAGE_1);
    const auto forest = buyOn(Id::SMALL_TREE, *firstOfKind(Id::DIRT));
    // Placed on the last land tile, away from the forest on the first.
    const auto factory = buyOn(Id::SMALL_FACTORY,
                               *context().constructionManager->getConstructionsOfPrototype(Id::DIRT).back());
    click(screenPointOf(cellOf(*forest)));
    // Long enough that the second click is not taken for a double click, which would set the
    // camera gliding.
    step(0.5);
    click(screenPointOf(cellOf(*factory)));
    // Comparing the whole list checks the order as well, and that no further sound was played.
    EXPECT_EQ(effects.played, (std::vector<int>{13, 14}));
    EXPECT_EQ(boardCallsNamed("CallBoard").back().construction, factory);
}

TEST_F(MapInput, PressOnEmptyGroundHidesTheFocusAndClosesTheBoard) {
    startMap(STAGE_1);
    click(screenPointOf(cellOf(*firstOfKind(Id::DIRT))));
    ASSERT_TRUE(map->focusCircle->activeSelf());
    step(0.5);
    // Forgets the board call made by the first click, so the press below is judged alone.
    board.calls.clear();

    // Press and release are sent apart, with a step after each, to show which of the two closes
    // the board.
    inject().mouseDown(EMPTY_SPOT);
    step();
    EXPECT_FALSE(map->focusCircle->activeSelf());
    ASSERT_EQ(board.calls.size(), 1u);
    EXPECT_EQ(board.calls[0].operation, "CloseBoard");
    inject().mouseUp(EMPTY_SPOT);
    step();
    EXPECT_EQ(board.calls.size(), 1u) << "only the press counts";
}

TEST_F(MapInput, PressOnACellKeepsTheBoard) {
    startMap(STAGE_1);
    inject().mouseDown(screenPointOf(cellOf(*firstOfKind(Id::LAKE))));
    step();
    EXPECT_TRUE(boardCallsNamed("CloseBoard").empty());
}

TEST_F(MapInput, NothingHappensThroughAUiElement) {
    startMap(STAGE_1);
    // Turns the focus circle on before the UI covers the screen; otherwise the check at the end
    // could not tell whether the empty press had hidden it.
    click(screenPointOf(cellOf(*firstOfKind(Id::LAKE))));
    step(0.5);
    board.calls.clear();
    effects.played.clear();
    setPointerOverUi(true);

    const engine::Vec2 cellPoint = screenPointOf(cellOf(*firstOfKind(Id::DIRT)));
    click(cellPoint);
    click(cellPoint);  // and a double click
    inject().mouseDown(EMPTY_SPOT);
    step();
    inject().mouseUp(EMPTY_SPOT);
    // D is a camera key, so holding it for ten frames would show as a changed position if input
    // still got through.
    inject().keyDown(engine::Key::D);
    steps(10);
    inject().keyUp(engine::Key::D);
    step();

    EXPECT_TRUE(board.calls.empty());
    EXPECT_TRUE(effects.played.empty());
    EXPECT_TRUE(map->focusCircle->activeSelf());
    EXPECT_FALSE(cameraController->onAdsorb);
    EXPECT_EQ(cameraPosition(), (engine::Vec3{0.0f, 0.0f, -10.0f}));
}

// A player who drags 20 to 100 px within a fraction of a second means to move the board.
TEST_F(MapInput, ADragThatStartsOnACellOpensNoBoardAndAClickWithASlipDoes) {
    startMap(STAGE_1);
    const Map::Cell& cell = *map->cellAt(GridPosition(4, 1));
    // A slip of 5 pixels still counts as a click, while 20 pixels is already a drag. The other
    // cases try a vertical and a slanted movement.
    const struct {
        engine::Vec2 moved;
        bool opens;
    } cases[] = {{{5, 0}, true}, {{20, 0}, false}, {{0, -60}, false}, {{100, 20}, false}};
    for (const auto& c : cases) {
        board.calls.clear();
        // Each drag moved the board: the cell is found where it now is.
        const engine::Vec2 start = screenPointOf(cell);
        inject().mouseDown(start);
        step();
        // The movement is spread over two frames, as a real drag would be, instead of jumping to
        // its end.
        inject().pointerMove(start + c.moved * 0.5f);
        step();
        inject().pointerMove(start + c.moved);
        step();
        inject().mouseUp(start + c.moved);
        step();
        EXPECT_EQ(boardCallsNamed("CallBoard").size(), c.opens ? 1u : 0u) << c.moved.x << ", " << c.moved.y;
        step(0.5);  // no double click with the next press
    }
}

TEST_F(MapInput, ControlAndADoubleClickResetTheZoomInsteadOfGliding) {
    startMap(STAGE_1);
    const engine::Vec2 point = screenPointOf(*map->cellAt(GridPosition(4, 1)));
    // Moved away from the starting size of 5, so that the reset can be seen.
    camera->setOrthographicSize(3.0f);
    // Held across both presses and let go only after the second has been handled.
    inject().keyDown(engine::Key::LeftControl);
    click(point);
    step(0.1);
    click(point);
    inject().keyUp(engine::Key::LeftControl);
    step();
    EXPECT_FALSE(cameraController->onAdsorb);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
}

// Holds a movement key during the whole glide. A pulls the camera left while the target lies to
// the right, so any influence of the key would break the steady approach.
TEST_F(MapInput, DoubleClickOnACellGlidesTheCameraThereAndBlocksKeysUntilArrival) {
    startMap(STAGE_1);
    const Map::Cell& target = *map->cellAt(GridPosition(4, 1));
    const engine::Vec3 destination = target.sceneObject().worldPosition();
    const engine::Vec2 point = screenPointOf(target);
    click(point);
    step(0.1);
    inject().keyDown(engine::Key::A);
    click(point);
    ASSERT_TRUE(cameraController->onAdsorb);

    // A critically damped glide only ever closes in: any key movement to the left would show.
    int frames = 0;
    float previousX = cameraPosition().x;
    // The limit of 600 frames keeps a glide that never arrives from hanging the test; the
    // assertion after the loop then fails.
    while (cameraController->onAdsorb && frames < 600) {
        step();
        ++frames;
        EXPECT_GE(cameraPosition().x, previousX);
        EXPECT_LE(cameraPosition().x, destination.x);
        previousX = cameraPosition().x;
    }
    ASSERT_FALSE(cameraController->onAdsorb);
    // More than ten frames shows that the camera glides there and does not jump.
    EXPECT_GT(frames, 10);
    // Arrival is measured at the point looked at, because the camera itself stops beside the cell
    // by its skew.
    EXPECT_NEAR(lookedAt().x, destination.x, 1e-5f);
    EXPECT_NEAR(lookedAt().y, destination.y, 1e-5f);
    EXPECT_FLOAT_EQ(cameraPosition().z, -10.0f);

    step();
    // A is still down, so a single frame after arrival must already move the view left.
    EXPECT_LT(lookedAt().x, destination.x - 0.05f) << "keys act again after arrival";
    inject().keyUp(engine::Key::A);
}

// Each press is compared with the one just before it. The second fails on time, the third on
// distance although only 0.1 s has passed, and the fourth repeats the third's pixel in time and
// succeeds.
TEST_F(MapInput, SlowOrDistantSecondPressIsNoDoubleClickOnTheDesktop) {
    startMap(STAGE_1);
    const engine::Vec2 point = screenPointOf(*map->cellAt(GridPosition(3, 0)));
    click(point);
    step(0.25);
    click(point);
    EXPECT_FALSE(cameraController->onAdsorb) << "0.25 s apart";
    step(0.1);
    click(point + engine::Vec2{1.0f, 0.0f});
    EXPECT_FALSE(cameraController->onAdsorb) << "one pixel apart";
    step(0.1);
    click(point + engine::Vec2{1.0f, 0.0f});
    EXPECT_TRUE(cameraController->onAdsorb) << "the same pixel, 0.1 s apart";
}

// The middle press counts twice: as the end of the first pair and as the start of the second.
TEST_F(MapInput, ThreeQuickPressesGiveTwoDoubleClicks) {
    startMap(STAGE_1);
    const engine::Vec2 first = screenPointOf(*map->cellAt(GridPosition(3, 0)));
    click(first);
    step(0.05);
    click(first);
    ASSERT_TRUE(cameraController->onAdsorb);
    // Cleared by hand to end the glide, so that the flag can show whether the third press sets it
    // again.
    cameraController->onAdsorb = false;
    step(0.05);
    click(first);
    EXPECT_TRUE(cameraController->onAdsorb);
}

TEST_F(MapInput, DoubleClickNeedsExactlyOneColliderOnTheCellLayer) {
    startMap(STAGE_1, [](engine::SceneBuilder& s) {
        // A second collider over cell (2, 0), and a lone collider of another layer off the island.
        s.object("overlap")
            .at(Map::MapController::CalculatePosition(2, 0))
            .layer(7)
            .with<engine::CircleCollider>(0.2f);
        s.object("other").at(-6.0f, 4.0f).layer(3).with<engine::CircleCollider>(0.5f);
    });
    // Both screen points are worked out before the clicks. They stay valid because neither double
    // click may move the camera.
    for (const engine::Vec2 point : {camera->worldToScreen(Map::MapController::CalculatePosition(2, 0).xy()),
                                     camera->worldToScreen(engine::Vec2{-6.0f, 4.0f})}) {
        click(point);
        step(0.1);
        click(point);
        EXPECT_FALSE(cameraController->onAdsorb);
        step(0.5);
    }
    EXPECT_TRUE(boardCallsNamed("CloseBoard").empty()) << "a collider lies under both points";
}

class PhoneMapInput : public IslandMapTest {
protected:
    void SetUp() override {
        // Set before the base set-up, so that configure passes it on when the application is
        // prepared.
        android = true;
        IslandMapTest::SetUp();
    }
};

// The second press decides the target: the glide goes to cell (4, 0), although the first press was
// on (3, 0).
TEST_F(PhoneMapInput, DoubleClickLimitsAreWiderOnAPhone) {
    startMap(STAGE_1);
    EXPECT_FLOAT_EQ(map->doubleClickTime, 0.3f);
    EXPECT_FLOAT_EQ(map->doubleClickPos.x, 100.0f);
    EXPECT_FLOAT_EQ(map->doubleClickPos.y, 100.0f);
    // 50 pixels to the right of cell (3, 0) lies cell (4, 0).
    const engine::Vec2 point = screenPointOf(*map->cellAt(GridPosition(3, 0)));
    const Map::Cell& target = *map->cellAt(GridPosition(4, 0));
    click(point);
    // The click has already used one frame, so the presses lie 0.25 s apart: inside the phone's
    // limit of 0.3 s, but too slow on the desktop.
    step(0.25 - FRAME);
    click(point + engine::Vec2{50.0f, 0.0f});
    ASSERT_TRUE(cameraController->onAdsorb);
    EXPECT_FLOAT_EQ(cameraController->adsorbDest.x, target.sceneObject().worldPosition().x);
    EXPECT_FLOAT_EQ(cameraController->adsorbDest.y, target.sceneObject().worldPosition().y);
}

// Breaks one limit at a time. First the same pixel is pressed again after more than 0.3 s; then a
// press follows quickly but exactly 100 pixels away, which shows that the limit itself no longer
// counts.
TEST_F(PhoneMapInput, PressesFurtherApartThanTheLimitsAreNoDoubleClick) {
    startMap(STAGE_1);
    const engine::Vec2 point = screenPointOf(*map->cellAt(GridPosition(3, 0)));
    click(point);
    step(0.35);
    click(point);
    EXPECT_FALSE(cameraController->onAdsorb);
    step(0.1);
    click(point + engine::Vec2{0.0f, 100.0f});
    EXPECT_FALSE(cameraController->onAdsorb);
}

}  // namespace
}  // namespace maptest

/*
 * Plays whole stories across boards and core: a cell's board is opened, its buttons are pressed,
 * and a logic frame replaces the construction on the cell. The tests then check that the manager
 * moves on to the board of the new construction and hands its controller that very object. Button
 * presses take effect on resources at once but on the map only with a logic frame, so the order of
 * display steps and logic frames in each test is part of what it checks. Changes on cells other
 * than the one last called must leave the boards alone.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "Map/Cell.h"
#include "NewUI/board/ForestController.h"
#include "NewUI/board/IdleFieldController.h"
#include "NewUI/board/LakeController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "gamelib/construction/ConstructionManager.h"

namespace boardtest {
namespace {

using Id = ConstructionPrototypeId;

// The player's way through the boards: click a cell's board open, press its buttons, and watch the
// board follow the construction that replaces the one it showed.
class BoardFlow : public BoardTest {
protected:
    // The base class goes first, since start() works on the application it sets up.
    void SetUp() override {
        BoardTest::SetUp();
        start();
    }
};

TEST_F(BoardFlow, BuyingAForestOnConstructionLandPaysAtOnceAndReopensAsTheForestBoard) {
    setResource(ResourceType::COIN, 1000);
    const auto land = firstOfKind(Id::DIRT);
    // With false the call opens the board; with true it would only refresh the controller's model.
    boards().CallBoard(land, false);

    EXPECT_EQ(boards().boardOfNow, BoardManager::IDLE_FIELD_BOARD);
    EXPECT_TRUE(board(BoardManager::IDLE_FIELD_BOARD).activeSelf());
    // The board has to rest before the click, as the button's screen position is read once and a
    // gliding board would carry it along.
    ASSERT_TRUE(stepUntilRested(BoardManager::IDLE_FIELD_BOARD));

    NewUI::IdleFieldController& field = *boards().idleFieldController;
    EXPECT_EQ(field.currentModel(), land);
    ASSERT_TRUE(field.forestBtn->interactable());
    clickOnScreen(*field.forestBtn);

    // 1000 coins less the forest's price of 100.
    EXPECT_EQ(resource(ResourceType::COIN), 900) << "the price is paid at once";
    EXPECT_EQ(context().constructionManager->getConstructionAt(land->position()), land)
        << "the forest lands only with the next logic frame";
    // Only display frames run here, so the purchase is still pending while the board refreshes and
    // disables the button.
    step();
    EXPECT_FALSE(field.forestBtn->interactable()) << "the cell already waits for its forest";
    clickOnScreen(*field.forestBtn);
    EXPECT_EQ(resource(ResourceType::COIN), 900) << "a second press buys nothing";

    runLogicFrame();
    // `land` is still held by the test after being replaced on the map, so its position can be
    // used to find the successor.
    const auto forest = context().constructionManager->getConstructionAt(land->position());
    ASSERT_EQ(forest->prototypeId(), Id::SMALL_TREE);
    EXPECT_EQ(boards().boardOfNow, BoardManager::FOREST_BOARD);
    EXPECT_EQ(boards().forestController->currentModel(), forest);
    EXPECT_FALSE(board(BoardManager::IDLE_FIELD_BOARD).activeSelf());
    EXPECT_TRUE(board(BoardManager::FOREST_BOARD).activeSelf());
    // This is read before any further display frame, while the new board is still on its way;
    // stepping first would weaken the check.
    EXPECT_NE(board(BoardManager::FOREST_BOARD).localPosition(), boards().boardPrintPos)
        << "the new board glides in from the birth position";
    EXPECT_TRUE(stepUntilRested(BoardManager::FOREST_BOARD));
}

TEST_F(BoardFlow, CuttingAFullGrownForestBringsBackTheConstructionLandBoard) {
    const auto forest = buyOn(Id::SMALL_TREE, *firstOfKind(Id::DIRT));
    boards().CallBoard(forest, false);
    ASSERT_TRUE(stepUntilRested(BoardManager::FOREST_BOARD));
    NewUI::ForestController& forestBoard = *boards().forestController;
    EXPECT_FALSE(forestBoard.cutBtn->interactable()) << "a young forest cannot be cut";

    // Growth is skipped by writing the proficiency directly. No logic frame runs before the click,
    // so the board sees exactly 100.
    forest->saveData.proficiency = 100;
    step();
    ASSERT_TRUE(forestBoard.cutBtn->interactable()) << "the refresh follows the proficiency";
    // The stock is read just before the cut and compared by difference, so the test does not
    // depend on the starting amount.
    const int64_t wood = resource(ResourceType::WOOD);
    clickOnScreen(*forestBoard.cutBtn);
    EXPECT_EQ(resource(ResourceType::WOOD), wood + 50);

    runLogicFrame();
    const auto land = context().constructionManager->getConstructionAt(forest->position());
    ASSERT_EQ(land->prototypeId(), Id::DIRT);
    EXPECT_EQ(boards().boardOfNow, BoardManager::IDLE_FIELD_BOARD);
    EXPECT_EQ(boards().idleFieldController->currentModel(), land);
    EXPECT_FALSE(board(BoardManager::FOREST_BOARD).activeSelf());
}

TEST_F(BoardFlow, ALakeDryingUpAfterItsBoardClosedBringsInTheConstructionLandBoard) {
    const auto lake = firstOfKind(Id::LAKE);
    boards().CallBoard(lake, false);
    ASSERT_TRUE(stepUntilRested(BoardManager::LAKE_BOARD));
    // Closing resets boardOfNow to 0 but must not make the manager forget the cell: the end of
    // this test relies on the lake still being followed. The 120 frames let the glide out finish,
    // so the land board appears from a fully closed state.
    boards().CloseBoard();
    EXPECT_EQ(boards().boardOfNow, 0);
    steps(120);
    EXPECT_FALSE(board(BoardManager::LAKE_BOARD).activeSelf());

    lake->saveData.proficiency = 100;
    // A purchase lands after one logic frame; the lake is given two, and the test leaves open in
    // which of them the land appears.
    runLogicFrame();
    runLogicFrame();
    const auto land = context().constructionManager->getConstructionAt(lake->position());
    ASSERT_EQ(land->prototypeId(), Id::DIRT);
    EXPECT_EQ(boards().boardOfNow, BoardManager::IDLE_FIELD_BOARD);
    EXPECT_TRUE(board(BoardManager::IDLE_FIELD_BOARD).activeSelf());
    EXPECT_EQ(boards().idleFieldController->currentModel(), land);
}

TEST_F(BoardFlow, AChangeElsewhereOrBeforeAnyBoardWasCalledOpensNothing) {
    // The purchase really changes the map, but with no cell called before there is nothing to
    // follow.
    buyOn(Id::SMALL_TREE, *firstOfKind(Id::DIRT));
    EXPECT_EQ(boards().boardOfNow, 0) << "no board was called yet";

    const auto lake = firstOfKind(Id::LAKE);
    boards().CallBoard(lake, false);
    // The first land is a forest by now, so this finds a different construction land cell. The
    // change happens away from the lake, and neither the shown board nor its model may move.
    buyOn(Id::SMALL_TREE, *firstOfKind(Id::DIRT));
    EXPECT_EQ(boards().boardOfNow, BoardManager::LAKE_BOARD);
    EXPECT_EQ(boards().lakeController->currentModel(), lake);
}

TEST_F(BoardFlow, CallingCellBThenPressingActsOnBOnly) {
    setResource(ResourceType::COIN, 1000);
    const auto lands = context().constructionManager->getConstructionsOfPrototype(Id::DIRT);
    ASSERT_GE(lands.size(), 2u);
    // Both cells use the same board, so a stale model from the first call would send the press to
    // the wrong cell.
    boards().CallBoard(lands[0], false);
    steps(5);
    const float midway = board(BoardManager::IDLE_FIELD_BOARD).localPosition().x;
    boards().CallBoard(lands[1], false);
    // The birth position lies to the right, so a larger x than midway shows that the second call
    // restarted the glide instead of continuing it.
    EXPECT_GT(board(BoardManager::IDLE_FIELD_BOARD).localPosition().x, midway)
        << "B's board starts again from the birth position";
    ASSERT_TRUE(stepUntilRested(BoardManager::IDLE_FIELD_BOARD));
    clickOnScreen(*boards().idleFieldController->forestBtn);
    runLogicFrame();
    // Checking both cells proves that the first one was left alone, not just that some forest was
    // planted.
    EXPECT_EQ(context().constructionManager->getConstructionAt(lands[0]->position())->prototypeId(),
              Id::DIRT);
    EXPECT_EQ(context().constructionManager->getConstructionAt(lands[1]->position())->prototypeId(),
              Id::SMALL_TREE);
}

TEST_F(BoardFlow, AClickOnALakeCellOpensItsBoardAndAPressOnTheSeaClosesIt) {
    const auto lake = firstOfKind(Id::LAKE);
    const Map::Cell* cell = map->cellAt(lake->position());
    ASSERT_NE(cell, nullptr);
    // A map cell is no button, so its world position is projected through the map's camera to get
    // the point to click. The bound on x keeps that point clear of the panel, which could
    // otherwise take the click.
    const engine::Vec2 point = map->sceneCamera->worldToScreen(cell->sceneObject().worldPosition().xy());
    ASSERT_LT(point.x, 700.0f) << "the cell lies left of the board panel";
    inject().click(point);
    step();
    EXPECT_EQ(boards().boardOfNow, BoardManager::LAKE_BOARD);
    EXPECT_EQ(boards().lakeController->currentModel(), lake);
    ASSERT_TRUE(stepUntilRested(BoardManager::LAKE_BOARD));

    // A point in the screen's corner, away from the board's cells, closes the board. It counts as
    // closed at once, though it is hidden only after gliding back.
    inject().click({4.0f, 4.0f});
    step();
    EXPECT_EQ(boards().boardOfNow, 0);
    steps(120);
    EXPECT_FALSE(board(BoardManager::LAKE_BOARD).activeSelf());
    EXPECT_EQ(board(BoardManager::LAKE_BOARD).localPosition(), boards().boardBirthPos);
}

}  // namespace
}  // namespace boardtest

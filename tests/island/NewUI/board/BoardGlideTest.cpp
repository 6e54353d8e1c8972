/*
 * Checks the manager's movement and refresh routines frame by frame, without button presses or
 * logic frames. Calling a board places it at the birth position on the right and starts the glide
 * in together with the refresh loop; closing stops both and starts the glide out, which hides the
 * board at its end. The logical state, boardOfNow, changes at once, while position and visibility
 * follow over the next frames, so each test looks right after a call and again after some steps.
 * The tests read the manager's public positions rather than repeating their numbers.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "NewUI/board/DesertController.h"
#include "NewUI/board/LakeController.h"
#include "engine/ui/Slider.h"

namespace boardtest {
namespace {

using Id = ConstructionPrototypeId;

// The panel's states: none, gliding in, shown, gliding out; and the one refresh loop.
class BoardGlide : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        start();
    }
    // The glide is followed along x alone, where the birth position is larger than the print
    // position.
    float x(int boardId) { return board(boardId).localPosition().x; }
};

TEST_F(BoardGlide, ABoardGlidesInFromTheBirthPositionWithoutOvershootAndKeepsRefreshing) {
    const float birth = boards().boardBirthPos.x;
    const float print = boards().boardPrintPos.x;
    ASSERT_GT(birth, print);
    boards().CallBoard(firstOfKind(Id::LAKE), false);
    EXPECT_TRUE(board(BoardManager::LAKE_BOARD).activeSelf());
    EXPECT_LT(x(BoardManager::LAKE_BOARD), birth) << "the first smoothing step runs at once";
    // One smoothing step may cover only a part of the way. With a birth x of 400, say, the board
    // must still be beyond 320 right after the call.
    EXPECT_GT(x(BoardManager::LAKE_BOARD), 0.8f * birth);

    float last = x(BoardManager::LAKE_BOARD);
    int frames = 0;
    // The frame limit ends the loop if the glide never finishes; the check after it then fails
    // instead of the test hanging.
    while (boards().isRoutineRunning(BoardManager::APPEAR_MOVE) && frames < 120) {
        step();
        ++frames;
        // Never moving back to the right and never passing the print position together rule out
        // overshoot. Equality is allowed, since the last steps can be too small to change x.
        EXPECT_LE(x(BoardManager::LAKE_BOARD), last);
        EXPECT_GE(x(BoardManager::LAKE_BOARD), print);
        last = x(BoardManager::LAKE_BOARD);
    }
    EXPECT_FALSE(boards().isRoutineRunning(BoardManager::APPEAR_MOVE));
    // Smooth time 0.05 s: about half a second from 360 units away to within 0.00001 of the target.
    EXPECT_GT(frames, 15);
    EXPECT_LT(frames, 60);
    EXPECT_NEAR(x(BoardManager::LAKE_BOARD), print, 1e-5f);
    // The refresh loop is a routine of its own and has to outlive the glide, or a resting board
    // would show old values.
    EXPECT_TRUE(boards().isRoutineRunning(BoardManager::FORCE_UPDATE));
    EXPECT_EQ(boards().boardOfNow, BoardManager::LAKE_BOARD);
}

TEST_F(BoardGlide, ClosingSetsNoBoardAtOnceGlidesOutAndHides) {
    boards().CallBoard(firstOfKind(Id::LAKE), false);
    ASSERT_TRUE(stepUntilRested(BoardManager::LAKE_BOARD));
    boards().CloseBoard();
    // The state says no board although the board is still visible, so later input is judged
    // against a closed panel.
    EXPECT_EQ(boards().boardOfNow, 0);
    EXPECT_FALSE(boards().isRoutineRunning(BoardManager::FORCE_UPDATE));
    EXPECT_TRUE(boards().isRoutineRunning(BoardManager::DISAPPEAR_MOVE));
    // The second close comes during the glide out and finds boardOfNow at 0 already.
    boards().CloseBoard();
    EXPECT_EQ(boards().boardOfNow, 0) << "a second close does nothing";
    // Five frames are about a twelfth of a second: enough to leave the print position, too few to
    // finish.
    steps(5);
    EXPECT_TRUE(board(BoardManager::LAKE_BOARD).activeSelf()) << "still gliding out";
    EXPECT_GT(x(BoardManager::LAKE_BOARD), boards().boardPrintPos.x);
    steps(120);
    EXPECT_FALSE(board(BoardManager::LAKE_BOARD).activeSelf());
    EXPECT_FALSE(boards().isRoutineRunning(BoardManager::DISAPPEAR_MOVE));
    EXPECT_NEAR(x(BoardManager::LAKE_BOARD), boards().boardBirthPos.x, 1e-5f);
    // With the board hidden, another close must not start a glide for something that is not shown.
    boards().CloseBoard();
    EXPECT_FALSE(boards().isRoutineRunning(BoardManager::DISAPPEAR_MOVE)) << "nothing to close";
}

TEST_F(BoardGlide, ClosingWhileGlidingInTurnsTheBoardAround) {
    boards().CallBoard(firstOfKind(Id::DESERT), false);
    // Four frames leave the board partway, so closing has to take over from a running glide.
    steps(4);
    const float midway = x(BoardManager::DESERT_BOARD);
    boards().CloseBoard();
    // The glide in must be stopped here, or two routines would pull the same board in opposite
    // directions.
    EXPECT_FALSE(boards().isRoutineRunning(BoardManager::APPEAR_MOVE));
    steps(120);
    EXPECT_GT(x(BoardManager::DESERT_BOARD), midway);
    EXPECT_FALSE(board(BoardManager::DESERT_BOARD).activeSelf());
}

TEST_F(BoardGlide, CallingAnotherCellHidesTheOtherBoardsAndRefreshesOnlyTheNewOne) {
    const auto lake = firstOfKind(Id::LAKE);
    const auto desert = firstOfKind(Id::DESERT);
    boards().CallBoard(lake, false);
    ASSERT_TRUE(stepUntilRested(BoardManager::LAKE_BOARD));
    boards().CallBoard(desert, false);
    // The lake's board is hidden at once, without a glide out, because the new board takes its
    // place on the panel.
    EXPECT_FALSE(board(BoardManager::LAKE_BOARD).activeSelf());
    EXPECT_TRUE(board(BoardManager::DESERT_BOARD).activeSelf());
    EXPECT_EQ(boards().boardOfNow, BoardManager::DESERT_BOARD);

    const float lakeShown = boards().lakeController->proficiency->value();
    // The new value always differs from the old one: 40 becomes 41, anything else becomes 40.
    // Without a real change, an unmoved slider would prove nothing.
    lake->saveData.proficiency = lake->saveData.proficiency == 40 ? 41 : 40;
    desert->saveData.proficiency = 33;
    steps(3);
    EXPECT_EQ(boards().lakeController->proficiency->value(), lakeShown) << "the old board is not refreshed";
    // The desert's slider reaching 33 shows that the refresh loop did run in these three frames,
    // so the lake's unchanged slider is not just the result of no refresh at all.
    EXPECT_EQ(boards().desertController->proficiency->value(), 33.0f);
}

TEST_F(BoardGlide, CallingTheShownCellAgainJumpsBackToTheBirthPosition) {
    const auto lake = firstOfKind(Id::LAKE);
    boards().CallBoard(lake, false);
    ASSERT_TRUE(stepUntilRested(BoardManager::LAKE_BOARD));
    // Calling the same construction again is not ignored: the resting board is put back and glides
    // in anew.
    boards().CallBoard(lake, false);
    EXPECT_GT(x(BoardManager::LAKE_BOARD), 0.8f * boards().boardBirthPos.x);
    EXPECT_TRUE(boards().isRoutineRunning(BoardManager::APPEAR_MOVE));
}

TEST_F(BoardGlide, AConstructionWithoutABoardIsRecordedAndShowsNothing) {
    const auto lake = firstOfKind(Id::LAKE);
    boards().CallBoard(lake, false);
    const auto government = firstOfKind(Id::GOVERNMENT);
    boards().CallBoard(government, false);
    // The manager remembers the construction last called even when it has no board, so boardData
    // and the shown board can differ.
    EXPECT_EQ(boards().boardData, government);
    EXPECT_EQ(boards().boardOfNow, BoardManager::LAKE_BOARD) << "the shown board stays";
    EXPECT_TRUE(board(BoardManager::LAKE_BOARD).activeSelf());
    // Index 0 of the boards is a placeholder, matching the use of 0 in boardOfNow for no board.
    EXPECT_FALSE(board(0).activeSelf()) << "the placeholder is never shown";
}

TEST_F(BoardGlide, ARefreshNeverChangesTheState) {
    const auto lake = firstOfKind(Id::LAKE);
    // Passing true hands the model to the lake's controller but neither shows the board nor starts
    // the refresh loop, so a refresh from a closed state leaves it closed.
    boards().CallBoard(lake, true);
    EXPECT_EQ(boards().boardOfNow, 0);
    EXPECT_FALSE(board(BoardManager::LAKE_BOARD).activeSelf());
    EXPECT_FALSE(boards().isRoutineRunning(BoardManager::FORCE_UPDATE));
    EXPECT_EQ(boards().lakeController->currentModel(), lake) << "the controller still takes the model";
}

}  // namespace
}  // namespace boardtest

// The open board's keys, and the player's text size and colour-blind-safe look on the boards, on the
// real game of stage 1.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "NewUI/board/BoardWidgets.h"
#include "NewUI/board/ForecastSection.h"
#include "NewUI/board/ForestController.h"
#include "NewUI/board/IdleFieldController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace boardtest {
namespace {

using Id = ConstructionPrototypeId;
using NewUI::BoardKey;

// Starts the game in SetUp, in the default language, so the test bodies begin with a running game
// and no board open.
class BoardKeys : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        start();
    }
    // Waits until the board for this construction's kind has come to rest, because its texts and
    // rectangles are read right afterwards. The assertion leaves only this helper when it fails;
    // the calling test carries on, already marked as failed.
    void show(const std::shared_ptr<BaseConstruction>& construction) {
        boards().CallBoard(construction, false);
        ASSERT_TRUE(stepUntilRested(BoardManager::boardIdOf(construction->prototypeId())));
    }
};

TEST_F(BoardKeys, AKeyPressesTheOpenBoardsButtonOnlyWhereAClickWould) {
    EXPECT_FALSE(boards().pressKey(BoardKey::BUILD)) << "no board open";
    // One forest costs 100, so 1000 coins leave 900 after the one press that may succeed, and a
    // later refusal cannot be put down to missing coins.
    setResource(ResourceType::COIN, 1000);
    const auto land = firstOfKind(Id::DIRT);
    show(land);
    EXPECT_FALSE(boards().pressKey(BoardKey::UPGRADE)) << "construction land has no upgrade";
    EXPECT_FALSE(boards().pressKey(BoardKey::DESTROY));
    EXPECT_TRUE(boards().pressKey(BoardKey::BUILD));
    EXPECT_EQ(resource(ResourceType::COIN), 900) << "as the forest button's click: one forest paid";
    // The step refreshes the board, which greys the button. No logic frame has run yet, so the
    // cell is still construction land with its purchase pending.
    step();
    EXPECT_FALSE(boards().pressKey(BoardKey::BUILD)) << "the button is grey: the cell waits for its forest";
    EXPECT_EQ(resource(ResourceType::COIN), 900);

    for (const auto& [key, choice] : {std::pair{BoardKey::BULK_TEN, NewUI::BulkChoice::TEN},
                                      std::pair{BoardKey::BULK_MAX, NewUI::BulkChoice::MAX},
                                      std::pair{BoardKey::BULK_ONE, NewUI::BulkChoice::ONE}}) {
        EXPECT_TRUE(boards().pressKey(key));
        EXPECT_EQ(boards().bulkChoice, choice);
    }

    // The logic frame carries out the purchase. The test does not open the new forest's board
    // itself, so waiting for it also checks that the game brings it up.
    runLogicFrame();
    const auto forest = context().constructionManager->getConstructionAt(land->position());
    ASSERT_EQ(forest->prototypeId(), Id::SMALL_TREE);
    ASSERT_TRUE(stepUntilRested(BoardManager::FOREST_BOARD));
    EXPECT_FALSE(boards().pressKey(BoardKey::BULK_TEN)) << "the forest board has no bulk toggle";
    EXPECT_FALSE(boards().pressKey(BoardKey::DESTROY)) << "a young forest cannot be cut";
    forest->saveData.proficiency = 100;
    step();
    const int64_t wood = resource(ResourceType::WOOD);
    EXPECT_TRUE(boards().pressKey(BoardKey::DESTROY));
    EXPECT_EQ(resource(ResourceType::WOOD), wood + 50);

    boards().CloseBoard();
    steps(30);
    EXPECT_FALSE(boards().pressKey(BoardKey::DESTROY)) << "a closed board takes no key";
}

// Every shown text of the open board and its forecast section, by path.
std::map<std::string, engine::Text*> shownTexts(engine::SceneObject& board) {
    // The path serves as key because the same text is looked up again after its size has changed.
    // Empty texts are left out, as there are no letters to measure.
    std::map<std::string, engine::Text*> texts;
    for (engine::Text* text : board.getComponentsInChildren<engine::Text>()) {
        if (!text->text().empty()) texts[text->sceneObject().path()] = text;
    }
    return texts;
}

TEST_F(BoardKeys, ALargerTextGrowsWithinItsPlaceOnEveryBoardAndComesBack) {
    setResource(ResourceType::COIN, 1000);
    show(firstOfKind(Id::DIRT));
    steps(3);
    engine::SceneObject& land = board(BoardManager::IDLE_FIELD_BOARD);
    std::map<std::string, float> ownSize;
    for (const auto& [path, text] : shownTexts(land)) ownSize[path] = text->fontSize();
    ASSERT_GT(ownSize.size(), 10u);

    boards().setTextScale(1.5f);
    steps(2);
    int grown = 0;
    for (const auto& [path, text] : shownTexts(land)) {
        // Without this check the subscript below would insert a size of 0 for an unknown path and
        // the limits would mean nothing.
        ASSERT_TRUE(ownSize.contains(path)) << path;
        EXPECT_GE(text->fontSize(), ownSize[path] - 0.01f) << path << " never smaller than its own size";
        EXPECT_LE(text->fontSize(), ownSize[path] * 1.5f + 0.01f) << path;
        // A text of 20 counts as grown above 24 and may reach 30 at most; one with no spare room
        // may stay at 20.
        if (text->fontSize() > ownSize[path] * 1.2f) ++grown;
        // Its letters keep to its own rectangle, so they never run over a neighbour.
        const engine::ScreenRect drawn = text->renderedRect();
        const engine::ScreenRect room = text->sceneObject().requireComponent<engine::UiRect>().screenRect();
        constexpr float SLACK = 2.0f;
        EXPECT_TRUE(drawn.x >= room.x - SLACK && drawn.x + drawn.width <= room.x + room.width + SLACK &&
                    drawn.y >= room.y - SLACK && drawn.y + drawn.height <= room.y + room.height + SLACK)
            << path << " leaves its rectangle";
    }
    EXPECT_GE(grown, 4) << "the buttons' labels and the amounts have room to grow";
    const float builtTitle = ownSize[land.require(NewUI::BoardController::TITLE_NAME).path()];
    EXPECT_GT(boards().idleFieldController->title->fontSize(), builtTitle);

    // A board shown later, and a text a board writes anew, are fitted at the larger size too.
    const auto forest = buyOn(Id::SMALL_TREE, *firstOfKind(Id::DIRT));
    show(forest);
    steps(2);
    engine::Text& heading = *boards().forestController->title;
    EXPECT_GT(heading.fontSize(), 28.0f);
    // This bypasses the board and writes to the text itself; one step later the fitting must have
    // shrunk the heading to its rectangle's width.
    heading.setText("A much longer heading than any board has");
    steps(1);
    const engine::ScreenRect room = heading.sceneObject().requireComponent<engine::UiRect>().screenRect();
    EXPECT_LE(heading.renderedRect().width, room.width + 2.0f);

    // Back at 100 %: the land board's texts at their own sizes again.
    boards().setTextScale(1.0f);
    // The variable land is the board and not the cell, so it is still the right object although
    // another piece of construction land may be shown now.
    show(firstOfKind(Id::DIRT));
    steps(2);
    for (const auto& [path, text] : shownTexts(land)) {
        if (ownSize.contains(path)) {
            EXPECT_FLOAT_EQ(text->fontSize(), ownSize[path]) << path;
        }
    }
}

TEST_F(BoardKeys, TheForecastSectionRisesByTheLiftAndBackToTheBoardsBottom) {
    show(firstOfKind(Id::DIRT));
    engine::SceneObject& section =
        board(BoardManager::IDLE_FIELD_BOARD).require(NewUI::ForecastSection::NAME);
    // Screen y grows upwards here: the lift of 52 must raise this value by 52.
    const float bottom = section.requireComponent<engine::UiRect>().screenRect().y;
    boards().setForecastLift(52.0f);
    step();
    EXPECT_NEAR(section.requireComponent<engine::UiRect>().screenRect().y, bottom + 52.0f, 0.5f);
    // The factory board has not been opened in this test, yet its section is lifted as well; its
    // local position is checked, which does not depend on where the board is.
    EXPECT_NEAR(board(BoardManager::FACTORY_BOARD).require(NewUI::ForecastSection::NAME).localPosition().y,
                52.0f, 1e-4f)
        << "every board's";
    boards().setForecastLift(0.0f);
    step();
    EXPECT_NEAR(section.requireComponent<engine::UiRect>().screenRect().y, bottom, 0.5f);
}

TEST_F(BoardKeys, TheColourBlindSafeLookMarksAPriceThePlayerCannotPay) {
    AccessChoices access;
    // The parent links are copied and only the access choices replaced, so the second
    // initialisation keeps the rest. The boards hold on to the pointer: flipping the flag below
    // takes effect at the next step without initialising again.
    NewUI::BoardParent link = boards().parent;
    link.access = &access;
    boards().postTemplateInitialization(link);
    setResource(ResourceType::COIN, 50);
    show(firstOfKind(Id::DIRT));
    engine::SceneObject& cost =
        board(BoardManager::IDLE_FIELD_BOARD).require(NewUI::IdleFieldController::FOREST_COST_NAME);
    engine::SceneObject& mark = cost.require(NewUI::SHORT_MARK_NAME);
    EXPECT_EQ(cost.requireComponent<engine::Text>().colour(), NewUI::SHORT_COLOUR);
    EXPECT_FALSE(mark.activeInHierarchy()) << "the default look tells it by colour alone";

    access.colourBlindSafe = true;
    step();
    EXPECT_TRUE(mark.activeInHierarchy());
    EXPECT_EQ(mark.requireComponent<engine::Text>().text(), "!");
    const engine::ScreenRect paper =
        board(BoardManager::IDLE_FIELD_BOARD).requireComponent<engine::UiRect>().screenRect();
    // The mark must begin more than 16 inside the paper's left edge and end more than 30 before
    // the price text, which leaves the coin its place.
    const engine::ScreenRect at = mark.requireComponent<engine::UiRect>().screenRect();
    EXPECT_GT(at.x, paper.x + 16.0f) << "on the paper, left of the coin";
    EXPECT_LT(at.x + at.width, cost.requireComponent<engine::UiRect>().screenRect().x - 30.0f);

    setResource(ResourceType::COIN, 100000);
    step();
    EXPECT_FALSE(mark.activeInHierarchy()) << "a price the store covers has no mark";
}

}  // namespace
}  // namespace boardtest

/*
 * Drives the board of buyable constructions through a started game, in two layouts: one where the
 * player types a cell into x and y fields, and one that picks the nearest free cell itself. Each
 * fixture builds the board inactive, hands it the host, activates it and then announces the area,
 * which puts a prototype into each node that has one. A purchase test gives stock, lets
 * onLogicFrame refresh the button, clicks it, and runs a logic step before looking the
 * construction up by cell. The parser behind the fields is tested separately, without a game.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ControlTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "enginecore/boards/ResourceAmountPairNode.h"
#include "enginecore/controls/ConstructionPrototypeControlNodeVM.h"
#include "enginecore/controls/FixedConstructionPrototypeControlBoardVM.h"
#include "gamelib/construction/AbstractConstructionPrototype.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/resource/StorageManager.h"

using controlstest::contains;
using controlstest::takeLines;

namespace {

// A cell far outside the island: nothing stands there, so only the cost decides.
const GridPosition FREE_CELL(1000, -1000);

class PrototypeControlBoardTest : public controlstest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        buildUi([this](engine::ObjectBuilder& canvas) {
            canvas.child("prototypes", [this](engine::ObjectBuilder& b) {
                b.inactive();
                buildConstructionPrototypeControlBoard(b, art());
            });
        });
        // Borrowed from the scene, which keeps owning the component.
        board = &component<FixedConstructionPrototypeControlBoardVM>("prototypes");
        board->postTemplateInitialization(host);
        // Boards are set up before their first frame, as a screen does while they are hidden.
        object("prototypes").setActive(true);
        // No previous area exists yet, hence nullopt. This call fills the nodes, so the tests can
        // read node(0).getModel() straight away.
        board->onGameAreaChange(std::nullopt, area);
    }

    ConstructionManager& manager() { return *game->context().constructionManager; }
    ConstructionPrototypeControlNodeVM& node(size_t index) const { return *board->nodes().at(index); }
    engine::SceneObject& child(size_t index, const std::string& path) const {
        return node(index).sceneObject().require(path);
    }
    engine::Button& buyButton() const {
        return child(0, "clickEffectButton").requireComponent<engine::Button>();
    }
    // Changes the text only. The button keeps the state of the last board->onLogicFrame(), so a
    // test must run one for the new text to count.
    void type(const std::string& x, const std::string& y) {
        child(0, "xInputField").requireComponent<engine::InputField>().setText(x);
        child(0, "yInputField").requireComponent<engine::InputField>().setText(y);
    }
    // Enough stock for a few purchases of the first kind.
    void affordFirstKind() {
        // The price is read from the shown prototype, so the tests don't depend on configured
        // amounts.
        const auto& cost = node(0).getModel()->buyInstanceCostPack->modifiedValues.value();
        // Three times the price leaves stock after one purchase, so a refused second press is down
        // to the taken cell and not to the cost.
        for (int times = 0; times < 3; ++times) {
            game->context().storageManager->modifyAllResourceNum(cost, true);
        }
    }

    FixedConstructionPrototypeControlBoardVM* board = nullptr;
};

TEST_F(PrototypeControlBoardTest, ShowsTheAreaPrototypesInFiveNodesWithNamesAndCosts) {
    const auto prototypes = manager().getAreaShownConstructionPrototypesOrEmpty(area);
    ASSERT_FALSE(prototypes.empty());
    // Strictly fewer than five, so that the loop below also meets at least one node without a
    // prototype.
    ASSERT_LT(prototypes.size(), 5u);
    ASSERT_EQ(board->nodes().size(), 5u);
    EXPECT_EQ(component<engine::Image>("prototypes/background").sprite(),
              textures->defaultBoardNinePatchTexture);

    std::string ids;
    for (size_t index = 0; index < 5; ++index) {
        if (index >= prototypes.size()) {
            EXPECT_FALSE(node(index).sceneObject().activeSelf());
            EXPECT_EQ(node(index).getModel(), nullptr);
            continue;
        }
        // Builds the list as the board logs it, with commas between ids and none at the end: three
        // ids give "a,b,c".
        ids += (index == 0 ? "" : ",") + prototypes[index]->prototypeId;
        EXPECT_EQ(node(index).getModel(), prototypes[index]);
        EXPECT_TRUE(node(index).sceneObject().activeSelf());
        EXPECT_EQ(
            child(index, "constructionNameLabel").requireComponent<engine::Text>().text(),
            game->dictionary.constructionPrototypeIdToShowName(Language::EN, prototypes[index]->prototypeId));
        // The cost's heading, then each resource as its icon, amount and shown name.
        EXPECT_EQ(child(index, "costLabel").requireComponent<engine::Text>().text(),
                  prototypes[index]->buyInstanceCostPack->descriptionStart.value());
        const auto costs = boardstest::liveChildren(child(index, "costNodes"));
        const ResourcePairs& pairs = prototypes[index]->buyInstanceCostPack->modifiedValues.value();
        // The counts must agree before costs[pair] is indexed; the assertion ends the test
        // otherwise.
        ASSERT_EQ(costs.size(), pairs.size());
        for (size_t pair = 0; pair < pairs.size(); ++pair) {
            auto& costNode = costs[pair]->requireComponent<ResourceAmountPairNode>();
            EXPECT_EQ(costNode.getResourceType(), pairs[pair].type);
            EXPECT_EQ(costNode.imageView().sprite(), textures->getResourceIcon(pairs[pair].type));
            // An amount of 30 is shown as "30 " followed by the resource's name.
            EXPECT_EQ(costNode.labelView().text(),
                      std::to_string(pairs[pair].amount) + " " +
                          game->dictionary.resourceIdToShowName(Language::EN, pairs[pair].type));
        }
    }
    // The line was logged during SetUp, when the area was announced, and nothing has emptied the
    // sink since. The whole line is compared, so the order of the ids counts too.
    EXPECT_TRUE(
        contains(takeLines(sink),
                 "[FixedConstructionPrototypeControlBoardVM] ConstructionPrototypes change to: " + ids));
}

TEST_F(PrototypeControlBoardTest, AnAreaWithoutPrototypesHidesAllNodes) {
    // SetUp has already filled the nodes, so this checks that shown nodes are hidden again, not
    // merely that they start hidden.
    board->onGameAreaChange(area, "NO_SUCH_AREA");
    ASSERT_EQ(board->nodes().size(), 5u);
    for (auto* each : board->nodes()) {
        EXPECT_FALSE(each->sceneObject().activeSelf());
    }
    // With no ids the line ends in the blank after the colon, and that blank is part of the
    // comparison.
    EXPECT_TRUE(contains(takeLines(sink),
                         "[FixedConstructionPrototypeControlBoardVM] ConstructionPrototypes change to: "));
}

// The text typed into each field, and whether the button must be enabled after the next refresh.
struct FieldCase {
    std::string x;
    std::string y;
    bool enabled;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BuyButtonFields : public PrototypeControlBoardTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(BuyButtonFields, IsEnabledOnlyWhenBothFieldsParseAndTheCoreAllows) {
    // With the cost covered and the cell free, the typed text alone decides each case.
    affordFirstKind();
    type(GetParam().x, GetParam().y);
    board->onLogicFrame();
    EXPECT_EQ(buyButton().interactable(), GetParam().enabled);
}

// Blanks around a number and a plus sign are accepted, so the second case names the same cell as
// the first. In the last one -99999999999 lies below the 32-bit minimum of -2147483648 and counts
// as unparsable.
INSTANTIATE_TEST_SUITE_P(Cases, BuyButtonFields,
                         ::testing::Values(FieldCase{"1000", "-1000", true},
                                           FieldCase{" +1000 ", "  -1000", true},
                                           FieldCase{"1000", "", false}, FieldCase{"1000", "abc", false},
                                           FieldCase{"", "-1000", false}, FieldCase{"1000", "-1000.0", false},
                                           FieldCase{"1000", "-99999999999", false}));

TEST_F(PrototypeControlBoardTest, WithoutTheCostTheBuyButtonStaysDisabled) {
    type("1000", "-1000");
    board->onLogicFrame();
    // The expected state is the manager's own answer for the same kind and cell, so the check
    // doesn't rely on a particular starting stock.
    EXPECT_EQ(buyButton().interactable(),
              manager().canBuyInstanceOfPrototype(node(0).getModel()->prototypeId, FREE_CELL));
}

TEST_F(PrototypeControlBoardTest, APressBuysAtTheTypedCell) {
    affordFirstKind();
    type("1000", "-1000");
    board->onLogicFrame();
    ASSERT_TRUE(buyButton().interactable());
    // Drops the earlier lines, so that "clicked" below can only come from this press.
    takeLines(sink);

    buyButton().click();
    EXPECT_TRUE(contains(takeLines(sink), "[ConstructionPrototypeControlNodeVM] clicked"));
    manager().onSubLogicFrame();
    const auto built = manager().getConstructionAt(FREE_CELL);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->prototypeId(), node(0).getModel()->prototypeId);
}

TEST_F(PrototypeControlBoardTest, AFieldChangedToGarbageBeforeThePressLogsTheErrorAndBuysNothing) {
    affordFirstKind();
    type("1000", "-1000");
    board->onLogicFrame();
    ASSERT_TRUE(buyButton().interactable());
    // Typed after the refresh, so the button is still enabled and the press itself has to parse
    // the fields again.
    type("1000", "y?");
    takeLines(sink);

    // The parse error must end inside the click handler as a log line that quotes the offending
    // text; x still parses, so the text quoted is that of y.
    EXPECT_NO_THROW(buyButton().click());
    const auto lines = takeLines(sink);
    EXPECT_TRUE(contains(lines, "[ConstructionPrototypeControlNodeVM] clicked"));
    EXPECT_TRUE(contains(lines, "[ConstructionPrototypeControlNodeVM] buy failed: For input string: \"y?\""));
    // Runs the step that precedes the lookup in the successful case too, so a purchase made by
    // mistake would show up here.
    manager().onSubLogicFrame();
    EXPECT_EQ(manager().getConstructionAt(FREE_CELL), nullptr);
}

// The button is refreshed once a logic frame; a second press before that finds the cell taken.
TEST_F(PrototypeControlBoardTest, ASecondPressBeforeTheRefreshBuysNothingMore) {
    affordFirstKind();
    type("1000", "-1000");
    board->onLogicFrame();
    ASSERT_TRUE(buyButton().interactable());
    buyButton().click();
    takeLines(sink);

    // No logic step has run since the first press, yet the cell must already count as taken.
    buyButton().click();
    EXPECT_TRUE(contains(takeLines(sink), "[ConstructionPrototypeControlNodeVM] buy not allowed at " +
                                              FREE_CELL.toShowText()));
    manager().onSubLogicFrame();
    // Counting by position would reveal two constructions on one cell, which a lookup by cell
    // could not.
    EXPECT_EQ(manager().countConstructions(
                  [](const BaseConstruction& each) { return each.saveData.position == FREE_CELL; }),
              1);
    // The refresh now sees the taken cell and disables the button, although the typed text is
    // still valid.
    board->onLogicFrame();
    EXPECT_FALSE(buyButton().interactable());
}

// The value is compared only when valid is true; the refused cases just carry 0.
struct ParseCase {
    std::string text;
    bool valid;
    int32_t value;
};

class CoordinateParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CoordinateParsing, AcceptsOnlyA32BitDecimalWithBlanksAndSign) {
    const ParseCase c = GetParam();
    if (c.valid) {
        EXPECT_EQ(ConstructionPrototypeControlNodeVM::parseCoordinate(c.text), c.value);
    } else {
        // Numbers out of range must give the same exception type as malformed text. std::stoi
        // would throw std::out_of_range for them, which is not an invalid_argument.
        EXPECT_THROW(ConstructionPrototypeControlNodeVM::parseCoordinate(c.text), std::invalid_argument);
    }
}

// Both ends of the 32-bit range are accepted and 2147483648, one past the upper end, is refused.
// Blanks may surround the number but not split it, and only one sign may lead it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoordinateParsing,
    ::testing::Values(ParseCase{"12", true, 12}, ParseCase{" -3 ", true, -3}, ParseCase{"+7", true, 7},
                      ParseCase{"2147483647", true, 2147483647}, ParseCase{"-2147483648", true, INT32_MIN},
                      ParseCase{"2147483648", false, 0}, ParseCase{"", false, 0}, ParseCase{"  ", false, 0},
                      ParseCase{"+", false, 0}, ParseCase{"+-1", false, 0}, ParseCase{"1 2", false, 0},
                      ParseCase{"0x10", false, 0}, ParseCase{"1.5", false, 0}));

// Without fields a node buys on the nearest free cell, each press on the next one.
class FreeCellBoardTest : public controlstest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        buildUi([this](engine::ObjectBuilder& canvas) {
            canvas.child("prototypes", [this](engine::ObjectBuilder& b) {
                b.inactive();
                buildFreeCellPrototypeControlBoard(b, art());
            });
        });
        board = &component<FixedConstructionPrototypeControlBoardVM>("prototypes");
        board->postTemplateInitialization(host);
        object("prototypes").setActive(true);
        // Gives node(0) its prototype, which the test reads before the first logic frame.
        board->onGameAreaChange(std::nullopt, area);
    }
    ConstructionManager& manager() { return *game->context().constructionManager; }
    ConstructionPrototypeControlNodeVM& node() const { return *board->nodes().at(0); }
    engine::Button& buyButton() const {
        return node().sceneObject().require("clickEffectButton").requireComponent<engine::Button>();
    }

    FixedConstructionPrototypeControlBoardVM* board = nullptr;
};

TEST_F(FreeCellBoardTest, APressBuysOnTheNearestFreeCellAndTheNextPressOnTheNextOne) {
    EXPECT_FALSE(node().sceneObject().find("xInputField"));
    EXPECT_FALSE(node().typesItsCell());
    const std::string kind = node().getModel()->prototypeId;
    const auto& cost = node().getModel()->buyInstanceCostPack->modifiedValues.value();
    // One price for each of the two presses below.
    game->context().storageManager->modifyAllResourceNum(cost, true);
    game->context().storageManager->modifyAllResourceNum(cost, true);
    board->onLogicFrame();
    ASSERT_TRUE(buyButton().interactable());

    // Read before the click, because the purchase moves the nearest free cell on.
    const GridPosition first = manager().nearestFreeCell();
    EXPECT_EQ(node().targetCell(), first);
    buyButton().click();
    // Asked before any logic step, so a cell just bought must already be left out of the search.
    const GridPosition second = manager().nearestFreeCell();
    EXPECT_NE(second, first);
    // The board isn't refreshed between the presses, so the node has to work out its target cell
    // at the press rather than reuse the one from the last refresh.
    buyButton().click();
    // One frame of the whole game follows both purchases before they are looked up.
    game->gameplay->onLogicFrame();
    ASSERT_NE(manager().getConstructionAt(first), nullptr);
    EXPECT_EQ(manager().getConstructionAt(first)->prototypeId(), kind);
    ASSERT_NE(manager().getConstructionAt(second), nullptr);
    EXPECT_EQ(manager().getConstructionAt(second)->prototypeId(), kind);
}

}  // namespace

// Why a board's button is grey: every disabled state of the boards, in both languages, with the
// prices the player cannot pay drawn red.
#include <gtest/gtest.h>

#include <functional>

#include "BoardFixture.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "NewUI/board/BoardWidgets.h"
#include "NewUI/board/FactoryController.h"
#include "NewUI/board/ForestController.h"
#include "NewUI/board/IdleFieldController.h"
#include "NewUI/board/VerginController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamelib/construction/AbstractConstructionPrototype.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/portable/NumberNotation.h"

namespace boardtest {
namespace {

using Id = ConstructionPrototypeId;
using Res = ResourceType;

// The set-up functions in the table take a DisabledReasons reference. C++ refuses protected access
// through it, even inside a TEST_F body, which is a class derived from this one, so the members
// they call must be public here.
class DisabledReasons : public BoardTest {
public:
    // The table's set-up steps reach these through the fixture.
    using BoardTest::context;
    using BoardTest::firstOfKind;
    using BoardTest::setResource;

    // Each one on a cell of its own, away from the starter island.
    std::shared_ptr<BaseConstruction> place(const std::string& kind, int32_t level, int32_t proficiency) {
        // Steps of two columns keep a free cell between the placed constructions, so none is
        // another's neighbour.
        const GridPosition at(nextColumn, 40);
        nextColumn += 2;
        context().constructionManager->loadInstance(
            ConstructionSaveData(kind, level, level, proficiency, at));
        return context().constructionManager->getConstructionAt(at);
    }
    // Belongs to the test object, so tearing the fixture down and setting it up by hand does not
    // put it back to 40; the second language goes on in higher columns.
    int32_t nextColumn = 40;
    // The price's entry of a resource.
    static int64_t priceOf(const std::optional<ResourcePack>& pack, const std::string& resource) {
        // Both the pack and its modified values must be present before this is called.
        for (const ResourcePair& pair : *pack->modifiedValues) {
            if (pair.type == resource) return pair.amount;
        }
        // A resource the pack does not name costs nothing.
        return 0;
    }
    // Gives access to a purchase price before any construction of that kind stands on the map.
    AbstractConstructionPrototype& prototype(const std::string& id) {
        return context().constructionFactory->getPrototype(id);
    }
    // The text under the button called `button` on the shown board.
    std::string lineUnder(int boardId, std::string_view button) {
        // The line is an object of its own, named after its button plus the suffix; an enabled
        // button's line may be empty, which the table checks too.
        return textOf(&board(boardId)
                           .require(std::string(button) + std::string(NewUI::BoardController::REASON_SUFFIX))
                           .requireComponent<engine::Text>());
    }
};

// One grey button and the reason expected under it. An empty english text stands for the opposite,
// a button that can be pressed, and the test derives the expected interactable state from that
// alone.
struct Case {
    const char* name;
    // Sets the game up (on plenty of coins and wood) and returns the construction whose board is
    // shown.
    std::function<std::shared_ptr<BaseConstruction>(DisabledReasons&)> arrange;
    int boardId;
    std::string_view button;
    // Expected line; "{n}" is filled by `missing`.
    const char* english;
    const char* chinese;
    // Left null when the line has no amount; the test then fills in 0, which changes nothing in a
    // text without {n}.
    std::function<int64_t(DisabledReasons&)> missing;
    // A cost text that must be drawn red (or none).
    std::string_view redCost;
};

constexpr int64_t PLENTY = 1'000'000;

// Runs before each set-up, which then takes away the one resource its case is about. This also
// undoes the shortage the case before has left.
void plenty(DisabledReasons& t) {
    t.setResource(Res::COIN, PLENTY);
    t.setResource(Res::WOOD, PLENTY);
}

// Set-ups shared by several cases: a construction of `kind` placed as given, or one placed and
// already marked for demolition.
std::function<std::shared_ptr<BaseConstruction>(DisabledReasons&)> placed(std::string kind, int32_t level,
                                                                          int32_t proficiency) {
    // Captures by copy because the function is called long after the arguments here are gone.
    return [=](DisabledReasons& t) { return t.place(kind, level, proficiency); };
}
std::function<std::shared_ptr<BaseConstruction>(DisabledReasons&)> demolishing(std::string kind) {
    return [=](DisabledReasons& t) {
        // Proficiency 100 rules out the other reasons for a grey button, so what remains is the
        // pending demolition. No logic frame follows, hence the construction stays on the map in
        // that state.
        auto c = t.place(kind, 1, 100);
        c->existenceComponent->doDestory(Id::DIRT);
        return c;
    };
}

std::string filled(std::string text, int64_t n) {
    // With 7, the text "Needs {n} more coins" becomes "Needs 7 more coins". The digits are not
    // grouped, which is enough for the small amounts of the table; the last test uses
    // groupedDigits for a whole price.
    const auto at = text.find("{n}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(n));
    return text;
}

TEST_F(DisabledReasons, EveryDisabledStateSaysWhyInBothLanguages) {
    using F = NewUI::FactoryController;
    const Case cases[] = {
        {"factory below full efficiency",
         placed(Id::SMALL_FACTORY, 1, 50),
         BoardManager::FACTORY_BOARD,
         F::UPDATE_BTN_NAME,
         "Needs full efficiency",
         "需要满工作效率",
         nullptr,
         {}},
        {"factory short of coins for its upgrade",
         [](DisabledReasons& t) {
             auto f = t.place(Id::SMALL_FACTORY, 1, 100);
             // From a price of 3,000 coins this leaves 2,993, so the line must say 7. The price is
             // read from the factory itself, and the wood stays plentiful so that it cannot be the
             // reason.
             t.setResource(Res::COIN, priceOf(f->upgradeComponent->upgradeCostPack, Res::COIN) - 7);
             return f;
         },
         BoardManager::FACTORY_BOARD, F::UPDATE_BTN_NAME, "Needs {n} more coins", "还需 {n} 金币",
         [](DisabledReasons&) { return int64_t{7}; }, F::MONEY_COST_NAME},
        {"factory short of wood for its upgrade",
         [](DisabledReasons& t) {
             auto f = t.place(Id::SMALL_FACTORY, 2, 100);
             t.setResource(Res::WOOD, priceOf(f->upgradeComponent->upgradeCostPack, Res::WOOD) - 3);
             return f;
         },
         BoardManager::FACTORY_BOARD, F::UPDATE_BTN_NAME, "Needs {n} more wood", "还需 {n} 木材",
         [](DisabledReasons&) { return int64_t{3}; }, F::WOOD_COST_NAME},
        {"factory at the top with nothing to become",
         placed(Id::BIG_FACTORY, 5, 100),
         BoardManager::FACTORY_BOARD,
         F::TRANSFER_BTN_NAME,
         "Top level",
         "已满级",
         nullptr,
         {}},
        {"factory at the top below full efficiency",
         placed(Id::SMALL_FACTORY, 5, 60),
         BoardManager::FACTORY_BOARD,
         F::TRANSFER_BTN_NAME,
         "Needs full efficiency",
         "需要满工作效率",
         nullptr,
         {}},
        {"factory short of coins for its transformation",
         [](DisabledReasons& t) {
             auto f = t.place(Id::SMALL_FACTORY, 5, 100);
             // The transformation has a price pack of its own: 10,000 coins, so 9,989 are set
             // here.
             t.setResource(Res::COIN, priceOf(f->upgradeComponent->transformCostPack, Res::COIN) - 11);
             return f;
         },
         BoardManager::FACTORY_BOARD, F::TRANSFER_BTN_NAME, "Needs {n} more coins", "还需 {n} 金币",
         [](DisabledReasons&) { return int64_t{11}; }, F::MONEY_COST_NAME},
        {"factory waiting for its demolition",
         demolishing(Id::SMALL_FACTORY),
         BoardManager::FACTORY_BOARD,
         F::DESTROY_BTN_NAME,
         "Waiting for the next moment",
         "请稍候",
         nullptr,
         {}},
        {"factory's upgrade waiting for its demolition",
         demolishing(Id::SMALL_FACTORY),
         BoardManager::FACTORY_BOARD,
         F::UPDATE_BTN_NAME,
         "Waiting for the next moment",
         "请稍候",
         nullptr,
         {}},
        {"forest not full-grown",
         placed(Id::SMALL_TREE, 1, 40),
         BoardManager::FOREST_BOARD,
         NewUI::ForestController::CUT_BTN_NAME,
         "Not yet grown",
         "尚未长成",
         nullptr,
         {}},
        {"forest already cut",
         demolishing(Id::SMALL_TREE),
         BoardManager::FOREST_BOARD,
         NewUI::ForestController::CUT_BTN_NAME,
         "Waiting for the next moment",
         "请稍候",
         nullptr,
         {}},
        {"rubbish short of coins",
         [](DisabledReasons& t) {
             auto r = t.firstOfKind(Id::RUBBISH);
             t.setResource(Res::COIN, priceOf(r->existenceComponent->destoryCostPack, Res::COIN) - 5);
             return r;
         },
         BoardManager::VERGIN_BOARD, NewUI::VerginController::CLEAN_BTN_NAME, "Needs {n} more coins",
         "还需 {n} 金币", [](DisabledReasons&) { return int64_t{5}; },
         NewUI::VerginController::CLEAN_COST_NAME},
        {"land short of coins for a forest",
         [](DisabledReasons& t) {
             // The price of something not yet bought comes from its prototype: 100 coins, so the
             // player gets 98.
             t.setResource(Res::COIN,
                           priceOf(t.prototype(Id::SMALL_TREE).buyInstanceCostPack, Res::COIN) - 2);
             return t.firstOfKind(Id::DIRT);
         },
         BoardManager::IDLE_FIELD_BOARD, NewUI::IdleFieldController::FOREST_BTN_NAME, "Needs {n} more coins",
         "还需 {n} 金币", [](DisabledReasons&) { return int64_t{2}; },
         NewUI::IdleFieldController::FOREST_COST_NAME},
        {"land without wood for a factory",
         [](DisabledReasons& t) {
             // With no wood at all the missing amount is the whole price, which is why this row
             // reads it from the prototype instead of naming a number.
             t.setResource(Res::WOOD, 0);
             return t.firstOfKind(Id::DIRT);
         },
         BoardManager::IDLE_FIELD_BOARD, NewUI::IdleFieldController::FACTORY_BTN_NAME, "Needs {n} more wood",
         "还需 {n} 木材",
         [](DisabledReasons& t) {
             return priceOf(t.prototype(Id::SMALL_FACTORY).buyInstanceCostPack, Res::WOOD);
         },
         NewUI::IdleFieldController::FACTORY_COST1_NAME},
        {"land already bought",
         [](DisabledReasons& t) {
             auto land = t.firstOfKind(Id::DIRT);
             // Buys without a logic frame, so the cell is still land but already promised to a
             // forest, and the factory button is blocked as well. This row comes after the other
             // land rows because firstOfKind may hand them the same cell.
             t.context().constructionManager->buyInstanceOfPrototype(Id::SMALL_TREE,
                                                                     *land->saveData.position);
             return land;
         },
         BoardManager::IDLE_FIELD_BOARD,
         NewUI::IdleFieldController::FACTORY_BTN_NAME,
         "Waiting for the next moment",
         "请稍候",
         nullptr,
         {}},
        {"an enabled button has no line",
         placed(Id::SMALL_FACTORY, 1, 100),
         BoardManager::FACTORY_BOARD,
         F::DESTROY_BTN_NAME,
         "",
         "",
         nullptr,
         {}},
    };
    // One game per language; the cases run one after another on it, no logic frame between them,
    // in an order where no case undoes what a later one needs.
    for (const Language language : {Language::EN, Language::CN}) {
        // The framework has already set the fixture up once before the body, so it is taken down
        // before each new game.
        TearDown();
        SetUp();
        start(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (language == Language::EN ? " (EN)" : " (CN)"));
            plenty(*this);
            const auto shownConstruction = c.arrange(*this);
            boards().CallBoard(shownConstruction, false);
            ASSERT_TRUE(stepUntilRested(c.boardId));
            // Asked after the set-up, since a row may read the price from the running game.
            const int64_t n = c.missing ? c.missing(*this) : 0;
            EXPECT_EQ(lineUnder(c.boardId, c.button),
                      filled(language == Language::EN ? c.english : c.chinese, n));
            if (c.boardId == BoardManager::IDLE_FIELD_BOARD && !c.redCost.empty()) {
                screenshot(std::string("land_board_reason_") + (language == Language::EN ? "en" : "cn"));
            }
            engine::SceneObject& button = board(c.boardId).require(c.button);
            // This holds for the rows above, not in general: an upgrade button that can be pressed
            // has a hint under it, which the next test checks.
            EXPECT_EQ(button.requireComponent<engine::Button>().interactable(),
                      std::string(c.english).empty());
            if (!c.redCost.empty()) {
                EXPECT_EQ(board(c.boardId).require(c.redCost).requireComponent<engine::Text>().colour(),
                          NewUI::SHORT_COLOUR);
            }
        }
    }
}

TEST_F(DisabledReasons, ALineFollowsTheGameAndThePricesTurnBackWhenPaidFor) {
    start();
    setResource(Res::WOOD, PLENTY);
    auto factory = place(Id::SMALL_FACTORY, 1, 100);
    const int64_t coins = priceOf(factory->upgradeComponent->upgradeCostPack, Res::COIN);
    // The price is 3,000 coins, so the test walks through 2,900, 2,999, 3,000 and 0 with the same
    // board open.
    setResource(Res::COIN, coins - 100);
    boards().CallBoard(factory, false);
    ASSERT_TRUE(stepUntilRested(BoardManager::FACTORY_BOARD));
    using F = NewUI::FactoryController;
    EXPECT_EQ(lineUnder(BoardManager::FACTORY_BOARD, F::UPDATE_BTN_NAME), "Needs 100 more coins");
    setResource(Res::COIN, coins - 1);
    step();
    EXPECT_EQ(lineUnder(BoardManager::FACTORY_BOARD, F::UPDATE_BTN_NAME), "Needs 1 more coins");
    // Having exactly the price is enough; the red must go from the cost texts as well.
    setResource(Res::COIN, coins);
    step();
    // Once it can be pressed, the line says what the upgrade costs in efficiency, in the hint colour.
    EXPECT_EQ(lineUnder(BoardManager::FACTORY_BOARD, F::UPDATE_BTN_NAME),
              "Upgrading drops efficiency to 50%");
    EXPECT_EQ(board(BoardManager::FACTORY_BOARD)
                  .require(std::string(F::UPDATE_BTN_NAME) + "Reason")
                  .requireComponent<engine::Text>()
                  .colour(),
              NewUI::COST_COLOUR);
    EXPECT_EQ(boards().factoryController->moneyCost->colour(), NewUI::COST_COLOUR);
    EXPECT_EQ(boards().factoryController->woodCost->colour(), NewUI::COST_COLOUR);
    screenshot("factory_board_affordable");
    setResource(Res::COIN, 0);
    step();
    // Nothing in the store makes the whole price the missing amount, written with separators:
    // Needs 3,000 more coins.
    EXPECT_EQ(lineUnder(BoardManager::FACTORY_BOARD, F::UPDATE_BTN_NAME),
              "Needs " + groupedDigits(coins) + " more coins");
    // The same text object was in the hint colour a moment ago, so a refresh has to change the
    // colour along with the words.
    EXPECT_NE(board(BoardManager::FACTORY_BOARD)
                  .require(std::string(F::UPDATE_BTN_NAME) + "Reason")
                  .requireComponent<engine::Text>()
                  .colour(),
              NewUI::COST_COLOUR);
    screenshot("factory_board_needs_coins");
}

}  // namespace
}  // namespace boardtest

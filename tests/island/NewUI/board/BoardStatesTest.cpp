/*
 * Checks what the boards show and which buttons they enable for constructions in particular
 * states, on a running game. A test starts the game, sets the coins and wood, places or finds a
 * construction and opens its board; it then reads the controller's texts, sliders and buttons. A
 * change made while a board is open reaches it at the next step, while purchases, clearing and
 * transformation change the map only in the logic frame, so the tests run steps and logic frames
 * separately. The last two tests bound the memory allocations of a refresh and take a picture of
 * each kind of board.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "AllocationCounter.h"
#include "BoardFixture.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "NewUI/board/DesertController.h"
#include "NewUI/board/FactoryController.h"
#include "NewUI/board/ForestController.h"
#include "NewUI/board/IdleFieldController.h"
#include "NewUI/board/LakeController.h"
#include "NewUI/board/VerginController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gamelib/construction/AbstractConstructionPrototype.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/construction/UpgradeComponent.h"

namespace boardtest {
namespace {

using Id = ConstructionPrototypeId;
using Res = ResourceType;

// What each board shows and enables, read from the running game.
class BoardStates : public BoardTest {
protected:
    // The game is not started here: a test calls start itself, which lets it choose the language.
    // It has to do so before it places a construction or opens a board.
    void SetUp() override { BoardTest::SetUp(); }

    // A construction placed straight into the running map, away from the starter island.
    std::shared_ptr<BaseConstruction> place(const std::string& kind, int32_t x, int32_t y, int32_t level = 1,
                                            int32_t proficiency = 0) {
        // The construction goes in the way a saved one does, with the level and proficiency a test
        // asks for and without a purchase, so the coins and wood a test has set stay as they are.
        context().constructionManager->loadInstance(
            ConstructionSaveData(kind, level, level, proficiency, GridPosition(x, y)));
        return context().constructionManager->getConstructionAt(GridPosition(x, y));
    }
    // Shows the construction's board and lets it arrive.
    void show(const std::shared_ptr<BaseConstruction>& construction) {
        boards().CallBoard(construction, false);
        ASSERT_TRUE(stepUntilRested(BoardManager::boardIdOf(construction->prototypeId())));
    }
    NewUI::FactoryController& factory() { return *boards().factoryController; }
    // The slider shows 100 minus the lake's proficiency: the water left, as its caption says.
    void expectWaterLeft(const std::string& caption) {
        show(place(Id::LAKE, 60, 60, 1, 90));
        NewUI::LakeController& l = *boards().lakeController;
        EXPECT_EQ(l.proficiency->value(), 10.0f) << "a lake 90 dried up has 10 left";
        // With its share in percent beside the words.
        EXPECT_EQ(textOf(&l.sceneObject().require("proficiencyCaption").requireComponent<engine::Text>()),
                  caption + " 10%");
    }
    static bool shown(const engine::Button* button) { return button->sceneObject().activeSelf(); }
    static bool shown(const engine::Text* text) { return text->sceneObject().activeSelf(); }
};

TEST(BoardPacks, BuildOnePackListsTheModifiedAmountsInOrder) {
    EXPECT_TRUE(BoardManager::buildOnePack(std::optional<ResourcePack>()).empty());
    ResourcePack pack(ResourcePairs{{"a", 5}, {"b", 6}});
    EXPECT_TRUE(BoardManager::buildOnePack(pack).empty()) << "no modified values yet";
    pack.setModifiedValues(ResourcePairs{{"b", 7}, {"a", -3}});
    // The list follows the order of the modified values, b before a, and not that of the pack's
    // base amounts 5 and 6; a negative amount is kept as it is.
    EXPECT_EQ(BoardManager::buildOnePack(pack), (std::vector<int64_t>{7, -3}));
}

TEST_F(BoardStates, FactoryWithANextUpgrade) {
    start();
    // The upgrade costs 3,000 coins and 200 wood. The wood is met exactly, so the one missing coin
    // is the only thing that keeps the button grey.
    setResource(Res::COIN, 2999);
    setResource(Res::WOOD, 200);
    const auto small = place(Id::SMALL_FACTORY, 40, 40, 1, 100);
    show(small);
    NewUI::FactoryController& f = factory();
    // Index 0 is the small factory's picture, 1 the medium one's and 2 the big one's; one is
    // active at a time.
    EXPECT_TRUE(f.stageImage[0]->activeSelf());
    EXPECT_FALSE(f.stageImage[1]->activeSelf());
    EXPECT_FALSE(f.stageImage[2]->activeSelf());
    EXPECT_EQ(textOf(f.level), "1");
    // The pack lists coin first and carbon second, but the fields run the other way round: output1
    // shows entry 0 and output0 shows entry 1.
    const auto& gain = *small->outputComponent->outputGainPack->modifiedValues;
    // Rates per second, in the unit of the run's language.
    EXPECT_EQ(textOf(f.output1), "+" + std::to_string(gain[0].amount) + "/s") << "coin";
    EXPECT_EQ(textOf(f.output0), "+" + std::to_string(gain[1].amount) + "/s") << "carbon";
    EXPECT_EQ(f.sceneObject()
                  .require(NewUI::FactoryController::PROFICIENCY_CAPTION_NAME)
                  .requireComponent<engine::Text>()
                  .text(),
              "Efficiency 100%");
    EXPECT_TRUE(shown(f.updateBtn));
    EXPECT_FALSE(f.updateBtn->interactable()) << "one coin short";
    EXPECT_FALSE(shown(f.transferBtn));
    EXPECT_TRUE(f.moneyCostImage->activeSelf());
    EXPECT_TRUE(f.woodCostImage->activeSelf());
    EXPECT_EQ(textOf(f.moneyCost), "3,000");
    EXPECT_EQ(textOf(f.woodCost), "200");
    EXPECT_TRUE(f.destroyBtn->interactable());
    EXPECT_EQ(f.proficiency->value(), 100.0f);
    EXPECT_EQ(textOf(f.title), "small factory");
    EXPECT_EQ(f.updateBtn->label()->text(), "Upgrade");

    setResource(Res::COIN, 3000);
    step();
    ASSERT_TRUE(f.updateBtn->interactable());
    const int64_t coins = resource(Res::COIN);
    clickOnScreen(*f.updateBtn);
    // An upgrade takes effect at the click itself, with no logic frame; the step further down is
    // for the board's texts.
    EXPECT_EQ(small->saveData.level, 2);
    EXPECT_EQ(resource(Res::WOOD), 0);
    EXPECT_LT(resource(Res::COIN), coins) << "paid (an achievement unlocked by it may pay some back)";
    step();
    EXPECT_EQ(textOf(f.level), "2");
    EXPECT_FALSE(f.updateBtn->interactable()) << "proficiency fell after the upgrade";
}

TEST_F(BoardStates, FactoryAtTheTopWithATransform) {
    start();
    setResource(Res::COIN, 10000);
    // Again one short, this time of wood: the transformation costs 10,000 coins and 600 wood.
    setResource(Res::WOOD, 599);
    const auto small = place(Id::SMALL_FACTORY, 40, 40, 5, 100);
    show(small);
    NewUI::FactoryController& f = factory();
    EXPECT_EQ(textOf(f.level), "5");
    // At the last level the upgrade button gives way to the transform button, and the two cost
    // fields now hold the transformation's price.
    EXPECT_FALSE(shown(f.updateBtn));
    EXPECT_TRUE(shown(f.transferBtn));
    EXPECT_FALSE(f.transferBtn->interactable());
    EXPECT_TRUE(f.moneyCostImage->activeSelf());
    EXPECT_TRUE(f.woodCostImage->activeSelf());
    EXPECT_EQ(textOf(f.moneyCost), "10,000");
    EXPECT_EQ(textOf(f.woodCost), "600");

    setResource(Res::WOOD, 600);
    step();
    ASSERT_TRUE(f.transferBtn->interactable());
    clickOnScreen(*f.transferBtn);
    // A transformation puts a new construction on the cell in the logic frame, so it has to be
    // looked up by position again; the pointer small no longer stands for what is there.
    runLogicFrame();
    const auto medium = context().constructionManager->getConstructionAt(GridPosition(40, 40));
    ASSERT_EQ(medium->prototypeId(), Id::MID_FACTORY);
    // No cell lies there, so the map does not recall; the player clicks the new construction.
    show(medium);
    EXPECT_FALSE(f.stageImage[0]->activeSelf());
    EXPECT_TRUE(f.stageImage[1]->activeSelf());
    EXPECT_TRUE(shown(f.updateBtn));
    EXPECT_EQ(textOf(f.title), "medium factory");
}

TEST_F(BoardStates, FactoryAtTheTopWithoutATransformShowsTheNoticeInTheRunsLanguage) {
    for (const auto& [language, notice] :
         {std::pair{Language::EN, "Top level"}, std::pair{Language::CN, "已满级"}}) {
        SCOPED_TRACE(notice);
        // One test covers two games. Taking the fixture down first and setting it up again matches
        // the SetUp that already ran before the body and the TearDown that follows it, so the
        // calls stay in pairs.
        TearDown();
        SetUp();
        start(language);
        const auto big = place(Id::BIG_FACTORY, 40, 40, 5, 100);
        show(big);
        NewUI::FactoryController& f = factory();
        EXPECT_TRUE(f.stageImage[2]->activeSelf());
        EXPECT_FALSE(shown(f.updateBtn));
        // With nothing left to buy, the transform button stays visible but grey, and the coin cost
        // field carries the notice. The wood field is emptied as well as hidden, so no price from
        // an earlier refresh is left in it.
        EXPECT_TRUE(shown(f.transferBtn));
        EXPECT_FALSE(f.transferBtn->interactable());
        EXPECT_FALSE(f.moneyCostImage->activeSelf());
        EXPECT_FALSE(f.woodCostImage->activeSelf());
        EXPECT_TRUE(shown(f.moneyCost));
        EXPECT_EQ(textOf(f.moneyCost), notice);
        EXPECT_FALSE(shown(f.woodCost));
        EXPECT_EQ(textOf(f.woodCost), "");
        EXPECT_TRUE(f.destroyBtn->interactable());
        screenshot(language == Language::EN ? "factory_board_max_en" : "factory_board_max_cn");
    }
}

TEST_F(BoardStates, FactoryWithoutUpgradeKeepsWhatThePreviousRefreshLeft) {
    start();
    show(place(Id::BIG_FACTORY, 40, 40, 5, 100));
    const auto plain = place(Id::SMALL_FACTORY, 42, 40, 2, 10);
    // A newly made component has no upgrade data, which puts the factory in the NO_UPGRADE state
    // the test needs; the next line confirms it.
    plain->upgradeComponent = std::make_unique<UpgradeComponent>(*plain);
    ASSERT_EQ(plain->upgradeComponent->upgradeState(), UpgradeState::NO_UPGRADE);
    boards().CallBoard(plain, false);
    step();
    NewUI::FactoryController& f = factory();
    // The placed factory has level 2, yet 5 and the notice remain: in this state the refresh
    // leaves the level, costs and buttons alone, while picture and slider are still updated.
    EXPECT_EQ(textOf(f.level), "5");
    EXPECT_EQ(textOf(f.moneyCost), "Top level");
    EXPECT_TRUE(shown(f.transferBtn));
    EXPECT_TRUE(f.stageImage[0]->activeSelf()) << "the picture still follows the kind";
    EXPECT_EQ(f.proficiency->value(), 10.0f);
}

TEST_F(BoardStates, PacksWithFewerEntriesShowADash) {
    start();
    const auto small = place(Id::SMALL_FACTORY, 40, 40, 1, 100);
    // With a single entry the coin field finds its amount at index 0 and the carbon field finds
    // nothing at index 1.
    small->outputComponent->outputGainPack->setModifiedValues(ResourcePairs{{Res::COIN, 7}});
    small->upgradeComponent->upgradeCostPack->setModifiedValues(std::nullopt);
    // The fields are read straight after this call, so it must refresh the board itself; no step
    // runs in between.
    boards().CallBoard(small, false);
    NewUI::FactoryController& f = factory();
    EXPECT_EQ(textOf(f.output1), "+7/s");
    EXPECT_EQ(textOf(f.output0), "-");
    EXPECT_EQ(textOf(f.moneyCost), "-");
    EXPECT_EQ(textOf(f.woodCost), "-");

    const auto rubbish = firstOfKind(Id::RUBBISH);
    rubbish->existenceComponent->destoryCostPack.reset();
    boards().CallBoard(rubbish, false);
    EXPECT_EQ(textOf(boards().verginController->cleanCost), "-");
    EXPECT_FALSE(boards().verginController->cleanBtn->interactable());
}

TEST_F(BoardStates, ConstructionLandOfAnAreaWithoutShownPrototypesOffersNothing) {
    start();
    // Enough for either purchase, so the area is the only reason left for the grey buttons.
    setResource(Res::COIN, 5000);
    setResource(Res::WOOD, 500);
    screen.currentArea = "ENUM_AREA@NOWHERE";
    boards().CallBoard(firstOfKind(Id::DIRT), false);
    NewUI::IdleFieldController& f = *boards().idleFieldController;
    EXPECT_FALSE(f.forestBtn->interactable());
    EXPECT_FALSE(f.factoryBtn->interactable());
    EXPECT_EQ(textOf(f.forestCost), "-");
    EXPECT_EQ(textOf(f.factoryCost), "-");
    // The click is made on the button directly, without going through the screen, and a grey
    // button must still ignore it.
    f.forestBtn->click();
    EXPECT_EQ(resource(Res::COIN), 5000);
}

TEST_F(BoardStates, ForestBoardShowsIntakeOutputAndCutYield) {
    start();
    const auto forest = place(Id::SMALL_TREE, 40, 40, 1, 60);
    show(forest);
    NewUI::ForestController& f = *boards().forestController;
    EXPECT_EQ(
        textOf(f.input),
        "-" + std::to_string((*forest->outputComponent->outputCostPack->modifiedValues)[0].amount) + "/s");
    EXPECT_EQ(
        textOf(f.output),
        "+" + std::to_string((*forest->outputComponent->outputGainPack->modifiedValues)[0].amount) + "/s");
    EXPECT_EQ(textOf(f.cutOutput), "50");
    EXPECT_FALSE(f.cutBtn->interactable());
    EXPECT_EQ(f.proficiency->value(), 60.0f);
    EXPECT_EQ(f.cutBtn->label()->text(), "Destroy");
}

TEST_F(BoardStates, ConstructionLandOffersTheTwoPurchasesWithTheirPrices) {
    start();
    // One coin short of the forest. The wood is just enough for the factory, so the steps below
    // change one condition at a time: 100 coins enable the forest, 500 the factory, and 49 wood
    // disable the factory again.
    setResource(Res::COIN, 99);
    setResource(Res::WOOD, 50);
    show(firstOfKind(Id::DIRT));
    NewUI::IdleFieldController& f = *boards().idleFieldController;
    EXPECT_EQ(textOf(f.forestCost), "100");
    EXPECT_EQ(textOf(f.factoryCost1), "50") << "wood";
    EXPECT_EQ(textOf(f.factoryCost), "500") << "coin";
    EXPECT_FALSE(f.forestBtn->interactable());
    EXPECT_FALSE(f.factoryBtn->interactable());
    EXPECT_EQ(f.forestBtn->label()->text(), "Build");
    setResource(Res::COIN, 100);
    step();
    EXPECT_TRUE(f.forestBtn->interactable());
    EXPECT_FALSE(f.factoryBtn->interactable());
    setResource(Res::COIN, 500);
    step();
    EXPECT_TRUE(f.factoryBtn->interactable());
    setResource(Res::WOOD, 49);
    step();
    EXPECT_FALSE(f.factoryBtn->interactable());
}

TEST_F(BoardStates, RubbishIsClearedOnlyWithFiftyThousandCoins) {
    start();
    setResource(Res::COIN, 49999);
    const auto rubbish = firstOfKind(Id::RUBBISH);
    show(rubbish);
    NewUI::VerginController& v = *boards().verginController;
    EXPECT_EQ(textOf(v.cleanCost), "50,000");
    EXPECT_FALSE(v.cleanBtn->interactable());
    // A click on the grey button must cost nothing; the same click with one coin more clears the
    // rubbish.
    clickOnScreen(*v.cleanBtn);
    EXPECT_EQ(resource(Res::COIN), 49999);
    setResource(Res::COIN, 50000);
    step();
    ASSERT_TRUE(v.cleanBtn->interactable());
    clickOnScreen(*v.cleanBtn);
    EXPECT_EQ(resource(Res::COIN), 0);
    runLogicFrame();
    // The cleared cell has become construction land, and the open board has changed over to it
    // without the test calling for it.
    EXPECT_EQ(boards().boardOfNow, BoardManager::IDLE_FIELD_BOARD);
}

TEST_F(BoardStates, LakeAndDesertCountTheirNeighboursAndShowTheirProgress) {
    start();
    // The three cells beside the lake hold one forest and two factories; a small and a big factory
    // count alike.
    const auto lake = place(Id::LAKE, 60, 60, 1, 30);
    place(Id::SMALL_TREE, 59, 60);
    place(Id::SMALL_FACTORY, 61, 60);
    place(Id::BIG_FACTORY, 60, 61);
    place(Id::SMALL_TREE, 62, 60);  // two columns away: no neighbour
    show(lake);
    NewUI::LakeController& l = *boards().lakeController;
    EXPECT_EQ(textOf(l.forestCount), "1");
    EXPECT_EQ(textOf(l.factoryCount), "2");
    EXPECT_EQ(l.proficiency->value(), 70.0f) << "dryness 30 leaves 70";

    // Ten columns from the lake, so the two do not share neighbours. The desert slider shows
    // proficiency 30 as it is, where the lake's shows the remainder of 100.
    const auto desert = place(Id::DESERT, 70, 60, 1, 30);
    place(Id::SMALL_TREE, 69, 60);
    place(Id::SMALL_TREE, 71, 60);
    place(Id::SMALL_FACTORY, 70, 61);
    show(desert);
    NewUI::DesertController& d = *boards().desertController;
    EXPECT_EQ(textOf(d.forestCount), "2");
    EXPECT_EQ(d.proficiency->value(), 30.0f);
}

TEST_F(BoardStates, TheLakeSliderShowsTheWaterLeftUnderACaptionSayingSo) {
    start();
    expectWaterLeft("Water left");
    screenshot("lake_board_water_left");
}

TEST_F(BoardStates, TheLakeCaptionSaysWaterLeftInChineseToo) {
    start(Language::CN);
    expectWaterLeft("剩余水量");
}

TEST_F(BoardStates, ChineseRunShowsChineseLabels) {
    start(Language::CN);
    show(firstOfKind(Id::DIRT));
    EXPECT_EQ(boards().idleFieldController->forestBtn->label()->text(), "购买");
    EXPECT_EQ(textOf(boards().idleFieldController->currentModel() ? boards().idleFieldController->forestCost
                                                                  : nullptr),
              "100");
    screenshot("idle_field_board_cn");
}

// A refresh runs at every fixed step; it may build only the small amount lists of its packs (and,
// on construction land, the list of shown prototypes), nothing else. The core's purchase checks,
// which construction land asks at every step, allocate nothing at all.
TEST_F(BoardStates, ARefreshAllocatesOnlyItsSmallLists) {
    start();
    setResource(Res::COIN, 5000);
    setResource(Res::WOOD, 500);
    const auto land = firstOfKind(Id::DIRT);
    int64_t coreOnLand = 0;
    {
        ConstructionManager& constructions = *context().constructionManager;
        // The first look-up describes the prototypes once; the steps after it are what counts.
        for (const AbstractConstructionPrototype* prototype :
             constructions.getAreaShownConstructionPrototypesOrEmpty(GameArea::AREA_SINGLE)) {
            constructions.canBuyInstanceOfPrototype(prototype->prototypeId, land->position());
        }
        AllocationScope scope;
        const auto shown = constructions.getAreaShownConstructionPrototypesOrEmpty(GameArea::AREA_SINGLE);
        for (const AbstractConstructionPrototype* prototype : shown) {
            constructions.canBuyInstanceOfPrototype(prototype->prototypeId, land->position());
        }
        coreOnLand = scope.count() - 1;  // less the list itself, counted below
    }
    // Not a fatal check: if the core does allocate, the number goes into the land case's
    // allowance, and the loop still judges the board by its own lists.
    EXPECT_EQ(coreOnLand, 0);
    // The allowance for one recall. Both refreshes of the small factory build two lists, output
    // and cost, which gives 4; the forest builds intake, output and cut yield twice, 6;
    // construction land refreshes once and needs the list of prototypes and two prices, 3.
    struct Case {
        std::shared_ptr<BaseConstruction> construction;
        int64_t lists;
        int64_t core;
    };
    // CallBoard refreshes twice for every board but construction land (setModel, then BoardUpdate).
    const Case cases[] = {
        {place(Id::SMALL_FACTORY, 40, 40, 1, 50), 2 * 2, 0},
        {place(Id::BIG_FACTORY, 42, 40, 5, 50), 2 * 1, 0},
        {place(Id::SMALL_TREE, 44, 40, 1, 50), 2 * 3, 0},
        {land, 1 + 2, coreOnLand},
        {firstOfKind(Id::RUBBISH), 2 * 1, 0},
        {firstOfKind(Id::LAKE), 0, 0},
        {firstOfKind(Id::DESERT), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.construction->prototypeId());
        // Opens the board and lets it settle before counting, so that only a repeated refresh of a
        // known construction is measured.
        boards().CallBoard(c.construction, false);
        steps(3);
        int64_t counted = 0;
        {
            AllocationScope scope;
            boards().CallBoard(c.construction, true);
            counted = scope.count();
        }
        std::cout << "[ allocations ] one refresh of " << c.construction->prototypeId() << ": " << counted
                  << " (board lists " << c.lists << ", core checks " << c.core << ")\n";
        EXPECT_LE(counted, c.lists + c.core);
    }
}

}  // namespace
}  // namespace boardtest

namespace boardtest {
namespace {

// One picture per board, resting over the island, for a look at the layout (written under the test
// output folder's "boards"). Each board must show its own kind's heading when it rests.
TEST_F(BoardStates, EveryBoardRestsOverTheIslandForAPicture) {
    start();
    setResource(Res::COIN, 20000);
    setResource(Res::WOOD, 1000);
    const auto forest = buyOn(Id::SMALL_TREE, *firstOfKind(Id::DIRT));
    // The proficiency is written directly, so the modified amounts have to be brought up to date
    // by hand for the board to show matching rates.
    forest->saveData.proficiency = 100;
    forest->updateModifiedValues();
    const auto factory = buyOn(Id::SMALL_FACTORY, *firstOfKind(Id::DIRT));
    factory->saveData.proficiency = 64;
    factory->updateModifiedValues();
    const std::pair<std::shared_ptr<BaseConstruction>, std::string> shots[] = {
        {forest, "forest_board"},
        {factory, "factory_board"},
        {firstOfKind(Id::DIRT), "idle_field_board"},
        {firstOfKind(Id::RUBBISH), "rubbish_board"},
        {firstOfKind(Id::LAKE), "lake_board"},
        {firstOfKind(Id::DESERT), "desert_board"},
    };
    for (const auto& [construction, name] : shots) {
        SCOPED_TRACE(name);
        show(construction);
        const int boardId = BoardManager::boardIdOf(construction->prototypeId());
        EXPECT_EQ(textOf(boards().controllerOf(boardId)->title), construction->name);
        screenshot(name);
    }
}

}  // namespace
}  // namespace boardtest

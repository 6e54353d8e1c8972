/*
 * Checks how the manager keeps lists of drawn entities in step with the game state. A recording
 * factory answers how many entities to draw, makes them and logs each request, while the test game
 * supplies constructions, resources and captured log lines. Own-amount checks grow or shrink a
 * list to a target, change-amount checks only add a burst for a gain, and the frame step moves or
 * removes what is there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameEntityTestSupport.h"
#include "enginecore/entities/GameEntityManager.h"
#include "gamelib/TestGame.h"

namespace {

using entitytest::Recorded;
using entitytest::RecordingFactory;
using testgame::AREA;
using testgame::COIN;
using testgame::MILL;
using testgame::OTHER_AREA;
using testgame::WELL;
using testgame::WOOD;

const std::string TAG = "[GameEntityManager] ";

class GameEntityManagerTest : public ::testing::Test {
protected:
    // The three tables give, per area, the constructions drawn, the resources drawn by owned
    // amount and the resources that react to changes. WOOD is only in the last, so own-amount
    // checks never ask for it.
    void SetUp() override {
        manager.lazyInit(&game.context(), AreaPrototypeIdMap{{AREA, {MILL, WELL}}},
                         AreaPrototypeIdMap{{AREA, {COIN}}}, AreaPrototypeIdMap{{AREA, {WOOD, COIN}}});
    }
    std::vector<std::string> names(const GameEntityList& list) {
        std::vector<std::string> result;
        // The cast holds only for entities made by RecordingFactory. A Recorded<FailingEntity> is
        // another type and must not be passed through here.
        for (GameEntity* entity : list) result.push_back(static_cast<Recorded<GameEntity>*>(entity)->name);
        return result;
    }
    // x only keeps the mills on separate cells; the working level is what the draw count is built
    // from.
    void mill(int x, int workingLevel) {
        game.load(ConstructionSaveData::Builder()
                      .prototypeId(MILL)
                      .level(5)
                      .workingLevel(workingLevel)
                      .position(GridPosition(x, 0))
                      .build());
    }

    // Members are destroyed in reverse order, so the manager goes before the factory that owns its
    // entities and before the game whose context it was given.
    testgame::TestGame game;
    RecordingFactory factory;
    GameEntityManager manager;
};

TEST_F(GameEntityManagerTest, ConstructionCountFollowsSummedWorkingLevelWithTheCapPassed) {
    mill(0, 2);
    mill(1, 3);
    game.frontend.lines.clear();
    manager.areaEntityCheckByOwnAmount(AREA, factory);

    // Working levels 2 + 3 = 5. The count request comes first, then one request for each of the
    // five new entities, which puts the request for WELL at index 6.
    EXPECT_EQ(factory.requests[0], "constructionNum " + MILL + " 5 5");
    // The number after the id is the index within the kind; the one after # is the factory's
    // running count.
    EXPECT_EQ(names(manager.gameEntitiesOfConstructionPrototypeIds.at(MILL)),
              (std::vector<std::string>{"construction " + MILL + " 0 #0", "construction " + MILL + " 1 #1",
                                        "construction " + MILL + " 2 #2", "construction " + MILL + " 3 #3",
                                        "construction " + MILL + " 4 #4"}));
    EXPECT_EQ(factory.requests[6], "constructionNum " + WELL + " 0 5");
    // Asserted before indexing, since reading past the end of a short log would be undefined.
    ASSERT_GE(game.frontend.lines.size(), 5u);
    EXPECT_EQ(game.frontend.lines[0],
              TAG + "checkConstructionEntityByOwnAmount " + MILL + " new, current = 0 , target = 5");
    EXPECT_EQ(game.frontend.lines[4],
              TAG + "checkConstructionEntityByOwnAmount " + MILL + " new, current = 4 , target = 5");

    // Lower the summed level to 3: the fifth and then the fourth entity go.
    game.manager().getConstructionsOfPrototype(MILL)[1]->saveData.workingLevel = 1;
    game.frontend.lines.clear();
    manager.areaEntityCheckByOwnAmount(AREA, factory);
    // Shrinking takes entities from the end of the list, so the remaining ones keep indices 0 to
    // 2.
    EXPECT_EQ(factory.destroyed,
              (std::vector<std::string>{"construction " + MILL + " 4 #4", "construction " + MILL + " 3 #3"}));
    EXPECT_EQ(manager.gameEntitiesOfConstructionPrototypeIds.at(MILL).size(), 3u);
    ASSERT_GE(game.frontend.lines.size(), 2u);
    EXPECT_EQ(game.frontend.lines[0],
              TAG + "checkConstructionEntityByOwnAmount " + MILL + " remove, current = 5 , target = 3");
    EXPECT_EQ(game.frontend.lines[1],
              TAG + "checkConstructionEntityByOwnAmount " + MILL + " remove, current = 4 , target = 3");
}

TEST_F(GameEntityManagerTest, CapIsPassedWhateverTheSummedLevel) {
    mill(0, 5);
    mill(1, 4);
    manager.areaEntityCheckByOwnAmount(AREA, factory);
    // The sum 5 + 4 = 9 goes to the factory unclamped beside the cap of 5; applying the cap is the
    // factory's decision.
    EXPECT_EQ(factory.requests[0], "constructionNum " + MILL + " 9 5");
}

TEST_F(GameEntityManagerTest, ResourceFillingStopsWhenTheFactoryGivesNothingAndResumesLater) {
    game.give(COIN, 50);
    // 50 coins at 10 per entity make a target of 5, but only three can be handed out. The request
    // for index 3 gets null, which ends the filling without a log line or a null entry in the
    // list.
    factory.supply = 3;
    game.frontend.lines.clear();
    manager.areaEntityCheckByOwnAmount(AREA, factory);
    const GameEntityList& coins = manager.gameEntitiesOfResourceIds.at(COIN);
    EXPECT_EQ(coins.size(), 3u);
    EXPECT_EQ(factory.requests.back(), "resource " + COIN + " 3");
    EXPECT_EQ(game.frontend.lines,
              (std::vector<std::string>{
                  TAG + "checkResourceEntityByOwnAmount " + COIN + " new, current = 0 , target = 5",
                  TAG + "checkResourceEntityByOwnAmount " + COIN + " new, current = 1 , target = 5",
                  TAG + "checkResourceEntityByOwnAmount " + COIN + " new, current = 2 , target = 5"}));

    // The next check goes on from the list's size: only indices 3 and 4 are asked for, not the
    // three already shown.
    factory.supply = 10;
    factory.requests.clear();
    manager.areaEntityCheckByOwnAmount(AREA, factory);
    EXPECT_EQ(manager.gameEntitiesOfResourceIds.at(COIN).size(), 5u);
    EXPECT_EQ(factory.requests.back(), "resource " + COIN + " 4");
    EXPECT_EQ(factory.requests[factory.requests.size() - 2], "resource " + COIN + " 3");
}

TEST_F(GameEntityManagerTest, GainsAddABurstIndexedFromZeroAndLossesAddNothing) {
    game.give(COIN, 20);
    manager.areaEntityCheckByOwnAmount(AREA, factory);
    ASSERT_EQ(manager.gameEntitiesOfResourceIds.at(COIN).size(), 2u);
    factory.requests.clear();
    game.frontend.lines.clear();

    // A gain of 4 adds four entities, not 4 / 10, because the change is not passed through the
    // draw-number calculation. Indices start again at 0 although two coins are already listed,
    // which makes 2 + 4 = 6.
    manager.areaEntityCheckByChangeAmount(AREA, factory, ResourceChangeMap{{COIN, 4}, {WOOD, -3}});
    EXPECT_EQ(factory.requests,
              (std::vector<std::string>{"resource " + COIN + " 0", "resource " + COIN + " 1",
                                        "resource " + COIN + " 2", "resource " + COIN + " 3"}));
    EXPECT_EQ(manager.gameEntitiesOfResourceIds.at(COIN).size(), 6u);
    EXPECT_EQ(game.frontend.lines, std::vector<std::string>(4, TAG + "addResourceEntityByChangeAmount " +
                                                                   COIN + " new, target = 4"));

    factory.requests.clear();
    // Neither a zero change nor a gain in an area without a table entry reaches the factory.
    manager.areaEntityCheckByChangeAmount(AREA, factory, ResourceChangeMap{{WOOD, 0}});
    manager.areaEntityCheckByChangeAmount(OTHER_AREA, factory, ResourceChangeMap{{COIN, 3}});
    EXPECT_TRUE(factory.requests.empty());
}

TEST_F(GameEntityManagerTest, AreaMissingFromTheTablesShowsNothing) {
    game.give(COIN, 100);
    manager.areaEntityCheckByOwnAmount(OTHER_AREA, factory);
    EXPECT_TRUE(factory.requests.empty());
    // Not even an empty list is created for an area that is not in the tables.
    EXPECT_TRUE(manager.gameEntitiesOfResourceIds.empty());
}

TEST_F(GameEntityManagerTest, MovingRemovesFallenResourceEntitiesFirstAndMovesTheRest) {
    std::vector<std::string> destroyed;
    // These entities live on the stack and only record their destruction, so they can still be
    // read after the manager has dropped them.
    Recorded<FailingEntity> falling("falling", destroyed);
    falling.postTemplateInitialization(10, 0);
    falling.y = 12.0f;
    falling.moveable = true;
    falling.speedY = -2.0f;
    Recorded<GameEntity> still("still", destroyed);
    still.speedX = 5.0f;
    Recorded<GameEntity> walker("walker", destroyed);
    walker.moveable = true;
    walker.speedX = 1.5f;
    manager.gameEntitiesOfResourceIds[COIN] = {&falling};
    manager.gameEntitiesOfConstructionPrototypeIds[MILL] = {&still, &walker};

    game.frontend.lines.clear();
    manager.allEntityMoveForFrame();  // 12 -> 10: reaches its removal height, removed next frame
    EXPECT_FLOAT_EQ(falling.y, 10.0f);
    EXPECT_TRUE(destroyed.empty());
    // The removal check runs before the movement: the falling entity goes while y is still 10
    // instead of moving on to 8.
    manager.allEntityMoveForFrame();
    EXPECT_EQ(destroyed, std::vector<std::string>{"falling"});
    EXPECT_FLOAT_EQ(falling.y, 10.0f);
    EXPECT_TRUE(manager.gameEntitiesOfResourceIds.at(COIN).empty());
    EXPECT_EQ(game.frontend.lines, std::vector<std::string>{TAG + "entity removed by self check"});
    // Speed alone does not move an entity, moveable must be set too. The walker made two steps of
    // 1.5.
    EXPECT_FLOAT_EQ(still.x, 0.0f);
    EXPECT_FLOAT_EQ(walker.x, 3.0f);
}

TEST_F(GameEntityManagerTest, KindsNoLongerDrawnLoseTheirEntitiesButKeepTheirList) {
    mill(0, 2);
    game.load(WELL, GridPosition(3, 0));
    manager.areaEntityCheckByOwnAmount(AREA, factory);
    ASSERT_EQ(manager.gameEntitiesOfConstructionPrototypeIds.at(WELL).size(), 1u);
    // The argument names the kinds that stay drawn. MILL is not among them, so its entities are
    // destroyed, here from the front of the list.
    manager.destoryNoNeedDrawConstructionPrototypeIds({WELL});
    EXPECT_EQ(factory.destroyed,
              (std::vector<std::string>{"construction " + MILL + " 0 #0", "construction " + MILL + " 1 #1"}));
    // The key must stay with an empty list; the pointer check comes first because at() on a
    // missing key would fail less clearly.
    ASSERT_NE(manager.gameEntitiesOfConstructionPrototypeIds.findValue(MILL), nullptr);
    EXPECT_TRUE(manager.gameEntitiesOfConstructionPrototypeIds.at(MILL).empty());
    EXPECT_EQ(manager.gameEntitiesOfConstructionPrototypeIds.at(WELL).size(), 1u);
}

}  // namespace

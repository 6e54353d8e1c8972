/*
 * Checks how a factory turns resource and construction ids into entity objects, and how a drawer
 * decides their number and moves and draws them. The fixture builds templates, a factory and a
 * container, then hands the factory its sprites, its parent object and a seeded random source;
 * build() must run before a test uses the factory. Tests replay the same seed to work out the
 * exact positions and speeds to expect. In the drawer test a resource change creates the entities
 * and records them in the screen's manager, and each drawing call then moves them and copies their
 * state to their images.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineTestFixture.h"
#include "engine/render/Camera.h"
#include "engine/resource/PixelImage.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "enginecore/AbstractTextureManager.h"
#include "enginecore/entities/BaseGameEntityFactory.h"
#include "enginecore/entities/GameImageDrawer.h"
#include "gamelib/TestGame.h"

namespace {

using testgame::AREA;
using testgame::COIN;
using testgame::MILL;
using testgame::OTHER_AREA;
using testgame::WOOD;

// Loads nothing itself: the maps hold just the sprites passed to add(), so a test knows the size
// of each sprite it draws.
class StandInTextures : public AbstractTextureManager {
public:
    void lazyInitOnGameCreateStage2() override {}
    void add(const std::string& resource, const std::string& construction, engine::SpritePtr resourceSprite,
             engine::SpritePtr constructionSprite) {
        addOnce(resourceEntityMap, resource, std::move(resourceSprite));
        addOnce(constructionEntityMap, construction, std::move(constructionSprite));
    }
};

// Owned resources stand in a row, gains fall, constructions stand in column 1.
class LayoutFactory : public engine::Clonable<LayoutFactory, BaseGameEntityFactory> {
public:
    int calculateResourceDrawNum(const std::string&, int64_t logicAmount) override {
        // One entity stands for ten units and the division rounds down: 30 gives 3 and 9 gives
        // none.
        return static_cast<int>(logicAmount / 10);
    }
    int calculateConstructionDrawNum(const std::string&, int64_t logicAmount, int maxDrawNum) override {
        // The minimum is taken in 64 bits before narrowing, so a very large amount is cut to
        // maxDrawNum instead of overflowing the int.
        return static_cast<int>(std::min<int64_t>(logicAmount, maxDrawNum));
    }
    GameEntity* newResourceEntity(const std::string& resourceId, int index) override {
        // Wood is the one resource that falls; any other stands still at y 5, ten units further
        // right for each index.
        if (resourceId == WOOD) {
            return failing(resourceId);
        }
        return stableAnyEntity(textureManager->getResourceEntity(resourceId), 10 * index, 5, 1.0, 1.0, "");
    }
    GameEntity* newConstructionEntity(const std::string& constructionid, int index) override {
        return columnStableConstructionEntity(constructionid, index, 1);
    }

    GameEntity* failing(const std::string& resourceId) {
        // In order: the x range 100 to 500, the start height 700, the removal height 0, the lowest
        // speed 3 and its random extra of up to 2, and the bound 10 for the hidden frames.
        return failingResourcEntity(resourceId, 100, 500, 700, 0, 3.0, 2.0, 10);
    }
    GameEntity* column(int index, int col) { return columnStableConstructionEntity(MILL, index, col); }
    GameEntity* row(int index, int row) { return rowStableConstructionEntity(MILL, index, row); }
    // The area runs from x 40 to 400 and y 60 to 300, and the whole sprite has to fit inside it,
    // not just its corner.
    GameEntity* randomPlace() { return randomPositionStableConstructionEntity(MILL, 40, 400, 60, 300); }
};

// The area can be switched from a test, and the manager is public so that the entities the drawer
// recorded can be looked at directly.
class EntityScreen : public IGameEntityScreen {
public:
    std::string currentGameArea() const override { return area; }
    GameEntityManager& gameEntityManager() override { return manager; }
    std::string area = AREA;
    GameEntityManager manager;
};

class EntityFactoryDrawerTest : public enginetest::EngineTest {
protected:
    void build() {
        scene("Entities", [](engine::SceneBuilder& s) {
            s.object("camera").add<engine::Camera>();
            s.object("Canvas", [](engine::ObjectBuilder& canvas) {
                canvas.with<engine::Canvas>();
                canvas.child("Container");
                canvas.child("Factory", [](engine::ObjectBuilder& f) {
                    f.child("_templates", [](engine::ObjectBuilder& t) {
                        // The templates sit under an inactive parent, so they are not drawn
                        // themselves; the entities made by the factory go under Container instead.
                        t.inactive();
                        t.child("FailingEntity", [](engine::ObjectBuilder& e) {
                            e.with<engine::UiRect>(engine::UiRect::centred({1.0f, 1.0f}))
                                .with<engine::Image>()
                                .with<FailingEntity>();
                        });
                        t.child("GameEntity", [](engine::ObjectBuilder& e) {
                            e.with<engine::UiRect>(engine::UiRect::centred({1.0f, 1.0f}))
                                .with<engine::Image>()
                                .with<GameEntity>();
                        });
                    });
                    f.with<LayoutFactory>();
                });
            });
        });
        step(0.0);
        auto texture = app().resources().createTexture(engine::PixelImage(64, 64, {255, 255, 255, 255}));
        // The expected numbers rest on these sizes: coins and wood are drawn at 20 x 10, mills at
        // twice their sprite, 60 x 32.
        coinSprite = std::make_shared<engine::Sprite>(texture, engine::PixelRect{0, 0, 20, 10});
        millSprite = std::make_shared<engine::Sprite>(texture, engine::PixelRect{0, 0, 30, 16});
        textures.add(COIN, MILL, coinSprite, millSprite);
        // add() takes a resource and a construction together, so wood comes with a construction id
        // that no test draws.
        textures.add(WOOD, "unused", coinSprite, millSprite);
        container = &app().scene().require("Canvas/Container");
        factory = &app().scene().require("Canvas/Factory").requireComponent<LayoutFactory>();
        factory->postTemplateInitialization(&textures, container);
        // The factory draws from the fixture's source, whose seed 11 the tests repeat in a source
        // of their own.
        factory->setRandomSource(&random);
    }

    StandInTextures textures;
    engine::SpritePtr coinSprite;
    engine::SpritePtr millSprite;
    engine::SceneObject* container = nullptr;
    LayoutFactory* factory = nullptr;
    RandomSource random{11};
};

TEST_F(EntityFactoryDrawerTest, FallingEntityTakesItsPlaceSpeedAndHiddenFramesFromThreeDraws) {
    build();
    RandomSource replay(11);
    // The order of the draws matters: place first, then speed, then hidden frames. build() takes
    // none, so the replay starts level with the factory.
    const double r1 = replay.nextDouble(), r2 = replay.nextDouble(), r3 = replay.nextDouble();

    auto* entity = dynamic_cast<FailingEntity*>(factory->failing(WOOD));
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->sceneObject().parent(), container);
    EXPECT_NE(entity->image, nullptr);
    EXPECT_NE(entity->rectTransform, nullptr);
    EXPECT_EQ(entity->texture, coinSprite);
    // The right limit is 500 less the sprite's width of 20, so the entity never sticks out of its
    // range. A draw of 0.5 gives 0.5 * 380 + 100 = 290, and fractions are cut off.
    EXPECT_FLOAT_EQ(entity->x, static_cast<float>(static_cast<int>(r1 * (480 - 100) + 100)));
    EXPECT_FLOAT_EQ(entity->y, 700.0f);
    EXPECT_EQ(entity->drawWidth, 20);
    EXPECT_EQ(entity->drawHeight, 10);
    EXPECT_TRUE(entity->moveable);
    EXPECT_FLOAT_EQ(entity->speedX, 0.0f);
    // Falling means a negative speed: a draw of 0.5 gives -(1 + 3) = -4 per frame.
    EXPECT_FLOAT_EQ(entity->speedY, static_cast<float>(-(r2 * 2.0 + 3.0)));
    // The count is rounded down, so a draw of 0.05 gives 0 and the entity is visible at once. That
    // is why hiden is compared with the count and not simply expected to be true.
    const int hidenFrames = static_cast<int>(r3 * 10);
    EXPECT_EQ(entity->hiden, hidenFrames > 0);
    // Each call uses up one hidden frame. It also moves the entity, which does no harm because y
    // is set by hand below.
    for (int i = 0; i < hidenFrames; ++i) entity->frameLogic();
    EXPECT_FALSE(entity->hiden);
    entity->y = 10.5f;  // removal height: REMOVE_Y 0 plus the sprite's height 10
    EXPECT_FALSE(entity->checkRemove());
    // Reaching the removal height exactly is enough; the entity does not have to pass it.
    entity->y = 10.0f;
    EXPECT_TRUE(entity->checkRemove());
}

TEST_F(EntityFactoryDrawerTest, ColumnsRowsAndRandomPlacesFollowTheirLayouts) {
    build();
    GameEntity* column = factory->column(2, 1);
    EXPECT_FLOAT_EQ(column->x, 170.0f);
    // Entities in a column are 30 apart: index 2 is at 210 here, and index 1 is at 180 in the
    // drawer test below.
    EXPECT_FLOAT_EQ(column->y, 210.0f);
    EXPECT_EQ(column->drawWidth, 60);
    EXPECT_EQ(column->drawHeight, 32);
    EXPECT_FALSE(column->moveable);
    GameEntity* row = factory->row(3, 2);
    EXPECT_FLOAT_EQ(row->x, 176.0f);
    EXPECT_FLOAT_EQ(row->y, 250.0f);

    // The column and the row above take no random draws, so this replay can start from the
    // beginning of the seed. Each place then uses two, x before y.
    RandomSource replay(11);
    for (int i = 0; i < 50; ++i) {
        const double a = replay.nextDouble(), b = replay.nextDouble();
        GameEntity* placed = factory->randomPlace();
        // The limits leave room for the 60 x 32 sprite: 400 - 60 = 340 across and 300 - 32 = 268
        // up. A draw of 0.5 puts x at 190 and the right edge at 250.
        EXPECT_FLOAT_EQ(placed->x, static_cast<float>(static_cast<int>(40 + a * (340 - 40))));
        EXPECT_FLOAT_EQ(placed->y, static_cast<float>(static_cast<int>(60 + b * (268 - 60))));
        EXPECT_GE(placed->x, 40.0f);
        EXPECT_LE(placed->x + placed->drawWidth, 400.0f);
        EXPECT_GE(placed->y, 60.0f);
        EXPECT_LE(placed->y + placed->drawHeight, 300.0f);
    }
}

TEST_F(EntityFactoryDrawerTest, DrawerCountsOnResourceChangeAndDrawsEachFrame) {
    build();
    testgame::TestGame game;
    game.give(COIN, 30);
    // The level and the working level differ, so the two mills expected below match the working
    // level and not the level.
    game.load(ConstructionSaveData::Builder()
                  .prototypeId(MILL)
                  .level(3)
                  .workingLevel(2)
                  .position(GridPosition(0, 0))
                  .build());
    EntityScreen screen;
    // The three maps name, for each area, the constructions shown, the resources that stand and
    // the gains that fall. OTHER_AREA has no entry in them.
    screen.manager.lazyInit(&game.context(), AreaPrototypeIdMap{{AREA, {MILL}}},
                            AreaPrototypeIdMap{{AREA, {COIN}}}, AreaPrototypeIdMap{{AREA, {WOOD}}});
    GameImageDrawer drawer;
    drawer.lazyInit(&screen, factory);

    // The owned 30 coins give 3 entities, and the gain of 5 adds none because coins are not among
    // the falling gains. Wood gives 2 from the gain itself, without the division by ten.
    drawer.onResourceChange(
        std::make_shared<const ResourceChangeMap>(ResourceChangeMap{{WOOD, 2}, {COIN, 5}}), {});
    GameEntityManager& manager = screen.manager;
    ASSERT_EQ(manager.gameEntitiesOfConstructionPrototypeIds.at(MILL).size(), 2u);
    ASSERT_EQ(manager.gameEntitiesOfResourceIds.at(COIN).size(), 3u);
    ASSERT_EQ(manager.gameEntitiesOfResourceIds.at(WOOD).size(), 2u);
    EXPECT_EQ(container->childCount(), 7u);

    GameEntity* mill = manager.gameEntitiesOfConstructionPrototypeIds.at(MILL)[1];
    mill->textureFlipX = true;
    GameEntity* falling = manager.gameEntitiesOfResourceIds.at(WOOD)[0];
    // The frames are set by hand because the random draw may give zero. The cast holds because the
    // factory makes wood only as a FailingEntity.
    static_cast<FailingEntity*>(falling)->postTemplateInitialization(0, 5);  // hidden for a while
    const float fallingY = falling->y;
    drawer.allEntitiesMoveForFrameAndDraw();

    EXPECT_EQ(mill->image->sprite(), millSprite);
    EXPECT_FLOAT_EQ(mill->rectTransform->anchoredPosition().x, 170.0f);
    EXPECT_FLOAT_EQ(mill->rectTransform->anchoredPosition().y, 180.0f);
    EXPECT_FLOAT_EQ(mill->rectTransform->sizeDelta().x, 60.0f);
    EXPECT_FLOAT_EQ(mill->rectTransform->sizeDelta().y, 32.0f);
    // Flipping mirrors the whole object through a negative x scale; the other mill keeps its scale
    // of 1, so the flip belongs to one entity alone.
    EXPECT_FLOAT_EQ(mill->sceneObject().localScale().x, -1.0f);
    EXPECT_FLOAT_EQ(manager.gameEntitiesOfConstructionPrototypeIds.at(MILL)[0]->sceneObject().localScale().x,
                    1.0f);
    // A hidden entity keeps falling and its rectangle follows; only its image is switched off, so
    // it appears further down when its time comes.
    EXPECT_FLOAT_EQ(falling->y, fallingY + falling->speedY);
    EXPECT_FLOAT_EQ(falling->rectTransform->anchoredPosition().y, falling->y);
    EXPECT_FALSE(falling->image->isEnabled());
    EXPECT_FLOAT_EQ(manager.gameEntitiesOfResourceIds.at(COIN)[2]->rectTransform->anchoredPosition().x,
                    20.0f);

    // Another area draws no construction kinds: their entities go at the end of the frame.
    screen.area = OTHER_AREA;
    drawer.allEntitiesMoveForFrameAndDraw();
    EXPECT_TRUE(manager.gameEntitiesOfConstructionPrototypeIds.at(MILL).empty());
    // The drawer empties the manager's list at once, but the two objects leave the container only
    // when the frame ends. The 3 coins and 2 pieces of wood remain, hence 7 - 2 = 5.
    step();
    EXPECT_EQ(container->childCount(), 5u);
}

}  // namespace

// The map on the generated art: every picture it loads is there and fits, and a look at each island.
#include <gtest/gtest.h>

#include <filesystem>

#include "DemoGameCore/logic/Identifiers.h"
#include "IslandMapFixture.h"
#include "Map/SpriteLoader.h"
#include "assetgen/AssetCatalog.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "gamelib/construction/ConstructionManager.h"

namespace maptest {
namespace {

using Id = ConstructionPrototypeId;

// Runs the map on the build's assets folder instead of stand-ins.
class GeneratedArtMap : public IslandMapTest, public testing::WithParamInterface<int> {
protected:
    // The base call keeps the platform setting; the assets root is then pointed at the generated
    // pictures.
    void configure(engine::ApplicationConfig& config) override {
        IslandMapTest::configure(config);
        config.assetsRoot = VERDALO_ASSETS_DIR;
    }
    void startWithGeneratedArt(int stageIndex) {
        useStandInArt = false;
        startMap(stageIndex);
    }
};

TEST_P(GeneratedArtMap, CellPicturesMatchTheCatalogAndTheIslandLooksRight) {
    startWithGeneratedArt(GetParam());
    const Map::SpriteLoader& sprites = map->sprites();
    const engine::SpritePtr all[] = {sprites.field[0],  sprites.field[1],  sprites.desert,
                                     sprites.lake,      sprites.forest[0], sprites.forest[1],
                                     sprites.forest[2], sprites.forest[3]};
    for (const engine::SpritePtr& sprite : all) {
        // An assertion rather than an expectation, because the lines below dereference the sprite.
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->rect().width, assets::CELL_SPRITE_WIDTH);
        EXPECT_EQ(sprite->rect().height, assets::CELL_SPRITE_HEIGHT);
        EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), assets::CELL_PIXELS_PER_UNIT);
        EXPECT_FLOAT_EQ(sprite->pivot().y, assets::CELL_PIVOT_Y);
    }
    // Size and pivot are equal for all eight pictures, so two texture names are checked as well to
    // catch pictures loaded into the wrong slot.
    EXPECT_NE(sprites.field[0]->texture().name().find("1_construction_land"), std::string::npos);
    EXPECT_NE(sprites.forest[3]->texture().name().find("6_forest_stage4"), std::string::npos);
    const auto& island = cameraController->island->requireComponent<engine::SpriteRenderer>();
    ASSERT_NE(island.sprite(), nullptr);
    EXPECT_FLOAT_EQ(island.sprite()->pixelsPerUnit(), assets::ISLAND_PIXELS_PER_UNIT);
    EXPECT_EQ(map->factory1->controller()->frameCount(),
              static_cast<std::size_t>(assets::FACTORY_FRAME_COUNT));

    // Adds a forest, a factory and a focused cell to the first stage's picture. The tree takes the
    // first land tile and the factory the last, so the two purchases do not compete for one tile.
    if (GetParam() == STAGE_1) {
        buyOn(Id::SMALL_TREE, *firstOfKind(Id::DIRT));
        buyOn(Id::SMALL_FACTORY,
              *context().constructionManager->getConstructionsOfPrototype(Id::DIRT).back());
        click(screenPointOf(*map->cellAt(GridPosition(1, -1))));
    }
    steps(3);
    const auto file = std::filesystem::path(VERDALO_TEST_OUTPUT_DIR) / "map" /
                      ("island_stage_" + std::to_string(GetParam() + 1) + ".png");
    app().saveFramePng(file);
    // Only the file's existence is tested; how the island looks is left to a person opening the
    // picture.
    EXPECT_TRUE(std::filesystem::exists(file));
}

INSTANTIATE_TEST_SUITE_P(Stages, GeneratedArtMap, testing::Values(0, 1, 2));

}  // namespace
}  // namespace maptest

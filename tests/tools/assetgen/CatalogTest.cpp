// The asset catalog's own promises, before any file is drawn: unique paths, sheets that cut into whole
// cells, the cells the texture manager asks for, the map's folder order and island placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "DemoGameCore/logic/StarterStageMaps.h"
#include "assetgen/AssetCatalog.h"

namespace {

TEST(AssetCatalogTest, EveryFileIsListedOnceUnderGameOrAsTheTextButton) {
    // One set for pictures and sounds together, so a path used by both fails too. insert() reports
    // false in `second` for a path already seen.
    std::set<std::string_view> seen;
    for (const auto& image : assets::ALL_IMAGES) {
        EXPECT_TRUE(seen.insert(image.path).second) << image.path;
        EXPECT_TRUE(image.path.ends_with(".png")) << image.path;
        EXPECT_TRUE(image.path.starts_with("game/") || image.path == "button2_rounded_CC.9.png" ||
                    image.path.starts_with(std::string(assets::APP_ICONS_FOLDER) + "/"))
            << image.path;
    }
    for (const auto& sound : assets::ALL_SOUNDS) {
        EXPECT_TRUE(seen.insert(sound.path).second) << sound.path;
        // Looping sounds are stored as OGG and one-shot sounds as WAV, so the extension has to
        // follow the flag.
        EXPECT_TRUE(sound.path.starts_with("game/audio/") &&
                    sound.path.ends_with(sound.loop ? ".ogg" : ".wav"))
            << sound.path;
    }
}

TEST(AssetCatalogTest, ProgramIconsAreSquareAndGrowInSize) {
    // Starting from 0 and asking for strictly more rules out an empty icon as well as two of the
    // same size.
    int previous = 0;
    for (const auto& icon : assets::APP_ICONS) {
        EXPECT_EQ(icon.width, icon.height) << icon.path;
        EXPECT_GT(icon.width, previous) << icon.path;
        // The file name carries the width, so resizing an icon means renaming it: one of 64 pixels
        // ends in "-64.png".
        EXPECT_EQ(icon.path, "icons/verdalo-" + std::to_string(icon.width) + ".png");
        previous = icon.width;
    }
}

TEST(AssetCatalogTest, PicturesCutIntoWholeCellsAndNineSlicesLeaveACentre) {
    for (const auto& image : assets::ALL_IMAGES) {
        // These two are ASSERTs because the sizes are divisors below; a zero has to end the test
        // before the remainder is taken.
        ASSERT_GT(image.cellWidth, 0) << image.path;
        ASSERT_GT(image.cellHeight, 0) << image.path;
        EXPECT_EQ(image.width % image.cellWidth, 0) << image.path;
        EXPECT_EQ(image.height % image.cellHeight, 0) << image.path;
        EXPECT_GE(image.pivotX, 0.0f) << image.path;
        EXPECT_LE(image.pivotX, 1.0f) << image.path;
        EXPECT_GE(image.pivotY, 0.0f) << image.path;
        EXPECT_LE(image.pivotY, 1.0f) << image.path;
        // The border is cut from both sides. With a border of 10 the shorter side must be at least
        // 21, which leaves one pixel for the centre.
        EXPECT_LT(2 * image.border, std::min(image.width, image.height)) << image.path;
    }
}

// (row from the bottom, column) of the cells the texture manager takes from each sheet.
TEST(AssetCatalogTest, SheetsHoldTheCellsTheTextureManagerCuts) {
    struct Need {
        assets::ImageAsset sheet;
        int cellWidth, cellHeight, row, column;
    };
    // Rows and columns count from 0, so row 2 of a sheet with cells 50 high needs a height of at
    // least 150.
    const Need needs[] = {
        {assets::RESOURCE_ICONS, 16, 16, 0, 0},    {assets::RESOURCE_ENTITIES, 32, 32, 0, 1},
        {assets::RESOURCE_ENTITIES, 32, 32, 0, 3}, {assets::RESOURCE_ENTITIES, 32, 32, 0, 4},
        {assets::GAME_AREA_ICONS, 100, 50, 2, 0},  {assets::GAME_AREA_ICONS, 100, 50, 2, 1},
    };
    for (const auto& need : needs) {
        EXPECT_EQ(need.sheet.cellWidth, need.cellWidth) << need.sheet.path;
        EXPECT_EQ(need.sheet.cellHeight, need.cellHeight) << need.sheet.path;
        EXPECT_LT(need.row, need.sheet.height / need.cellHeight) << need.sheet.path;
        EXPECT_LT(need.column, need.sheet.width / need.cellWidth) << need.sheet.path;
    }
}

TEST(AssetCatalogTest, CellIconsSortInTheMapsEntryOrder) {
    std::vector<std::string_view> names;
    for (const auto& icon : assets::CELL_ICONS) {
        EXPECT_EQ(icon.path.substr(0, icon.path.rfind('/')), assets::CELL_ICONS_FOLDER);
        names.push_back(icon.path.substr(icon.path.rfind('/') + 1));
    }
    // The map addresses these pictures by index, and the index is the position in name order.
    // Renaming a file can therefore move other pictures to a different index.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Pins the meaning of indexes 1 to 6, which the sort check alone would not notice if names
    // changed.
    EXPECT_NE(assets::CELL_ICONS[1].path.find("construction_land"), std::string_view::npos);
    EXPECT_NE(assets::CELL_ICONS[2].path.find("rubbish"), std::string_view::npos);
    EXPECT_NE(assets::CELL_ICONS[3].path.find("desert"), std::string_view::npos);
    EXPECT_NE(assets::CELL_ICONS[4].path.find("lake"), std::string_view::npos);
    EXPECT_NE(assets::CELL_ICONS[5].path.find("stage1"), std::string_view::npos);
    EXPECT_NE(assets::CELL_ICONS[6].path.find("stage4"), std::string_view::npos);
}

TEST(AssetCatalogTest, CellPicturesPutTheHexagonOnThePivotAtTheMapScale) {
    // Circumradius 0.5 world units.
    EXPECT_FLOAT_EQ(assets::HEX_CIRCUMRADIUS_PIXELS / assets::CELL_PIXELS_PER_UNIT, 0.5f);
    for (const auto& cell : {assets::CELL_ICONS[0], assets::FOREST_GROW_TREE2, assets::FACTORY_BIG}) {
        // The pivot lies one circumradius above the lower edge, so the hexagon's bottom corner
        // touches that edge. With a circumradius of 64 and a cell 256 high, for example, pivotY
        // has to be 0.25.
        const float centreFromBottom = cell.pivotY * static_cast<float>(cell.cellHeight);
        EXPECT_FLOAT_EQ(centreFromBottom, static_cast<float>(assets::HEX_CIRCUMRADIUS_PIXELS)) << cell.path;
        EXPECT_FLOAT_EQ(cell.pivotX * static_cast<float>(cell.cellWidth), cell.cellWidth / 2.0f) << cell.path;
        // 0.8660254 is half the square root of 3. A hexagon standing on a corner is twice the
        // circumradius times that wide, about 173.2 pixels for a circumradius of 100, and the cell
        // must not cut it off.
        EXPECT_GE(cell.cellWidth, 2 * assets::HEX_CIRCUMRADIUS_PIXELS * 0.8660254f) << cell.path;
    }
    for (const auto& factory : {assets::FACTORY_SMALL, assets::FACTORY_MEDIUM, assets::FACTORY_BIG}) {
        // A factory sheet is a single row with one column for each animation frame.
        EXPECT_EQ(factory.columns(), assets::FACTORY_FRAME_COUNT) << factory.path;
        EXPECT_GE(factory.columns(), 4) << factory.path;
        EXPECT_EQ(factory.rows(), 1) << factory.path;
    }
}

// The island picture's pivot is the stage's island position; every cell of the stage's starter map must
// lie on the picture with room for the beach around it.
TEST(AssetCatalogTest, IslandPicturesCoverEveryStarterCell) {
    const StarterStageMap* maps[] = {&StarterStageMaps::stage1(), &StarterStageMaps::stage2(),
                                     &StarterStageMaps::stage3()};
    for (const auto* map : maps) {
        const auto& island = assets::islandFor(map->stageId);
        // An unknown id gets the first stage's island, so without this check a missing entry would
        // be measured against the wrong picture.
        ASSERT_EQ(island.stageId, map->stageId);
        const float width = static_cast<float>(island.image.width) / island.image.pixelsPerUnit;
        const float height = static_cast<float>(island.image.height) / island.image.pixelsPerUnit;
        // The pivot sits on the island position, so the left edge is the position less the pivot's
        // share of the width. Position 2, pivot 0.5 and width 10 give a picture from -3 to 7.
        const float left = island.islandPosX - island.image.pivotX * width;
        const float bottom = island.islandPosY - island.image.pivotY * height;
        EXPECT_NEAR(left, assets::ISLAND_WORLD_LEFT, 1e-4f);
        EXPECT_NEAR(bottom, assets::ISLAND_WORLD_BOTTOM, 1e-4f);
        for (std::size_t row = 0; row < map->rows.size(); ++row) {
            // The rows are written from top to bottom: row 0 lies at topY and each further row one
            // lower.
            const int gy = map->topY - static_cast<int>(row);
            for (std::size_t col = 0; col < map->rows[row].size(); ++col) {
                // A dot marks a place without a cell, which needs no picture under it.
                if (map->rows[row][col] == '.') continue;
                const int gx = map->leftX + static_cast<int>(col);
                // Odd rows are shifted half a cell to the left: column 3 in row 1 lies at 2.5 *
                // 0.8660254, about 2.165. std::abs matters for rows below zero, since -1 % 2 is -1
                // in C++ and would shift them to the right.
                const float x =
                    (static_cast<float>(gx) - 0.5f * static_cast<float>(std::abs(gy) % 2)) * 0.8660254f;
                // Rows of such hexagons lie one and a half circumradii apart, which is 0.75 for a
                // circumradius of 0.5.
                const float y = static_cast<float>(gy) * 0.75f;
                constexpr float ROOM = 1.0f;  // hexagon plus beach
                EXPECT_GT(x - ROOM, left) << map->stageId << " (" << gx << ", " << gy << ")";
                EXPECT_LT(x + ROOM, left + width) << map->stageId << " (" << gx << ", " << gy << ")";
                EXPECT_GT(y - ROOM, bottom) << map->stageId << " (" << gx << ", " << gy << ")";
                EXPECT_LT(y + ROOM, bottom + height) << map->stageId << " (" << gx << ", " << gy << ")";
            }
        }
    }
    // An id without an island of its own falls back to the first stage's.
    EXPECT_EQ(assets::islandFor("STAGEID_9").stageId, "STAGEID_1");
    EXPECT_EQ(assets::islandFor("").stageId, "STAGEID_1");
}

TEST(AssetCatalogTest, SoundsCoverTheAudioPanelsNumbersAndMusicLengths) {
    std::vector<int> numbers;
    for (const auto& effect : assets::SOUND_EFFECTS) numbers.push_back(effect.number);
    // The exact list in its order. The gaps are part of it: 3 and 12 have no sound, and the lookup
    // answers them with null.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
    EXPECT_EQ(assets::soundEffect(3), nullptr);
    EXPECT_EQ(assets::soundEffect(12), nullptr);
    // An ASSERT, because the next line dereferences the result.
    ASSERT_NE(assets::soundEffect(21), nullptr);
    EXPECT_EQ(assets::soundEffect(21)->path, "game/audio/sfx/effect_21.wav");
    for (const auto& effect : assets::SOUND_EFFECTS) {
        EXPECT_FALSE(effect.sound.loop);
        // Effects stay short, between 0.1 and 1.5 seconds, while the music tracks below must loop
        // and last 20 to 40.
        EXPECT_GT(effect.sound.seconds(), 0.1) << effect.sound.path;
        EXPECT_LT(effect.sound.seconds(), 1.5) << effect.sound.path;
    }
    for (const auto& track : {assets::MENU_MUSIC, assets::PLAY_MUSIC, assets::CARBON_MUSIC[0],
                              assets::CARBON_MUSIC[1], assets::CARBON_MUSIC[2]}) {
        EXPECT_TRUE(track.loop) << track.path;
        EXPECT_GE(track.seconds(), 20.0) << track.path;
        EXPECT_LE(track.seconds(), 40.0) << track.path;
    }
    // The configuration names these with ".wav"; the audio manager loads "game/" + the name without
    // it, which finds the OGG file.
    EXPECT_EQ(assets::resourceName(assets::MENU_MUSIC.path), "game/audio/Loop-Menu");
    EXPECT_EQ(assets::resourceName(assets::PLAY_MUSIC.path), "game/audio/relax");
}

TEST(AssetCatalogTest, ResourceNameDropsOnlyTheLastExtension) {
    EXPECT_EQ(assets::resourceName("game/COIN.png"), "game/COIN");
    // Only ".png" goes; the ".9" before it belongs to the name.
    EXPECT_EQ(assets::resourceName("button2_rounded_CC.9.png"), "button2_rounded_CC.9");
    // The dot here is in a folder name, before the last slash, so nothing is cut.
    EXPECT_EQ(assets::resourceName("game/v1.2/file"), "game/v1.2/file");
    EXPECT_EQ(assets::resourceName("plain"), "plain");
}

}  // namespace

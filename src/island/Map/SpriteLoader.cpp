/*
 * Turns image files into the sprites the map's cells share, all with one pivot and one world
 * width. SpriteLoad picks most of them by their place in the folder listing and two forest stages
 * by path, passing each through cellSprite.
 */
#include "Map/SpriteLoader.h"

#include <memory>
#include <string>

#include "assetgen/AssetCatalog.h"
#include "engine/resource/Resources.h"

namespace Map {

SpriteLoader::SpriteLoader()
    : cellPivot{assets::CELL_PIVOT_X, assets::CELL_PIVOT_Y},
      cellWorldWidth(static_cast<float>(assets::CELL_SPRITE_WIDTH) / assets::CELL_PIXELS_PER_UNIT) {}

// Derives the scale from the texture so that pictures of any resolution come out equally wide: for
// a cell 2 units wide, a 400 pixel texture gets 200 pixels per unit. Size and scale are read
// before the texture is moved into the sprite.
engine::SpritePtr SpriteLoader::cellSprite(std::string_view path) const {
    auto texture = resources().texture(path);
    const float pixelsPerUnit = static_cast<float>(texture->width()) / cellWorldWidth;
    const engine::PixelRect whole{0, 0, texture->width(), texture->height()};
    return std::make_shared<const engine::Sprite>(std::move(texture), whole, cellPivot, pixelsPerUnit);
}

void SpriteLoader::SpriteLoad() {
    const std::vector<std::string> entries =
        resources().listFolder(CELL_ICONS_FOLDER, {engine::Resources::IMAGE_EXTENSIONS[0]});
    // The highest index used is 6, so six entries are refused and seven pass. Adding, removing or
    // renaming files can shift the listing and with it which picture each index means.
    if (entries.size() <= static_cast<std::size_t>(ENTRY_FOREST_STAGE_4)) {
        throw engine::ResourceError("The cell pictures folder '" + std::string(CELL_ICONS_FOLDER) +
                                    "' holds " + std::to_string(entries.size()) +
                                    " pictures; the map needs at least " +
                                    std::to_string(ENTRY_FOREST_STAGE_4 + 1));
    }
    field[0] = cellSprite(entries[ENTRY_CONSTRUCTION_LAND]);
    field[1] = cellSprite(entries[ENTRY_RUBBISH]);
    desert = cellSprite(entries[ENTRY_DESERT]);
    lake = cellSprite(entries[ENTRY_LAKE]);
    forest[0] = cellSprite(entries[ENTRY_FOREST_STAGE_1]);
    forest[1] = cellSprite(FOREST_GROW_TREE2);
    forest[2] = cellSprite(FOREST_GROW_TREE3);
    forest[3] = cellSprite(entries[ENTRY_FOREST_STAGE_4]);
}

}  // namespace Map

/*
 * Loads the island's images and files them under the ids the drawing code asks for. Single
 * pictures are fetched as sprites, while sheets are fetched as textures and cut by split into
 * cells picked by row and column. The cells are read with at(), so a sheet too small for a wanted
 * cell throws during loading instead of drawing something wrong.
 */
#include "DemoGameCore/DemoTextureManager.h"

#include "DemoGameCore/logic/Identifiers.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"

namespace {

// Lets callers name an image with or without its ending. The search starts from the front again
// after each cut, so "a.p.pngng" becomes "a.png" and then "a".
std::string withoutPng(std::string name) {
    for (std::size_t at = name.find(".png"); at != std::string::npos; at = name.find(".png"))
        name.erase(at, 4);
    return name;
}

}  // namespace

engine::SpritePtr DemoTextureManager::getSprite(const std::string& name) const {
    return resources->sprite(BASE_FOLDER + withoutPng(name));
}

std::shared_ptr<const engine::Texture> DemoTextureManager::getTexture2D(const std::string& name) const {
    return resources->texture(BASE_FOLDER + withoutPng(name));
}

// Both cell sizes must be above zero, as they are divisors. A 100 by 50 image with cells of 32
// gives 3 columns and 1 row.
std::vector<std::vector<engine::SpritePtr>> DemoTextureManager::split(
    const std::shared_ptr<const engine::Texture>& source, int cellWidth, int cellHeight) {
    const int rows = source->height() / cellHeight;
    const int columns = source->width() / cellWidth;
    std::vector<std::vector<engine::SpritePtr>> cells(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            cells[static_cast<std::size_t>(r)].push_back(std::make_shared<const engine::Sprite>(
                source, engine::PixelRect{c * cellWidth, r * cellHeight, cellWidth, cellHeight},
                engine::Vec2{1.0f, 1.0f}));
        }
    }
    return cells;
}

void DemoTextureManager::lazyInitOnGameCreateStage2() {
    achievementMaskBoardTexture = getSprite("letter.png");
    menuTexture = getSprite("menu.png");
    defaultBoardNinePatchTexture = getSprite("board.png");
    defaultIcon = split(getTexture2D("resourceIcons.png"), 16, 16).at(0).at(0);

    addOnce(resourceIconMap, ResourceType::COIN, getSprite("COIN"));
    addOnce(resourceIconMap, ResourceType::WOOD, getSprite("WOOD"));
    addOnce(resourceIconMap, ResourceType::CARBON, getSprite("CARBON"));

    // Column 4 covers x from 128 up to 160, so the sheet must be at least 160 wide.
    const auto entities = split(getTexture2D("resourceEntities.png"), 32, 32);
    addOnce(resourceEntityMap, ResourceType::COIN, entities.at(0).at(1));
    addOnce(resourceEntityMap, ResourceType::WOOD, entities.at(0).at(3));
    addOnce(resourceEntityMap, ResourceType::CARBON, entities.at(0).at(4));

    addOnce(constructionEntityMap, ConstructionPrototypeId::SMALL_TREE, getSprite("SMALL_TREE"));
    addOnce(constructionEntityMap, ConstructionPrototypeId::SMALL_FACTORY, getSprite("SMALL_FACTORY"));

    // Row 2 starts at y = 100 from the bottom, and its first two cells, at x = 0 and x = 100, are
    // the left and right halves of one area.
    const auto areas = split(getTexture2D("gameAreaIcons.png"), 100, 50);
    addOnce(gameAreaLeftPartRegionMap, GameArea::AREA_SINGLE, areas.at(2).at(0));
    addOnce(gameAreaRightPartRegionMap, GameArea::AREA_SINGLE, areas.at(2).at(1));

    defaultAreaBack = getSprite("areas_0.png");
    addOnce(gameAreaBackMap, GameArea::AREA_SINGLE, getSprite("areas_1.png"));
}

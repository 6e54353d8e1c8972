/*
 * Builds the sprites and animations of the map's scene objects from the asset catalog. Each
 * picture goes through the same scale correction, so the catalog decides its size in the world and
 * the loaded file only its sharpness. Factory sheets are cut into frames that share one texture,
 * and the island pictures are stored under their stage ids.
 */
#include "Map/IslandMapArt.h"

#include <memory>
#include <string>
#include <vector>

#include "assetgen/AssetCatalog.h"
#include "engine/resource/Resources.h"

namespace Map {
namespace {

// The world size of a catalog picture, kept whatever the loaded file's resolution.
float pixelsPerUnitFor(const assets::ImageAsset& asset, int loadedCellWidth) {
    // If the catalog says 100 pixels per unit for a width of 512 and the file is 256 wide, this
    // gives 50: both come out 5.12 units wide.
    return asset.pixelsPerUnit * static_cast<float>(loadedCellWidth) / static_cast<float>(asset.cellWidth);
}

engine::SpritePtr picture(engine::Resources& resources, const assets::ImageAsset& asset) {
    auto texture = resources.texture(assets::resourceName(asset.path));
    const engine::PixelRect whole{0, 0, texture->width(), texture->height()};
    // Must be worked out before the texture is moved into the sprite below.
    const float pixelsPerUnit = pixelsPerUnitFor(asset, texture->width());
    return std::make_shared<const engine::Sprite>(std::move(texture), whole,
                                                  engine::Vec2{asset.pivotX, asset.pivotY}, pixelsPerUnit);
}

// Frames left to right along the sheet's bottom row.
engine::SpriteAnimationControllerPtr factoryAnimation(engine::Resources& resources,
                                                      const assets::ImageAsset& sheet) {
    auto texture = resources.texture(assets::resourceName(sheet.path));
    // Integer division: a sheet whose width is not a multiple of the frame count loses the
    // remaining pixels at its right edge.
    const int frameWidth = texture->width() / assets::FACTORY_FRAME_COUNT;
    const int frameHeight = texture->height() / sheet.rows();
    const float pixelsPerUnit = pixelsPerUnitFor(sheet, frameWidth);
    std::vector<engine::SpritePtr> frames;
    for (int i = 0; i < assets::FACTORY_FRAME_COUNT; ++i) {
        frames.push_back(std::make_shared<const engine::Sprite>(
            texture, engine::PixelRect{i * frameWidth, 0, frameWidth, frameHeight},
            engine::Vec2{sheet.pivotX, sheet.pivotY}, pixelsPerUnit));
    }
    return std::make_shared<const engine::SpriteAnimationController>(std::move(frames),
                                                                     assets::FACTORY_FRAMES_PER_SECOND);
}

}  // namespace

IslandMapArt loadIslandMapArt(engine::Resources& resources, const std::optional<std::string>& onlyStageId) {
    IslandMapArt art;
    art.focusCircle = picture(resources, assets::FOCUS_CIRCLE);
    art.factories = {factoryAnimation(resources, assets::FACTORY_SMALL),
                     factoryAnimation(resources, assets::FACTORY_MEDIUM),
                     factoryAnimation(resources, assets::FACTORY_BIG)};
    // Splits a 0xRRGGBB number into channels from 0 to 1; 0x336699, for example, would give 0.2,
    // 0.4 and 0.6.
    art.sea = engine::Colour(static_cast<float>((assets::SEA_COLOR >> 16) & 0xff) / 255.0f,
                             static_cast<float>((assets::SEA_COLOR >> 8) & 0xff) / 255.0f,
                             static_cast<float>(assets::SEA_COLOR & 0xff) / 255.0f, 1.0f);
    const assets::IslandPicture* only = onlyStageId ? &assets::islandFor(*onlyStageId) : nullptr;
    for (const assets::IslandPicture& island : assets::ISLANDS) {
        // Compared by address, which works as long as islandFor returns a reference to an element
        // of ISLANDS and not to a copy.
        if (only != nullptr && &island != only) continue;
        // The key is the picture's own stage id, so after an unknown id the entry is found under
        // the first stage's id.
        art.islandPictures.insertOrAssign(std::string(island.stageId), picture(resources, island.image));
    }
    return art;
}

}  // namespace Map

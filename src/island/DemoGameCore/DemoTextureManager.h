#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enginecore/AbstractTextureManager.h"

namespace engine {
class Resources;
class Texture;
}  // namespace engine

// The island's sprites, from the images under "game/".
class DemoTextureManager : public AbstractTextureManager {
public:
    explicit DemoTextureManager(engine::Resources& resources) : resources(&resources) {}

    void lazyInitOnGameCreateStage2() override;

    // Cuts an image into a grid: row 0 is the bottom row (y counts up from the image's bottom
    // edge), a partial cell at the right or top edge is dropped, and every cell's pivot is its
    // top-right corner.
    static std::vector<std::vector<engine::SpritePtr>> split(
        const std::shared_ptr<const engine::Texture>& source, int cellWidth, int cellHeight);

private:
    static inline const std::string BASE_FOLDER = "game/";

    engine::SpritePtr getSprite(const std::string& name) const;
    std::shared_ptr<const engine::Texture> getTexture2D(const std::string& name) const;

    engine::Resources* resources;
};

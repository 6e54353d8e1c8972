#pragma once

#include <array>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Map {

// The cell pictures, on the cell root: loaded once when the map is created and shared by all cells.
// The tables belong to the scene's loader rather than to the process, so no sprite outlives the
// application whose renderer made it.
class SpriteLoader : public engine::Component {
public:
    static constexpr std::string_view CELL_ICONS_FOLDER = "game/CellIcons";
    static constexpr std::string_view FOREST_GROW_TREE2 = "game/ForestGrow/tree2";
    static constexpr std::string_view FOREST_GROW_TREE3 = "game/ForestGrow/tree3";
    // Entries of the folder in listing order; entry 0 is not used by the map.
    static constexpr int ENTRY_CONSTRUCTION_LAND = 1;
    static constexpr int ENTRY_RUBBISH = 2;
    static constexpr int ENTRY_DESERT = 3;
    static constexpr int ENTRY_LAKE = 4;
    static constexpr int ENTRY_FOREST_STAGE_1 = 5;
    static constexpr int ENTRY_FOREST_STAGE_4 = 6;

    SpriteLoader();

    // Fills the tables; a folder with fewer than seven pictures, or a missing single picture, is a
    // ResourceError naming it.
    void SpriteLoad();
    bool isLoaded() const { return field[0] != nullptr; }

    // [0] construction land, [1] rubbish.
    std::array<engine::SpritePtr, 2> field;
    // The small forest's growth stages 1 to 4.
    std::array<engine::SpritePtr, 4> forest;
    engine::SpritePtr desert;
    engine::SpritePtr lake;

    // Scene values: where a picture sits on its cell (normalised, from the bottom-left corner) and
    // how wide it is in world units, whatever its resolution.
    engine::Vec2 cellPivot;
    float cellWorldWidth;

private:
    engine::SpritePtr cellSprite(std::string_view path) const;
};

}  // namespace Map

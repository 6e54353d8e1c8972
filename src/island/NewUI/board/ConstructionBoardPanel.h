#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/math/Vec.h"
#include "engine/render/Sprite.h"

namespace engine {
class ObjectBuilder;
class Resources;
class Texture;
}  // namespace engine

namespace NewUI {

// A picture cut into nine parts whose corners keep their size when the whole is stretched.
struct NineSliceArt {
    std::shared_ptr<const engine::Texture> texture;
    // In the loaded texture's pixels.
    int border = 0;
    // Canvas units per texture pixel, so that smaller stand-ins keep the generated art's size.
    float unitsPerPixel = 1.0f;
};

// The pictures of the construction boards.
struct BoardArt {
    NineSliceArt panel;
    engine::SpritePtr buttonGreen;
    engine::SpritePtr buttonBlue;
    engine::SpritePtr buttonRed;
    engine::SpritePtr buttonOrange;
    engine::SpritePtr buttonGray;
    engine::SpritePtr sliderTrack;
    engine::SpritePtr sliderFill;
    engine::SpritePtr sliderKnob;
    engine::SpritePtr coin;
    engine::SpritePtr wood;
    engine::SpritePtr carbon;
    engine::SpritePtr smallTreeIcon;
    engine::SpritePtr smallFactoryIcon;
    // Small, medium and big factory: the first frame of their animations.
    std::array<engine::SpritePtr, 3> factories;
    engine::SpritePtr forest;
    engine::SpritePtr constructionLand;
    engine::SpritePtr rubbish;
    engine::SpritePtr lake;
    engine::SpritePtr desert;
};

// Loads the generated art by the asset catalog's paths; a missing file is a ResourceError naming it.
BoardArt loadBoardArt(engine::Resources& resources);

// The panel's object under the canvas, with the BoardManager and the seven boards (entry 0 an
// empty placeholder) as children named BoardManager::BOARD_NAMES, each board's elements named as
// the constants of its controller. It covers the right side of the 1024 x 768 screen (704..1024 x
// 120..640); a shown board rests there, and glides in from beyond the right edge.
inline constexpr std::string_view CONSTRUCTION_BOARDS_NAME = "ConstructionBoards";
inline constexpr engine::Vec2 CONSTRUCTION_BOARDS_SIZE{320.0f, 520.0f};
inline constexpr float CONSTRUCTION_BOARDS_BOTTOM = 120.0f;
// The "Forecast" section beside every board, on its left.
inline constexpr engine::Vec2 FORECAST_SECTION_SIZE{300.0f, 316.0f};
// Where a board starts gliding in, relative to where it rests.
inline constexpr engine::Vec3 BOARD_BIRTH_OFFSET{360.0f, 0.0f, 0.0f};

void buildConstructionBoards(engine::ObjectBuilder& canvas, const BoardArt& art);

}  // namespace NewUI

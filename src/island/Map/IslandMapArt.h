#pragma once

#include <optional>
#include <string>

#include <array>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimation.h"
#include "gamelib/portable/OrderedMap.h"

namespace engine {
class Resources;
}

namespace Map {

// The pictures the map's scene objects carry (the cell pictures themselves are loaded by the
// SpriteLoader when the map is created).
struct IslandMapArt {
    engine::SpritePtr focusCircle;
    // Small, medium and big factory.
    std::array<engine::SpriteAnimationControllerPtr, 3> factories;
    // By stage id.
    OrderedMap<std::string, engine::SpritePtr> islandPictures;
    // The open sea that the island pictures fade out into: the camera's clear colour.
    engine::Colour sea = engine::Colour::black();
};

// Loads the generated art by the asset catalog's paths and layout. Pictures keep their world size at
// any resolution, so smaller stand-ins (tests) line up like the real files. A missing file is a
// ResourceError naming it.
// With a stage id, only that stage's island picture is loaded (another stage never shows in the
// same play scene), and the first stage's when the id is unknown.
IslandMapArt loadIslandMapArt(engine::Resources& resources,
                              const std::optional<std::string>& onlyStageId = std::nullopt);

}  // namespace Map

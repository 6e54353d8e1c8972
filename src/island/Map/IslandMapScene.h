#pragma once

#include "Map/IslandMapArt.h"
#include "engine/scene/SceneBuilder.h"

namespace Map {

// Draw order of the map's pictures: the island under every cell (cells use minus their grid row,
// a few units around 0) and the focus circle over them.
inline constexpr int ISLAND_SORTING_ORDER = -1000;
inline constexpr int FOCUS_CIRCLE_SORTING_ORDER = 100;

// Authors the island map under `root` (which becomes the map's object): the MapController and the
// CameraController on it, and below it the camera, the cell root with the SpriteLoader, the inactive
// cell template (layer 7, hexagon collider, picture, debug label), the focus circle, the island
// picture and the three factory animation players. The camera clears to the sea colour that the
// island pictures fade out into, so the sea goes on past everything the camera can show. Children carry the
// names the classes look up. The map is inert until the play screen wires it and announces its area.
void buildIslandMap(engine::ObjectBuilder& root, const IslandMapArt& art);

}  // namespace Map

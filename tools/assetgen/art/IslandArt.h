#pragma once

#include "assetgen/raster/Canvas.h"

// Pictures made from the stages' starter maps: the island under the cells and the stage thumbnails.
namespace assetgen::island {

// stage 1..3: the island background with the catalog's world rectangle and scale.
Canvas background(int stage);
// stage 1..3: a small map of the stage's cells in their kinds' colours.
Canvas thumbnail(int stage, int width, int height);

}  // namespace assetgen::island

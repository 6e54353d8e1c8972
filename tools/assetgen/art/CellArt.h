#pragma once

#include "assetgen/raster/Canvas.h"

// The map's cell pictures: a pointy-top hexagon of circumradius 64 px centred 64 px above the bottom of
// a 128 x 160 picture, with whatever stands on it reaching into the 32 rows above.
namespace assetgen::cells {

enum class FactorySize { SMALL, MEDIUM, BIG };

Canvas grass();
Canvas constructionLand();
Canvas rubbish();
Canvas desert();
Canvas lake();
// Growth stages 1 (saplings) to 4 (full forest).
Canvas forest(int stage);
Canvas factoryFrame(FactorySize size, int frame, int frameCount);
// All frames side by side.
Canvas factorySheet(FactorySize size, int frameCount);
Canvas focusCircle(int size);

}  // namespace assetgen::cells

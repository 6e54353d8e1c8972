#pragma once

#include <cstdint>

#include "assetgen/raster/Canvas.h"
#include "assetgen/raster/Noise.h"
#include "assetgen/raster/Palette.h"

// Small drawing recipes shared by the cells, icons and panels, so that every picture has the same
// soft outlines, light from the top left and drop shadows.
namespace assetgen::painting {

// Outline colour of a fill: the fill darkened towards the ink.
Color rimOf(Color fill);
// A shape with a rim and a top-to-bottom gradient from a lighter to a darker tone of the colour.
void softFill(Canvas& c, const Shape& s, Color base, float rimWidth = 2.0f, float lightness = 0.18f);
// A blurred copy of the shape's silhouette, moved down and to the right.
void dropShadow(Canvas& c, const Shape& s, float dx, float dy, float softness, float opacity = 0.35f);
// A white sheen on the upper part of a shape (its top band, inset).
void sheen(Canvas& c, const Shape& s, float inset, float opacity = 0.35f);
// A paint that modulates a colour with fractal noise (strength 0.1 = +-5 % lightness).
Paint mottled(Color base, float scale, float strength, std::uint32_t seed);

// Trees as the forest cells draw them, standing on (x, baseY); size is the canopy's radius.
void roundTree(Canvas& c, float x, float baseY, float size, std::uint32_t seed);
void pineTree(Canvas& c, float x, float baseY, float size, std::uint32_t seed);
void sapling(Canvas& c, float x, float baseY, float size);

}  // namespace assetgen::painting

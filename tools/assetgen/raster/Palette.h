/*
 * Named colours built at compile time by rgb, as straight colours that Canvas premultiplies when
 * it paints. Being inline constexpr, they can be included from many source files without clashing
 * and need no set-up before use.
 */
#pragma once

#include "assetgen/raster/Color.h"

// The one palette every picture is drawn from: soft, warm, slightly desaturated.
namespace assetgen::palette {

inline constexpr Color INK = rgb(0x3b3a3f);  // outlines are this mixed into the fill colour
inline constexpr Color WHITE = rgb(0xffffff);
// The one entry with its own alpha: painted at full coverage, it leaves 72 percent of what lies
// beneath.
inline constexpr Color SHADOW = rgb(0x1f2a30, 0.28f);

// Dark and light variants are written out by hand, not computed with shade, so changing a base
// colour means adjusting its variants too. The bytes become fractions: 0x8cc66a is 140, 198 and
// 106 out of 255, about 0.549, 0.776 and 0.416.
inline constexpr Color GRASS = rgb(0x8cc66a);
inline constexpr Color GRASS_DARK = rgb(0x6aa752);
inline constexpr Color GRASS_LIGHT = rgb(0xaed98a);
inline constexpr Color SOIL = rgb(0xc99b69);
inline constexpr Color SOIL_DARK = rgb(0xa77b50);
inline constexpr Color SOIL_LIGHT = rgb(0xdeb98a);
inline constexpr Color SAND = rgb(0xecd59e);
inline constexpr Color SAND_DARK = rgb(0xd4b476);
inline constexpr Color SAND_LIGHT = rgb(0xf7e8bf);
inline constexpr Color WASTE = rgb(0xa59d89);
inline constexpr Color WASTE_DARK = rgb(0x857d6c);
inline constexpr Color WATER = rgb(0x5fb2d8);
inline constexpr Color WATER_DEEP = rgb(0x3d8bbd);
inline constexpr Color WATER_LIGHT = rgb(0xa6dcf0);
// Separate from the WATER colours above; a change to one group does not reach the other.
inline constexpr Color SEA = rgb(0x4a9fc6);
inline constexpr Color SEA_SHALLOW = rgb(0x7ccbe0);
inline constexpr Color FOAM = rgb(0xf2fbff);

inline constexpr Color LEAF = rgb(0x5aa650);
inline constexpr Color LEAF_DARK = rgb(0x3f8243);
inline constexpr Color LEAF_LIGHT = rgb(0x86c766);
inline constexpr Color PINE = rgb(0x3f8a5a);
inline constexpr Color PINE_LIGHT = rgb(0x5fae6e);
inline constexpr Color TRUNK = rgb(0x7d5538);

inline constexpr Color CONCRETE = rgb(0xbfc0b8);
inline constexpr Color CONCRETE_DARK = rgb(0x9fa19a);
inline constexpr Color WALL = rgb(0xe6dccb);
inline constexpr Color BRICK = rgb(0xc9714f);
inline constexpr Color ROOF = rgb(0x6f7f8c);
inline constexpr Color ROOF_RED = rgb(0xb85a48);
inline constexpr Color METAL = rgb(0x96a3ad);
inline constexpr Color WINDOW = rgb(0xffe08c);
inline constexpr Color SMOKE = rgb(0xd9dcdf);
inline constexpr Color SMOKE_DARK = rgb(0x8e9399);

inline constexpr Color GOLD = rgb(0xf3c343);
inline constexpr Color GOLD_DARK = rgb(0xd39a1c);
inline constexpr Color GOLD_LIGHT = rgb(0xffe58a);
inline constexpr Color CARBON_GREY = rgb(0x6b7077);

inline constexpr Color PAPER = rgb(0xfbf3e1);
inline constexpr Color PAPER_DARK = rgb(0xeedcb8);
inline constexpr Color WOOD_FRAME = rgb(0x9b6c45);
inline constexpr Color WOOD_FRAME_DARK = rgb(0x74502f);
inline constexpr Color TEXT_DARK = rgb(0x4a3527);
inline constexpr Color TEXT_LIGHT = rgb(0xfff8ea);

// Opaque and independent of similar colours above, such as GOLD beside AMBER_UI.
inline constexpr Color GREEN_UI = rgb(0x6cbd5c);
inline constexpr Color ORANGE_UI = rgb(0xf0a544);
inline constexpr Color RED_UI = rgb(0xe0654f);
inline constexpr Color BLUE_UI = rgb(0x5b9fdc);
inline constexpr Color GRAY_UI = rgb(0xb3b0a8);
inline constexpr Color AMBER_UI = rgb(0xf1bb45);

}  // namespace assetgen::palette

#pragma once

#include "assetgen/raster/Canvas.h"

namespace assetgen {
class TextRenderer;
}

// Boards, buttons, bars and backgrounds of the menus and panels.
namespace assetgen::ui {

// Cream paper in a wooden frame; the frame and corners lie within border pixels of the edge.
Canvas panel(int width, int height, int border);
// A translucent dark plate for panels that stay on screen over the map.
Canvas darkPanel(int width, int height, int border);
// The framework's board: light paper with a green rim.
Canvas board(int width, int height, int border);
Canvas mask(int width, int height);
Canvas button(int width, int height, Color colour);
Canvas barTrough(int width, int height);
// A glossy rounded bar of one colour filling the whole picture.
Canvas barFill(int width, int height, Color colour);
Canvas sliderKnob(int size);
// A notice card with the government's or the organization's icon at the left.
Canvas notice(int width, int height, bool government);
Canvas letter(int width, int height);

// The texture manager's sheets.
Canvas resourceIconSheet();
Canvas resourceEntitySheet();
Canvas gameAreaSheet();

// Screen backgrounds: sky and sea with a distant island, and open sea from above.
Canvas skyBackground(int width, int height);
Canvas seaBackground(int width, int height);

// The game's name on a ribbon with the island emblem, in English and Chinese.
Canvas titleLogo(const TextRenderer& text, int width, int height);
Canvas menuPicture(const TextRenderer& text, int width, int height);

}  // namespace assetgen::ui

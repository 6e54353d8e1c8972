#pragma once

#include "assetgen/raster/Canvas.h"

// Icons drawn in a 64-unit design square and scaled into any box, so the 16 px sheet icons, the 32 px
// entities and the 64 px pictures are one design.
namespace assetgen::icons {

// Where an icon goes: the box's top-left corner and its edge length in pixels.
struct Box {
    float x = 0.0f;
    float y = 0.0f;
    float size = 64.0f;
};

void unknown(Canvas& c, Box b);
void coin(Canvas& c, Box b);
void wood(Canvas& c, Box b);
void carbon(Canvas& c, Box b);
void leaf(Canvas& c, Box b);
void waterDrop(Canvas& c, Box b);
void gear(Canvas& c, Box b, Color colour);
void star(Canvas& c, Box b, Color colour);
void smallTree(Canvas& c, Box b);
void smallFactory(Canvas& c, Box b);
void governmentBuilding(Canvas& c, Box b);
void earthLeaf(Canvas& c, Box b);
void trophy(Canvas& c, Box b);
// The program's icon (desktop, installed web app): a small forest on a hexagonal island in the sea,
// filling a rounded square edge to edge.
void appIcon(Canvas& c, Box b);
// The carbon stage's face: 0 a bright leaf, 1 a grey cloud, 2 dark smog with a warning.
void carbonStage(Canvas& c, Box b, int stage);

// Glyphs for the round buttons, in one dark ink colour.
enum class Glyph {
    PAUSE,
    SETTINGS,
    SOUND,
    MUSIC,
    HELP,
    CLOSE,
    BACK,
    SAVE,
    EXIT,
    UPGRADE,
    TRANSFORM,
    DESTROY,
    CUT,
    CLEAN,
    TEAM,
    QUEST,
    // Back to the main menu: a house.
    HOME,
    // Save and exit: the power sign.
    POWER
};
void glyph(Canvas& c, Box b, Glyph g, Color ink);

// A whole icon picture of the given size.
Canvas picture(int size, void (*draw)(Canvas&, Box));
// A round cream button with a glyph.
Canvas roundButton(int size, Glyph g);
// The same on a face shaded from `face` at the top to `faceBottom`, with the glyph in ink.
Canvas roundButton(int size, Glyph g, Color face, Color faceBottom, Color ink);

}  // namespace assetgen::icons

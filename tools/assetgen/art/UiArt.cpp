/*
 * Paints the pictures of the menus, panels and screens in code. A typical function makes a Canvas,
 * fills shapes on it and returns it; later fills cover earlier ones, so their order is the
 * layering, often shadow, rim, body, then highlights. Sizes come in as whole pixels and become
 * floats for layout, with y growing downwards. Seeds for noise and random placement are constants,
 * so a given size gives the same layout on each run. The two pictures that carry the game's name
 * share one emblem helper.
 */
#include "assetgen/art/UiArt.h"

#include <cmath>

#include "assetgen/art/CellArt.h"
#include "assetgen/art/IconArt.h"
#include "assetgen/art/Painting.h"
#include "assetgen/raster/TextRenderer.h"

namespace assetgen::ui {

namespace {

using namespace painting;
namespace pal = palette;

float fw(int v) {
    return static_cast<float>(v);
}

}  // namespace

// Frame width, corner radius and stud inset scale with border, while outlines and the shadow drop
// are fixed pixels. A border of 24 gives a radius of 14.4 and paper that starts 6.72 pixels inside
// the frame.
Canvas panel(int width, int height, int border) {
    Canvas c(width, height);
    const float w = fw(width);
    const float h = fw(height);
    const float radius = fw(border) * 0.6f;
    const float shadowDrop = 4.0f;
    c.fill(shape::roundedRect(2, 2 + shadowDrop, w - 2, h - 1, radius), pal::SHADOW.withAlpha(0.35f), 3.0f);
    // The frame ends 5 pixels above the bottom edge and the shadow 1 pixel above it, so 4 pixels
    // of shadow show below the frame.
    const Shape frame = shape::roundedRect(2, 1, w - 2, h - shadowDrop - 1, radius);
    // Filling the whole frame in the rim colour and then a copy 1.5 pixels smaller leaves the rim
    // visible only as a thin outline. The other pictures use the same pair of fills.
    c.fill(frame, rimOf(pal::WOOD_FRAME));
    c.fill(shape::offset(frame, -1.5f),
           paint::linear({0, 0}, shade(pal::WOOD_FRAME, 0.2f), {0, h}, shade(pal::WOOD_FRAME, -0.15f)));
    // Wood grain along the frame.
    c.fill(shape::subtract(shape::offset(frame, -3.0f), shape::offset(frame, -4.0f)),
           shade(pal::WOOD_FRAME, 0.3f).withAlpha(0.5f));
    const Shape paper = shape::offset(frame, -fw(border) * 0.28f);
    c.fill(shape::offset(paper, 1.2f), rimOf(pal::WOOD_FRAME).withAlpha(0.8f));
    c.fill(paper, mottled(pal::PAPER, 9.0f, 0.05f, 5));
    // Subtracting a copy moved 3 pixels down leaves only a thin strip along the top edge, here a
    // highlight. The next line moves the copy up and so darkens the bottom edge.
    c.fill(shape::subtract(paper, shape::translate(paper, 0, 3)), pal::WHITE.withAlpha(0.5f));
    c.fill(shape::subtract(paper, shape::translate(paper, 0, -3)), pal::PAPER_DARK.withAlpha(0.8f));
    // Brass studs in the corners, inside the border so slicing keeps them.
    const float inset = fw(border) * 0.14f + 2.0f;
    // The lower pair is measured from h - shadowDrop, since the frame ends above the shadow. With
    // a border of 24 the inset is 5.36, which centres the left studs at x = 7.36.
    for (const Point p :
         {Point{inset + 2, inset + 1}, Point{w - inset - 2, inset + 1},
          Point{inset + 2, h - shadowDrop - inset - 2}, Point{w - inset - 2, h - shadowDrop - inset - 2}}) {
        c.fillOutlined(shape::circle(p.x, p.y, 2.2f), paint::solid(pal::GOLD_LIGHT), rimOf(pal::GOLD_DARK),
                       0.8f);
    }
    return c;
}

Canvas darkPanel(int width, int height, int border) {
    Canvas c(width, height);
    const float w = fw(width);
    const float h = fw(height);
    const Shape plate = shape::roundedRect(1, 1, w - 1, h - 1, fw(border) * 0.55f);
    c.fill(plate, rgb(0x1f2f38, 0.7f));
    c.fill(shape::subtract(plate, shape::offset(plate, -2.0f)), pal::WHITE.withAlpha(0.22f));
    // The plate is first shrunk by the 2 pixels of the rim, so this strip lies just inside it.
    // Translucent whites that overlapped would add up to a brighter line.
    c.fill(
        shape::subtract(shape::offset(plate, -2.0f), shape::translate(shape::offset(plate, -2.0f), 0, 2.5f)),
        pal::WHITE.withAlpha(0.12f));
    return c;
}

// Layered like panel, but the paper starts 0.22 of border inside the rim instead of 0.28, which is
// 4.4 pixels for a border of 20.
Canvas board(int width, int height, int border) {
    Canvas c(width, height);
    const float w = fw(width);
    const float h = fw(height);
    const float radius = fw(border) * 0.55f;
    c.fill(shape::roundedRect(2, 4, w - 2, h - 1, radius), pal::SHADOW, 3.0f);
    const Shape outer = shape::roundedRect(2, 1, w - 2, h - 4, radius);
    c.fill(outer, rimOf(pal::GREEN_UI));
    c.fill(shape::offset(outer, -1.5f),
           paint::linear({0, 0}, shade(pal::GREEN_UI, 0.2f), {0, h}, shade(pal::GREEN_UI, -0.1f)));
    const Shape inner = shape::offset(outer, -fw(border) * 0.22f);
    c.fill(shape::offset(inner, 1.0f), rimOf(pal::GREEN_UI).withAlpha(0.7f));
    c.fill(inner, mottled(rgb(0xfbf8ee), 9.0f, 0.04f, 9));
    return c;
}

Canvas mask(int width, int height) {
    Canvas c(width, height);
    // Every pixel gets the same translucent colour, so the picture has no edges or corners that
    // stretching could distort.
    c.clear(rgb(0x101418, 0.55f));
    return c;
}

// Two slabs of equal size make the raised look. The darker base sits 5 pixels lower and the face
// is drawn over it, so only the base's lower lip stays visible.
Canvas button(int width, int height, Color colour) {
    Canvas c(width, height);
    const float w = fw(width);
    const float h = fw(height);
    // The radius follows the height up to a limit: a height of 40 gives 12.8, while 60 would give
    // 19.2 and is held at 16.
    const float radius = std::min(h * 0.32f, 16.0f);
    const float lip = 5.0f;
    c.fill(shape::roundedRect(2, 3 + lip, w - 2, h - 0.5f, radius), pal::SHADOW.withAlpha(0.35f), 2.5f);
    const Shape base = shape::roundedRect(2, 1 + lip, w - 2, h - 2, radius);
    c.fill(base, rimOf(colour));
    c.fill(shape::offset(base, -1.5f), shade(colour, -0.25f));
    const Shape face = shape::roundedRect(2, 1, w - 2, h - 2 - lip, radius);
    c.fill(face, rimOf(colour));
    const Shape top = shape::offset(face, -1.5f);
    c.fill(top, paint::linear({0, 1}, shade(colour, 0.22f), {0, h - lip}, shade(colour, -0.05f)));
    c.fill(shape::subtract(top, shape::translate(top, 0, 2.5f)), pal::WHITE.withAlpha(0.45f));
    sheen(c, top, 3.0f, 0.22f);
    return c;
}

Canvas barTrough(int width, int height) {
    Canvas c(width, height);
    const float w = fw(width);
    const float h = fw(height);
    const Shape outer = shape::roundedRect(1, 1, w - 1, h - 1, h * 0.5f - 1);
    c.fill(outer, rimOf(pal::WOOD_FRAME));
    c.fill(shape::offset(outer, -1.5f),
           paint::linear({0, 0}, shade(pal::WOOD_FRAME, 0.15f), {0, h}, shade(pal::WOOD_FRAME, -0.2f)));
    // The wall is 14 percent of the height but at least 3 pixels: a height of 20 would give 2.8
    // and uses 3, a height of 30 gives 4.2.
    const Shape well = shape::offset(outer, -std::max(3.0f, h * 0.14f));
    c.fill(well, rgb(0x3a2d26, 0.85f));
    c.fill(shape::subtract(well, shape::translate(well, 0, 2.5f)), rgb(0x000000, 0.35f));
    return c;
}

Canvas barFill(int width, int height, Color colour) {
    Canvas c(width, height);
    const float w = fw(width);
    const float h = fw(height);
    const Shape bar = shape::roundedRect(0.5f, 0.5f, w - 0.5f, h - 0.5f, h * 0.5f - 0.5f);
    c.fill(bar, paint::linear({0, 0}, shade(colour, 0.28f), {0, h}, shade(colour, -0.18f)));
    // The gloss is a plain rectangle over the top 45 percent; intersecting it with the shrunken
    // bar makes it follow the rounded ends.
    c.fill(shape::intersect(shape::offset(bar, -2.0f), shape::roundedRect(0, 0, w, h * 0.45f, 0)),
           pal::WHITE.withAlpha(0.35f));
    // Soft diagonal stripes give the fill some motion when it grows.
    for (float x = -h; x < w + h; x += h * 1.2f) {
        // Stripes start one height left of the bar and repeat every 1.2 heights: a width of 100
        // and a height of 20 give x = -20, 4, 28, 52, 76 and 100. Each overshoots the bar and is
        // trimmed by the intersection. The height must be above zero for x to advance.
        c.fill(
            shape::intersect(shape::offset(bar, -1.0f), shape::capsule({x, h + 2}, {x + h, -2}, h * 0.22f)),
            pal::WHITE.withAlpha(0.1f));
    }
    return c;
}

Canvas sliderKnob(int size) {
    Canvas c(size, size);
    const float s = fw(size);
    // The shadow is larger and centred lower than the knob, reaching 0.96 of the size against
    // 0.88, so it shows mainly below.
    c.fill(shape::circle(s * 0.5f, s * 0.54f, s * 0.42f), pal::SHADOW.withAlpha(0.45f), 2.5f);
    const Shape knob = shape::circle(s * 0.5f, s * 0.48f, s * 0.4f);
    c.fillOutlined(knob, paint::linear({0, s * 0.1f}, pal::WHITE, {0, s * 0.9f}, pal::PAPER_DARK),
                   rimOf(pal::WOOD_FRAME), 2.0f);
    c.fill(shape::circle(s * 0.5f, s * 0.48f, s * 0.16f), pal::GREEN_UI);
    c.fill(shape::circle(s * 0.44f, s * 0.42f, s * 0.05f), pal::WHITE.withAlpha(0.7f));
    return c;
}

Canvas notice(int width, int height, bool government) {
    Canvas c(width, height);
    const float w = fw(width);
    const float h = fw(height);
    const Color accent = government ? pal::BLUE_UI : pal::GREEN_UI;
    c.fill(shape::roundedRect(3, 6, w - 3, h - 1, 16), pal::SHADOW.withAlpha(0.4f), 3.0f);
    const Shape card = shape::roundedRect(3, 2, w - 3, h - 5, 16);
    c.fill(card, rimOf(accent));
    c.fill(shape::offset(card, -2.0f), mottled(pal::PAPER, 10.0f, 0.04f, 17));
    // The accent block runs from the left edge to x = h - 2. The intersection gives it the card's
    // rounded corners on the left and a straight edge on the right. The picture must be clearly
    // wider than high, or no paper is left beside it.
    c.fill(shape::intersect(shape::offset(card, -2.0f), shape::roundedRect(0, 0, h - 2, h, 0)),
           paint::linear({0, 0}, shade(accent, 0.25f), {0, h}, shade(accent, -0.05f)));
    c.fill(shape::capsule({h - 2, 10}, {h - 2, h - 15}, 1.0f), rimOf(accent).withAlpha(0.5f));
    const float iconSize = h * 0.62f;
    // Centres the icon in the accent block: at a height of 100 it is 62 pixels wide and starts at
    // x = 18, y = 16.5. The white disc below shares this centre.
    const icons::Box box{(h - 2 - iconSize) * 0.5f, (h - 5 - iconSize) * 0.5f, iconSize};
    c.fill(shape::circle(box.x + iconSize * 0.5f, box.y + iconSize * 0.5f, iconSize * 0.56f),
           pal::WHITE.withAlpha(0.85f));
    if (government) {
        icons::governmentBuilding(c, box);
    } else {
        icons::earthLeaf(c, box);
    }
    return c;
}

Canvas letter(int width, int height) {
    Canvas c(width, height);
    const float w = fw(width);
    const float h = fw(height);
    // Parchment with slightly wavy edges.
    auto edge = [](float t, float seed) {
        // The two waves add up to at most 5 pixels either way. The seed shifts their phase, and
        // each side passes its own, so the edges wobble differently.
        return 3.0f * std::sin(t * 0.05f + seed) + 2.0f * std::sin(t * 0.13f + seed * 2);
    };
    std::vector<Point> outline;
    const float m = 14.0f;
    // The four loops walk top, right, bottom and left in one direction, so the points form a
    // single outline; reversing one would make the polygon cross itself. With a margin of 14, a
    // wobble of 5 and the later offset of 4, the sheet stays at least 5 pixels inside the picture.
    for (float x = m; x <= w - m; x += 8) outline.push_back({x, m + edge(x, 1)});
    for (float y = m; y <= h - m; y += 8) outline.push_back({w - m + edge(y, 2), y});
    for (float x = w - m; x >= m; x -= 8) outline.push_back({x, h - m + edge(x, 3)});
    for (float y = h - m; y >= m; y -= 8) outline.push_back({m + edge(y, 4), y});
    const Shape sheet = shape::offset(shape::polygon(outline), 4.0f);
    c.fill(shape::translate(sheet, 4, 6), pal::SHADOW.withAlpha(0.4f), 6.0f);
    c.fill(sheet, rimOf(pal::PAPER_DARK));
    c.fill(shape::offset(sheet, -1.5f), [&](float x, float y) {
        const float n = fractalNoise(x / 40.0f, y / 40.0f, 4, 23);
        // Distance to the nearest picture edge drives the colour, from PAPER_DARK at the edge to
        // full PAPER 40 pixels in. The noise then shades around that, with 0.5 as its neutral
        // value.
        const float edgeShade = smoothstep(0.0f, 40.0f, std::min({x, y, w - x, h - y}));
        return shade(mix(pal::PAPER_DARK, pal::PAPER, edgeShade), (n - 0.5f) * 0.12f);
    });
    // Fold lines.
    c.fill(shape::capsule({m + 6, h * 0.5f}, {w - m - 6, h * 0.5f}, 0.8f), pal::PAPER_DARK.withAlpha(0.9f));
    c.fill(shape::capsule({m + 6, h * 0.5f + 1.5f}, {w - m - 6, h * 0.5f + 1.5f}, 0.6f),
           pal::WHITE.withAlpha(0.6f));
    // A green ribbon down the left and a wax seal with a leaf at the bottom right.
    c.fill(shape::polygon({{48, 0}, {72, 0}, {72, h * 0.32f}, {60, h * 0.28f}, {48, h * 0.32f}}),
           paint::linear({48, 0}, shade(pal::GREEN_UI, 0.1f), {72, 0}, shade(pal::GREEN_UI, -0.2f)));
    // Shadow, wax, ring and leaf are all placed from this point. Their sizes are fixed pixels and
    // do not scale with the sheet.
    const Point seal{w - 70, h - 68};
    c.fill(shape::circle(seal.x + 3, seal.y + 4, 30), pal::SHADOW, 4.0f);
    const Shape wax =
        shape::offset(shape::polygon([&] {
                          std::vector<Point> pts;
                          for (int i = 0; i < 14; ++i) {
                              const float a = static_cast<float>(i) * 6.2832f / 14.0f;
                              // Points alternate between radius 29 and 26 for an uneven rim. Their
                              // count must stay even, or the last and the first would both lie at
                              // 29.
                              const float r = 27.0f + (i % 2 == 0 ? 2.0f : -1.0f);
                              pts.push_back({seal.x + r * std::cos(a), seal.y + r * std::sin(a)});
                          }
                          return pts;
                      }()),
                      2.0f);
    softFill(c, wax, rgb(0xb8433a), 1.8f, 0.2f);
    c.fill(shape::ring(seal.x, seal.y, 19, 1.5f), rgb(0x8c2d27));
    icons::leaf(c, {seal.x - 14, seal.y - 14, 28});
    return c;
}

// Cells are 16 pixels, four to a row. Counted from the bottom row, unknown is 0, carbon 3, leaf 4
// and star 7.
Canvas resourceIconSheet() {
    Canvas c(64, 32);
    // Row 0 of the sheet is the bottom row of the image.
    icons::unknown(c, {0, 16, 16});
    icons::coin(c, {16, 16, 16});
    icons::wood(c, {32, 16, 16});
    icons::carbon(c, {48, 16, 16});
    icons::leaf(c, {0, 0, 16});
    icons::waterDrop(c, {16, 0, 16});
    icons::gear(c, {32, 0, 16}, pal::METAL);
    icons::star(c, {48, 0, 16}, pal::GOLD);
    return c;
}

// The order differs from resourceIconSheet: leaf is third and wood fourth here, so a position in
// one sheet does not fit the other.
Canvas resourceEntitySheet() {
    Canvas c(192, 32);
    icons::unknown(c, {0, 0, 32});
    icons::coin(c, {32, 0, 32});
    icons::leaf(c, {64, 0, 32});
    icons::wood(c, {96, 0, 32});
    icons::carbon(c, {128, 0, 32});
    icons::waterDrop(c, {160, 0, 32});
    return c;
}

namespace {

// Draws one cell of 100 by 50 pixels with its top left corner at x, y. look indexes the colour
// table and must be 0 (greyed), 1 (pressed) or 2 (normal). The short version ends its tab at x +
// 58 and leaves the rest of the cell empty.
void areaButton(Canvas& c, float x, float y, bool longVersion, int look) {
    const float w = 100.0f;
    const float h = 50.0f;
    const Color colours[] = {pal::GRAY_UI, shade(pal::BLUE_UI, -0.15f), pal::BLUE_UI};
    const Color colour = colours[look];
    const float right = longVersion ? x + w - 3 : x + 58;
    const Shape tab = shape::roundedRect(x + 3, y + 4, right, y + h - 6, 12);
    c.fill(shape::translate(tab, 0, 3), pal::SHADOW.withAlpha(0.4f), 2.5f);
    c.fill(tab, rimOf(colour));
    c.fill(shape::offset(tab, -1.5f),
           paint::linear({0, y + 4}, shade(colour, 0.25f), {0, y + h - 6}, shade(colour, -0.1f)));
    // The island emblem: a hexagon of grass with a tree, on a sea disc.
    const float cx = x + 26;
    const float cy = y + 22;
    c.fill(shape::circle(cx, cy, 15), pal::SEA_SHALLOW);
    c.fill(shape::hexagon(cx, cy + 1, 11), pal::SAND);
    c.fill(shape::hexagon(cx, cy, 9.5f), pal::GRASS);
    c.fill(shape::circle(cx + 1, cy - 3, 4.5f), pal::LEAF_DARK);
    c.fill(shape::circle(cx - 4, cy + 2, 3.5f), pal::LEAF);
    if (longVersion) {
        // Wave marks where a label would not fit in two languages.
        for (int i = 0; i < 3; ++i) {
            std::vector<Point> wave;
            for (int k = 0; k <= 8; ++k) {
                const float px = x + 48 + static_cast<float>(k) * 5.0f;
                wave.push_back({px, y + 15 + static_cast<float>(i) * 7.0f +
                                        std::sin(static_cast<float>(k) * 1.4f) * 1.6f});
            }
            c.fill(shape::stroke(wave, 1.1f), pal::WHITE.withAlpha(look == 0 ? 0.5f : 0.85f));
        }
    }
    // This grey veil has to come last, because it also dulls the emblem, which is painted in the
    // same colours for every look.
    if (look == 0) c.fill(shape::offset(tab, -1.5f), pal::GRAY_UI.withAlpha(0.35f));
}

}  // namespace

Canvas gameAreaSheet() {
    Canvas c(200, 150);
    // Image rows from the top: row 2, 1, 0 of the sheet (normal, pressed, greyed).
    for (int row = 0; row < 3; ++row) {
        const int look = 2 - row;
        areaButton(c, 0, static_cast<float>(row) * 50.0f, true, look);
        areaButton(c, 100, static_cast<float>(row) * 50.0f, false, look);
    }
    return c;
}

// One random sequence feeds first the clouds and then the glints on the water, so adding a cloud
// also moves the glints.
Canvas skyBackground(int width, int height) {
    Canvas c(width, height);
    const float w = fw(width);
    const float h = fw(height);
    const float horizon = h * 0.58f;
    // The sky runs one pixel past the horizon and the sea is drawn over that pixel later, so no
    // gap shows where they meet.
    c.fill(shape::roundedRect(0, 0, w, horizon + 1, 0),
           paint::linear({0, 0}, rgb(0x8ccbe8), {0, horizon}, rgb(0xfbe7c6)));
    c.fill(shape::circle(w * 0.78f, h * 0.2f, h * 0.2f), rgb(0xfff4d0, 0.35f), h * 0.12f);
    c.fill(shape::circle(w * 0.78f, h * 0.2f, h * 0.07f), rgb(0xfff7dc));
    Rng rng(301);
    for (int i = 0; i < 5; ++i) {
        const float cx = rng.uniform(0.05f, 0.95f) * w;
        const float cy = rng.uniform(0.08f, 0.35f) * h;
        const float s = rng.uniform(0.05f, 0.09f) * w;
        const Shape puff = shape::uniteAll({shape::ellipse(cx, cy, s, s * 0.35f),
                                            shape::circle(cx - s * 0.3f, cy - s * 0.15f, s * 0.35f),
                                            shape::circle(cx + s * 0.25f, cy - s * 0.2f, s * 0.42f)});
        c.fill(puff, pal::WHITE.withAlpha(0.8f), 3.0f);
    }
    c.fill(shape::roundedRect(0, horizon, w, h, 0),
           paint::linear({0, horizon}, pal::SEA_SHALLOW, {0, h}, pal::SEA));
    // A distant island on the horizon.
    const Shape isle = shape::ellipse(w * 0.3f, horizon, w * 0.2f, h * 0.06f);
    // Both hills are ellipses centred on the horizon. The intersection keeps the part above it,
    // and the foam line drawn afterwards softens the cut.
    c.fill(shape::intersect(isle, shape::roundedRect(0, 0, w, horizon + 1, 0)), rgb(0x6aa58a), 2.0f);
    c.fill(shape::intersect(shape::ellipse(w * 0.26f, horizon, w * 0.1f, h * 0.09f),
                            shape::roundedRect(0, 0, w, horizon + 1, 0)),
           rgb(0x5b9a7e), 2.0f);
    c.fill(shape::ellipse(w * 0.3f, horizon + 2, w * 0.21f, 2.5f), pal::FOAM.withAlpha(0.6f), 2.0f);
    for (int i = 0; i < 26; ++i) {
        const float y = horizon + 8 + rng.uniform() * (h - horizon - 10);
        const float x = rng.uniform() * w;
        // Glints grow longer and thicker towards the viewer, which gives depth: 100 pixels below
        // the horizon the length is 26 and the thickness value 1.8.
        const float len = 8 + (y - horizon) * 0.18f;
        c.fill(shape::capsule({x, y}, {x + len, y}, 0.8f + (y - horizon) * 0.01f),
               pal::WHITE.withAlpha(0.35f));
    }
    return c;
}

Canvas seaBackground(int width, int height) {
    Canvas c(width, height);
    const float w = fw(width);
    const float h = fw(height);
    c.fill(shape::roundedRect(0, 0, w, h, 0), [&](float x, float y) {
        const float n = fractalNoise(x / 70.0f, y / 70.0f, 4, 311);
        return mix(pal::SEA, pal::SEA_SHALLOW, 0.15f + n * 0.35f);
    });
    Rng rng(312);
    // The number of waves is fixed, so a larger picture has them more thinly spread.
    for (int i = 0; i < 40; ++i) {
        const float x = rng.uniform() * w;
        const float y = rng.uniform() * h;
        const float s = rng.uniform(6, 12);
        // Five points make two small humps, with peaks 0.35 of s above the ends and the middle:
        // 3.5 pixels for an s of 10.
        std::vector<Point> wave{
            {x - s, y}, {x - s * 0.5f, y - s * 0.35f}, {x, y}, {x + s * 0.5f, y - s * 0.35f}, {x + s, y}};
        c.fill(shape::stroke(wave, 1.1f), pal::WHITE.withAlpha(0.28f));
    }
    return c;
}

namespace {

void emblem(Canvas& c, float cx, float cy, float size) {
    c.fill(shape::circle(cx, cy + size * 0.06f, size * 0.52f), pal::SHADOW, 4.0f);
    c.fillOutlined(shape::circle(cx, cy, size * 0.5f),
                   paint::linear({0, cy - size * 0.5f}, pal::SEA_SHALLOW, {0, cy + size * 0.5f}, pal::SEA),
                   rimOf(pal::SEA), 2.5f);
    const Canvas tile = cells::forest(4);
    // Scales 128 tile pixels to 78 percent of size. The draw call puts the tile's point (64, 104)
    // on the centre, so at size 128 the tile starts 81 pixels above it and can rise over the disc,
    // whose radius is 64.
    const float scale = size * 0.78f / 128.0f;
    c.draw(tile, cx - 64 * scale, cy - 104 * scale, scale);
}

}  // namespace

Canvas titleLogo(const TextRenderer& text, int width, int height) {
    Canvas c(width, height);
    const float w = fw(width);
    const float h = fw(height);
    // A ribbon banner behind the name, both languages on it.
    const Shape ribbon = shape::offset(shape::polygon({{h * 0.42f, h * 0.2f},
                                                       {w - 14, h * 0.2f},
                                                       {w - 40, h * 0.5f},
                                                       {w - 14, h * 0.8f},
                                                       {h * 0.42f, h * 0.8f}}),
                                       5.0f);
    c.fill(shape::translate(ribbon, 0, 5), pal::SHADOW.withAlpha(0.4f), 4.0f);
    softFill(c, ribbon, pal::GREEN_UI, 2.5f, 0.2f);
    c.fill(shape::subtract(shape::offset(ribbon, -5), shape::offset(ribbon, -6.5f)),
           pal::WHITE.withAlpha(0.45f));
    // Drawn after the ribbon to hide its plain left end: the disc spans 0.07 to 0.93 of the
    // height, and the ribbon starts near 0.42.
    emblem(c, h * 0.5f, h * 0.5f, h * 0.86f);
    // Middle of the free stretch between the emblem and the notch in the ribbon's tail: (190 +
    // 756) / 2 = 473 for a picture of 800 by 200.
    const float textCentre = (h * 0.95f + w - 44) * 0.5f;
    TextStyle name{static_cast<int>(h * 0.25f), pal::TEXT_LIGHT, true, Align::CENTRE, 3.0f,
                   rimOf(pal::GREEN_UI),        pal::SHADOW,     3.0f};
    text.draw(c, "Verdalo Island", textCentre, h * 0.2f, name);
    // A fully transparent colour and a 0 stand where the English name has its shadow, so this text
    // has none.
    TextStyle chinese{static_cast<int>(h * 0.16f), pal::GOLD_LIGHT, true, Align::CENTRE, 2.5f,
                      rimOf(pal::GREEN_UI),        rgb(0, 0.0f),    0};
    text.draw(c, "绿  岛", textCentre, h * 0.52f, chinese);
    return c;
}

Canvas menuPicture(const TextRenderer& text, int width, int height) {
    Canvas c(width, height);
    const float w = fw(width);
    const float h = fw(height);
    const Shape card = shape::roundedRect(8, 8, w - 8, h - 12, 28);
    c.fill(shape::translate(card, 0, 5), pal::SHADOW.withAlpha(0.45f), 5.0f);
    c.fill(card, paint::linear({0, 8}, rgb(0x9fd6ee), {0, h - 12}, rgb(0xfbe9cc)));
    c.fill(shape::subtract(card, shape::offset(card, -5)), pal::WHITE.withAlpha(0.7f));
    // The disc covers 0.10 to 0.66 of the height and the name is placed at 0.68, so a larger or
    // lower emblem would run into the text.
    emblem(c, w * 0.5f, h * 0.38f, h * 0.56f);
    TextStyle name{static_cast<int>(h * 0.15f), pal::TEXT_LIGHT, true, Align::CENTRE, 3.0f,
                   rimOf(pal::GREEN_UI),        pal::SHADOW,     2.5f};
    text.draw(c, "Verdalo Island  ·  绿岛", w * 0.5f, h * 0.68f, name);
    return c;
}

}  // namespace assetgen::ui

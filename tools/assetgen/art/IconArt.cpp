/*
 * Paints icons as stacks of filled shapes, back to front, so a later fill hides the parts of an
 * earlier one that it overlaps. An icon function wraps its box in a Design, which turns design
 * units into canvas pixels, and then fills shadow, body and highlights in that order. Bigger
 * pictures nest smaller ones by handing them a sub-box: the app icon holds a tree, the stage face
 * a leaf, the round button a glyph. The functions share no state except the canvas they are given,
 * and only the last functions, which return a Canvas, create one themselves.
 */
#include "assetgen/art/IconArt.h"

#include <cmath>
#include <vector>

#include "assetgen/art/Painting.h"

namespace assetgen::icons {

namespace {

using namespace painting;
namespace pal = palette;

// The 64-unit design square mapped into a box.
struct Design {
    Box box;
    // Pixels per design unit: 0.25 for a 16 px box, 1 for a 64 px box.
    float s;
    explicit Design(Box b) : box(b), s(b.size / 64.0f) {}
    // Positions get the box's corner added, while lengths from l() are only scaled. In a box at
    // (8, 4) of size 32, p(32, 10) is (24, 9) and l(3) is 1.5. Mixing the two up goes unnoticed in
    // a box at the origin and shows only once an icon is nested.
    Point p(float x, float y) const { return {box.x + x * s, box.y + y * s}; }
    float l(float v) const { return v * s; }
    // Rims stay at least one pixel wide in tiny icons.
    float rim(float v) const { return std::max(v * s, 0.9f); }

    Shape circle(float x, float y, float r) const {
        return shape::circle(box.x + x * s, box.y + y * s, r * s);
    }
    Shape ellipse(float x, float y, float rx, float ry) const {
        return shape::ellipse(box.x + x * s, box.y + y * s, rx * s, ry * s);
    }
    Shape rect(float x0, float y0, float x1, float y1, float r) const {
        return shape::roundedRect(box.x + x0 * s, box.y + y0 * s, box.x + x1 * s, box.y + y1 * s, r * s);
    }
    Shape capsule(float x0, float y0, float x1, float y1, float r) const {
        return shape::capsule(p(x0, y0), p(x1, y1), r * s);
    }
    // The points arrive by value, so they are mapped in place without touching the caller's list.
    // A positive round pushes the outline outwards, which rounds the corners but also makes the
    // shape larger than its points by that many units.
    Shape polygon(std::vector<Point> pts, float round = 0.0f) const {
        for (auto& q : pts) q = p(q.x, q.y);
        Shape poly = shape::polygon(std::move(pts));
        return round > 0.0f ? shape::offset(std::move(poly), round * s) : poly;
    }
    Shape ring(float x, float y, float r, float half) const {
        return shape::ring(box.x + x * s, box.y + y * s, r * s, half * s);
    }
    Shape stroke(std::vector<Point> pts, float r) const {
        for (auto& q : pts) q = p(q.x, q.y);
        return shape::stroke(pts, r * s);
    }
    // The gradient runs between two mapped points, so its ends stay tied to the design square and
    // not to the shape filled with it. The x of 0 has no influence, as both ends share it.
    Paint vertical(float y0, Color c0, float y1, Color c1) const {
        return paint::linear(p(0, y0), c0, p(0, y1), c1);
    }
    Paint horizontal(float x0, Color c0, float x1, Color c1) const {
        return paint::linear(p(x0, 0), c0, p(x1, 0), c1);
    }
};

// The shadow is a flat ellipse, 0.22 times as high as it is wide. Its softness is kept at one
// pixel or more: at 16 px the 2.5 units would come to only 0.625 px.
void shadowUnder(Canvas& c, const Design& d, float y, float rx) {
    c.fill(d.ellipse(32, y, rx, rx * 0.22f), pal::SHADOW, std::max(d.l(2.5f), 1.0f));
}

// Returns design units, to be passed through Design::polygon, which does the scaling. The list
// holds two corners per star point, alternating between the outer and the inner radius.
std::vector<Point> starPoints(float cx, float cy, float outer, float inner, int points) {
    std::vector<Point> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Angles begin at -90 degrees, which is straight up because y grows downwards. The step is
        // 180 degrees divided by the point count, so a five-pointed star has a corner every 36
        // degrees.
        const float a =
            -static_cast<float>(M_PI) / 2.0f + static_cast<float>(i) * static_cast<float>(M_PI) / points;
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

// Three puffs stand on a rounded slab, joined into one shape so that a rim follows the common
// outline and not the single circles. The offsets are laid out for a width of 48 and scaled by k;
// before scaling the cloud reaches 23 units left and 24 right of cx, and 19 above and 14 below cy.
Shape cloud(const Design& d, float cx, float cy, float w) {
    const float k = w / 48.0f;
    return shape::uniteAll({d.circle(cx - 12 * k, cy + 3 * k, 11 * k),
                            d.circle(cx + 2 * k, cy - 5 * k, 14 * k),
                            d.circle(cx + 14 * k, cy + 4 * k, 10 * k),
                            d.rect(cx - 22 * k, cy + 2 * k, cx + 23 * k, cy + 14 * k, 6 * k)});
}

}  // namespace

void unknown(Canvas& c, Box b) {
    const Design d(b);
    const Shape diamond = d.polygon({{32, 6}, {58, 32}, {32, 58}, {6, 32}}, 3);
    c.fillOutlined(diamond, d.vertical(6, shade(pal::GRAY_UI, 0.3f), 58, shade(pal::GRAY_UI, -0.15f)),
                   rimOf(pal::GRAY_UI), d.rim(2.5f));
    // This short bar and the stroke below share the point (32, 19), so together they read as one
    // hook of a question mark.
    c.fill(d.capsule(25, 24, 32, 19, 4), pal::WHITE);
    c.fill(d.stroke({{32, 19}, {39, 24}, {32, 32}, {32, 37}}, 4), pal::WHITE);
    c.fill(d.circle(32, 46, 4), pal::WHITE);
}

void coin(Canvas& c, Box b) {
    const Design d(b);
    shadowUnder(c, d, 57, 22);
    const Shape edge = d.circle(32, 33, 26);
    c.fillOutlined(edge, d.vertical(7, pal::GOLD_DARK, 59, shade(pal::GOLD_DARK, -0.2f)),
                   rimOf(pal::GOLD_DARK), d.rim(2));
    // The face spans 6 to 54 vertically and the edge disc 7 to 59, so the face covers the edge at
    // the top and leaves 5 units of it visible below. That strip is what gives the coin its
    // thickness.
    const Shape face = d.circle(32, 30, 24);
    c.fill(face, d.vertical(6, pal::GOLD_LIGHT, 54, pal::GOLD));
    c.fill(d.ring(32, 30, 18.5f, 1.6f), shade(pal::GOLD_DARK, 0.1f).withAlpha(0.8f));
    // A star stamped on the face.
    const Shape mark = d.polygon(starPoints(32, 31, 13, 5.8f, 5), 1.2f);
    // A pale copy moved slightly right and down goes under the dark star. Only a sliver of it
    // stays visible, which makes the mark look pressed into the metal.
    c.fill(shape::translate(mark, d.l(1), d.l(1.2f)), shade(pal::GOLD_LIGHT, 0.5f).withAlpha(0.85f));
    c.fill(mark, d.vertical(18, pal::GOLD_DARK, 44, shade(pal::GOLD_DARK, -0.15f)));
    c.fill(d.ellipse(21, 18, 5, 3), pal::WHITE.withAlpha(0.6f), std::max(d.l(2), 1.0f));
}

void wood(Canvas& c, Box b) {
    const Design d(b);
    shadowUnder(c, d, 56, 26);
    // Draws one log around the centre line y, from x0 to x1, 18 units thick. The cut face is
    // centred 6 units before x1 with a half width of 7, so it sticks out 1 unit past the bark and
    // hides its rounded end. The highlight stops at x1 - 14, about where the cut face begins.
    auto log = [&](float y, float x0, float x1) {
        const Shape bark = d.rect(x0, y - 9, x1, y + 9, 9);
        c.fillOutlined(bark, d.vertical(y - 9, shade(pal::TRUNK, 0.25f), y + 9, shade(pal::TRUNK, -0.2f)),
                       rimOf(pal::TRUNK), d.rim(1.8f));
        c.fill(d.capsule(x0 + 6, y - 4, x1 - 14, y - 4, 1.2f), pal::WHITE.withAlpha(0.2f));
        const Shape end = d.ellipse(x1 - 6, y, 7, 8.5f);
        c.fillOutlined(end, paint::solid(rgb(0xe8c48e)), rimOf(pal::TRUNK), d.rim(1.4f));
        c.fill(d.ring(x1 - 6, y, 4, 0.7f), rgb(0xc49a62));
        c.fill(d.circle(x1 - 6, y, 1.2f), rgb(0xc49a62));
    };
    // The lower log covers 33 to 51 and the upper one 15 to 33, so they touch at 33. The upper log
    // comes second and its outline lies on top; it is also shifted 8 units right so the pile looks
    // loose.
    log(42, 6, 52);
    log(24, 14, 60);
}

void carbon(Canvas& c, Box b) {
    const Design d(b);
    const Shape body = cloud(d, 32, 30, 52);
    c.fill(shape::translate(body, d.l(1.5f), d.l(3)), pal::SHADOW);
    c.fillOutlined(body, d.vertical(12, shade(pal::CARBON_GREY, 0.25f), 46, shade(pal::CARBON_GREY, -0.15f)),
                   rimOf(pal::CARBON_GREY), d.rim(2));
    c.fill(d.circle(24, 22, 5), pal::WHITE.withAlpha(0.18f), std::max(d.l(2), 1.0f));
    // "CO2" in block strokes, readable from 16 px upwards.
    const Color ink = pal::WHITE.withAlpha(0.95f);
    // The full width of the letter bands; ring() takes half of it.
    const float w = 1.8f;
    // The C is a ring with a wedge cut out of it. The wedge has its tip at the ring's centre and
    // opens to the right by about 37 degrees above and below the middle.
    c.fill(
        shape::subtract(d.ring(21.5f, 32.5f, 5, w * 0.5f), d.polygon({{21.5f, 32.5f}, {30, 26}, {30, 39}})),
        ink);
    c.fill(d.ring(32, 32.5f, 5, w * 0.5f), ink);
    // The 2 runs from y 33 to 40 while the letters are centred on 32.5, so it hangs below them
    // like a subscript.
    c.fill(d.stroke({{40, 34}, {43, 33}, {45, 35}, {40, 40}, {45.5f, 40}}, 1.2f), ink);
}

void leaf(Canvas& c, Box b) {
    const Design d(b);
    // Where two discs overlap they leave a lens with two pointed ends. The centres are 30 units
    // apart and the radii 34, so the blade is 38 units across at its widest; moving the centres
    // apart makes it slimmer.
    const Shape blade = shape::intersect(d.circle(20, 40, 34), d.circle(44, 22, 34));
    c.fillOutlined(blade, d.vertical(8, pal::LEAF_LIGHT, 56, pal::LEAF), rimOf(pal::LEAF_DARK), d.rim(2));
    // A negative offset shrinks the blade by 3 units. The veins are cut to this smaller shape so
    // that their ends stop short of the rim. The distance goes through l() because the shape
    // functions work in pixels.
    const Shape inside = shape::offset(blade, -d.l(3));
    const Color vein = shade(pal::LEAF_LIGHT, 0.35f);
    c.fill(shape::intersect(d.capsule(10, 54, 52, 12, 1.5f), inside), vein);
    c.fill(shape::intersect(d.capsule(28, 36, 21, 25, 1.0f), inside), vein);
    c.fill(shape::intersect(d.capsule(35, 29, 45, 33, 1.0f), inside), vein);
    c.fill(d.capsule(9, 55, 15, 49, 1.6f), pal::LEAF_DARK);
}

void waterDrop(Canvas& c, Box b) {
    const Design d(b);
    // The triangle's base corners lie exactly on the circle: 8 units above its centre the half
    // width is sqrt(17*17 - 8*8) = 15, which gives x 17 and 47 at y 30. Changing the radius or the
    // centre without moving these corners puts a step in the drop's side.
    const Shape drop = shape::unite(d.circle(32, 38, 17), d.polygon({{32, 6}, {47, 30}, {17, 30}}, 1));
    c.fillOutlined(drop, d.vertical(6, pal::WATER_LIGHT, 56, pal::WATER_DEEP), rimOf(pal::WATER_DEEP),
                   d.rim(2));
    c.fill(d.ellipse(25, 38, 3.5f, 7), pal::WHITE.withAlpha(0.7f));
}

void gear(Canvas& c, Box b, Color colour) {
    const Design d(b);
    // The list begins with the gear's disc, and the teeth are added to it before everything is
    // joined.
    std::vector<Shape> teeth{d.circle(32, 32, 19)};
    for (int i = 0; i < 8; ++i) {
        // Eight teeth at steps of 45 degrees. Each starts at radius 18, inside the disc of 19, so
        // no gap opens at its root, and its rounded end reaches 25 + 5 = 30 units from the centre.
        const float a = static_cast<float>(i) * static_cast<float>(M_PI) / 4.0f;
        teeth.push_back(d.capsule(32 + std::cos(a) * 18, 32 + std::sin(a) * 18, 32 + std::cos(a) * 25,
                                  32 + std::sin(a) * 25, 5));
    }
    // The hole is cut after the join, so no tooth can fill it again, and whatever lies behind the
    // gear shows through. Joining first also means a single fill, so a half-transparent colour
    // stays even where teeth and disc overlap.
    const Shape body = shape::subtract(shape::uniteAll(teeth), d.circle(32, 32, 8));
    c.fill(body, colour);
}

void star(Canvas& c, Box b, Color colour) {
    const Design d(b);
    // The centre sits at y 34, below the middle, because a five-pointed star reaches further up
    // than down: 27 units to the top corner but only about 22 to the two lower ones.
    c.fill(d.polygon(starPoints(32, 34, 27, 12, 5), 2), colour);
}

void smallTree(Canvas& c, Box b) {
    const Design d(b);
    c.fill(d.ellipse(34, 57, 20, 4.5f), pal::SHADOW, std::max(d.l(2), 1.0f));
    // The trunk goes up to y 32 with its rounded top, well inside the canopy, which is painted
    // afterwards and hides that end.
    c.fillOutlined(d.capsule(32, 57, 32, 36, 4), paint::solid(pal::TRUNK), rimOf(pal::TRUNK), d.rim(1.5f));
    const Shape canopy = shape::uniteAll(
        {d.circle(32, 24, 16), d.circle(20, 32, 11), d.circle(44, 32, 11), d.circle(32, 14, 11)});
    c.fillOutlined(canopy, d.vertical(4, shade(pal::LEAF, 0.15f), 44, shade(pal::LEAF, -0.2f)),
                   rimOf(pal::LEAF_DARK), d.rim(2));
    c.fill(d.circle(26, 18, 6), pal::LEAF_LIGHT.withAlpha(0.6f), std::max(d.l(2), 1.0f));
}

void smallFactory(Canvas& c, Box b) {
    const Design d(b);
    c.fill(d.ellipse(33, 57, 26, 4.5f), pal::SHADOW, std::max(d.l(2), 1.0f));
    c.fill(d.circle(46, 11, 6), pal::SMOKE.withAlpha(0.85f));
    c.fill(d.circle(52, 6, 4.5f), pal::SMOKE.withAlpha(0.6f));
    // The chimney reaches down to y 40 although the wall starts at 30. The wall is painted later
    // and covers its foot, so the chimney seems to stand behind the building.
    softFill(c, d.rect(40, 14, 49, 40, 1), pal::BRICK, d.rim(1.5f));
    softFill(c, d.rect(8, 30, 54, 56, 1.5f), pal::WALL, d.rim(1.8f), 0.08f);
    // A saw-tooth roof: three slopes rise 9 units over 12 and drop straight down at x 18, 30 and
    // 42. The last run, from 42 to 56, has no height of its own and shows only through the
    // rounding of 1 unit.
    softFill(c, d.polygon({{6, 31}, {18, 22}, {18, 31}, {30, 22}, {30, 31}, {42, 22}, {42, 31}, {56, 31}}, 1),
             pal::ROOF, d.rim(1.5f));
    for (int i = 0; i < 3; ++i) {
        c.fillOutlined(d.rect(13 + static_cast<float>(i) * 12, 37, 20 + static_cast<float>(i) * 12, 44, 1),
                       paint::solid(pal::WINDOW), rimOf(pal::WALL), d.rim(1));
    }
    c.fill(d.rect(40, 45, 49, 56, 1), rgb(0x8a6a52));
}

void governmentBuilding(Canvas& c, Box b) {
    const Design d(b);
    const Color stone = rgb(0xf1ece1);
    softFill(c, d.polygon({{8, 24}, {32, 9}, {56, 24}}, 1.5f), stone, d.rim(1.8f));
    // Four columns, 6 units wide, centred at 15, 26.3, 37.6 and 48.9.
    for (int i = 0; i < 4; ++i) {
        const float x = 15 + static_cast<float>(i) * 11.3f;
        softFill(c, d.rect(x - 3, 27, x + 3, 48, 1), stone, d.rim(1.4f), 0.1f);
    }
    // The beam ends at 28.5 and the columns start at 27, so it has to follow them to hide their
    // tops.
    softFill(c, d.rect(8, 24, 56, 28.5f, 1), stone, d.rim(1.4f));
    softFill(c, d.rect(6, 48, 58, 55, 1.5f), stone, d.rim(1.6f));
    c.fill(d.circle(32, 18.5f, 2.8f), pal::GOLD_DARK);
}

void earthLeaf(Canvas& c, Box b) {
    const Design d(b);
    const Shape globe = d.circle(32, 34, 22);
    c.fillOutlined(globe, d.vertical(12, pal::WATER_LIGHT, 56, pal::WATER), rimOf(pal::WATER_DEEP), d.rim(2));
    // Cutting the land with the globe keeps the patches within the sea's outline, also when one of
    // them is moved towards the edge.
    c.fill(shape::intersect(globe, shape::uniteAll({d.ellipse(24, 28, 9, 7), d.ellipse(40, 42, 10, 7),
                                                    d.ellipse(30, 48, 6, 3)})),
           pal::GRASS);
    const Shape blade = shape::intersect(d.circle(36, 26, 18), d.circle(54, 10, 18));
    c.fillOutlined(blade, d.vertical(4, pal::LEAF_LIGHT, 28, pal::LEAF), rimOf(pal::LEAF_DARK), d.rim(1.6f));
    c.fill(d.capsule(38, 24, 52, 10, 0.9f), shade(pal::LEAF_LIGHT, 0.35f));
}

void trophy(Canvas& c, Box b) {
    const Design d(b);
    shadowUnder(c, d, 60, 18);
    // The handles are full rings painted before the cup. At y 22 the cup's side is at about x 10.2
    // and the left ring spans 5.3 to 9.7 there, so just the outer bow stays visible on either
    // side.
    const Shape handles = shape::unite(d.ring(15, 22, 7.5f, 2.2f), d.ring(49, 22, 7.5f, 2.2f));
    c.fillOutlined(handles, paint::solid(pal::GOLD), rimOf(pal::GOLD_DARK), d.rim(1.5f));
    // The bowl is the part of a disc below y 10, reaching down to 36, with a lip joined on top.
    // The stem painted next starts at 34, so the two overlap and leave no gap.
    const Shape cup = shape::unite(shape::intersect(d.circle(32, 12, 24), d.rect(8, 10, 56, 64, 0)),
                                   d.rect(10, 8, 54, 14, 2));
    c.fillOutlined(cup, d.horizontal(8, pal::GOLD_LIGHT, 56, pal::GOLD_DARK), rimOf(pal::GOLD_DARK),
                   d.rim(2));
    c.fillOutlined(d.rect(28, 34, 36, 48, 1), paint::solid(pal::GOLD), rimOf(pal::GOLD_DARK), d.rim(1.5f));
    c.fillOutlined(d.rect(18, 48, 46, 58, 2.5f), d.vertical(48, rgb(0x8a5b3a), 58, rgb(0x6a4129)),
                   rimOf(rgb(0x6a4129)), d.rim(1.5f));
    c.fill(d.polygon(starPoints(32, 20, 8, 3.6f, 5), 0.6f), pal::WHITE.withAlpha(0.9f));
    c.fill(d.capsule(15, 13, 18, 26, 1.6f), pal::WHITE.withAlpha(0.55f));
}

void appIcon(Canvas& c, Box b) {
    const Design d(b);
    c.fill(d.rect(0, 0, 64, 64, 12), d.vertical(0, pal::WATER_LIGHT, 64, pal::WATER_DEEP));
    // Pointy-top hexagons, as the map's cells: sand, then grass inside it.
    auto hexagon = [&d](float cx, float cy, float r) {
        std::vector<Point> corners;
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(M_PI) * (static_cast<float>(i) / 3.0f - 0.5f);
            corners.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        return d.polygon(std::move(corners), 1.5f);
    };
    c.fill(shape::translate(hexagon(32, 37, 24), 0, d.l(2.5f)), pal::SHADOW);
    c.fillOutlined(hexagon(32, 37, 24), d.vertical(14, pal::SAND_LIGHT, 62, pal::SAND_DARK),
                   rimOf(pal::SAND_DARK), d.rim(1.5f));
    c.fill(hexagon(32, 37, 18), d.vertical(20, pal::GRASS_LIGHT, 56, pal::GRASS_DARK));
    // A nested box must add the outer corner itself, since l() only scales. With an edge of 40
    // units the tree's trunk ends at x 12 + 32 * 0.625 = 32 and y 3 + 57 * 0.625 = 38.6, close to
    // the hexagon's centre at (32, 37).
    smallTree(c, {b.x + d.l(12), b.y + d.l(3), d.l(40)});
}

// The stage indexes the colour table directly, without a check, so it must be 0, 1 or 2. Stage 0
// finishes early with the leaf and a sparkle; the other two share the cloud and differ in tone,
// width and mouth.
void carbonStage(Canvas& c, Box b, int stage) {
    const Design d(b);
    const Color rings[] = {pal::GREEN_UI, pal::AMBER_UI, pal::RED_UI};
    const Shape disc = d.circle(32, 32, 29);
    c.fillOutlined(disc, d.vertical(3, shade(rings[stage], 0.35f), 61, shade(rings[stage], -0.1f)),
                   rimOf(rings[stage]), d.rim(2.5f));
    c.fill(d.circle(32, 32, 24), pal::WHITE.withAlpha(0.85f));
    if (stage == 0) {
        leaf(c, {b.x + d.l(14), b.y + d.l(12), d.l(36)});
        c.fill(d.polygon(starPoints(46, 18, 5, 2, 4)), pal::GOLD);
        return;
    }
    const Color tone = stage == 1 ? pal::CARBON_GREY : rgb(0x4b4f55);
    const Shape body = cloud(d, 32, 30, stage == 1 ? 36 : 40);
    c.fillOutlined(body, d.vertical(16, shade(tone, 0.25f), 44, shade(tone, -0.1f)), rimOf(tone),
                   d.rim(1.6f));
    // A face: calm and worried in stage 1, distressed in stage 2.
    const Color eye = pal::WHITE;
    c.fill(d.circle(26, 31, 2.2f), eye);
    c.fill(d.circle(38, 31, 2.2f), eye);
    if (stage == 1) {
        c.fill(d.capsule(27, 39, 37, 39, 1.4f), eye);
    } else {
        // The middle point is higher than the ends (37.5 against 41, with y growing downwards),
        // which turns the mouth into a frown.
        c.fill(d.stroke({{26, 41}, {32, 37.5f}, {38, 41}}, 1.4f), eye);
        // The triangle's lower right corner lies outside the disc of radius 29, so the sign
        // deliberately overhangs the badge and must be painted after it.
        const Shape warning = d.polygon({{48, 37}, {58, 55}, {38, 55}}, 1.5f);
        c.fillOutlined(warning, paint::solid(pal::AMBER_UI), rimOf(pal::RED_UI), d.rim(1.4f));
        c.fill(d.capsule(48, 43, 48, 49, 1.4f), pal::TEXT_DARK);
        c.fill(d.circle(48, 52.5f, 1.3f), pal::TEXT_DARK);
    }
}

// Paints only strokes and solids in ink, leaving openings unpainted so that the button's face
// shows through. Several glyphs consist of overlapping fills, so a half-transparent ink would show
// their joints. There is no default case: a new Glyph value draws nothing until it gets a case
// here.
void glyph(Canvas& c, Box b, Glyph g, Color ink) {
    const Design d(b);
    // Used as the radius of a stroke, so the lines come out 8 units wide.
    const float w = 4.0f;
    switch (g) {
        case Glyph::PAUSE:
            c.fill(d.rect(20, 16, 28, 48, 2.5f), ink);
            c.fill(d.rect(36, 16, 44, 48, 2.5f), ink);
            break;
        case Glyph::SETTINGS:
            gear(c, b, ink);
            break;
        case Glyph::SOUND:
            c.fill(d.polygon({{12, 25}, {22, 25}, {34, 14}, {34, 50}, {22, 39}, {12, 39}}, 1.5f), ink);
            // Both sound waves are rings around the speaker's mouth at (34, 32). Keeping only what
            // lies right of x 40 and x 44 leaves arcs that open about 55 degrees up and down.
            c.fill(shape::intersect(d.ring(34, 32, 10, 2.2f), d.rect(40, 0, 64, 64, 0)), ink);
            c.fill(shape::intersect(d.ring(34, 32, 18, 2.2f), d.rect(44, 0, 64, 64, 0)), ink);
            break;
        case Glyph::MUSIC:
            c.fill(d.ellipse(22, 46, 7, 5.5f), ink);
            c.fill(d.ellipse(44, 41, 7, 5.5f), ink);
            // The stems stand 6 units right of the centres of their note heads, whose half width
            // is 7, so stem and head overlap.
            c.fill(d.capsule(28, 46, 28, 16, 2.0f), ink);
            c.fill(d.capsule(50, 41, 50, 11, 2.0f), ink);
            c.fill(d.polygon({{28, 14}, {50, 9}, {50, 17}, {28, 22}}, 1), ink);
            break;
        case Glyph::HELP:
            c.fill(
                d.stroke({{21, 22}, {25, 15}, {33, 13}, {41, 16}, {43, 24}, {38, 30}, {32, 34}, {32, 40}}, w),
                ink);
            c.fill(d.circle(32, 49, 4.2f), ink);
            break;
        case Glyph::CLOSE:
            c.fill(d.capsule(18, 18, 46, 46, w), ink);
            c.fill(d.capsule(46, 18, 18, 46, w), ink);
            break;
        case Glyph::BACK:
            c.fill(d.stroke({{30, 16}, {14, 32}, {30, 48}}, w), ink);
            c.fill(d.capsule(16, 32, 48, 32, w), ink);
            break;
        case Glyph::SAVE:
            c.fill(shape::subtract(d.polygon({{14, 14}, {42, 14}, {50, 22}, {50, 50}, {14, 50}}, 2.5f),
                                   shape::unite(d.rect(21, 16, 39, 26, 1.5f), d.rect(20, 34, 44, 48, 1.5f))),
                   ink);
            // This bar lies inside the upper opening just cut out, so it has to be a fill of its
            // own after the subtraction.
            c.fill(d.rect(33, 17, 37, 24, 0.8f), ink);
            break;
        case Glyph::EXIT:
            c.fill(shape::subtract(d.rect(12, 12, 36, 52, 3), d.rect(17, 17, 31, 47, 1)), ink);
            // The arrow starts inside the door frame and crosses its right side, which is what
            // makes it read as leaving.
            c.fill(d.capsule(26, 32, 46, 32, w * 0.9f), ink);
            c.fill(d.stroke({{40, 22}, {52, 32}, {40, 42}}, w * 0.9f), ink);
            break;
        case Glyph::UPGRADE:
            c.fill(d.polygon({{32, 10}, {52, 32}, {40, 32}, {40, 52}, {24, 52}, {24, 32}, {12, 32}}, 2), ink);
            break;
        case Glyph::TRANSFORM:
            c.fill(d.polygon(starPoints(32, 34, 24, 10.5f, 5), 2), ink);
            break;
        case Glyph::DESTROY:
            // A hammer.
            c.fill(d.capsule(22, 50, 40, 26, 3.2f), ink);
            c.fill(d.polygon({{30, 12}, {48, 25}, {42, 33}, {24, 20}}, 2.5f), ink);
            break;
        case Glyph::CUT:
            // An axe.
            c.fill(d.capsule(20, 52, 40, 14, 3.0f), ink);
            // The disc supplies the curved cutting edge and the polygon the straight sides of the
            // blade.
            c.fill(
                shape::intersect(d.circle(42, 24, 14), d.polygon({{34, 10}, {60, 14}, {56, 40}, {33, 26}})),
                ink);
            break;
        case Glyph::CLEAN:
            // A broom.
            c.fill(d.capsule(44, 10, 30, 36, 2.8f), ink);
            c.fill(d.polygon({{24, 32}, {38, 40}, {34, 54}, {12, 46}}, 2), ink);
            break;
        case Glyph::TEAM:
            c.fill(d.circle(24, 22, 7), ink);
            c.fill(d.circle(42, 24, 6), ink);
            // Shoulders are discs cut off at the height of their own centres, which leaves the
            // upper halves.
            c.fill(shape::intersect(d.circle(24, 48, 14), d.rect(0, 0, 64, 48, 0)), ink);
            c.fill(shape::intersect(d.circle(43, 48, 12), d.rect(0, 0, 64, 48, 0)), ink);
            break;
        case Glyph::QUEST:
            c.fill(shape::subtract(d.rect(16, 12, 48, 52, 4), d.rect(21, 17, 43, 47, 1.5f)), ink);
            c.fill(d.capsule(25, 24, 39, 24, 1.6f), ink);
            c.fill(d.capsule(25, 32, 39, 32, 1.6f), ink);
            c.fill(d.capsule(25, 40, 33, 40, 1.6f), ink);
            break;
        case Glyph::HOME: {
            // A house with a door and a chimney: nothing in it points anywhere, unlike the exit.
            const Shape outside =
                d.polygon({{32, 8}, {57, 31}, {51, 31}, {51, 55}, {13, 55}, {13, 31}, {7, 31}}, 1.5f);
            const Shape inside = d.polygon({{32, 15.5f}, {46, 29}, {46, 50}, {18, 50}, {18, 29}});
            c.fill(shape::subtract(outside, inside), ink);
            // The door reaches down to 52 while the room's floor is at 50, so it merges with the
            // bottom wall.
            c.fill(d.rect(27, 36, 37, 52, 1.5f), ink);
            // The chimney's foot at 24 ends within the roof's thickness, which at x 41 runs from
            // about 16.3 to 24.2, so it does not poke into the room.
            c.fill(d.rect(41, 12, 47, 24, 1), ink);
            break;
        }
        case Glyph::POWER:
            // The power sign: a ring open at the top and a bar through the opening.
            c.fill(shape::subtract(d.ring(32, 35, 17, w * 0.5f), d.polygon({{32, 34}, {18, 8}, {46, 8}})),
                   ink);
            // At the ring's top, y 18, the wedge is about 8.6 units wide on either side of the
            // middle and the bar 3.6, which leaves a gap of about 5 units on both sides.
            c.fill(d.capsule(32, 10, 32, 32, w * 0.9f), ink);
            break;
    }
}

// Takes a plain function with no further parameters, such as coin or leaf. Icons that also need a
// colour or a stage have to be wrapped in a lambda without captures.
Canvas picture(int size, void (*draw)(Canvas&, Box)) {
    Canvas c(size, size);
    draw(c, {0, 0, static_cast<float>(size)});
    return c;
}

Canvas roundButton(int size, Glyph g) {
    return roundButton(size, g, pal::PAPER, pal::PAPER_DARK, pal::TEXT_DARK);
}

// Three discs are stacked from bottom to top: shadow, wooden lip and face. Lip and face have the
// same radius, but the lip is 2.5 units lower, so it shows as the button's thickness under the
// face.
Canvas roundButton(int size, Glyph g, Color face, Color faceBottom, Color ink) {
    Canvas c(size, size);
    const Design d({0, 0, static_cast<float>(size)});
    c.fill(d.circle(32, 35, 28), pal::SHADOW.withAlpha(0.4f), d.l(3));
    const Shape lip = d.circle(32, 33.5f, 27);
    c.fill(lip, shade(pal::WOOD_FRAME, -0.1f));
    const Shape round = d.circle(32, 31, 27);
    c.fillOutlined(round, d.vertical(4, face, 58, faceBottom), rimOf(pal::WOOD_FRAME), d.rim(2.5f));
    c.fill(d.ring(32, 31, 23.5f, 0.8f), pal::WOOD_FRAME.withAlpha(0.35f));
    // The sheen comes before the glyph, so it lightens the face and not the ink.
    sheen(c, round, d.l(3), 0.45f);
    // The glyph's box of 36 units is centred at (14 + 18, 13 + 18) = (32, 31), the centre of the
    // face. Moving the face means moving this box too.
    glyph(c, {d.l(14), d.l(13), d.l(36)}, g, ink);
    return c;
}

}  // namespace assetgen::icons

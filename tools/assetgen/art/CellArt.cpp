/*
 * Paints the hexagonal land cells, the factory animation sheets and the focus ring by filling
 * shapes onto a canvas, with later fills lying over earlier ones. A cell starts as a blank canvas,
 * gets its ground tile and then its details, placed relative to the shared centre CX, CY.
 * Scattered details come from Rng objects that are local to a call and have fixed seeds, so
 * pictures drawn on different threads share no random state. Objects that may overlap are sorted
 * by y where their positions are random. Factory frames are drawn one at a time and joined side by
 * side.
 */
#include "assetgen/art/CellArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assetgen/AssetCatalog.h"
#include "assetgen/art/Painting.h"

namespace assetgen::cells {

namespace {

using namespace painting;
namespace pal = palette;

constexpr float CX = static_cast<float>(assets::CELL_SPRITE_WIDTH) * 0.5f;
// One circumradius above the bottom edge, so the hexagon sits at the foot of the sprite and the
// height left above it is free for trees, chimneys and smoke.
constexpr float CY = static_cast<float>(assets::CELL_SPRITE_HEIGHT - assets::HEX_CIRCUMRADIUS_PIXELS);
constexpr float R = static_cast<float>(assets::HEX_CIRCUMRADIUS_PIXELS);

// The tile reaches a little past the exact hexagon so that neighbours meet without a seam.
Shape tileShape() {
    // Taking 3.5 off the circumradius moves the sides in by about 3.03 (3.5 x 0.866). The offset
    // then moves them out by 3.9, so they end about 0.87 pixels outside the exact hexagon, with
    // rounded corners.
    return shape::offset(shape::hexagon(CX, CY, R - 3.5f), 3.9f);
}

Canvas blankCell() {
    return Canvas(assets::CELL_SPRITE_WIDTH, assets::CELL_SPRITE_HEIGHT);
}

// The ground of a cell: rim, mottled gradient, a light top edge and a shaded bottom edge.
void groundTile(Canvas& c, Color base, float mottle, std::uint32_t seed) {
    const Shape tile = tileShape();
    // The whole tile is filled with the rim colour first. The ground then covers all but the outer
    // 2 pixels, which remain as the border.
    c.fill(tile, rimOf(base).withAlpha(0.85f));
    const Shape inner = shape::offset(tile, -2.0f);
    const Color top = shade(base, 0.10f);
    const Color bottom = shade(base, -0.08f);
    c.fill(inner, [=](float x, float y) {
        // t is 0 at the hexagon's top, CY - R, and 1 at its bottom, CY + R. Subtracting 0.5
        // centres noise from 0 to 1 on zero, so a mottle of 0.16 shifts the shade by at most 0.08
        // either way.
        const float t = clamp01((y - (CY - R)) / (2 * R));
        return shade(mix(top, bottom, t), (fractalNoise(x / 13.0f, y / 13.0f, 3, seed) - 0.5f) * mottle);
    });
    // The strip between 2 and 6 pixels inside the tile's edge. The two fills below light its upper
    // part and shade its lower part.
    const Shape edgeBand = shape::subtract(inner, shape::offset(tile, -6.0f));
    // The light part ends at CY - 8 and the shaded one starts at CY + 10, so the sides between
    // them stay plain. The fixed 128 and 160 must reach past the tile's right and lower edges, or
    // the strips would be cut short.
    c.fill(shape::intersect(edgeBand, shape::roundedRect(0, 0, 128, CY - 8, 0)), pal::WHITE.withAlpha(0.22f),
           2.0f);
    c.fill(shape::intersect(edgeBand, shape::roundedRect(0, CY + 10, 128, 160, 0)), pal::INK.withAlpha(0.10f),
           2.0f);
}

// Points spread over the hexagon, at least margin inside its edge, in drawing order (back to front).
std::vector<Point> scatter(int count, float margin, std::uint32_t seed, float minGap) {
    // Rejection sampling: random points in the square around the hexagon are kept if they pass
    // both tests below. It gives up after 4000 tries, so a large count with a wide gap can return
    // fewer points than asked for.
    Rng rng(seed);
    const Shape hex = shape::hexagon(CX, CY, R);
    std::vector<Point> points;
    for (int tries = 0; tries < 4000 && static_cast<int>(points.size()) < count; ++tries) {
        const Point p{rng.uniform(CX - R, CX + R), rng.uniform(CY - R, CY + R)};
        // Distances are negative inside the hexagon. With a margin of 10, a point at -12 is kept,
        // while one at -8 is too close to the edge and is dropped.
        if (hex.distance(p.x, p.y) > -margin) continue;
        bool crowded = false;
        for (const auto& q : points) crowded = crowded || std::hypot(p.x - q.x, p.y - q.y) < minGap;
        if (!crowded) points.push_back(p);
    }
    // Points lower in the picture are nearer to the viewer and must be drawn later to cover those
    // behind. Callers that draw a random size per point do so in this sorted order.
    std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.y < b.y; });
    return points;
}

void grassTufts(Canvas& c, int count, std::uint32_t seed) {
    // The positions use the plain seed. The shifted one gives the blade heights a random sequence
    // of their own instead of repeating the numbers that placed the tufts.
    Rng rng(seed + 7);
    for (const auto& p : scatter(count, 10.0f, seed, 9.0f)) {
        const float h = rng.uniform(4.0f, 7.0f);
        const Color blade = pal::GRASS_DARK.withAlpha(0.8f);
        // Three blades fan out from one root: two lean 2.5 pixels to the sides, and the upright
        // middle one is 1.5 pixels taller.
        c.fill(shape::capsule({p.x, p.y}, {p.x - 2.5f, p.y - h}, 0.8f), blade);
        c.fill(shape::capsule({p.x, p.y}, {p.x, p.y - h - 1.5f}, 0.8f), blade);
        c.fill(shape::capsule({p.x, p.y}, {p.x + 2.5f, p.y - h}, 0.8f), blade);
    }
}

void flowers(Canvas& c, int count, std::uint32_t seed) {
    Rng rng(seed);
    const Color colours[] = {pal::WHITE, rgb(0xffe27a), rgb(0xf4a6c0)};
    for (const auto& p : scatter(count, 14.0f, seed + 3, 14.0f)) {
        const Color petal = colours[rng.below(3)];
        for (int i = 0; i < 5; ++i) {
            // 1.2566 radians is a fifth of a full turn (72 degrees), which spaces the five petals
            // evenly.
            const float a = static_cast<float>(i) * 1.2566f;
            c.fill(shape::circle(p.x + std::cos(a) * 1.8f, p.y + std::sin(a) * 1.8f, 1.5f), petal);
        }
        c.fill(shape::circle(p.x, p.y, 1.1f), rgb(0xe0a030));
    }
}

// The tufts must follow the ground, which would otherwise paint over them. The lake and the forest
// start from this ground too.
void grassGround(Canvas& c, std::uint32_t seed) {
    groundTile(c, pal::GRASS, 0.16f, seed);
    grassTufts(c, 12, seed);
}

}  // namespace

Canvas grass() {
    Canvas c = blankCell();
    grassGround(c, 11);
    flowers(c, 6, 12);
    return c;
}

Canvas constructionLand() {
    Canvas c = blankCell();
    groundTile(c, pal::SOIL, 0.14f, 21);
    // Furrows of tilled soil, clipped to the tile's inside.
    const Shape inside = shape::offset(tileShape(), -9.0f);
    // Eleven furrows, 11 pixels apart from CY - 55 to CY + 55. Each rises 28 pixels from left to
    // right, because y grows downwards.
    for (int i = -5; i <= 5; ++i) {
        const float y = CY + static_cast<float>(i) * 11.0f;
        const Shape furrow = shape::capsule({CX - 70, y + 14}, {CX + 70, y - 14}, 2.2f);
        c.fill(shape::intersect(furrow, inside), pal::SOIL_DARK.withAlpha(0.55f), 1.5f);
        // The same furrow moved up 3 pixels in a lighter colour, which reads as the lit ridge
        // beside the dark groove. Both are clipped, since the lines are longer than the tile is
        // wide.
        c.fill(shape::intersect(shape::translate(furrow, 0, -3.0f), inside), pal::SOIL_LIGHT.withAlpha(0.45f),
               1.5f);
    }
    // Survey pegs with a little flag: land that is ready to build on.
    const Point pegs[] = {{CX - 30, CY - 22}, {CX + 30, CY - 22}, {CX - 30, CY + 26}, {CX + 30, CY + 26}};
    for (const auto& p : pegs) {
        c.fill(shape::ellipse(p.x + 1.5f, p.y + 1.0f, 4.0f, 1.6f), pal::SHADOW);
        c.fillOutlined(shape::capsule({p.x, p.y}, {p.x, p.y - 9}, 1.6f), paint::solid(rgb(0xf2e6d0)),
                       rimOf(pal::SOIL_DARK), 1.0f);
        c.fill(shape::capsule({p.x, p.y - 7}, {p.x, p.y - 9}, 1.7f), pal::RED_UI);
    }
    // The pegs are listed row by row, so the string visits 0, 1, 3, 2 and returns to 0. Taking
    // them in list order would draw a crossed shape instead of a rectangle.
    c.fill(shape::stroke({pegs[0], pegs[1], pegs[3], pegs[2], pegs[0]}, 0.7f), pal::WHITE.withAlpha(0.55f));
    const Point pole{CX + 8, CY + 4};
    c.fill(shape::ellipse(pole.x + 3, pole.y + 1, 6, 2.2f), pal::SHADOW);
    c.fillOutlined(shape::capsule(pole, {pole.x, pole.y - 30}, 1.5f), paint::solid(rgb(0xeee2cc)),
                   rimOf(pal::TRUNK), 1.0f);
    // The triangle starts one pixel to the right of the pole, and the offset of 1 rounds its
    // corners and closes that gap.
    const Shape flag = shape::offset(
        shape::polygon({{pole.x + 1, pole.y - 30}, {pole.x + 17, pole.y - 25}, {pole.x + 1, pole.y - 19}}),
        1.0f);
    softFill(c, flag, pal::ORANGE_UI, 1.2f);
    return c;
}

Canvas rubbish() {
    Canvas c = blankCell();
    groundTile(c, pal::WASTE, 0.22f, 31);
    // One generator serves both the stains and the gravel, so changing the number of stains also
    // changes the radii of the gravel.
    Rng rng(32);
    // Stains and gravel.
    for (const auto& p : scatter(9, 10.0f, 33, 8.0f)) {
        c.fill(shape::ellipse(p.x, p.y, rng.uniform(4, 9), rng.uniform(2, 4)),
               pal::WASTE_DARK.withAlpha(0.35f), 3.0f);
    }
    for (const auto& p : scatter(18, 8.0f, 34, 5.0f)) {
        c.fill(shape::circle(p.x, p.y, rng.uniform(0.8f, 1.6f)), pal::WASTE_DARK.withAlpha(0.7f));
    }
    // A tyre.
    const Point tyre{CX + 24, CY + 24};
    c.fill(shape::ellipse(tyre.x + 2, tyre.y + 4, 13, 5), pal::SHADOW, 2.0f);
    // The hole is centred half a pixel above the tyre's middle, so the rubber is 3.4 pixels thick
    // at the back and 4.4 at the front, as if seen from above.
    c.fillOutlined(shape::subtract(shape::ellipse(tyre.x, tyre.y, 12, 6.5f),
                                   shape::ellipse(tyre.x, tyre.y - 0.5f, 5, 2.6f)),
                   paint::linear({0, tyre.y - 6}, rgb(0x5a5e63), {0, tyre.y + 6}, rgb(0x34383c)),
                   rgb(0x25282b), 1.0f);
    // Bin bags, knotted at the top.
    const Point bags[] = {{CX - 20, CY - 4}, {CX - 2, CY - 12}, {CX - 28, CY + 12}};
    const Color bagColours[] = {rgb(0x5d6e52), rgb(0x52697a), rgb(0x6b5f74)};
    for (int i = 0; i < 3; ++i) {
        const Point b = bags[i];
        dropShadow(c, shape::ellipse(b.x + 1, b.y + 7, 13, 4), 2, 1, 2.0f, 0.5f);
        // Body, neck and the two ears of the knot are united into one shape, so that the outline
        // runs round the whole bag and not between its parts.
        const Shape bag = shape::uniteAll(
            {shape::ellipse(b.x, b.y, 12, 9),
             shape::polygon(
                 {{b.x - 4, b.y - 6}, {b.x + 4, b.y - 6}, {b.x + 1.5f, b.y - 11}, {b.x - 1.5f, b.y - 11}}),
             shape::offset(shape::polygon({{b.x - 1, b.y - 11}, {b.x - 6, b.y - 16}, {b.x - 2, b.y - 16}}),
                           0.8f),
             shape::offset(shape::polygon({{b.x + 1, b.y - 11}, {b.x + 6, b.y - 15}, {b.x + 3, b.y - 17}}),
                           0.8f)});
        softFill(c, bag, bagColours[i], 1.4f, 0.22f);
        c.fill(shape::capsule({b.x - 5, b.y - 3}, {b.x - 1, b.y + 5}, 0.7f),
               rimOf(bagColours[i]).withAlpha(0.6f));
        c.fill(shape::ellipse(b.x - 5, b.y - 2, 3, 2.5f), pal::WHITE.withAlpha(0.28f), 1.5f);
    }
    // Cans, a bottle and bits of paper.
    const Shape can = shape::roundedRect(CX + 4, CY - 4, CX + 18, CY + 4, 2.5f);
    softFill(c, can, pal::RED_UI, 1.0f);
    c.fill(shape::roundedRect(CX + 7, CY - 3.5f, CX + 9, CY + 3.5f, 1), pal::WHITE.withAlpha(0.7f));
    c.fillOutlined(shape::capsule({CX - 4, CY + 24}, {CX + 8, CY + 19}, 3.0f),
                   paint::solid(rgb(0x8fd1b0).withAlpha(0.9f)), rgb(0x4c8a6c), 1.0f);
    c.fill(shape::polygon({{CX + 20, CY - 26}, {CX + 30, CY - 29}, {CX + 32, CY - 21}, {CX + 22, CY - 19}}),
           rgb(0xf3efe4));
    c.fill(shape::polygon({{CX - 36, CY + 30}, {CX - 27, CY + 27}, {CX - 25, CY + 34}}), rgb(0xe8e0cf));
    // Flies.
    for (const auto& p : std::vector<Point>{{CX - 10, CY - 34}, {CX - 3, CY - 38}, {CX - 14, CY - 40}}) {
        c.fill(shape::circle(p.x, p.y, 1.1f), rgb(0x2d2f33));
        c.fill(shape::ellipse(p.x - 1.5f, p.y - 1.5f, 1.5f, 1.0f), pal::WHITE.withAlpha(0.6f));
    }
    return c;
}

Canvas desert() {
    Canvas c = blankCell();
    groundTile(c, pal::SAND, 0.12f, 41);
    const Shape inside = shape::offset(tileShape(), -7.0f);
    // Ripples of wind-blown sand.
    for (int i = -4; i <= 4; ++i) {
        std::vector<Point> wave;
        // 25 points span 128 pixels, about 5.3 apart. Adding the ripple's index to the sine's
        // argument shifts each ripple sideways, so the nine of them do not run in parallel.
        for (int k = 0; k <= 24; ++k) {
            const float x = CX - 64 + static_cast<float>(k) * 128.0f / 24.0f;
            wave.push_back(
                {x, CY + static_cast<float>(i) * 14.0f + std::sin(x * 0.09f + static_cast<float>(i)) * 3.5f});
        }
        c.fill(shape::intersect(shape::stroke(wave, 1.1f), inside), pal::SAND_DARK.withAlpha(0.55f), 1.3f);
        // The same points raised by 2.2 pixels give the light line just above the dark one, so the
        // ripple looks like a lit crest.
        for (auto& p : wave) p.y -= 2.2f;
        c.fill(shape::intersect(shape::stroke(wave, 0.8f), inside), pal::SAND_LIGHT.withAlpha(0.7f), 1.3f);
    }
    // A dune.
    const Shape dune = shape::ellipse(CX - 16, CY + 20, 30, 11);
    c.fill(shape::intersect(dune, inside),
           paint::linear({CX - 40, 0}, pal::SAND_LIGHT, {CX + 14, 0}, pal::SAND_DARK), 2.0f);
    // A cactus and a rock.
    const Point cactus{CX + 18, CY + 8};
    c.fill(shape::ellipse(cactus.x + 5, cactus.y + 1, 12, 3.5f), pal::SHADOW, 2.0f);
    const Color green = rgb(0x6da865);
    // Trunk and arms are joined before filling to get a single outline. Each arm is a level piece
    // and an upright one that meet at the elbow.
    const Shape body = shape::uniteAll({
        shape::capsule(cactus, {cactus.x, cactus.y - 34}, 5.0f),
        shape::capsule({cactus.x, cactus.y - 14}, {cactus.x - 10, cactus.y - 14}, 3.2f),
        shape::capsule({cactus.x - 10, cactus.y - 14}, {cactus.x - 10, cactus.y - 25}, 3.2f),
        shape::capsule({cactus.x, cactus.y - 20}, {cactus.x + 9, cactus.y - 20}, 3.2f),
        shape::capsule({cactus.x + 9, cactus.y - 20}, {cactus.x + 9, cactus.y - 29}, 3.2f),
    });
    c.fillOutlined(
        body, paint::linear({cactus.x - 12, 0}, shade(green, 0.2f), {cactus.x + 12, 0}, shade(green, -0.2f)),
        rimOf(green), 1.4f);
    c.fill(shape::capsule({cactus.x - 1.5f, cactus.y - 2}, {cactus.x - 1.5f, cactus.y - 32}, 0.8f),
           pal::WHITE.withAlpha(0.3f));
    // The trunk's axis ends 34 pixels above the foot and its radius is 5, so the flower's centre,
    // 39 up, sits right on the rounded tip.
    c.fill(shape::circle(cactus.x + 1, cactus.y - 39, 2.4f), rgb(0xf49ab0));
    const Shape rock = shape::offset(
        shape::polygon({{CX - 30, CY - 14}, {CX - 22, CY - 24}, {CX - 12, CY - 21}, {CX - 9, CY - 13}}),
        2.0f);
    dropShadow(c, rock, 3, 2, 2.0f, 0.4f);
    softFill(c, rock, rgb(0xb9a58a), 1.3f, 0.25f);
    return c;
}

Canvas lake() {
    Canvas c = blankCell();
    grassGround(c, 51);
    // An irregular pond: a blob of circles with a sandy shore.
    const Shape water = shape::offset(
        shape::uniteAll({shape::ellipse(CX - 6, CY + 2, 34, 24), shape::ellipse(CX + 14, CY - 6, 26, 20),
                         shape::ellipse(CX + 4, CY + 16, 26, 14)}),
        0.0f);
    // The shore is built from the largest shape to the smallest: sand reaches 4 pixels past the
    // water and the dark rim 1.5, so each fill leaves a ring of the one before it.
    c.fill(shape::offset(water, 4.0f), pal::SAND.withAlpha(0.95f), 1.5f);
    c.fill(shape::offset(water, 1.5f), rimOf(pal::WATER).withAlpha(0.8f));
    c.fill(water, paint::radial({CX + 2, CY + 4}, 40, pal::WATER_DEEP, pal::WATER));
    // Reflections and ripples.
    c.fill(shape::intersect(shape::ring(CX - 14, CY + 12, 10, 0.8f), shape::offset(water, -2)),
           pal::WATER_LIGHT.withAlpha(0.7f));
    c.fill(shape::intersect(shape::ring(CX - 14, CY + 12, 5, 0.7f), shape::offset(water, -2)),
           pal::WATER_LIGHT.withAlpha(0.6f));
    c.fill(shape::capsule({CX - 8, CY - 14}, {CX + 10, CY - 18}, 1.6f), pal::WHITE.withAlpha(0.55f));
    c.fill(shape::capsule({CX + 16, CY - 10}, {CX + 24, CY - 12}, 1.3f), pal::WHITE.withAlpha(0.45f));
    // Lily pads.
    for (const auto& p : std::vector<Point>{{CX + 18, CY + 8}, {CX + 26, CY + 1}}) {
        // The polygon cuts a wedge from the pad's centre out past its right edge, the notch of a
        // lily leaf.
        const Shape pad =
            shape::subtract(shape::ellipse(p.x, p.y, 6, 3.6f),
                            shape::polygon({{p.x, p.y}, {p.x + 7, p.y - 3}, {p.x + 7, p.y + 1}}));
        c.fillOutlined(pad, paint::solid(pal::LEAF_LIGHT), rimOf(pal::LEAF), 0.9f);
    }
    c.fill(shape::circle(CX + 18, CY + 6.5f, 1.8f), rgb(0xf6b7cf));
    // Reeds at the shore.
    for (int i = 0; i < 5; ++i) {
        const float x = CX - 38 + static_cast<float>(i) * 3.0f;
        const float base = CY - 4 + static_cast<float>(i % 2) * 3.0f;
        // The remainders vary the reeds without random numbers: the foot alternates by 3 pixels
        // and the length runs through 14, 17 and 20.
        c.fill(shape::capsule({x, base}, {x + 1.5f, base - 14 - static_cast<float>(i % 3) * 3}, 0.8f),
               pal::LEAF_DARK);
        // Reeds 0, 2 and 4 carry a brown head. Reed 4 is 17 pixels tall, and its head runs from 14
        // to 18, just covering the tip.
        if (i % 2 == 0) {
            c.fill(shape::capsule({x + 1.2f, base - 11 - static_cast<float>(i % 3) * 3},
                                  {x + 1.5f, base - 15 - static_cast<float>(i % 3) * 3}, 1.5f),
                   pal::TRUNK);
        }
    }
    return c;
}

// Plants are first collected from one or two scatter() calls and drawn afterwards in a single pass
// ordered by depth. Stages 1 to 3 have their own planting; any other number gets the densest one,
// which is how the job table's stage 4 works.
Canvas forest(int stage) {
    Canvas c = blankCell();
    grassGround(c, 60 + static_cast<std::uint32_t>(stage));
    struct Plant {
        Point at;
        float size;
        int kind;  // 0 sapling, 1 round, 2 pine
    };
    std::vector<Plant> plants;
    Rng rng(70 + static_cast<std::uint64_t>(stage));
    auto place = [&](int count, float minSize, float maxSize, float margin, float gap, std::uint32_t seed,
                     int pineEvery) {
        int n = 0;
        for (const auto& p : scatter(count, margin, seed, gap)) {
            // With pineEvery at 3, plants 2, 5, 8 and so on become pines. At 0 the first test
            // fails, which avoids a remainder by zero and gives round trees only.
            const int kind = pineEvery > 0 && n % pineEvery == pineEvery - 1 ? 2 : 1;
            plants.push_back({p, rng.uniform(minSize, maxSize), kind});
            ++n;
        }
    };
    switch (stage) {
        case 1:
            for (const auto& p : scatter(5, 16.0f, 81, 22.0f)) plants.push_back({p, rng.uniform(11, 13), 0});
            break;
        case 2:
            place(4, 9.5f, 11.5f, 17.0f, 25.0f, 82, 0);
            // Scattered separately from the trees above, so the minimum gap holds within each
            // group and not between a tree and a sapling.
            for (const auto& p : scatter(3, 15.0f, 92, 20.0f)) plants.push_back({p, 10.0f, 0});
            break;
        case 3:
            place(6, 12.0f, 14.0f, 17.0f, 23.0f, 83, 3);
            break;
        default:
            // Asks for ten trees with a gap of just 17.5 pixels, so the large crowns close up into
            // a dense wood. As scatter() may find fewer places, ten is the upper limit.
            place(10, 14.0f, 16.5f, 17.0f, 17.5f, 84, 3);
            break;
    }
    // scatter() sorts only its own points. Stage 2 joins two such lists, so the combined one has
    // to be sorted again for front plants to cover those behind.
    std::sort(plants.begin(), plants.end(), [](const Plant& a, const Plant& b) { return a.at.y < b.at.y; });
    // Each round tree or pine takes the next seed, so no two in a picture share one. Saplings use
    // none.
    std::uint32_t seed = 100;
    for (const auto& p : plants) {
        if (p.kind == 0) sapling(c, p.at.x, p.at.y, p.size);
        if (p.kind == 1) roundTree(c, p.at.x, p.at.y, p.size, seed++);
        if (p.kind == 2) pineTree(c, p.at.x, p.at.y, p.size * 0.95f, seed++);
    }
    return c;
}

namespace {

// The point is the middle of the chimney's upper edge. The height runs downwards from there, and
// the smoke starts from the same point.
struct Chimney {
    Point top;
    float width;
    float height;
    bool striped;
};

void drawChimney(Canvas& c, const Chimney& ch) {
    const Shape body = shape::roundedRect(ch.top.x - ch.width / 2, ch.top.y, ch.top.x + ch.width / 2,
                                          ch.top.y + ch.height, 1.5f);
    softFill(c, body, ch.striped ? pal::WALL : pal::BRICK, 1.3f, 0.15f);
    if (ch.striped) {
        // Stripes start 4 pixels below the top, repeat every 10 and stop 4 before the foot. For a
        // height of 50 they begin at 4, 14, 24, 34 and 44, which makes five.
        for (float y = ch.top.y + 4; y < ch.top.y + ch.height - 4; y += 10) {
            // Each bar is twice the chimney's width and is cut to the body shrunk by half a pixel,
            // so the body's outline stays visible beside it.
            c.fill(
                shape::intersect(shape::roundedRect(ch.top.x - ch.width, y, ch.top.x + ch.width, y + 4.5f, 0),
                                 shape::offset(body, -0.5f)),
                pal::RED_UI);
        }
    }
    // The cap overhangs by 1.5 pixels on either side and is drawn after the stripes, so it covers
    // the chimney's upper edge.
    c.fill(shape::roundedRect(ch.top.x - ch.width / 2 - 1.5f, ch.top.y - 1, ch.top.x + ch.width / 2 + 1.5f,
                              ch.top.y + 3.5f, 1.2f),
           pal::ROOF);
    c.fill(shape::roundedRect(ch.top.x - ch.width / 2 + 1, ch.top.y + 4, ch.top.x - ch.width / 2 + 3,
                              ch.top.y + ch.height - 3, 1),
           pal::WHITE.withAlpha(0.25f));
}

// Puffs leave the chimney, grow and fade; their phases shift by one frame's worth each frame, so the
// last frame flows into the first.
void drawSmoke(Canvas& c, Point from, float rise, float size, Color tone, int frame, int frameCount,
               float drift) {
    constexpr int PUFFS = 3;
    // Counts down because a higher index means an older puff. The old ones are drawn first and the
    // fresh puff at the mouth lies over them.
    for (int i = PUFFS - 1; i >= 0; --i) {
        // The phase is a puff's age from 0 to 1. With 8 frames, puff 0 goes from 0 at frame 0 to
        // about 0.29 at frame 7; one step more would be 0.33, where puff 1 stood at frame 0, so
        // the loop closes. frameCount must not be zero.
        float phase =
            (static_cast<float>(i) + static_cast<float>(frame) / static_cast<float>(frameCount)) / PUFFS;
        phase -= std::floor(phase);
        const float y = from.y - 3 - phase * rise;
        const float x = from.x + drift * phase + std::sin(phase * 6.28f) * 2.0f;
        // The radius grows from 0.45 to 1.35 times the size: 2.7 to 8.1 pixels for a size of 6.
        const float r = size * (0.45f + phase * 0.9f);
        // The power fades the puff to nothing at phase 1, and the smoothstep fades it in at the
        // mouth. Adding 0.04 keeps a newborn puff faintly visible, with an alpha of about 0.23.
        const float alpha = std::pow(1.0f - phase, 1.1f) * smoothstep(0.0f, 0.12f, phase + 0.04f) * 0.9f;
        const Shape puff =
            shape::uniteAll({shape::circle(x, y, r), shape::circle(x - r * 0.55f, y + r * 0.25f, r * 0.7f),
                             shape::circle(x + r * 0.55f, y + r * 0.2f, r * 0.72f)});
        // A slightly larger, darker copy goes underneath, so that pale smoke still stands out from
        // a pale background.
        c.fill(shape::offset(puff, 1.2f), mix(tone, pal::INK, 0.35f).withAlpha(alpha * 0.45f), 1.5f);
        c.fill(puff,
               paint::linear({0, y - r}, shade(tone, 0.25f).withAlpha(alpha), {0, y + r},
                             shade(tone, -0.1f).withAlpha(alpha)),
               1.5f);
    }
}

void windows(Canvas& c, float x0, float y0, int count, float w, float h, float gap, bool lit) {
    for (int i = 0; i < count; ++i) {
        // The step is one pane plus one gap: panes 9 wide with a gap of 6 start at 0, 15, 30 and
        // so on. x0 is the left edge of the first pane.
        const float x = x0 + static_cast<float>(i) * (w + gap);
        const Shape pane = shape::roundedRect(x, y0, x + w, y0 + h, 1.2f);
        c.fillOutlined(pane,
                       paint::linear({0, y0}, lit ? pal::WINDOW : rgb(0x9fb6c6), {0, y0 + h},
                                     lit ? shade(pal::WINDOW, -0.15f) : rgb(0x7f97a8)),
                       rimOf(pal::WALL), 1.0f);
        c.fill(shape::capsule({x + 1.8f, y0 + h - 2}, {x + w - 2, y0 + 2}, 0.6f), pal::WHITE.withAlpha(0.5f));
    }
}

// A box building seen slightly from above: front wall, a darker side wall and a roof band.
void building(Canvas& c, float x0, float y0, float x1, float y1, float depth, Color wall, Color roof) {
    // The coordinates describe the front wall alone. Side and roof reach depth further right and
    // 0.6 x depth further up, so a depth of 10 adds 10 pixels in width and 6 in height; callers
    // must leave room for that.
    dropShadow(c, shape::roundedRect(x0, y1 - 6, x1 + depth + 4, y1 + 4, 4), 3, 2, 3.0f, 0.45f);
    const Shape side = shape::polygon(
        {{x1, y0}, {x1 + depth, y0 - depth * 0.6f}, {x1 + depth, y1 - depth * 0.6f}, {x1, y1}});
    c.fillOutlined(side, paint::solid(shade(wall, -0.22f)), rimOf(wall), 1.2f);
    const Shape top = shape::polygon(
        {{x0, y0}, {x0 + depth, y0 - depth * 0.6f}, {x1 + depth, y0 - depth * 0.6f}, {x1, y0}});
    c.fillOutlined(top, paint::solid(roof), rimOf(roof), 1.2f);
    // The front wall comes last, so its outline lies over the edges it shares with the side and
    // the roof.
    softFill(c, shape::roundedRect(x0, y0, x1, y1, 1.0f), wall, 1.3f, 0.08f);
}

}  // namespace

Canvas factoryFrame(FactorySize size, int frame, int frameCount) {
    Canvas c = blankCell();
    // The seed depends on the size and not on the frame, so the ground's mottling stays still
    // while the animation plays.
    groundTile(c, pal::CONCRETE, 0.10f, 90 + static_cast<std::uint32_t>(size));
    const Shape inside = shape::offset(tileShape(), -8.0f);
    // Paving joints.
    for (int i = -4; i <= 4; ++i) {
        const float y = CY + static_cast<float>(i) * 16.0f;
        c.fill(shape::intersect(shape::capsule({CX - 70, y}, {CX + 70, y}, 0.6f), inside),
               pal::CONCRETE_DARK.withAlpha(0.6f));
    }
    // A yellow-black hazard line at the front.
    c.fill(shape::intersect(shape::capsule({CX - 40, CY + 40}, {CX + 40, CY + 40}, 1.6f), inside),
           pal::AMBER_UI.withAlpha(0.9f));

    // Filled by the case for the size and read again after the switch, where the smoke is added
    // over the finished building.
    std::vector<Chimney> chimneys;
    Color smokeTone = pal::SMOKE;
    float smokeSize = 6.0f;
    switch (size) {
        case FactorySize::SMALL: {
            // The chimney ends at CY - 4, below the upper edge of the front wall at CY - 6. It is
            // drawn before the building, so its foot disappears behind the wall.
            chimneys.push_back({{CX + 10, CY - 40}, 9, 36, false});
            drawChimney(c, chimneys[0]);
            building(c, CX - 32, CY - 6, CX + 22, CY + 26, 10, pal::WALL, pal::ROOF);
            // A shed roof with a strip of skylights.
            const Shape roof = shape::offset(
                shape::polygon({{CX - 34, CY - 5}, {CX - 34, CY - 22}, {CX + 24, CY - 5}}), 1.0f);
            softFill(c, roof, pal::ROOF, 1.3f);
            c.fill(shape::polygon(
                       {{CX - 31, CY - 8}, {CX - 31, CY - 17}, {CX - 20, CY - 13.5f}, {CX - 20, CY - 8}}),
                   pal::WATER_LIGHT.withAlpha(0.9f));
            windows(c, CX - 27, CY + 2, 2, 9, 8, 5, true);
            // A roller door.
            const Shape door = shape::roundedRect(CX - 2, CY + 6, CX + 17, CY + 26, 1.0f);
            c.fillOutlined(door, paint::solid(pal::METAL), rimOf(pal::METAL), 1.0f);
            // The slats lie 3.5 pixels apart from CY + 9 to CY + 23, inside the door's CY + 6 to
            // CY + 26.
            for (int i = 0; i < 5; ++i) {
                const float y = CY + 9 + static_cast<float>(i) * 3.5f;
                c.fill(shape::capsule({CX, y}, {CX + 15, y}, 0.5f), shade(pal::METAL, -0.3f));
            }
            c.fill(shape::roundedRect(CX - 27, CY - 3.5f, CX - 11, CY + 0.5f, 1.0f), pal::ORANGE_UI);
            // Crates.
            softFill(c, shape::roundedRect(CX - 46, CY + 14, CX - 35, CY + 25, 1.5f), rgb(0xc99a5f), 1.1f);
            c.fill(shape::capsule({CX - 45, CY + 15}, {CX - 36, CY + 24}, 0.7f), rgb(0x8f6a3e));
            break;
        }
        case FactorySize::MEDIUM: {
            chimneys.push_back({{CX - 20, CY - 46}, 9, 40, false});
            chimneys.push_back({{CX - 6, CY - 40}, 8, 34, false});
            drawChimney(c, chimneys[0]);
            drawChimney(c, chimneys[1]);
            building(c, CX - 38, CY - 8, CX + 26, CY + 28, 10, pal::WALL, pal::ROOF);
            // Saw-tooth roof.
            for (int i = 0; i < 4; ++i) {
                // Four teeth of 16 pixels cover exactly the 64 pixels of the front wall, from CX -
                // 38 to CX + 26. A change to the wall's width needs a new tooth width or count.
                const float x = CX - 38 + static_cast<float>(i) * 16.0f;
                const Shape tooth =
                    shape::offset(shape::polygon({{x, CY - 8}, {x, CY - 20}, {x + 16, CY - 8}}), 0.8f);
                softFill(c, tooth, pal::ROOF, 1.1f);
                c.fill(shape::polygon(
                           {{x + 1.5f, CY - 9}, {x + 1.5f, CY - 17}, {x + 5, CY - 15.5f}, {x + 5, CY - 9}}),
                       pal::WATER_LIGHT.withAlpha(0.9f));
            }
            // Four panes of 9 with gaps of 6 end at CX + 21, 5 pixels short of the wall's right
            // edge, which matches the 5 pixels left free on the other side.
            windows(c, CX - 33, CY, 4, 9, 8, 6, true);
            c.fillOutlined(shape::roundedRect(CX - 6, CY + 13, CX + 14, CY + 28, 1.0f),
                           paint::solid(pal::METAL), rimOf(pal::METAL), 1.0f);
            for (int i = 0; i < 4; ++i) {
                c.fill(shape::capsule({CX - 4, CY + 16 + static_cast<float>(i) * 3.5f},
                                      {CX + 12, CY + 16 + static_cast<float>(i) * 3.5f}, 0.5f),
                       shade(pal::METAL, -0.3f));
            }
            // A storage tank.
            const Shape tank = shape::roundedRect(CX + 28, CY - 4, CX + 46, CY + 26, 7);
            dropShadow(c, tank, 3, 2, 2.5f);
            c.fillOutlined(
                tank,
                paint::linear({CX + 28, 0}, shade(pal::METAL, 0.3f), {CX + 46, 0}, shade(pal::METAL, -0.25f)),
                rimOf(pal::METAL), 1.2f);
            c.fill(shape::capsule({CX + 28.5f, CY + 8}, {CX + 45.5f, CY + 8}, 0.8f),
                   shade(pal::METAL, -0.35f));
            // Larger factories smoke more heavily: the tone moves towards SMOKE_DARK by 0, 0.25
            // and 0.55, and the puff size goes 6, 7, 8.
            smokeTone = mix(pal::SMOKE, pal::SMOKE_DARK, 0.25f);
            smokeSize = 7.0f;
            break;
        }
        case FactorySize::BIG: {
            chimneys.push_back({{CX - 32, CY - 52}, 10, 50, true});
            // The tallest chimney has to stay at index 1, because the warning lamp below is placed
            // by that index.
            chimneys.push_back({{CX - 16, CY - 58}, 11, 54, true});
            chimneys.push_back({{CX, CY - 48}, 10, 44, true});
            for (const auto& ch : chimneys) drawChimney(c, ch);
            building(c, CX - 46, CY - 6, CX + 14, CY + 30, 10, rgb(0xd7d3ca), pal::ROOF);
            windows(c, CX - 41, CY + 1, 4, 8, 7, 5.0f, true);
            // The lower row is lit on even frames only, which makes it flicker while the row above
            // stays lit.
            windows(c, CX - 41, CY + 14, 2, 8, 7, 5.0f, frame % 2 == 0);
            c.fillOutlined(shape::roundedRect(CX - 14, CY + 14, CX + 8, CY + 30, 1.0f),
                           paint::solid(pal::METAL), rimOf(pal::METAL), 1.0f);
            // Two silos joined by a pipe.
            for (const float x : {CX + 31.0f, CX + 45.0f}) {
                // Both silos are 14 pixels wide and their centres are 14 apart, so they stand side
                // by side and just touch at CX + 38.
                const Shape silo = shape::roundedRect(x - 7, CY - 26, x + 7, CY + 24, 7);
                dropShadow(c, silo, 3, 2, 2.5f);
                c.fillOutlined(silo,
                               paint::linear({x - 7, 0}, shade(pal::METAL, 0.32f), {x + 7, 0},
                                             shade(pal::METAL, -0.25f)),
                               rimOf(pal::METAL), 1.2f);
                c.fill(shape::capsule({x - 6.5f, CY - 6}, {x + 6.5f, CY - 6}, 0.8f),
                       shade(pal::METAL, -0.35f));
            }
            // Drawn after the silos so that it passes in front of them. It runs from the wall's
            // right edge at CX + 14 to the middle of the second silo.
            c.fillOutlined(shape::capsule({CX + 14, CY - 14}, {CX + 45, CY - 14}, 2.2f),
                           paint::solid(pal::ORANGE_UI), rimOf(pal::ORANGE_UI), 1.0f);
            smokeTone = mix(pal::SMOKE, pal::SMOKE_DARK, 0.55f);
            smokeSize = 8.0f;
            break;
        }
    }
    for (std::size_t i = 0; i < chimneys.size(); ++i) {
        const auto& ch = chimneys[i];
        // Each chimney runs two frames ahead of the one before, so their puffs do not rise in
        // step. The remainder wraps the result back into the loop: with 8 frames, chimney 2 at
        // frame 6 shows frame 2.
        const int shifted = (frame + static_cast<int>(i) * 2) % frameCount;
        // The rise is measured from the sprite's top edge, not fixed. A puff at the end of its
        // life has its centre at y = smokeSize - 1, which is 5 for the small factory, so it has
        // faded out before it would leave the picture.
        drawSmoke(c, ch.top, ch.top.y - smokeSize - 2.0f, smokeSize, smokeTone, shifted, frameCount, 7.0f);
    }
    if (size == FactorySize::BIG) {
        // A blinking warning lamp on the tallest chimney's rim, in front of the smoke.
        const bool lampOn = frame < frameCount / 2;
        const Point lamp{chimneys[1].top.x + 4.5f, chimneys[1].top.y - 1.5f};
        if (lampOn) c.fill(shape::circle(lamp.x, lamp.y, 6.0f), rgb(0xff5a4a, 0.3f), 4.0f);
        c.fillOutlined(shape::circle(lamp.x, lamp.y, 2.2f),
                       paint::solid(lampOn ? rgb(0xff6a5a) : rgb(0x8a4a44)), rgb(0x5a2a26), 0.8f);
    }
    return c;
}

Canvas factorySheet(FactorySize size, int frameCount) {
    Canvas sheet(assets::CELL_SPRITE_WIDTH * frameCount, assets::CELL_SPRITE_HEIGHT);
    for (int f = 0; f < frameCount; ++f) {
        // Frame f starts at x = f times the cell width, in one row from left to right. A reader of
        // the sheet can find a frame by that product alone.
        sheet.draw(factoryFrame(size, f, frameCount), static_cast<float>(f * assets::CELL_SPRITE_WIDTH),
                   0.0f);
    }
    return sheet;
}

// The size sets just the canvas and its centre. The ring's radius is tied to the hexagon, so a
// larger size adds empty border and not a larger ring.
Canvas focusCircle(int size) {
    Canvas c(size, size);
    const float centre = static_cast<float>(size) * 0.5f;
    const float r = static_cast<float>(assets::HEX_CIRCUMRADIUS_PIXELS) - 8.0f;
    // Three rings share one radius, each narrower than the last: a soft glow, a dark ring, and a
    // light one that leaves the dark showing as an outline on both sides.
    c.fill(shape::ring(centre, centre, r, 7.0f), rgb(0xfff2a8, 0.35f), 6.0f);
    c.fill(shape::ring(centre, centre, r, 3.2f), rimOf(pal::GOLD).withAlpha(0.9f));
    c.fill(shape::ring(centre, centre, r, 2.0f),
           paint::linear({0, centre - r}, pal::WHITE, {0, centre + r}, pal::GOLD_LIGHT));
    // Four small markers pointing inwards.
    for (int i = 0; i < 4; ++i) {
        // Quarter turns starting at 45 degrees put the markers on the diagonals.
        const float a =
            static_cast<float>(i) * static_cast<float>(M_PI) / 2.0f + static_cast<float>(M_PI) / 4.0f;
        const float dx = std::cos(a);
        const float dy = std::sin(a);
        const float outer = r + 12.0f;
        const float inner = r + 3.0f;
        // (dx, dy) points outwards and (-dy, dx) runs along the ring. The tip lies 3 pixels
        // outside the ring's radius and the base 12 outside, 5 pixels to either side, so the
        // triangle points at the centre.
        const Shape mark = shape::offset(
            shape::polygon({{centre + dx * inner, centre + dy * inner},
                            {centre + dx * outer - dy * 5.0f, centre + dy * outer + dx * 5.0f},
                            {centre + dx * outer + dy * 5.0f, centre + dy * outer - dx * 5.0f}}),
            1.0f);
        c.fillOutlined(mark, paint::solid(pal::WHITE), rimOf(pal::GOLD), 1.5f);
    }
    return c;
}

}  // namespace assetgen::cells

/*
 * Paints two pictures of a stage from its starter map: the island background under the cells and a
 * small card-shaped thumbnail. Both first turn the map's characters into cell centres in world
 * units, where y grows upwards, and flip y on the way to pixels. The background builds a distance
 * field of the land, negative inside and positive out to sea, and picks water, foam, beach, cliff
 * and grass by distance. The thumbnail instead fills vector hexagons, cell by cell. Noise seeds
 * depend on the stage number alone.
 */
#include "assetgen/art/IslandArt.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "DemoGameCore/logic/StarterStageMaps.h"
#include "assetgen/AssetCatalog.h"
#include "assetgen/art/Painting.h"

namespace assetgen::island {

namespace {

using namespace painting;
namespace pal = palette;

// Spacing for pointy-top hexagons of circumradius 0.5: a cell is sqrt(3)/2 = 0.866 wide, rows lie
// 1.5 * 0.5 = 0.75 apart and the apothem is half the width. Changing one alone would open gaps or
// overlaps.
constexpr float COLUMN_STEP = 0.8660254f;
constexpr float ROW_STEP = 0.75f;
constexpr float APOTHEM = 0.4330127f;

struct MapCell {
    float x;
    float y;
    char kind;
};

const StarterStageMap& stageMap(int stage) {
    switch (stage) {
        case 1:
            return StarterStageMaps::stage1();
        case 2:
            return StarterStageMaps::stage2();
        case 3:
            return StarterStageMaps::stage3();
    }
    throw std::invalid_argument("no stage " + std::to_string(stage));
}

// World centres of the map's cells, laid out as the map view places them (odd rows half a column left).
std::vector<MapCell> cellsOf(int stage) {
    const auto& map = stageMap(stage);
    std::vector<MapCell> cells;
    for (std::size_t row = 0; row < map.rows.size(); ++row) {
        // Row 0 of the map is the northernmost, so grid y counts down from topY.
        const int gy = map.topY - static_cast<int>(row);
        for (std::size_t col = 0; col < map.rows[row].size(); ++col) {
            const char kind = map.rows[row][col];
            if (kind == '.') continue;
            const int gx = map.leftX + static_cast<int>(col);
            // Testing != 0 also catches odd rows below zero, since -3 % 2 is -1 in C++. With gx =
            // 1 in an odd row, x becomes (1 - 0.5) * 0.866 = 0.433.
            const float shift = (gy % 2 != 0) ? 0.5f : 0.0f;
            cells.push_back(
                {(static_cast<float>(gx) - shift) * COLUMN_STEP, static_cast<float>(gy) * ROW_STEP, kind});
        }
    }
    return cells;
}

// Distance from a pointy-top hexagon of circumradius 0.5 (negative inside), in world units.
float hexDistance(float dx, float dy) {
    // Symmetry folds the point into one quadrant, where only a vertical and a slanted edge count.
    // The corner (0, 0.5) gives 0.433 - 0.433 = 0. Past a corner the value falls short of the true
    // distance: (0, 1) gives 0.433, not 0.5.
    const float ax = std::abs(dx);
    const float ay = std::abs(dy);
    return std::max(ax, 0.5f * ax + 0.8660254f * ay) - APOTHEM;
}

// A smooth union of all cells' hexagons: the coast rounds off the cells' corners.
float landDistance(const std::vector<MapCell>& cells, float x, float y) {
    // Blend radius in world units. A single cell in reach yields its own distance; two equally
    // near cells yield d - 0.12 * ln 2, about 0.083 less, which fills the notch between them.
    constexpr float K = 0.12f;
    double sum = 0.0;
    float nearest = 1e9f;
    for (const auto& cell : cells) {
        const float dx = x - cell.x;
        const float dy = y - cell.y;
        if (std::abs(dx) > 2.0f || std::abs(dy) > 2.0f) continue;
        const float d = hexDistance(dx, dy);
        nearest = std::min(nearest, d);
        sum += std::exp(-static_cast<double>(d) / K);
    }
    // The sum is zero when no cell lies within 2 units on both axes. The logarithm would then be
    // infinite, so open sea gets a flat 2.0, beyond the thresholds used for colouring.
    if (sum <= 0.0) return nearest < 1e8f ? nearest : 2.0f;
    return static_cast<float>(-K * std::log(sum));
}

}  // namespace

Canvas background(int stage) {
    const auto& picture = assets::ISLANDS.at(static_cast<std::size_t>(stage - 1)).image;
    const int width = picture.width;
    const int height = picture.height;
    const float ppu = assets::ISLAND_PIXELS_PER_UNIT;
    const auto cells = cellsOf(stage);
    auto worldX = [&](float px) { return assets::ISLAND_WORLD_LEFT + px / ppu; };
    auto worldY = [&](float py) {
        return assets::ISLAND_WORLD_BOTTOM + assets::ISLAND_WORLD_HEIGHT - py / ppu;
    };

    // The coast's distance field, roughened with noise, sampled once per pixel.
    std::vector<float> field(static_cast<std::size_t>(width) * height);
    const auto seed = static_cast<std::uint32_t>(400 + stage);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            const float x = worldX(static_cast<float>(px) + 0.5f);
            const float y = worldY(static_cast<float>(py) + 0.5f);
            // For noise between 0 and 1 this shifts the coast by at most 0.11 units either way.
            // Sampling in world units keeps the coast's form independent of the resolution.
            const float rough = (fractalNoise(x * 1.6f, y * 1.6f, 3, seed) - 0.5f) * 0.22f;
            field[static_cast<std::size_t>(py) * width + px] = landDistance(cells, x, y) + rough;
        }
    }
    auto at = [&](int px, int py) {
        // The cliff lookup reads cliffDrop rows higher and would leave the field in the top rows
        // without this clamp.
        px = std::clamp(px, 0, width - 1);
        py = std::clamp(py, 0, height - 1);
        return field[static_cast<std::size_t>(py) * width + px];
    };

    Canvas c(width, height);
    const int cliffDrop = static_cast<int>(0.16f * ppu);
    const float fadeWidth = 0.9f * ppu;
    for (int py = 0; py < height; ++py) {
        // Each layer is mixed over the one before, from sea to grass, so the order decides what
        // hides what: the cliff covers sand, and grass covers both.
        for (int px = 0; px < width; ++px) {
            const float fx = static_cast<float>(px) + 0.5f;
            const float fy = static_cast<float>(py) + 0.5f;
            const float d = at(px, py);
            const float n = fractalNoise(fx / 18.0f, fy / 18.0f, 3, seed + 7);
            // Water: shallow near the coast, open sea further out, with a few glints.
            Color colour = mix(pal::SEA_SHALLOW, pal::SEA, smoothstep(0.25f, 1.3f, d));
            colour = shade(colour, (n - 0.5f) * 0.08f);
            const float glint = fractalNoise(fx / 6.0f, fy / 2.5f, 2, seed + 9);
            if (glint > 0.78f && d > 0.4f) colour = mix(colour, pal::WHITE, (glint - 0.78f) * 1.6f);
            // Foam along the shore.
            const float foam = 1.0f - smoothstep(0.0f, 0.05f, std::abs(d - 0.36f - (n - 0.5f) * 0.06f));
            colour = mix(colour, pal::FOAM, foam * 0.85f);
            // Beach, with darker wet sand at the waterline.
            const float beach = 1.0f - smoothstep(0.28f, 0.31f, d);
            const Color sand =
                mix(shade(pal::SAND, (n - 0.5f) * 0.1f), pal::SAND_DARK, smoothstep(0.16f, 0.3f, d) * 0.7f);
            colour = mix(colour, sand, beach);
            // A cliff face on the south side of the grass: where the land a little above is grass.
            const float above = at(px, py - cliffDrop);
            // Rock shows where the pixel itself is off the grass but the field cliffDrop pixels
            // higher is still inside it, which gives a strip about 0.16 units deep below
            // south-facing edges.
            const float cliff = (1.0f - smoothstep(0.0f, 0.02f, above)) * smoothstep(0.0f, 0.02f, d);
            const Color rock =
                shade(mix(pal::SOIL_DARK, pal::TRUNK, 0.4f), (n - 0.5f) * 0.15f - 0.1f * (d / 0.2f));
            colour = mix(colour, rock, cliff);
            // Grass on top, under the cells.
            const float grass = 1.0f - smoothstep(-0.01f, 0.01f, d);
            colour = mix(colour, shade(mix(pal::GRASS_DARK, pal::GRASS, n), 0.0f), grass);
            // The edge of the picture fades into the scene's sea colour.
            const float edge =
                std::min({fx, fy, static_cast<float>(width) - fx, static_cast<float>(height) - fy});
            const float alpha = smoothstep(0.0f, fadeWidth, edge);
            // Land and beach stay opaque even in the fading margin: landAlpha is 1 up to d = 0.3
            // and reaches 0 at 0.5, where the border fade alone decides.
            const float landAlpha = 1.0f - smoothstep(0.3f, 0.5f, d);
            c.blendPixel(px, py, colour, std::max(alpha, landAlpha));
        }
    }
    return c;
}

Canvas thumbnail(int stage, int width, int height) {
    Canvas c(width, height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const auto cells = cellsOf(stage);
    const Shape card = shape::roundedRect(2, 2, w - 2, h - 5, 14);
    c.fill(shape::translate(card, 0, 3), pal::SHADOW.withAlpha(0.45f), 3.0f);
    c.fill(card, rimOf(pal::WOOD_FRAME));
    c.fill(shape::offset(card, -3.0f), paint::linear({0, 0}, pal::SEA_SHALLOW, {0, h}, pal::SEA));
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& cell : cells) {
        minX = std::min(minX, cell.x);
        maxX = std::max(maxX, cell.x);
        minY = std::min(minY, cell.y);
        maxY = std::max(maxY, cell.y);
    }
    // The extents span cell centres, so 1.0 is added for the half cells sticking out on both
    // sides. In a 200 x 150 picture with centres spanning 9 by 5 units, the scale is min(172 / 10,
    // 120 / 6) = 17.2.
    const float scale = std::min((w - 28) / (maxX - minX + 1.0f), (h - 30) / (maxY - minY + 1.0f));
    const float ox = w * 0.5f - (minX + maxX) * 0.5f * scale;
    // The plus sign pairs with the minus in oy - cell.y * scale: the map's middle lands on (h - 3)
    // / 2 and north points up.
    const float oy = (h - 3) * 0.5f + (minY + maxY) * 0.5f * scale;
    std::vector<Shape> beach;
    for (const auto& cell : cells)
        beach.push_back(shape::hexagon(ox + cell.x * scale, oy - cell.y * scale, 0.5f * scale + 3.0f));
    // Uniting the enlarged hexagons first gives one continuous sand rim around the coast, without
    // blurred seams between neighbours.
    c.fill(shape::uniteAll(beach), pal::SAND, 1.5f);
    for (const auto& cell : cells) {
        Color colour = pal::GRASS;
        switch (cell.kind) {
            case 'D':
                colour = pal::SOIL;
                break;
            case 'L':
                colour = pal::WATER;
                break;
            case 'S':
                colour = pal::SAND_DARK;
                break;
            case 'R':
                colour = pal::WASTE;
                break;
        }
        const float cx = ox + cell.x * scale;
        const float cy = oy - cell.y * scale;
        c.fill(shape::hexagon(cx, cy, 0.5f * scale), rimOf(colour));
        c.fill(shape::hexagon(cx, cy, 0.5f * scale - 1.2f),
               paint::linear({0, cy - scale * 0.5f}, shade(colour, 0.15f), {0, cy + scale * 0.5f},
                             shade(colour, -0.08f)));
        if (cell.kind == 'R') c.fill(shape::circle(cx - 1, cy + 1, scale * 0.14f), pal::WASTE_DARK);
        if (cell.kind == 'L')
            c.fill(shape::capsule({cx - scale * 0.18f, cy}, {cx + scale * 0.18f, cy}, 0.7f),
                   pal::WATER_LIGHT);
    }
    // The difference of two insets is a ring 2 pixels wide; drawn last, it lies on top of the sea
    // and the cells.
    c.fill(shape::subtract(shape::offset(card, -3.0f), shape::offset(card, -5.0f)),
           pal::WHITE.withAlpha(0.35f));
    return c;
}

}  // namespace assetgen::island

// assetgen_preview --assets <assets folder> --out <folder>
// A look at the generated art as a player sees it: each stage's island with its starter cells laid out as
// the map places them (some construction land shown built up), and a contact sheet of every picture.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "DemoGameCore/logic/StarterStageMaps.h"
#include "assetgen/AssetCatalog.h"
#include "assetgen/raster/Canvas.h"
#include "assetgen/raster/Noise.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// The sheet is a horizontal strip, so frame n starts at n times the cell width: frame 2 begins two
// cell widths in. A frame beyond the strip comes back transparent, because crop leaves pixels
// outside the source empty.
Canvas frameOf(const Canvas& sheet, int frame) {
    return sheet.crop(frame * assets::CELL_SPRITE_WIDTH, 0, assets::CELL_SPRITE_WIDTH,
                      assets::CELL_SPRITE_HEIGHT);
}

// Layers are painted straight onto one canvas in the order sea, island, cells, focus circle, so
// moving a draw changes what hides what. A picture that fails to load or save throws out of here
// to main, and the remaining outputs are not made.
void board(const fs::path& assetsDir, const fs::path& out, int stage) {
    const auto load = [&](const assets::ImageAsset& a) {
        return Canvas::loadPng(assetsDir / std::string(a.path));
    };
    // Stages count from 1 and the array from 0; stage 0 would wrap to a huge index.
    const auto& picture = assets::ISLANDS[static_cast<std::size_t>(stage - 1)];
    Canvas c(picture.image.width, picture.image.height);
    c.clear(rgb(assets::SEA_COLOR));
    c.draw(load(picture.image), 0, 0);
    // The order is tied to the kind tests in the loop: 0 is the fallback, then R, S and L.
    const Canvas kinds[] = {load(assets::CELL_ICONS[1]), load(assets::CELL_ICONS[2]),
                            load(assets::CELL_ICONS[3]), load(assets::CELL_ICONS[4])};
    // The count of seven has to match rng.below(7) below, and reordering the entries changes which
    // picture each cell gets.
    const Canvas grown[] = {load(assets::CELL_ICONS[5]),
                            load(assets::FOREST_GROW_TREE2),
                            load(assets::FOREST_GROW_TREE3),
                            load(assets::CELL_ICONS[6]),
                            frameOf(load(assets::FACTORY_SMALL), 0),
                            frameOf(load(assets::FACTORY_MEDIUM), 2),
                            frameOf(load(assets::FACTORY_BIG), 4)};
    const auto& map = stage == 1   ? StarterStageMaps::stage1()
                      : stage == 2 ? StarterStageMaps::stage2()
                                   : StarterStageMaps::stage3();
    const float ppu = assets::ISLAND_PIXELS_PER_UNIT;
    // Cell art and island art have their own pixels per unit; this ratio brings a cell picture to
    // the island's size.
    const float scale = ppu / assets::CELL_PIXELS_PER_UNIT;
    const float top = assets::ISLAND_WORLD_BOTTOM + assets::ISLAND_WORLD_HEIGHT;
    // Seeding with the stage number gives each stage its own choice of pictures, repeated on every
    // run.
    Rng rng(static_cast<std::uint64_t>(stage));
    // Rows from the top of the map down, so that what reaches above a cell covers the cell behind it.
    for (std::size_t row = 0; row < map.rows.size(); ++row) {
        const int gy = map.topY - static_cast<int>(row);
        for (std::size_t col = 0; col < map.rows[row].size(); ++col) {
            const char kind = map.rows[row][col];
            if (kind == '.') continue;
            const int gx = map.leftX + static_cast<int>(col);
            // Odd rows sit half a cell to the left. abs is needed because -1 % 2 is -1 in C++,
            // which would shift rows below zero to the right. For gx 2 and gy -1, x is (2 - 0.5) *
            // 0.8660254, about 1.299, and y is -0.75.
            const float x =
                (static_cast<float>(gx) - 0.5f * static_cast<float>(std::abs(gy) % 2)) * 0.8660254f;
            const float y = static_cast<float>(gy) * 0.75f;
            const Canvas* cell = &kinds[0];
            if (kind == 'R') cell = &kinds[1];
            if (kind == 'S') cell = &kinds[2];
            if (kind == 'L') cell = &kinds[3];
            // Only D cells draw random numbers, and the second number is taken only when the first
            // is below 0.7, so editing the map shifts the choices for later D cells.
            if (kind == 'D' && rng.uniform() < 0.7f) cell = &grown[rng.below(7)];
            const float px = (x - assets::ISLAND_WORLD_LEFT) * ppu;
            const float py = (top - y) * ppu;
            // The pivot, not the corner, must land on (px, py). The vertical pivot is measured
            // from the bottom while the canvas counts from the top, hence 1 - CELL_PIVOT_Y.
            c.draw(*cell, px - assets::CELL_SPRITE_WIDTH * assets::CELL_PIVOT_X * scale,
                   py - assets::CELL_SPRITE_HEIGHT * (1.0f - assets::CELL_PIVOT_Y) * scale, scale);
        }
    }
    const Canvas focus = load(assets::FOCUS_CIRCLE);
    // World point (0, 0) in picture pixels; the circle is centred there.
    const float fx = (0.0f - assets::ISLAND_WORLD_LEFT) * ppu;
    const float fy = top * ppu;
    c.draw(focus, fx - focus.width() * 0.5f * scale, fy - focus.height() * 0.5f * scale, scale);
    c.savePng(out / ("board_stage_" + std::to_string(stage) + ".png"));
}

void contactSheet(const fs::path& assetsDir, const fs::path& out) {
    constexpr int TILE = 150;
    constexpr int COLUMNS = 10;
    // Division rounded up, so a partly filled last row still gets space: 23 pictures give (23 + 9)
    // / 10 = 3 rows.
    const int rows = static_cast<int>((assets::ALL_IMAGES.size() + COLUMNS - 1) / COLUMNS);
    Canvas c(COLUMNS * TILE, rows * TILE);
    // Squares of 10 pixels make transparent areas visible. TILE is a multiple of 10, so they end
    // exactly at the canvas edge.
    for (int y = 0; y < rows * TILE; y += 10) {
        for (int x = 0; x < COLUMNS * TILE; x += 10) {
            const bool dark = ((x / 10) + (y / 10)) % 2 == 0;
            for (int j = 0; j < 10; ++j)
                for (int i = 0; i < 10; ++i)
                    c.blendPixel(x + i, y + j, dark ? rgb(0xc8c8c8) : rgb(0xe8e8e8), 1.0f);
        }
    }
    for (std::size_t i = 0; i < assets::ALL_IMAGES.size(); ++i) {
        const Canvas image = Canvas::loadPng(assetsDir / std::string(assets::ALL_IMAGES[i].path));
        // Pictures are shrunk but never enlarged, keeping at least 4 pixels free on each side. A
        // 300 by 150 picture gets 142 / 300, about 0.473.
        const float s =
            std::min(1.0f, (TILE - 8.0f) / static_cast<float>(std::max(image.width(), image.height())));
        // % and * run left to right, so picture 23 gets 23 % 10 * 150 = 450 here and 23 / 10 * 150
        // = 300 for y, before centring.
        const float x =
            static_cast<float>(static_cast<int>(i) % COLUMNS * TILE) + (TILE - image.width() * s) * 0.5f;
        const float y =
            static_cast<float>(static_cast<int>(i) / COLUMNS * TILE) + (TILE - image.height() * s) * 0.5f;
        c.draw(image, x, y, s);
    }
    c.savePng(out / "contact_sheet.png");
}

}  // namespace

int main(int argc, char** argv) {
    // The options are accepted in this order only. Exit code 2 means wrong usage, 1 means a
    // failure while drawing.
    if (argc != 5 || std::string(argv[1]) != "--assets" || std::string(argv[3]) != "--out") {
        std::fprintf(stderr, "usage: assetgen_preview --assets <assets folder> --out <folder>\n");
        return 2;
    }
    try {
        const fs::path assetsDir = argv[2];
        const fs::path out = argv[4];
        // Must come before the first savePng, which does not create folders; a folder that already
        // exists is fine.
        fs::create_directories(out);
        for (int stage = 1; stage <= 3; ++stage) board(assetsDir, out, stage);
        contactSheet(assetsDir, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen_preview: %s\n", e.what());
        return 1;
    }
    return 0;
}

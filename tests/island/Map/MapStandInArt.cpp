/*
 * Paints simple PNG pictures in code and saves each under its asset catalog path below a root
 * folder. Cell icons and forest stages come from one hexagon painter, which the factory sheets
 * reuse as the ground of every frame; the focus ring and the islands are drawn pixel by pixel in
 * the public function. Image sizes and pivots are derived from the catalog, while details such as
 * chimneys and discs use fixed pixel numbers that suit the reduced sizes. Each picture is painted
 * independently of the others.
 */
#include "MapStandInArt.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "assetgen/AssetCatalog.h"
#include "engine/resource/PixelImage.h"

namespace maptest {
namespace {

using engine::PixelImage;
using engine::Rgba8;

// Cell stand-ins at half the real resolution: 64 x 80, hexagon of circumradius 32 centred 32 px up.
constexpr int CELL_WIDTH = assets::CELL_SPRITE_WIDTH / 2;
constexpr int CELL_HEIGHT = assets::CELL_SPRITE_HEIGHT / 2;
constexpr float HEX_RADIUS = static_cast<float>(assets::HEX_CIRCUMRADIUS_PIXELS) / 2.0f;
// Rows count upwards from the bottom edge, so a centre 32 px up in 80 rows is a pivot fraction of
// 0.4.
constexpr float HEX_CENTRE_Y = CELL_HEIGHT * assets::CELL_PIVOT_Y;

// The hexagon has its points at top and bottom, and taking absolute values reduces the test to one
// quarter. The factors are sqrt(3)/2 and 1/sqrt(3). With radius 32 the half width is about 27.7;
// the allowed height is 32 on the middle axis and shrinks to 16 at the vertical sides.
bool insidePointyHex(float dx, float dy, float radius) {
    const float halfWidth = radius * 0.8660254f;
    const float ax = std::fabs(dx);
    return ax <= halfWidth && std::fabs(dy) <= radius - ax * 0.57735027f;
}

std::filesystem::path fileOf(const std::filesystem::path& root, std::string_view path) {
    return root / std::string(path);
}

// A hexagon of one colour with a darker rim, and `blob` (a disc of that radius and colour) above
// its centre, offset by blobLift pixels.
PixelImage cell(Rgba8 ground, float blob = 0.0f, Rgba8 blobColour = {}, float blobLift = 0.0f) {
    PixelImage image(CELL_WIDTH, CELL_HEIGHT);
    // The products are computed as int, so 200 * 3 = 600 does not wrap before the division gives
    // 150. The casts are needed because braces reject narrowing an int to uint8_t.
    const Rgba8 rim{static_cast<std::uint8_t>(ground.r * 3 / 4), static_cast<std::uint8_t>(ground.g * 3 / 4),
                    static_cast<std::uint8_t>(ground.b * 3 / 4), 255};
    for (int y = 0; y < CELL_HEIGHT; ++y) {
        for (int x = 0; x < CELL_WIDTH; ++x) {
            // Half a pixel is added to measure from pixel centres: columns 0 and 63 give -31.5 and
            // +31.5, which keeps the hexagon symmetric.
            const float dx = static_cast<float>(x) + 0.5f - CELL_WIDTH / 2.0f;
            const float dy = static_cast<float>(y) + 0.5f - HEX_CENTRE_Y;
            if (insidePointyHex(dx, dy, HEX_RADIUS)) {
                image.set(x, y, insidePointyHex(dx, dy, HEX_RADIUS - 2.0f) ? ground : rim);
            }
            // The disc is tested apart from the hexagon and drawn after it, so a large one may
            // stand out over the rim. Radius 20 lifted by 16 reaches 36 px above the centre, while
            // the hexagon ends at 32.
            const float by = dy - blobLift;
            if (blob > 0.0f && dx * dx + by * by <= blob * blob) image.set(x, y, blobColour);
        }
    }
    return image;
}

void writeFactorySheet(const std::filesystem::path& root, const assets::ImageAsset& sheet, Rgba8 body,
                       int chimneyHeight) {
    PixelImage image(CELL_WIDTH * assets::FACTORY_FRAME_COUNT, CELL_HEIGHT);
    const PixelImage ground = cell(Rgba8{150, 150, 150, 255});
    for (int frame = 0; frame < assets::FACTORY_FRAME_COUNT; ++frame) {
        const int left = frame * CELL_WIDTH;
        for (int y = 0; y < CELL_HEIGHT; ++y) {
            for (int x = 0; x < CELL_WIDTH; ++x) image.set(left + x, y, ground.at(x, y));
        }
        // The body fills rows 20 to 39 and the chimney starts at row 40, right on its roof. The
        // smoke is 10 px wide against the chimney's 6, so it overhangs by 2 on both sides.
        image.fill({left + 16, 20, 32, 20}, body);
        image.fill({left + 38, 40, 6, chimneyHeight}, Rgba8{90, 60, 50, 255});
        // Smoke rises by frame.
        image.fill({left + 36, 40 + chimneyHeight + frame * 2, 10, 6}, Rgba8{235, 235, 235, 220});
    }
    image.savePng(fileOf(root, sheet.path));
}

}  // namespace

void writeMapStandInArt(const std::filesystem::path& root) {
    const Rgba8 tree{30, 110, 40, 255};
    // The entries are matched to the catalog's icons by index alone, so their order must follow
    // CELL_ICONS, and there must be at least as many here as there.
    const PixelImage icons[] = {
        cell({140, 200, 110, 255}),                           // grass, not used by the map
        cell({170, 120, 70, 255}),                            // construction land
        cell({120, 115, 105, 255}, 8.0f, {80, 75, 70, 255}),  // rubbish heap
        cell({230, 205, 130, 255}),                           // desert
        cell({70, 140, 215, 255}),                            // lake
        cell({110, 170, 90, 255}, 5.0f, tree, 4.0f),          // forest stage 1
        cell({110, 170, 90, 255}, 20.0f, tree, 16.0f),        // forest stage 4
    };
    for (std::size_t i = 0; i < assets::CELL_ICONS.size(); ++i) {
        icons[i].savePng(fileOf(root, assets::CELL_ICONS[i].path));
    }
    // The lift stays at four fifths of the radius through the stages (5/4, 10/8, 15/12, 20/16), so
    // the crown grows mostly upwards and its lower edge sinks only from 1 to 4 px below the
    // centre.
    cell({110, 170, 90, 255}, 10.0f, tree, 8.0f).savePng(fileOf(root, assets::FOREST_GROW_TREE2.path));
    cell({110, 170, 90, 255}, 15.0f, tree, 12.0f).savePng(fileOf(root, assets::FOREST_GROW_TREE3.path));

    writeFactorySheet(root, assets::FACTORY_SMALL, Rgba8{200, 90, 70, 255}, 10);
    writeFactorySheet(root, assets::FACTORY_MEDIUM, Rgba8{180, 70, 60, 255}, 16);
    writeFactorySheet(root, assets::FACTORY_BIG, Rgba8{150, 50, 50, 255}, 24);

    const int focusSize = assets::FOCUS_CIRCLE.width / 2;
    PixelImage focus(focusSize, focusSize);
    for (int y = 0; y < focusSize; ++y) {
        for (int x = 0; x < focusSize; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - focusSize / 2.0f;
            const float dy = static_cast<float>(y) + 0.5f - focusSize / 2.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Both bounds together leave a band 4 px wide that touches the picture's edge.
            if (r <= focusSize / 2.0f && r >= focusSize / 2.0f - 4.0f)
                focus.set(x, y, Rgba8{255, 240, 60, 255});
        }
    }
    focus.savePng(fileOf(root, assets::FOCUS_CIRCLE.path));

    // The islands at an eighth of the real resolution: a sandy oval around the board on open sea.
    for (const auto& island : assets::ISLANDS) {
        const int width = island.image.width / 8;
        const int height = island.image.height / 8;
        PixelImage image(width, height, Rgba8{74, 159, 198, 255});
        const float cx = island.image.pivotX * static_cast<float>(width);
        // The oval's centre sits 11.2 px above the pivot. Only this centre follows the island's
        // size and pivot; the half axes below are fixed at 52 and 33.6 px, so the sand is equally
        // large on each island.
        const float cy = island.image.pivotY * static_cast<float>(height) + 1.4f * 8.0f;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const float dx = (static_cast<float>(x) - cx) / (6.5f * 8.0f);
                const float dy = (static_cast<float>(y) - cy) / (4.2f * 8.0f);
                if (dx * dx + dy * dy <= 1.0f) image.set(x, y, Rgba8{225, 205, 150, 255});
            }
        }
        image.savePng(fileOf(root, island.image.path));
    }
}

}  // namespace maptest

// beegarden-art OUT_FOLDER: draws the bee garden's pictures into OUT_FOLDER at build time (nothing
// binary is kept in the repository). Plain shapes with soft edges, deterministic.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <string>

#include "engine/resource/PixelImage.h"

using engine::PixelImage;
using engine::Rgba8;

namespace {

// Takes 0xRRGGBB; the casts keep the low 8 bits after each shift, so 0xf7a6c1 becomes 247, 166,
// 193.
Rgba8 rgb(unsigned hex, std::uint8_t alpha = 255) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex), alpha};
}

// Blends each channel, alpha included; t is clamped to 0..1. The difference is taken as int, so it
// may be negative: from 200 to 100 at 0.25 gives 175.
Rgba8 mix(Rgba8 a, Rgba8 b, float t) {
    const auto lerp = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * std::clamp(t, 0.0f, 1.0f)));
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

// Paints `colour` where `coverage` (0..1, from a signed distance) is above zero, over what is there.
void paint(PixelImage& image, Rgba8 colour, const std::function<float(float, float)>& distance) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Measured at the pixel's centre. A distance of -0.5 or less covers it fully, 0 covers
            // half and 0.5 or more nothing, which makes an edge about one pixel wide.
            const float coverage = std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            const float a = coverage * colour.a / 255.0f;
            Rgba8 under = image.at(x, y);
            Rgba8 over = mix(under, colour, a);
            // Replaces the alpha that mix() blended: an opaque pixel stays opaque whatever is
            // painted on it, and half coverage of a clear pixel by an opaque colour gives 128.
            over.a = static_cast<std::uint8_t>(std::lround(255.0f * (a + under.a / 255.0f * (1.0f - a))));
            image.set(x, y, over);
        }
    }
}

// The shape functions return a distance that is negative inside, 0 on the edge and positive
// outside, as paint() expects.
auto disc(float cx, float cy, float radius) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}
// An approximation scaled by the shorter radius. With radii 22 and 30, a point 15 beyond the long
// end measures 11, so the edge is a little softer there.
auto ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1.0f) * std::min(rx, ry);
    };
}
// Shrinks the half-sizes by the radius, measures from that inner box and takes the radius off
// again, which rounds the corners. The radius must not exceed half the shorter side.
auto roundedRect(float x0, float y0, float x1, float y1, float radius) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - radius,
                hy = (y1 - y0) / 2 - radius;
    return [=](float x, float y) {
        const float qx = std::abs(x - cx) - hx;
        const float qy = std::abs(y - cy) - hy;
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}
// A flat-top hexagon of the given circumradius.
auto hexagon(float cx, float cy, float radius) {
    return [=](float x, float y) {
        const float ax = std::abs(x - cx);
        const float ay = std::abs(y - cy);
        // 0.866 is half the square root of 3. The first term bounds the flat top and bottom, the
        // second the slanted sides; radius 15 reaches 15 sideways but about 13 up and down.
        return std::max(ay - radius * 0.866f, (ax * 0.866f + ay * 0.5f) - radius * 0.866f);
    };
}

void verticalGradient(PixelImage& image, Rgba8 bottom, Rgba8 top) {
    for (int y = 0; y < image.height(); ++y) {
        // Row 0 is the bottom. Dividing by height - 1 gives the last row exactly the top colour,
        // so the image needs at least two rows.
        const Rgba8 c = mix(bottom, top, static_cast<float>(y) / static_cast<float>(image.height() - 1));
        image.fill({0, y, image.width(), 1}, c);
    }
}

PixelImage panel(int width, int height, unsigned face, unsigned rim, float radius) {
    PixelImage image(width, height);
    paint(image, rgb(rim), roundedRect(0, 0, width, height, radius));
    // The face is inset by 3 and its radius is 3 smaller, so the rim keeps an even width round the
    // corners; the radius given must be at least 3.
    paint(image, rgb(face), roundedRect(3, 3, width - 3, height - 3, radius - 3));
    return image;
}

PixelImage meadow() {
    PixelImage image(1024, 768);
    verticalGradient(image, rgb(0xcfeefc), rgb(0x8ccbee));
    // Rolling hills, the far one lighter.
    paint(image, rgb(0xa9d98a), ellipse(250, 150, 620, 260));
    // Painted from back to front: the hilltops drop from 410 to 360 to 160.
    paint(image, rgb(0x9ccf79), ellipse(850, 120, 560, 240));
    paint(image, rgb(0x86c064), ellipse(512, -260, 900, 420));
    // Flowers scattered over the grass, placed by a fixed rule.
    const unsigned petals[] = {0xf7a6c1, 0xfff07a, 0xffffff, 0xc9a6f7};
    // Multiples of fixed steps wrapped to the picture replace random numbers, so each run draws
    // the same flowers. Flower 7 lands at x 35.1, y 123.9; y stays from 10 to below 160.
    for (int i = 0; i < 70; ++i) {
        const float x = std::fmod(i * 151.3f, 1024.0f);
        const float y = std::fmod(i * 37.7f, 150.0f) + 10.0f;
        for (int p = 0; p < 5; ++p) {
            // 1.2566 is a fifth of a full turn in radians, and adding i turns each flower
            // differently.
            const float angle = p * 1.2566f + i;
            paint(image, rgb(petals[i % 4]), disc(x + 6 * std::cos(angle), y + 6 * std::sin(angle), 4.5f));
        }
        paint(image, rgb(0xf2a81d), disc(x, y, 3.5f));
    }
    // A comb of hexagons in the top corners.
    for (int row = 0; row < 4; ++row) {
        // Rows hold 4, 3, 2 and 1 cells, narrowing downwards; odd rows are shifted by half a
        // column.
        for (int column = 0; column < 4 - row; ++column) {
            const float dx = column * 45.0f + (row % 2) * 22.5f;
            const float dy = 740.0f - row * 26.0f;
            // The second x mirrors the first across the width of 1024.
            for (float x : {10 + dx, 1014 - dx}) {
                paint(image, rgb(0xd99a1e), hexagon(x, dy, 15));
                paint(image, rgb(0xf7c548), hexagon(x, dy, 12));
            }
        }
    }
    return image;
}

PixelImage bee(int size) {
    PixelImage image(size, size);
    // The coordinates are written for a 128-pixel picture and scaled to the size asked for.
    const float s = size / 128.0f;
    // The wings are slightly see-through and come first, so that the body covers their lower ends.
    paint(image, rgb(0xe8f6ff, 220), ellipse(48 * s, 86 * s, 22 * s, 30 * s));
    paint(image, rgb(0xe8f6ff, 220), ellipse(80 * s, 86 * s, 22 * s, 30 * s));
    // The dark ellipse is 4 larger each way than the yellow one, which leaves an outline.
    paint(image, rgb(0x2b1a08), ellipse(64 * s, 52 * s, 46 * s, 34 * s));
    paint(image, rgb(0xf5c22b), ellipse(64 * s, 52 * s, 42 * s, 30 * s));
    // The stripes are not clipped. At the outer ones' far edges (x 38 and 90) the dark ellipse
    // still reaches about 28 either side of y 52, just enough for 24 to 80.
    for (float stripe : {44.0f, 64.0f, 84.0f})
        paint(image, rgb(0x2b1a08), roundedRect((stripe - 6) * s, 24 * s, (stripe + 6) * s, 80 * s, 5 * s));
    paint(image, rgb(0x2b1a08), disc(108 * s, 56 * s, 14 * s));
    paint(image, rgb(0xffffff), disc(112 * s, 60 * s, 4 * s));
    return image;
}

PixelImage honey() {
    PixelImage image(64, 64);
    paint(image, rgb(0x8a5a12), roundedRect(10, 4, 54, 50, 10));
    paint(image, rgb(0xf5a623), roundedRect(13, 7, 51, 47, 8));
    paint(image, rgb(0xffd36b), roundedRect(18, 30, 28, 42, 4));
    // The lid starts 2 below the jar's top at 50, so no gap shows between them.
    paint(image, rgb(0xb5651d), roundedRect(8, 48, 56, 60, 4));
    return image;
}

PixelImage wax() {
    PixelImage image(64, 64);
    // Largest first, as each smaller hexagon covers the middle of the one before.
    paint(image, rgb(0x9c7a1c), hexagon(32, 32, 29));
    paint(image, rgb(0xfbe6a2), hexagon(32, 32, 25));
    paint(image, rgb(0xf3cf63), hexagon(32, 32, 13));
    return image;
}

PixelImage area() {
    PixelImage image(100, 50);
    paint(image, rgb(0x5d9a3f), roundedRect(0, 0, 100, 50, 10));
    paint(image, rgb(0x86c064), roundedRect(3, 3, 97, 47, 8));
    for (float x : {20.0f, 50.0f, 80.0f}) {
        paint(image, rgb(0xf7a6c1), disc(x, 25, 8));
        paint(image, rgb(0xf2a81d), disc(x, 25, 3.5f));
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    // argc counts the program's name as well, so 2 means exactly one argument. Wrong usage returns
    // 2 and a failed run 1.
    if (argc != 2) {
        std::cerr << "usage: beegarden-art OUT_FOLDER\n";
        return 2;
    }
    const std::string out = std::string(argv[1]) + "/";
    try {
        // The folder must match the blueprint's art names: its background is "meadow" and its logo
        // "bee". An exception ends the run, leaving the pictures already saved.
        meadow().savePng(out + "meadow.png");
        panel(192, 192, 0xfff3cf, 0xc98a1b, 18).savePng(out + "panel.png");
        panel(160, 56, 0xffd86b, 0xa8680f, 14).savePng(out + "button.png");
        panel(240, 160, 0xfffaf0, 0xe0a83a, 16).savePng(out + "letter.png");
        bee(128).savePng(out + "bee.png");
        honey().savePng(out + "honey.png");
        wax().savePng(out + "wax.png");
        area().savePng(out + "area.png");
    } catch (const std::exception& e) {
        std::cerr << "beegarden-art: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

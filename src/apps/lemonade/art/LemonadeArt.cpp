// lemonade-art OUT_FOLDER: draws the lemonade stand's pictures into OUT_FOLDER at build time. Plain
// shapes with soft edges, the same bytes every time.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <string>

#include "verdalo/engine/resource/PixelImage.h"

using engine::PixelImage;
using engine::Rgba8;

namespace {

using Shape = std::function<float(float, float)>;

// Takes 0xRRGGBB. The casts keep the low eight bits of each shift, so 0xffd92e gives 255, 217, 46;
// alpha is fixed at opaque.
Rgba8 rgb(unsigned hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex), 255};
}

// Paints the colour where the shape's signed distance is below zero, over what is there.
void paint(PixelImage& image, unsigned hex, const Shape& distance) {
    const Rgba8 colour = rgb(hex);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The distance is in pixels and measured at the pixel's centre, so the edge is a ramp
            // one pixel wide: -0.5 or less gives full colour, 0 gives half, 0.5 or more gives
            // none.
            const float a = std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            if (a <= 0.0f) continue;
            const Rgba8 under = image.at(x, y);
            const auto mix = [a](std::uint8_t from, std::uint8_t to) {
                // Both bytes are promoted to int, so the difference may be negative: from 100 to
                // 50 at 0.5 gives 75. With a between 0 and 1 the result stays within a byte.
                return static_cast<std::uint8_t>(std::lround(from + (to - from) * a));
            };
            // Alpha builds up as in source-over blending: half coverage over an empty pixel gives
            // 128, and an opaque pixel stays at 255.
            image.set(x, y,
                      {mix(under.r, colour.r), mix(under.g, colour.g), mix(under.b, colour.b),
                       static_cast<std::uint8_t>(std::lround(255.0f * (a + under.a / 255.0f * (1.0f - a))))});
        }
    }
}

// The distance is negative inside and positive outside. The numbers are captured by value, so the
// shape can outlive this call.
Shape disc(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
// The distance is measured on a unit circle and scaled back by the smaller radius. That is exact
// along the short axis and too small along the long one: with radii 10 and 5, a point one pixel
// past the long end gets 0.5, so the edge is softer there. Neither radius may be zero.
Shape ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1.0f) * std::min(rx, ry);
    };
}
// Measures to a box shrunk by r, then takes r off again, which rounds the corners. The hypot term
// counts outside the shrunk box, the min term inside it. At the centre of box(0, 0, 100, 50, 10),
// qx is -40 and qy is -15, giving -15 - 10 = -25, the way to the nearest edge. Keep r at no more
// than half the shorter side.
Shape box(float x0, float y0, float x1, float y1, float r) {
    return [=](float x, float y) {
        const float qx = std::abs(x - (x0 + x1) / 2) - ((x1 - x0) / 2 - r);
        const float qy = std::abs(y - (y0 + y1) / 2) - ((y1 - y0) / 2 - r);
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
    };
}

// A rounded panel with a rim: boards, buttons and the letter, drawn to be nine-sliced.
PixelImage panel(int w, int h, unsigned face, unsigned rim, float r) {
    PixelImage image(w, h);
    // The rim fills the whole panel and the face then covers it except for three pixels around.
    // Taking 3 off the radius too keeps both corner arcs on the same centre.
    paint(image, rim, box(0, 0, w, h, r));
    paint(image, face, box(3, 3, w - 3, h - 3, r - 3));
    return image;
}

PixelImage lemon(int size) {
    PixelImage image(size, size);
    // The coordinates below are laid out for 64 pixels; size 128 gives s = 2 and doubles them.
    const float s = size / 64.0f;
    paint(image, 0x4f8a2b, ellipse(44 * s, 50 * s, 10 * s, 5 * s));
    paint(image, 0xc99a00, ellipse(32 * s, 30 * s, 25 * s, 19 * s));
    paint(image, 0xffd92e, ellipse(32 * s, 30 * s, 22 * s, 16 * s));
    paint(image, 0xfff3a0, ellipse(24 * s, 36 * s, 6 * s, 3 * s));
    return image;
}

PixelImage coin() {
    PixelImage image(64, 64);
    paint(image, 0x9a6a00, disc(32, 32, 28));
    paint(image, 0xf2c230, disc(32, 32, 24));
    paint(image, 0xb8860b, box(27, 18, 37, 46, 4));
    return image;
}

PixelImage tree() {
    PixelImage image(96, 96);
    // y grows upwards: the trunk starts near y = 4, and the crown, painted after it, hides its
    // upper part.
    paint(image, 0x7a4a1e, box(42, 4, 54, 44, 4));
    paint(image, 0x3f7f2a, disc(48, 58, 32));
    paint(image, 0x56a33a, disc(44, 62, 26));
    for (const auto& [x, y] : {std::pair{34.0f, 56.0f}, {58.0f, 66.0f}, {46.0f, 78.0f}, {62.0f, 48.0f}})
        paint(image, 0xffd92e, ellipse(x, y, 6, 4.5f));
    return image;
}

PixelImage stand(bool cafe) {
    PixelImage image(96, 96);
    paint(image, cafe ? 0x8a5a2b : 0xb07a3a, box(10, 4, 86, 52, 4));
    paint(image, 0xfff6d8, box(16, 10, 80, 46, 3));
    // Stripes are 17 pixels wide and touch, from x = 6 to 91. Even ones take the colour, so both
    // ends of the row are coloured.
    for (int stripe = 0; stripe < 5; ++stripe)
        paint(image, stripe % 2 ? 0xffffff : (cafe ? 0x2f8f6f : 0xf2c230),
              box(6 + stripe * 17.0f, 56, 23 + stripe * 17.0f, 80, 2));
    paint(image, 0xffd92e, box(38, 18, 58, 40, 4));
    return image;
}

PixelImage street() {
    PixelImage image(1024, 768);
    for (int y = 0; y < 768; ++y) {
        // Dividing by 767 makes t reach exactly 1 on the last row, so green runs from 248 to 224
        // and blue from 214 to 140.
        const float t = y / 767.0f;
        // Pale at the street, warmer towards the top.
        image.fill({0, y, 1024, 1}, Rgba8{255, static_cast<std::uint8_t>(248 - 24 * t),
                                          static_cast<std::uint8_t>(214 - 74 * t), 255});
    }
    // The box overhangs the picture on three sides, which leaves just its top edge, at 140, in
    // view.
    paint(image, 0xd9c28a, box(-10, -10, 1034, 140, 0));
    paint(image, 0xc9b078, box(-10, 132, 1034, 140, 0));
    // Dashes start every 120 pixels. The last spans 1000 to 1110 and is cut at the picture's edge,
    // as paint visits no pixel outside it.
    for (int i = 0; i < 9; ++i) paint(image, 0xf7f0d8, box(40 + i * 120.0f, 60, 110 + i * 120.0f, 70, 4));
    paint(image, 0xfff8d0, disc(900, 660, 60));
    return image;
}

PixelImage area() {
    PixelImage image(100, 50);
    paint(image, 0xb07a3a, box(0, 0, 100, 50, 10));
    paint(image, 0xffe58a, box(3, 3, 97, 47, 8));
    paint(image, 0xffd92e, ellipse(50, 25, 14, 10));
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lemonade-art OUT_FOLDER\n";
        return 2;
    }
    const std::string out = std::string(argv[1]) + "/";
    // An exception stops at the picture that raised it; those saved before it are not removed.
    try {
        street().savePng(out + "background.png");
        panel(96, 96, 0xfffbe8, 0xd9a400, 14).savePng(out + "panel.png");
        panel(96, 48, 0xffe066, 0xb07a00, 10).savePng(out + "button.png");
        panel(128, 96, 0xffffff, 0xf2c230, 18).savePng(out + "letter.png");
        lemon(128).savePng(out + "logo.png");
        lemon(64).savePng(out + "lemons.png");
        coin().savePng(out + "coins.png");
        tree().savePng(out + "tree.png");
        stand(false).savePng(out + "stand.png");
        stand(true).savePng(out + "cafe.png");
        area().savePng(out + "area.png");
    } catch (const std::exception& e) {
        std::cerr << "lemonade-art: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

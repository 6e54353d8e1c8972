#pragma once

#include <filesystem>
#include <vector>

#include "assetgen/raster/Color.h"
#include "assetgen/raster/Shape.h"

namespace assetgen {

// An RGBA picture in float, premultiplied, rows from the top (like the image files). Pixel (x, y) covers
// [x, x+1) x [y, y+1); shapes are sampled at pixel centres.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Source-over of a straight colour with the given coverage.
    void blendPixel(int x, int y, Color c, float coverage);
    // The straight colour of a pixel (transparent outside).
    Color pixel(int x, int y) const;
    // Premultiplied channels of a pixel, for resampling.
    const float* raw(int x, int y) const { return &data_[(static_cast<std::size_t>(y) * width_ + x) * 4]; }

    // Fills a shape. feather widens the soft edge (1 = one pixel of anti-aliasing).
    void fill(const Shape& shape, const Paint& paint, float feather = 1.0f);
    void fill(const Shape& shape, Color c, float feather = 1.0f);
    // A fill with a darker rim: the shape grown by width in the outline colour, then the shape itself.
    void fillOutlined(const Shape& shape, const Paint& paint, Color outline, float width);
    void clear(Color c);

    // Draws another canvas with its top-left corner at (x, y), scaled, with an extra opacity; downscaling
    // averages the covered source pixels so small copies of big pictures stay smooth.
    void draw(const Canvas& source, float x, float y, float scale = 1.0f, float opacity = 1.0f);
    // Like draw, but every pixel takes the tint's colour and keeps the source's alpha times the tint's.
    void drawTinted(const Canvas& source, float x, float y, Color tint, float scale = 1.0f);

    // Multiplies every pixel's alpha (and its premultiplied colour) by a factor per pixel centre.
    void multiplyAlpha(const std::function<float(float, float)>& factor);
    // Blurs in place with three box passes of the given radius (close to a Gaussian).
    void blur(int radius);

    // A copy of the rectangle (in pixels) as its own canvas.
    Canvas crop(int x, int y, int width, int height) const;

    // 8-bit straight RGBA, rows from the top.
    std::vector<unsigned char> toRgba8() const;
    // Writes the picture as PNG; throws std::runtime_error with the path on failure.
    void savePng(const std::filesystem::path& path) const;
    // Reads a PNG (or any picture SDL_image reads); throws std::runtime_error with the path on failure.
    static Canvas loadPng(const std::filesystem::path& path);

private:
    void sampleInto(const Canvas& source, float sx, float sy, float step, float out[4]) const;
    // Calls paint(px, py, sample) for every pixel of this canvas that source, placed at (x, y) and
    // scaled, covers, with source's colour sampled there.
    template <class Paint>
    void forEachCoveredPixel(const Canvas& source, float x, float y, float scale, Paint&& paint);

    int width_;
    int height_;
    std::vector<float> data_;
};

}  // namespace assetgen

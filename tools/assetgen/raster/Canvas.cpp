/*
 * Keeps a picture as premultiplied floats and carries it from shapes or image files to finished
 * PNGs. fill turns a shape's signed distance into coverage and hands it to blendPixel, while draw
 * and drawTinted both resample another canvas through forEachCoveredPixel and sampleInto. Colours
 * are multiplied by alpha on the way in and divided by it again in pixel and toRgba8. Every
 * painting call changes data_ at once, so the order of calls is the order of layers.
 */
#include "assetgen/raster/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace assetgen {

// A new canvas is fully transparent, since all channels start at zero. A width or height of zero
// is refused.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), data_(static_cast<std::size_t>(width) * height * 4, 0.0f) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("canvas size must be positive");
}

// Positions outside are ignored, so callers may paint across the edge. The straight colour is
// premultiplied here and the old content keeps the share 1 - a: red at coverage 0.5 over opaque
// blue gives (0.5, 0, 0.5, 1).
void Canvas::blendPixel(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float a = clamp01(c.a * coverage);
    if (a <= 0.0f) return;
    float* p = &data_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    const float keep = 1.0f - a;
    p[0] = c.r * a + p[0] * keep;
    p[1] = c.g * a + p[1] * keep;
    p[2] = c.b * a + p[2] * keep;
    p[3] = a + p[3] * keep;
}

Color Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const float* p = raw(x, y);
    // Stops a division by zero or near zero; such a pixel has no usable colour.
    if (p[3] <= 1e-6f) return {0, 0, 0, 0};
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

// Visits only the shape's box, so a box smaller than the shape would cut it off. feather must be
// above zero because the distance is divided by it.
void Canvas::fill(const Shape& shape, const Paint& paint, float feather) {
    // The soft edge reaches half a feather outside the outline; the margin leaves room for that
    // and for rounding.
    const float margin = feather + 1.0f;
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.bounds.x0 - margin)));
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.bounds.y0 - margin)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(shape.bounds.x1 + margin)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(shape.bounds.y1 + margin)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            const float d = shape.distance(px, py);
            // Distance is negative inside. With feather 1, a centre on the outline gets 0.5, one
            // half a pixel inside gets 1 and one half a pixel outside gets 0.
            const float coverage = clamp01(0.5f - d / feather);
            if (coverage > 0.0f) blendPixel(x, y, paint(px, py), coverage);
        }
    }
}

void Canvas::fill(const Shape& shape, Color c, float feather) {
    fill(shape, paint::solid(c), feather);
}

// The grown shape also fills the middle, so the second fill has to come after it. With a
// translucent paint the outline colour shows through the whole shape.
void Canvas::fillOutlined(const Shape& shape, const Paint& paint, Color outline, float width) {
    fill(shape::offset(shape, width), outline);
    fill(shape, paint);
}

// Replaces the content instead of blending, so a translucent colour also erases what was there.
void Canvas::clear(Color c) {
    for (std::size_t i = 0; i < data_.size(); i += 4) {
        data_[i] = c.r * c.a;
        data_[i + 1] = c.g * c.a;
        data_[i + 2] = c.b * c.a;
        data_[i + 3] = c.a;
    }
}

// (sx, sy) is the corner of the destination pixel in source pixels and step is its width there.
// Averaging works on premultiplied values, so transparent pixels do not bleed their colour into
// edges.
void Canvas::sampleInto(const Canvas& source, float sx, float sy, float step, float out[4]) const {
    // Bilinear taps on a grid spread over the footprint of one destination pixel.
    const int taps = std::clamp(static_cast<int>(std::ceil(step)), 1, 8);
    out[0] = out[1] = out[2] = out[3] = 0.0f;
    for (int j = 0; j < taps; ++j) {
        for (int i = 0; i < taps; ++i) {
            // The last 0.5 moves from pixel corners to pixel centres. At step 1 and sx 3 the tap
            // is 3 + 0.5 - 0.5 = 3, exactly pixel 3, so an unscaled draw at whole positions copies
            // without softening.
            const float tx = sx + (static_cast<float>(i) + 0.5f) * step / static_cast<float>(taps) - 0.5f;
            const float ty = sy + (static_cast<float>(j) + 0.5f) * step / static_cast<float>(taps) - 0.5f;
            // floor, not a plain cast: -0.3 must become -1 with fraction 0.7, while a cast would
            // give 0 and a negative weight.
            const int ix = static_cast<int>(std::floor(tx));
            const int iy = static_cast<int>(std::floor(ty));
            const float fx = tx - static_cast<float>(ix);
            const float fy = ty - static_cast<float>(iy);
            for (int k = 0; k < 4; ++k) {
                auto at = [&](int px, int py) {
                    // Outside counts as transparent, which fades the picture's border when it lies
                    // between pixels.
                    if (px < 0 || py < 0 || px >= source.width_ || py >= source.height_) return 0.0f;
                    return source.raw(px, py)[k];
                };
                const float top = at(ix, iy) * (1 - fx) + at(ix + 1, iy) * fx;
                const float bottom = at(ix, iy + 1) * (1 - fx) + at(ix + 1, iy + 1) * fx;
                out[k] += top * (1 - fy) + bottom * fy;
            }
        }
    }
    const float n = static_cast<float>(taps * taps);
    for (int k = 0; k < 4; ++k) out[k] /= n;
}

template <class Paint>
void Canvas::forEachCoveredPixel(const Canvas& source, float x, float y, float scale, Paint&& paint) {
    // Source pixels per destination pixel, so scale must be above zero.
    const float step = 1.0f / scale;
    const int x0 = std::max(0, static_cast<int>(std::floor(x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(y)));
    // The end is exclusive and cut to the canvas. A source 10 wide at x -3.2 and scale 2 ends at
    // 16.8, so columns 0 to 16 are visited.
    const int x1 =
        std::min(width_, static_cast<int>(std::ceil(x + static_cast<float>(source.width_) * scale)));
    const int y1 =
        std::min(height_, static_cast<int>(std::ceil(y + static_cast<float>(source.height_) * scale)));
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            float s[4];
            sampleInto(source, (static_cast<float>(px) - x) * step, (static_cast<float>(py) - y) * step, step,
                       s);
            paint(px, py, s);
        }
    }
}

// The sample is already premultiplied, so opacity multiplies its colour as well as its alpha.
// Opacity is not clamped and should stay within 0 to 1. The source must be a different canvas, or
// pixels already painted would be sampled again.
void Canvas::draw(const Canvas& source, float x, float y, float scale, float opacity) {
    forEachCoveredPixel(source, x, y, scale, [&](int px, int py, const float s[4]) {
        const float a = s[3] * opacity;
        if (a <= 0.0f) return;
        float* d = &data_[(static_cast<std::size_t>(py) * width_ + px) * 4];
        const float keep = 1.0f - a;
        for (int k = 0; k < 3; ++k) d[k] = s[k] * opacity + d[k] * keep;
        d[3] = a + d[3] * keep;
    });
}

void Canvas::drawTinted(const Canvas& source, float x, float y, Color tint, float scale) {
    // The sample's alpha serves as coverage and its colour is dropped; blendPixel multiplies in
    // the tint's own alpha.
    forEachCoveredPixel(source, x, y, scale,
                        [&](int px, int py, const float s[4]) { blendPixel(px, py, tint, s[3]); });
}

void Canvas::multiplyAlpha(const std::function<float(float, float)>& factor) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float f = clamp01(factor(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            float* p = &data_[(static_cast<std::size_t>(y) * width_ + x) * 4];
            // All four channels are scaled together to stay premultiplied. The factor is clamped,
            // so this can lower alpha but not raise it.
            for (int k = 0; k < 4; ++k) p[k] *= f;
        }
    }
}

// Each pass slides a window sum along a row or column, so the cost per pixel does not grow with
// the radius. A radius of zero or less leaves the picture alone.
void Canvas::blur(int radius) {
    if (radius <= 0) return;
    std::vector<float> line;
    auto pass = [&](bool horizontal) {
        const int length = horizontal ? width_ : height_;
        const int count = horizontal ? height_ : width_;
        line.resize(static_cast<std::size_t>(length) * 4);
        for (int c = 0; c < count; ++c) {
            auto index = [&](int i) {
                const int x = horizontal ? i : c;
                const int y = horizontal ? c : i;
                return (static_cast<std::size_t>(y) * width_ + x) * 4;
            };
            // The sums need the values from before this pass, so the line is copied out before
            // data_ is overwritten.
            for (int i = 0; i < length; ++i) {
                for (int k = 0; k < 4; ++k) line[static_cast<std::size_t>(i) * 4 + k] = data_[index(i) + k];
            }
            float sum[4] = {0, 0, 0, 0};
            const float n = static_cast<float>(2 * radius + 1);
            for (int i = -radius; i <= radius; ++i) {
                // Beyond the ends the border pixel is repeated, so a plain area stays plain up to
                // the edge.
                const int j = std::clamp(i, 0, length - 1);
                for (int k = 0; k < 4; ++k) sum[k] += line[static_cast<std::size_t>(j) * 4 + k];
            }
            for (int i = 0; i < length; ++i) {
                for (int k = 0; k < 4; ++k) data_[index(i) + k] = sum[k] / n;
                const int out = std::clamp(i - radius, 0, length - 1);
                const int in = std::clamp(i + radius + 1, 0, length - 1);
                for (int k = 0; k < 4; ++k) {
                    sum[k] += line[static_cast<std::size_t>(in) * 4 + k] -
                              line[static_cast<std::size_t>(out) * 4 + k];
                }
            }
        }
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
}

Canvas Canvas::crop(int x, int y, int width, int height) const {
    Canvas out(width, height);
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const int sx = x + i;
            const int sy = y + j;
            // The result keeps the requested size; parts outside the source stay transparent.
            if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
            std::memcpy(&out.data_[(static_cast<std::size_t>(j) * width + i) * 4], raw(sx, sy),
                        4 * sizeof(float));
        }
    }
    return out;
}

std::vector<unsigned char> Canvas::toRgba8() const {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(width_) * height_ * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const float a = clamp01(data_[i + 3]);
        const auto byte = [](float v) {
            return static_cast<unsigned char>(std::lround(clamp01(v) * 255.0f));
        };
        // Fully transparent pixels become four zero bytes, which also avoids dividing by zero.
        if (a <= 0.0f) {
            bytes[i] = bytes[i + 1] = bytes[i + 2] = bytes[i + 3] = 0;
            continue;
        }
        // Undoes the premultiplication before rounding: a stored 0.25 at alpha 0.5 is 0.5, written
        // as 128.
        bytes[i] = byte(data_[i] / a);
        bytes[i + 1] = byte(data_[i + 1] / a);
        bytes[i + 2] = byte(data_[i + 2] / a);
        bytes[i + 3] = byte(a);
    }
    return bytes;
}

void Canvas::savePng(const std::filesystem::path& path) const {
    auto bytes = toRgba8();
    // The surface borrows the buffer without copying it, so bytes has to live until the surface is
    // freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), width_, height_, 32, width_ * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr)
        throw std::runtime_error("cannot make a surface for " + path.string() + ": " + SDL_GetError());
    int result;
    {
        // SDL_image sets up its PNG support on first use without a lock; pictures are drawn in parallel
        // but written one at a time.
        static std::mutex saving;
        std::lock_guard lock(saving);
        result = IMG_SavePNG(surface, path.string().c_str());
    }
    // Freed before the result is tested, so the throw below does not leak it.
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
}

Canvas Canvas::loadPng(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (loaded == nullptr) throw std::runtime_error("cannot read " + path.string() + ": " + IMG_GetError());
    // Files come in many layouts; after this every pixel is four bytes in the order r, g, b, a.
    // The original surface is no longer needed, whether or not the conversion worked.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (surface == nullptr)
        throw std::runtime_error("cannot convert " + path.string() + ": " + SDL_GetError());
    Canvas c(surface->w, surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are found through pitch because a surface may pad them beyond width times 4.
        const auto* row = static_cast<const unsigned char*>(surface->pixels) +
                          static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            const unsigned char* p = row + x * 4;
            // Blending onto the empty canvas is what premultiplies: the file's alpha goes in as
            // coverage, and nothing lies beneath.
            c.blendPixel(x, y, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f}, p[3] / 255.0f);
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return c;
}

}  // namespace assetgen

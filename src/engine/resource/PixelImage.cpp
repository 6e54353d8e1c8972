/*
 * Holds an image as packed ARGB words, reads and writes single pixels, and moves the whole to and
 * from PNG through SDL_image. Rows are stored top first, as in an SDL surface, while callers count
 * y upwards; offset does that flip and the bounds check for at, set and fill. Both ways of writing
 * a PNG lend the pixels to a temporary surface; encodePng also supplies a stream that collects the
 * output in memory.
 */
#include "engine/resource/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/resource/Resources.h"

namespace engine {
namespace {

// Opaque red becomes 0xFFFF0000. Alpha, red and green are widened before the shift, since a
// promoted int shifted by 24 could reach the sign bit.
std::uint32_t pack(Rgba8 c) {
    return (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

}  // namespace

PixelImage::PixelImage(int width, int height, Rgba8 fill) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("An image needs a positive size, not " + std::to_string(width) + " x " +
                                    std::to_string(height));
    }
    // Widened before multiplying, so that the pixel count is not computed in int.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), pack(fill));
}

PixelImage PixelImage::loadPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
        throw ResourceError("Image " + file.string() + " cannot be read: " + IMG_GetError());
    }
    // Whatever format the file had, the converted copy has one 32-bit word per pixel, which the
    // row copy below relies on.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb == nullptr) {
        throw ResourceError("Image " + file.string() + " cannot be converted: " + SDL_GetError());
    }
    PixelImage image(argb->w, argb->h);
    for (int row = 0; row < argb->h; ++row) {
        // Source rows are found by pitch, which is in bytes and may include padding. The vector
        // has none, so its rows lie exactly w words apart.
        const auto* source = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(row) * argb->pitch);
        std::copy(source, source + argb->w,
                  image.pixels_.begin() + static_cast<std::ptrdiff_t>(row) * argb->w);
    }
    SDL_FreeSurface(argb);
    return image;
}

std::size_t PixelImage::offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("Pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the " + std::to_string(width_) + " x " +
                                std::to_string(height_) + " image");
    }
    // In an image 4 wide and 3 high, (1, 0) in the bottom row is (3 - 1 - 0) * 4 + 1 = 9, and (0,
    // 2) in the top left corner is 0.
    return static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
}

Rgba8 PixelImage::at(int x, int y) const {
    // Undoes pack: each cast keeps only the low 8 bits of the shifted word.
    const std::uint32_t p = pixels_[offset(x, y)];
    return Rgba8{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                 static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
}

void PixelImage::set(int x, int y, Rgba8 colour) {
    pixels_[offset(x, y)] = pack(colour);
}

void PixelImage::fill(PixelRect rect, Rgba8 colour) {
    // The right and top limits are exclusive. In an image 10 wide, x = -2 with width 5 fills
    // columns 0 to 2. A rectangle wholly outside gives an empty range.
    const int left = std::max(rect.x, 0);
    const int right = std::min(rect.x + rect.width, width_);
    const int bottom = std::max(rect.y, 0);
    const int top = std::min(rect.y + rect.height, height_);
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            pixels_[offset(x, y)] = pack(colour);
        }
    }
}

void PixelImage::savePng(const std::filesystem::path& file) const {
    // The surface borrows pixels_, and freeing it leaves them alone. SDL takes a mutable pointer,
    // hence the const_cast in a const method. The last size is the row length in bytes, 4 per
    // pixel.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels_.data()), width_, height_, 32,
                                           width_ * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        throw std::runtime_error(std::string("Image could not be wrapped: ") + SDL_GetError());
    }
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    const int result = IMG_SavePNG(surface, file.string().c_str());
    // Freed before the result is looked at, so the throw below cannot skip it.
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw std::runtime_error("Image could not be saved to " + file.string() + ": " + IMG_GetError());
    }
}

namespace {

// An SDL stream that appends whatever is written to it to a byte vector.
SDL_RWops* growingBuffer(std::vector<std::uint8_t>& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) return nullptr;
    // Only the address is kept, so the vector must outlive the stream.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* s) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(s->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* s, Sint64 offset, int whence) -> Sint64 {
        const auto size =
            static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(s->hidden.unknown.data1)->size());
        // Writing only appends; a seek can only ask where the end is.
        if ((whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0) return size;
        if (whence == RW_SEEK_SET && offset == size) return size;
        // SDL_SetError returns -1, which is also how a seek reports failure.
        return SDL_SetError("the PNG buffer only appends");
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // SDL2 counts in items of the given size, so the return value is the number of items and not
    // of bytes.
    stream->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) -> size_t {
        auto* out = static_cast<std::vector<std::uint8_t>*>(s->hidden.unknown.data1);
        const auto* from = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), from, from + size * count);
        return count;
    };
    // The vector belongs to the caller; only the stream object is freed.
    stream->close = [](SDL_RWops* s) -> int {
        SDL_FreeRW(s);
        return 0;
    };
    return stream;
}

}  // namespace

std::vector<std::uint8_t> PixelImage::encodePng() const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels_.data()), width_, height_, 32,
                                           width_ * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        throw std::runtime_error(std::string("Image could not be wrapped: ") + SDL_GetError());
    }
    std::vector<std::uint8_t> bytes;
    SDL_RWops* stream = growingBuffer(bytes);
    // The final 1 makes SDL_image close the stream, which frees it through the close callback. A
    // stream that could not be allocated counts as a failed save, so the surface is freed either
    // way.
    const int result = stream == nullptr ? -1 : IMG_SavePNG_RW(surface, stream, 1);
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw std::runtime_error(std::string("Image could not be encoded as PNG: ") + IMG_GetError());
    }
    return bytes;
}

}  // namespace engine

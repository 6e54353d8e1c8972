#include "engine/resource/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/resource/Resources.h"

namespace engine {
namespace {

std::uint32_t pack(Rgba8 c) {
    return (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

}  // namespace

PixelImage::PixelImage(int width, int height, Rgba8 fill) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("An image needs a positive size, not " + std::to_string(width) + " x " +
                                    std::to_string(height));
    }
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), pack(fill));
}

PixelImage PixelImage::loadPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
        throw ResourceError("Image " + file.string() + " cannot be read: " + IMG_GetError());
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb == nullptr) {
        throw ResourceError("Image " + file.string() + " cannot be converted: " + SDL_GetError());
    }
    PixelImage image(argb->w, argb->h);
    for (int row = 0; row < argb->h; ++row) {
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
    return static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
}

Rgba8 PixelImage::at(int x, int y) const {
    const std::uint32_t p = pixels_[offset(x, y)];
    return Rgba8{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                 static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
}

void PixelImage::set(int x, int y, Rgba8 colour) {
    pixels_[offset(x, y)] = pack(colour);
}

void PixelImage::fill(PixelRect rect, Rgba8 colour) {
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
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw std::runtime_error("Image could not be saved to " + file.string() + ": " + IMG_GetError());
    }
}

}  // namespace engine

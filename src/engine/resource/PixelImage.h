#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

// Pixels in memory: images made in code (asset generators, tests) and captured frames. Coordinates are
// as for sprites and the screen: x from the left, y up from the bottom row.
class PixelImage {
public:
    PixelImage(int width, int height, Rgba8 fill = {});
    // A ResourceError naming the file when it cannot be read.
    static PixelImage loadPng(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgba8 at(int x, int y) const;
    void set(int x, int y, Rgba8 colour);
    // Clipped to the image.
    void fill(PixelRect rect, Rgba8 colour);

    // Writes a PNG file; its folder is made if missing.
    void savePng(const std::filesystem::path& file) const;
    // The PNG file's bytes, made in memory: for a caller that writes the file its own way.
    std::vector<std::uint8_t> encodePng() const;

    // Rows from the top, each pixel 0xAARRGGBB.
    const std::vector<std::uint32_t>& argbRows() const { return pixels_; }
    std::vector<std::uint32_t>& argbRows() { return pixels_; }

private:
    std::size_t offset(int x, int y) const;

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace engine

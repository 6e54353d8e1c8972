#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string_view>

struct _TTF_Font;

namespace engine {

// A font file (TrueType, OpenType or a collection, whose first face is used), opened at each pixel size
// on first use. Made by Resources::font, which also closes it when the application shuts down (texts in
// static tables may outlive it).
class Font {
public:
    static constexpr int MIN_PIXEL_SIZE = 1;
    static constexpr int MAX_PIXEL_SIZE = 512;

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // The face at a pixel size (clamped to MIN_PIXEL_SIZE..MAX_PIXEL_SIZE); nullptr once closed. A face
    // that cannot be opened is a ResourceError naming the file.
    _TTF_Font* face(int pixelSize) const;
    // Width in pixels of a line of UTF-8 text; 0 once closed.
    int measure(int pixelSize, std::string_view text) const;
    // Texts measured so far (each shapes its glyphs: not free).
    std::uint64_t measureCount() const { return measured_; }
    // Distance from one line's top to the next.
    int lineHeight(int pixelSize) const;
    bool isClosed() const { return closed_; }

private:
    friend class Resources;
    // Opens the file once to check that it is a font; otherwise a ResourceError naming it.
    explicit Font(std::filesystem::path path);
    void close();

    std::filesystem::path path_;
    // Opened on first use: a cache, not state.
    mutable std::map<int, _TTF_Font*> faces_;
    mutable std::uint64_t measured_ = 0;
    bool closed_ = false;
};

}  // namespace engine

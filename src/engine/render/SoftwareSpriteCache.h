#pragma once

#include <cstdint>
#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

// Only for the software renderer, whose scaled, flipped and tinted copies are several times slower
// than plain ones: keeps ready-made copies of sprite pictures at their on-screen size, flip and tint,
// so that a picture that stays as it is costs one plain copy per frame. A copy is made on a picture's
// second frame in a row (so fades and zooms do not make one per frame) and dropped after a while unused.
class SoftwareSpriteCache {
public:
    static constexpr std::int64_t UNUSED_FRAMES_BEFORE_DROP = 120;  // two seconds at 60 frames per second
    static constexpr std::size_t MAX_ENTRIES = 1024;

    struct Key {
        std::uint64_t texture;
        int sourceX, sourceY, sourceWidth, sourceHeight;  // rows from the image top
        int width, height;                                // on screen, whole pixels
        std::uint8_t flips;                               // bit 0 horizontal, bit 1 vertical
        std::uint32_t tint;                               // 0xAARRGGBB
        auto operator<=>(const Key&) const = default;
    };

    explicit SoftwareSpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SoftwareSpriteCache();
    SoftwareSpriteCache(const SoftwareSpriteCache&) = delete;
    SoftwareSpriteCache& operator=(const SoftwareSpriteCache&) = delete;

    void beginFrame();
    // The ready copy, or nullptr when there is none yet (the caller draws the slow way this time).
    SDL_Texture* find(const Texture& texture, const Key& key);
    std::size_t size() const { return entries_.size(); }
    // Entries whose copy has been made.
    std::size_t readyCount() const;
    void clear();

private:
    struct Entry {
        SDL_Texture* copy = nullptr;
        std::int64_t lastUsed = 0;
    };

    SDL_Texture* make(const Texture& texture, const Key& key);
    void dropUnused();

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    std::int64_t frame_ = 0;
};

}  // namespace engine

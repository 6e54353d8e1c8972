/*
 * Keeps copies of pictures already scaled, flipped and tinted, so that the software renderer can
 * copy pixels instead of working them out at each draw. A lookup stamps the key's entry with the
 * current frame and builds the copy once the key is wanted in two frames running. beginFrame must
 * therefore run once per frame before the lookups: without it the counter stands still and no copy
 * is made. The map owns the copies, so they are destroyed before their entries go.
 */
#include "engine/render/SoftwareSpriteCache.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {

SoftwareSpriteCache::~SoftwareSpriteCache() {
    clear();
}

// Must run while the renderer still exists, since destroying an SDL renderer frees its textures
// too.
void SoftwareSpriteCache::clear() {
    for (auto& [key, entry] : entries_) {
        if (entry.copy != nullptr) {
            SDL_DestroyTexture(entry.copy);
        }
    }
    entries_.clear();
}

std::size_t SoftwareSpriteCache::readyCount() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const auto& item) { return item.second.copy != nullptr; }));
}

void SoftwareSpriteCache::beginFrame() {
    ++frame_;
    if (frame_ % UNUSED_FRAMES_BEFORE_DROP == 0 || entries_.size() > MAX_ENTRIES) {
        dropUnused();
    }
}

void SoftwareSpriteCache::dropUnused() {
    // Over the limit, only entries used in the previous frame survive: at frame 100, stamp 99
    // stays and 98 goes. One frame using more than MAX_ENTRIES keeps them all.
    const std::int64_t oldest =
        entries_.size() > MAX_ENTRIES ? frame_ - 1 : frame_ - UNUSED_FRAMES_BEFORE_DROP;
    std::erase_if(entries_, [&](auto& item) {
        if (item.second.lastUsed >= oldest) {
            return false;
        }
        if (item.second.copy != nullptr) {
            SDL_DestroyTexture(item.second.copy);
        }
        return true;
    });
}

SDL_Texture* SoftwareSpriteCache::find(const Texture& texture, const Key& key) {
    if (!texture.hasReadablePixels() || key.width <= 0 || key.height <= 0) {
        return nullptr;
    }
    auto [it, isNew] = entries_.try_emplace(key);
    Entry& entry = it->second;
    // Read before the stamp below overwrites it. A key first seen in frame 7 gets its copy in
    // frame 8, while a size that changes every frame never costs one.
    const bool seenLastFrame = !isNew && entry.lastUsed == frame_ - 1;
    entry.lastUsed = frame_;
    if (entry.copy == nullptr && seenLastFrame) {
        entry.copy = make(texture, key);
    }
    return entry.copy;
}

SDL_Texture* SoftwareSpriteCache::make(const Texture& texture, const Key& key) {
    // Locking a streaming texture of the software renderer only lends its pixels: nothing is copied.
    void* sourcePixels = nullptr;
    int sourcePitch = 0;
    if (SDL_LockTexture(texture.sdlTexture(), nullptr, &sourcePixels, &sourcePitch) != 0) {
        return nullptr;
    }
    SDL_Surface* copy =
        SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (copy == nullptr) {
        SDL_UnlockTexture(texture.sdlTexture());
        return nullptr;
    }
    // Nearest-pixel scaling sampled at pixel centres in 16.16 fixed point, and colour modulation that
    // truncates: both as the software renderer does it, so that a ready copy looks like a direct draw.
    const auto* sourceBase = static_cast<const std::uint8_t*>(sourcePixels);
    auto* copyBase = static_cast<std::uint8_t*>(copy->pixels);
    const bool flipX = (key.flips & 1) != 0;
    const bool flipY = (key.flips & 2) != 0;
    // Growing 4 columns to 8 gives a step of 0.5 and a start of 0.25, so columns 0 and 1 read
    // source 0, and column 7 reads source 3. The half-step start never carries the last index past
    // the source.
    const std::uint32_t stepX =
        (static_cast<std::uint32_t>(key.sourceWidth) << 16) / static_cast<std::uint32_t>(key.width);
    const std::uint32_t stepY =
        (static_cast<std::uint32_t>(key.sourceHeight) << 16) / static_cast<std::uint32_t>(key.height);
    const std::uint32_t tint = key.tint;
    const std::uint32_t tintA = tint >> 24;
    const std::uint32_t tintR = (tint >> 16) & 0xFF;
    const std::uint32_t tintG = (tint >> 8) & 0xFF;
    const std::uint32_t tintB = tint & 0xFF;
    const bool tinted = tint != 0xFFFFFFFFu;
    bool opaque = true;
    for (int y = 0; y < key.height; ++y) {
        const auto row = static_cast<std::uint32_t>(flipY ? key.height - 1 - y : y);
        const int fromY = key.sourceY + static_cast<int>((stepY / 2 + row * stepY) >> 16);
        const auto* sourceRow = reinterpret_cast<const std::uint32_t*>(sourceBase + fromY * sourcePitch);
        auto* copyRow = reinterpret_cast<std::uint32_t*>(copyBase + y * copy->pitch);
        for (int x = 0; x < key.width; ++x) {
            const auto column = static_cast<std::uint32_t>(flipX ? key.width - 1 - x : x);
            const int fromX = key.sourceX + static_cast<int>((stepX / 2 + column * stepX) >> 16);
            std::uint32_t p = sourceRow[fromX];
            if (tinted) {
                // Truncation example: 200 tinted by 128 is 25600 / 255, stored as 100.
                const std::uint32_t a = ((p >> 24) * tintA) / 255;
                const std::uint32_t r = (((p >> 16) & 0xFF) * tintR) / 255;
                const std::uint32_t g = (((p >> 8) & 0xFF) * tintG) / 255;
                const std::uint32_t b = ((p & 0xFF) * tintB) / 255;
                p = (a << 24) | (r << 16) | (g << 8) | b;
            }
            // Tested after tinting, so a translucent tint on an opaque picture still turns
            // blending on.
            opaque = opaque && (p >> 24) == 0xFF;
            copyRow[x] = p;
        }
    }
    SDL_UnlockTexture(texture.sdlTexture());
    SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, copy);
    // The texture has its own pixels by now. If making it failed, find gets nullptr and tries
    // again next frame if the key is still wanted.
    SDL_FreeSurface(copy);
    if (made != nullptr) {
        // Fully opaque pictures are copied, not blended: the fastest way there is.
        SDL_SetTextureBlendMode(made, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    return made;
}

}  // namespace engine

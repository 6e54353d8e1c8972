#include "engine/render/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/SoftwareSpriteCache.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

Uint8 channel(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Logical screen (y up) to the renderer's rectangle (y down), in whole pixels. Position and size are
// rounded apart so that a picture keeps one pixel size wherever it stands: moving never re-scales it.
SDL_Rect toSdl(const ScreenRect& rect, Vec2 screenSize) {
    const auto whole = [](float v) { return static_cast<int>(std::lround(v)); };
    return SDL_Rect{whole(rect.x), whole(screenSize.y - rect.y - rect.height), whole(rect.width),
                    whole(rect.height)};
}

}  // namespace

bool RenderContext::isOnScreen(const ScreenRect& rect) const {
    return rect.width > 0.0f && rect.height > 0.0f && rect.x < screenSize_.x && rect.y < screenSize_.y &&
           rect.x + rect.width > 0.0f && rect.y + rect.height > 0.0f;
}

void RenderContext::drawSprite(const Sprite& sprite, const ScreenRect& rect, Colour colour, bool flipX,
                               bool flipY) const {
    const PixelRect pixels = sprite.rect();
    drawPixels(sprite, pixels.x, sprite.topRowFromImageTop(), pixels.width, pixels.height, rect, colour,
               flipX, flipY);
}

void RenderContext::drawSpriteRegion(const Sprite& sprite, float from, float to, const ScreenRect& rect,
                                     Colour colour) const {
    const PixelRect pixels = sprite.rect();
    from = std::clamp(from, 0.0f, 1.0f);
    to = std::clamp(to, from, 1.0f);
    const int left = static_cast<int>(std::lround(from * static_cast<float>(pixels.width)));
    const int right = static_cast<int>(std::lround(to * static_cast<float>(pixels.width)));
    if (right <= left) {
        return;
    }
    drawPixels(sprite, pixels.x + left, sprite.topRowFromImageTop(), right - left, pixels.height, rect,
               colour, false, false);
}

void RenderContext::drawPixels(const Sprite& sprite, int sourceX, int sourceY, int sourceWidth,
                               int sourceHeight, const ScreenRect& rect, Colour colour, bool flipX,
                               bool flipY) const {
    const Texture& picture = sprite.texture();
    SDL_Texture* texture = picture.sdlTexture();
    if (texture == nullptr || colour.a <= 0.0f || !isOnScreen(rect)) {
        return;
    }
    const SDL_Rect target = toSdl(rect, screenSize_);
    if (target.w <= 0 || target.h <= 0) {
        return;
    }
    const SDL_Rect source{sourceX, sourceY, sourceWidth, sourceHeight};
    const Uint8 r = channel(colour.r);
    const Uint8 g = channel(colour.g);
    const Uint8 b = channel(colour.b);
    const Uint8 a = channel(colour.a);
    const bool plain = (r & g & b & a) == 0xFF && !flipX && !flipY;
    if (softwareCache_ != nullptr) {
        if (!plain || target.w != source.w || target.h != source.h) {
            const SoftwareSpriteCache::Key key{
                picture.id(),
                source.x,
                source.y,
                source.w,
                source.h,
                target.w,
                target.h,
                static_cast<std::uint8_t>((flipX ? 1 : 0) | (flipY ? 2 : 0)),
                (std::uint32_t{a} << 24) | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b};
            if (SDL_Texture* ready = softwareCache_->find(picture, key)) {
                SDL_RenderCopy(renderer_, ready, nullptr, &target);
                return;
            }
        }
        // Opaque pictures drawn as they are need no blending.
        SDL_SetTextureBlendMode(texture,
                                picture.isOpaque() && a == 0xFF ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    if (flipX || flipY) {
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyEx(renderer_, texture, &source, &target, 0.0, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
    } else {
        SDL_RenderCopy(renderer_, texture, &source, &target);
    }
}

void RenderContext::setClip(const ScreenRect* rect) const {
    if (rect == nullptr) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect clip = toSdl(*rect, screenSize_);
    // An empty clip rectangle would mean "no clipping" to SDL: keep one outside the screen instead.
    if (clip.w <= 0 || clip.h <= 0) {
        clip = SDL_Rect{-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(renderer_, &clip);
}

void RenderContext::fillRect(const ScreenRect& rect, Colour colour) const {
    if (colour.a <= 0.0f || !isOnScreen(rect)) {
        return;
    }
    const SDL_Rect target = toSdl(rect, screenSize_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, channel(colour.r), channel(colour.g), channel(colour.b),
                           channel(colour.a));
    SDL_RenderFillRect(renderer_, &target);
}

}  // namespace engine

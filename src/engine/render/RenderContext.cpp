/*
 * Records drawing calls as DrawCommands and plays a finished list on an SDL renderer. While
 * recording, the RenderContext methods turn y-up logical rectangles into y-down whole pixels and
 * append to the list behind out_, which the caller owns; the sprite methods all end in drawPixels.
 * Playing goes through playCommands, for the whole screen or for one box. List order is painting
 * order, and a clip stays in force until the next clip, its removal or a clear. Recording touches
 * no renderer, so lists can be compared before playing, but the textures must still exist when a
 * list is played.
 */
#include "engine/render/RenderContext.h"

#include <SDL.h>
#include <SDL2_gfxPrimitives.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/SoftwareSpriteCache.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Clamping comes first because a negative or too large float has no defined conversion to an
// unsigned integer. Adding 0.5 makes the cast round to nearest: 0.5 gives 127.5 + 0.5 = 128, and
// 1.0 gives 255.5, cut to 255.
std::uint32_t channel(float value) {
    return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// channel() never returns more than 255, so the four shifted bytes cannot run into each other.
// Opaque red gives 0xFFFF0000.
std::uint32_t argbOf(Colour colour) {
    return (channel(colour.a) << 24) | (channel(colour.r) << 16) | (channel(colour.g) << 8) |
           channel(colour.b);
}

// Logical screen (y up) to the renderer's rectangle (y down), in whole pixels. Position and size are
// rounded apart so that a picture keeps one pixel size wherever it stands: moving never re-scales it.
SDL_Rect toSdl(const ScreenRect& rect, Vec2 screenSize) {
    const auto whole = [](float v) { return static_cast<int>(std::lround(v)); };
    // The rectangle's top edge in y-up terms becomes its y here: y 10 and height 20 on a screen
    // 100 high give 100 - 10 - 20 = 70. A width of 10.4 stays 10 at x 0 and at x 0.3, where
    // rounding both edges would give 10 and then 11.
    return SDL_Rect{whole(rect.x), whole(screenSize.y - rect.y - rect.height), whole(rect.width),
                    whole(rect.height)};
}

// Shift 24 picks alpha, 16 red, 8 green and 0 blue, the layout argbOf packs.
Uint8 byteAt(std::uint32_t argb, int shift) {
    return static_cast<Uint8>((argb >> shift) & 0xFF);
}

// The software renderer's ready copy of the picture as the command draws it, or nullptr (none needed
// or none yet).
SDL_Texture* readyCopy(const DrawCommand& c, SoftwareSpriteCache& softwareCache) {
    // White at full alpha with no flip changes no pixel, so at the source's own size a plain copy
    // of the texture does the job and the cache is not asked.
    const bool plain = c.argb == 0xFFFFFFFFu && c.flips == 0;
    if (plain && c.width == c.sourceWidth && c.height == c.sourceHeight) {
        return nullptr;
    }
    // The key holds what shapes the copy's pixels. The position is left out, so a picture that
    // only moves keeps its copy.
    const SoftwareSpriteCache::Key key{c.texture->id(), c.sourceX, c.sourceY, c.sourceWidth, c.sourceHeight,
                                       c.width,         c.height,  c.flips,   c.argb};
    return softwareCache.find(*c.texture, key);
}

// Draws the ready copy if the cache has one, otherwise the texture itself with its tint, alpha and
// flips applied by SDL.
void playPicture(SDL_Renderer* renderer, const DrawCommand& c, SoftwareSpriteCache* softwareCache) {
    const Texture& picture = *c.texture;
    SDL_Texture* texture = picture.sdlTexture();
    if (texture == nullptr) {
        return;
    }
    const SDL_Rect target{c.x, c.y, c.width, c.height};
    const SDL_Rect source{c.sourceX, c.sourceY, c.sourceWidth, c.sourceHeight};
    const Uint8 a = byteAt(c.argb, 24);
    const bool flipX = (c.flips & 1) != 0;
    const bool flipY = (c.flips & 2) != 0;
    if (softwareCache != nullptr) {
        // Size, flip and tint are already in the copy, so it is drawn entire, with no source
        // rectangle and no modulation.
        if (SDL_Texture* ready = readyCopy(c, *softwareCache)) {
            SDL_RenderCopy(renderer, ready, nullptr, &target);
            return;
        }
        // Opaque pictures drawn as they are need no blending.
        SDL_SetTextureBlendMode(texture,
                                picture.isOpaque() && a == 0xFF ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    // SDL keeps both modulations on the texture, so they are set for each draw; otherwise the tint
    // of the texture's previous draw would carry over. 255 leaves a channel as it is.
    SDL_SetTextureColorMod(texture, byteAt(c.argb, 16), byteAt(c.argb, 8), byteAt(c.argb, 0));
    SDL_SetTextureAlphaMod(texture, a);
    if (flipX || flipY) {
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyEx(renderer, texture, &source, &target, 0.0, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
    } else {
        SDL_RenderCopy(renderer, texture, &source, &target);
    }
}

}  // namespace

// The texture pointer is left out and the id stands in for it. Fields that a kind does not use
// keep their defaults, because recording starts from a fresh DrawCommand, so comparing them is
// harmless.
bool DrawCommand::sameDrawingAs(const DrawCommand& o) const {
    return kind == o.kind && flips == o.flips && argb == o.argb && textureId == o.textureId &&
           sourceX == o.sourceX && sourceY == o.sourceY && sourceWidth == o.sourceWidth &&
           sourceHeight == o.sourceHeight && x == o.x && y == o.y && width == o.width && height == o.height &&
           toX == o.toX && toY == o.toY;
}

// With both ends given, std::equal returns false for lists of different length instead of reading
// past the shorter one.
bool sameDrawing(const DrawList& a, const DrawList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const DrawCommand& x, const DrawCommand& y) { return x.sameDrawingAs(y); });
}

// The comparisons are strict, so a rectangle that only touches an edge is off screen: x -10 with
// width 10 ends at 0 and shows nothing.
bool RenderContext::isOnScreen(const ScreenRect& rect) const {
    return rect.width > 0.0f && rect.height > 0.0f && rect.x < screenSize_.x && rect.y < screenSize_.y &&
           rect.x + rect.width > 0.0f && rect.y + rect.height > 0.0f;
}

void RenderContext::clear(Colour colour) const {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clear;
    // Alpha is fixed at 1 so that two clears differing only in alpha compare as the same drawing.
    c.argb = argbOf(colour.withAlpha(1.0f));
    out_.push_back(c);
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
    // This clamp must come first: the next one uses from as its lower limit and needs it to be at
    // most 1. A reversed range ends up empty rather than negative.
    from = std::clamp(from, 0.0f, 1.0f);
    to = std::clamp(to, from, 1.0f);
    // Shares that meet at one value round to the same column: on a picture 25 pixels wide, 0 to
    // 0.5 ends at column 13 (12.5 rounded) and 0.5 to 1 starts there.
    const int left = static_cast<int>(std::lround(from * static_cast<float>(pixels.width)));
    const int right = static_cast<int>(std::lround(to * static_cast<float>(pixels.width)));
    // A share below half a pixel can round to nothing, such as 0 to 0.01 of 25 pixels.
    if (right <= left) {
        return;
    }
    drawPixels(sprite, pixels.x + left, sprite.topRowFromImageTop(), right - left, pixels.height, rect,
               colour, false, false);
}

// Works out four cut lines per axis, on the screen and in the image, then draws the pieces between
// neighbouring lines.
void RenderContext::drawSpriteSliced(const Sprite& sprite, const ScreenRect& rect, Vec2 unit,
                                     Colour colour) const {
    const PixelRect pixels = sprite.rect();
    const SliceBorders borders = sprite.borders();
    // Screen sizes of the borders along one axis, shrunk together to fit `length`.
    const auto fitted = [](float low, float high, float length) {
        // Borders of 10 and 30 on a length of 20 have the sum 40 and the share 0.5, so they become
        // 5 and 15 and keep their proportion. The sum > 0 test prevents a division by zero.
        const float sum = low + high;
        const float share = sum > length && sum > 0.0f ? length / sum : 1.0f;
        return std::pair<float, float>{low * share, high * share};
    };
    const auto [left, right] = fitted(static_cast<float>(borders.left) * unit.x,
                                      static_cast<float>(borders.right) * unit.x, rect.width);
    const auto [bottom, top] = fitted(static_cast<float>(borders.bottom) * unit.y,
                                      static_cast<float>(borders.top) * unit.y, rect.height);
    const auto whole = [](float v) { return static_cast<float>(std::lround(v)); };
    // Each cut line is rounded once and used by the pieces on both sides of it, so they neither
    // overlap nor leave a gap.
    const float xs[4] = {whole(rect.x), whole(rect.x + left), whole(rect.x + rect.width - right),
                         whole(rect.x + rect.width)};
    // These lines run from bottom to top while sourceY runs from top to bottom, so image row 0
    // goes between ys[2] and ys[3], and row 2 between ys[0] and ys[1].
    const float ys[4] = {whole(rect.y), whole(rect.y + bottom), whole(rect.y + rect.height - top),
                         whole(rect.y + rect.height)};
    // Source columns left to right, rows top to bottom (the image's own order).
    const int sourceX[4] = {pixels.x, pixels.x + borders.left, pixels.x + pixels.width - borders.right,
                            pixels.x + pixels.width};
    const int topRow = sprite.topRowFromImageTop();
    const int sourceY[4] = {topRow, topRow + borders.top, topRow + pixels.height - borders.bottom,
                            topRow + pixels.height};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const int sourceWidth = sourceX[column + 1] - sourceX[column];
            const int sourceHeight = sourceY[row + 1] - sourceY[row];
            // Screen rows go up: the image's top row is drawn at the top of rect.
            const ScreenRect piece{xs[column], ys[2 - row], xs[column + 1] - xs[column],
                                   ys[3 - row] - ys[2 - row]};
            // A border of zero, or a middle squeezed out by the borders, leaves an empty piece.
            if (sourceWidth <= 0 || sourceHeight <= 0 || piece.width <= 0.0f || piece.height <= 0.0f)
                continue;
            drawPixels(sprite, sourceX[column], sourceY[row], sourceWidth, sourceHeight, piece, colour, false,
                       false);
        }
    }
}

// The shared last step of the sprite methods: drops what cannot show, converts the rectangle and
// appends one Picture command.
void RenderContext::drawPixels(const Sprite& sprite, int sourceX, int sourceY, int sourceWidth,
                               int sourceHeight, const ScreenRect& rect, Colour colour, bool flipX,
                               bool flipY) const {
    const Texture& picture = sprite.texture();
    // Nothing is recorded for an invisible picture, so one that moves about off screen leaves the
    // list equal to the last one.
    if (picture.sdlTexture() == nullptr || colour.a <= 0.0f || !isOnScreen(rect)) {
        return;
    }
    const SDL_Rect target = toSdl(rect, screenSize_);
    // A rectangle that passed the test above can still round to nothing: a width of 0.4 becomes 0.
    if (target.w <= 0 || target.h <= 0) {
        return;
    }
    DrawCommand c;
    c.kind = DrawCommand::Kind::Picture;
    // Both flips together give 3; playPicture tests the same two bits.
    c.flips = static_cast<std::uint8_t>((flipX ? 1 : 0) | (flipY ? 2 : 0));
    c.argb = argbOf(colour);
    c.textureId = picture.id();
    // A plain pointer that does not keep the texture alive.
    c.texture = &picture;
    c.sourceX = sourceX;
    c.sourceY = sourceY;
    c.sourceWidth = sourceWidth;
    c.sourceHeight = sourceHeight;
    c.x = target.x;
    c.y = target.y;
    c.width = target.w;
    c.height = target.h;
    out_.push_back(c);
}

// The new rectangle replaces the clip before it; the two are not intersected. Pictures and fills
// outside it are still recorded and are cut when the list is played.
void RenderContext::setClip(const ScreenRect* rect) const {
    DrawCommand c;
    if (rect == nullptr) {
        c.kind = DrawCommand::Kind::NoClip;
        out_.push_back(c);
        return;
    }
    SDL_Rect clip = toSdl(*rect, screenSize_);
    // An empty clip rectangle would mean "no clipping" to SDL: keep one outside the screen instead.
    if (clip.w <= 0 || clip.h <= 0) {
        clip = SDL_Rect{-2, -2, 1, 1};
    }
    c.kind = DrawCommand::Kind::Clip;
    c.x = clip.x;
    c.y = clip.y;
    c.width = clip.w;
    c.height = clip.h;
    out_.push_back(c);
}

void RenderContext::fillRect(const ScreenRect& rect, Colour colour) const {
    if (colour.a <= 0.0f || !isOnScreen(rect)) {
        return;
    }
    const SDL_Rect target = toSdl(rect, screenSize_);
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.argb = argbOf(colour);
    c.x = target.x;
    c.y = target.y;
    c.width = target.w;
    c.height = target.h;
    out_.push_back(c);
}

// Unlike pictures and fills, a line is recorded even when it lies off screen. Its width and height
// stay 0, since toX and toY hold the other end.
void RenderContext::drawLine(Vec2 from, Vec2 to, Colour colour) const {
    if (colour.a <= 0.0f) {
        return;
    }
    const auto whole = [](float v) { return static_cast<int>(std::lround(v)); };
    DrawCommand c;
    c.kind = DrawCommand::Kind::Line;
    c.argb = argbOf(colour);
    c.x = whole(from.x);
    // A point has no height to subtract: y 10 on a screen 100 high becomes 90.
    c.y = whole(screenSize_.y - from.y);
    c.toX = whole(to.x);
    c.toY = whole(screenSize_.y - to.y);
    out_.push_back(c);
}

namespace {

SDL_Rect sdlRectOf(const PixelBox& box) {
    return SDL_Rect{box.x, box.y, box.width, box.height};
}

// An empty clip rectangle would mean "no clipping" to SDL: one outside the screen clips everything.
constexpr SDL_Rect CLIP_ALL{-2, -2, 1, 1};

// Plays the list, inside the box when there is one; what cannot reach the box is skipped.
void playCommands(SDL_Renderer* renderer, const DrawList& list, const PixelBox* box,
                  SoftwareSpriteCache* softwareCache) {
    const SDL_Rect whole = box != nullptr ? sdlRectOf(*box) : SDL_Rect{};
    // The clip in force, when drawing inside a box (the box cut to the list's own clip).
    SDL_Rect inside = whole;
    // False while the list's clip misses the box altogether; inside then holds nothing usable, so
    // reaches() tests this first.
    bool visible = true;
    // Sets the clip for the commands that follow. With a box it is the overlap of the two: box (0,
    // 0, 100, 100) and clip (50, 50, 100, 100) give (50, 50, 50, 50). A null clip means the whole
    // box, so drawing never leaves it.
    const auto clipTo = [&](const SDL_Rect* clip) {
        if (box == nullptr) {
            SDL_RenderSetClipRect(renderer, clip);
            return;
        }
        inside = whole;
        visible = clip == nullptr || SDL_IntersectRect(clip, &whole, &inside) == SDL_TRUE;
        SDL_RenderSetClipRect(renderer, visible ? &inside : &CLIP_ALL);
    };
    // Only for commands whose area is in x, y, width and height; a line has no size there and
    // would always fail. Without a box SDL's own clip does the cutting.
    const auto reaches = [&](const DrawCommand& c) {
        if (box == nullptr) return true;
        const SDL_Rect target{c.x, c.y, c.width, c.height};
        return visible && SDL_HasIntersection(&target, &inside) == SDL_TRUE;
    };
    // Replaces a clip left on the renderer and, with a box, limits drawing to it from the start.
    clipTo(nullptr);
    for (const DrawCommand& c : list) {
        switch (c.kind) {
            case DrawCommand::Kind::Clear:
                // A clear covers everything, so a clip still in force is lifted first; otherwise
                // the fill below would miss part of the box.
                clipTo(nullptr);
                SDL_SetRenderDrawColor(renderer, byteAt(c.argb, 16), byteAt(c.argb, 8), byteAt(c.argb, 0),
                                       255);
                if (box == nullptr) {
                    SDL_RenderClear(renderer);
                } else {
                    // SDL's clear ignores the clip: fill the box instead.
                    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                    SDL_RenderFillRect(renderer, &whole);
                }
                break;
            case DrawCommand::Kind::Picture:
                if (reaches(c)) {
                    playPicture(renderer, c, softwareCache);
                } else if (softwareCache != nullptr && c.texture->sdlTexture() != nullptr) {
                    // Kept in use as a whole frame would: the next whole frame then draws it the same.
                    (void)readyCopy(c, *softwareCache);
                }
                break;
            case DrawCommand::Kind::Fill: {
                if (!reaches(c)) break;
                const SDL_Rect target{c.x, c.y, c.width, c.height};
                // Set for each fill because a clear inside a box leaves blending off on the
                // renderer.
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, byteAt(c.argb, 16), byteAt(c.argb, 8), byteAt(c.argb, 0),
                                       byteAt(c.argb, 24));
                SDL_RenderFillRect(renderer, &target);
                break;
            }
            case DrawCommand::Kind::Clip: {
                const SDL_Rect clip{c.x, c.y, c.width, c.height};
                clipTo(&clip);
                break;
            }
            case DrawCommand::Kind::NoClip:
                clipTo(nullptr);
                break;
            case DrawCommand::Kind::Line:
                // Lines are few: played whole, the clip keeps them inside the box.
                aalineRGBA(renderer, static_cast<Sint16>(c.x), static_cast<Sint16>(c.y),
                           static_cast<Sint16>(c.toX), static_cast<Sint16>(c.toY), byteAt(c.argb, 16),
                           byteAt(c.argb, 8), byteAt(c.argb, 0), byteAt(c.argb, 24));
                break;
        }
    }
    // Leaves the renderer unclipped, so that later drawing is not cut to this list's last clip or
    // box.
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace

void playDrawList(SDL_Renderer* renderer, const DrawList& list, SoftwareSpriteCache* softwareCache) {
    playCommands(renderer, list, nullptr, softwareCache);
}

// The box is only pointed to during the call, so a temporary will do.
void playDrawListInside(SDL_Renderer* renderer, const DrawList& list, const PixelBox& box,
                        SoftwareSpriteCache* softwareCache) {
    playCommands(renderer, list, &box, softwareCache);
}

}  // namespace engine

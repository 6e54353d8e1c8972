/*
 * Lays out a text, draws its lines onto one surface and turns that into a texture, repeating the
 * work when the key differs or the result was cleared. A run first drops the old result, then
 * breaks the text into spans, measures them to size the surface, and draws them one below the
 * other. The key, the sprite and the sizes are kept for the callers between runs.
 */
#include "engine/text/RenderedText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/resource/Resources.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace engine {

void RenderedText::clear() {
    valid_ = false;
    sprite_.reset();
    width_ = height_ = lines_ = 0;
}

bool RenderedText::update(Resources& resources, const Font& font, const TextRenderKey& key) {
    if (valid_ && key == key_) {
        return false;
    }
    key_ = key;
    valid_ = true;
    sprite_.reset();
    width_ = height_ = lines_ = 0;

    TTF_Font* face = font.face(key.pixelSize);
    // An empty text or a closed font still counts as a change: the old sprite is gone and the
    // sizes are 0.
    if (face == nullptr || key.text.empty()) {
        return true;
    }
    const int pixelSize = key.pixelSize;
    const std::vector<text::LineSpan> spans = text::breakLines(
        key.text, key.wrapWidth, [&](std::string_view piece) { return font.measure(pixelSize, piece); });
    std::vector<int> widths;
    widths.reserve(spans.size());
    int widest = 0;
    for (const auto& span : spans) {
        widths.push_back(
            font.measure(pixelSize, std::string_view(key.text).substr(span.begin, span.end - span.begin)));
        widest = std::max(widest, widths.back());
    }
    // Set before the width check, so a text of blank lines reports its line count though it has no
    // sprite and no size.
    lines_ = static_cast<int>(spans.size());
    if (widest <= 0) {
        return true;
    }
    // With a line skip of 30 and a spacing of 1.5 the step is 45; three lines of font height 28
    // then need 28 + 45 * 2 = 118 pixels. The minimum of 1 keeps the step positive even for a
    // spacing of 0 or less.
    const int step = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(face) * key.lineSpacing)));
    const int lineHeight = TTF_FontHeight(face);
    const int height = lineHeight + step * (lines_ - 1);

    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, widest, std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (target == nullptr) {
        throw ResourceError(std::string("Cannot make the pixels of a text: ") + SDL_GetError());
    }
    SDL_FillRect(target, nullptr, 0);
    // The casts keep the low byte: 0xFF8040 gives 0xFF, then 0xFF80 cut to 0x80, then 0x40.
    const SDL_Color colour{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                           static_cast<Uint8>(key.rgb), 255};
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // A line without width is not drawn but keeps its place, because the vertical position
        // comes from the index i.
        if (widths[i] <= 0) {
            continue;
        }
        const std::string line = key.text.substr(spans[i].begin, spans[i].end - spans[i].begin);
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, line.c_str(), colour);
        if (rendered == nullptr) {
            continue;
        }
        // Copied as they are: blending onto the empty surface would darken the glyphs' soft edges.
        SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
        int x = 0;
        if (key.align == HorizontalAlign::Center) {
            x = (widest - rendered->w) / 2;
        } else if (key.align == HorizontalAlign::Right) {
            x = widest - rendered->w;
        }
        SDL_Rect place{x, static_cast<int>(i) * step, rendered->w, rendered->h};
        SDL_BlitSurface(rendered, nullptr, target, &place);
        SDL_FreeSurface(rendered);
    }
    std::shared_ptr<const Texture> texture;
    // The surface is a raw SDL pointer, so it must be freed here on failure as well as on the
    // normal path below.
    try {
        texture = resources.createTexture(*target);
    } catch (...) {
        SDL_FreeSurface(target);
        throw;
    }
    SDL_FreeSurface(target);
    sprite_ = Sprite::whole(std::move(texture));
    width_ = widest;
    height_ = height;
    ++renders_;
    return true;
}

}  // namespace engine

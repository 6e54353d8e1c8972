/*
 * Lays out UTF-8 text and paints it onto a Canvas by way of white masks. A paragraph is wrapped
 * into lines, each line is rasterised once into a mask, and that mask is stamped repeatedly in the
 * shadow, outline and fill colours. Wrapping cuts text into pieces and measures growing candidates
 * with the same cached font handles that rendering uses, so measured and drawn text agree on size
 * and weight. The handles live from first use until the destructor.
 */
#include "assetgen/raster/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {

// Takes the byte count from the lead byte's high bits: 0xE4 >> 4 is 0xe, so 3. A stray
// continuation byte counts as 1, which keeps the caller's loop advancing.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xe) return 3;
    if ((lead >> 3) == 0x1e) return 4;
    return 1;
}

// Goes by byte count, so two-byte letters such as é stay inside their word.
bool isWide(std::string_view glyph) {
    return glyph.size() >= 3;
}

// Chinese punctuation that belongs to the character before it.
bool isClosingPunctuation(std::string_view glyph) {
    static constexpr std::string_view CLOSING[] = {"，", "。", "！", "？", "：", "；", "、", "）", "”", "》"};
    for (auto p : CLOSING) {
        if (glyph == p) return true;
    }
    return false;
}

// Words of Latin text (with their trailing blank) and single Chinese characters (with closing
// punctuation), the pieces a line may break between.
std::vector<std::string> breakPieces(std::string_view text) {
    // "Hi 你好，ok" becomes "Hi ", "你", "好，", "ok". Closing punctuation with nothing before it
    // becomes a piece of its own.
    std::vector<std::string> pieces;
    std::string word;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = std::min(utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string_view glyph = text.substr(i, n);
        i += n;
        if (isWide(glyph)) {
            if (isClosingPunctuation(glyph) && (!word.empty() || !pieces.empty())) {
                if (!word.empty()) {
                    word += glyph;
                } else {
                    pieces.back() += glyph;
                }
                continue;
            }
            if (!word.empty()) pieces.push_back(std::move(word));
            // A moved-from string has unspecified contents, so it is cleared before reuse.
            word.clear();
            word = glyph;
            pieces.push_back(std::move(word));
            word.clear();
            continue;
        }
        word += glyph;
        if (glyph == " ") {
            pieces.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) pieces.push_back(std::move(word));
    return pieces;
}

std::string trimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

TextRenderer::TextRenderer(const std::filesystem::path& fontFile) : fontFile_(fontFile) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    // Opening one size now makes an unusable font file fail at construction instead of at the
    // first draw.
    font(24, false);
}

TextRenderer::~TextRenderer() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    TTF_Quit();
}

// The map owns the returned handle, so callers must not close it. Bold is a style set on the
// handle, hence separate entries for bold and regular.
TTF_Font* TextRenderer::font(int size, bool bold) const {
    const auto key = std::make_pair(size, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontFile_.string().c_str(), size);
    if (f == nullptr)
        throw std::runtime_error("cannot open font " + fontFile_.string() + ": " + TTF_GetError());
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    fonts_.emplace(key, f);
    return f;
}

int TextRenderer::lineWidth(std::string_view text, int size, bool bold) const {
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font(size, bold), std::string(text).c_str(), &w, &h);
    return w;
}

int TextRenderer::lineHeight(int size, bool bold) const {
    return TTF_FontHeight(font(size, bold));
}

Canvas TextRenderer::renderLine(std::string_view text, int size, bool bold) const {
    const std::string line(text);
    // SDL_ttf reports an error for zero-width text, so an empty line gets a blank mask one pixel
    // wide.
    if (line.empty()) return Canvas(1, lineHeight(size, bold));
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font(size, bold), line.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) throw std::runtime_error(std::string("cannot render text: ") + TTF_GetError());
    // RGBA32 fixes the byte order on every platform, which puts alpha at offset 3 of each pixel.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) throw std::runtime_error(std::string("cannot convert text: ") + SDL_GetError());
    Canvas mask(surface->w, surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are pitch bytes apart, which can be more than four times the width.
        const auto* row = static_cast<const unsigned char*>(surface->pixels) +
                          static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            mask.blendPixel(x, y, {1, 1, 1, 1}, static_cast<float>(row[x * 4 + 3]) / 255.0f);
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return mask;
}

std::vector<std::string> TextRenderer::wrap(std::string_view text, int size, bool bold, int maxWidth) const {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The <= lets a final empty line through: "a\n" gives "a" and "", and empty text gives one
    // empty line.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line;
        for (auto& piece : breakPieces(text.substr(start, end - start))) {
            const std::string candidate = line + piece;
            // The trailing blank is left out of the measurement but kept in line to separate the
            // next word. The first piece is accepted at any width, so no empty line precedes it.
            if (!line.empty() && lineWidth(trimRight(candidate), size, bold) > maxWidth) {
                lines.push_back(trimRight(line));
                line = piece;
            } else {
                line = candidate;
            }
        }
        lines.push_back(trimRight(line));
        start = end + 1;
    }
    return lines;
}

void TextRenderer::draw(Canvas& canvas, std::string_view text, float x, float y,
                        const TextStyle& style) const {
    const Canvas mask = renderLine(text, style.size, style.bold);
    float left = x;
    if (style.align == Align::CENTRE) left = x - static_cast<float>(mask.width()) * 0.5f;
    if (style.align == Align::RIGHT) left = x - static_cast<float>(mask.width());
    // Centring a 25-pixel mask on x = 100 gives 87.5, rounded to 88.
    left = std::round(left);
    const float top = std::round(y);
    // Shadow, outline and fill are painted in that order, so the letters end up on top.
    if (style.shadow.a > 0.0f) {
        canvas.drawTinted(mask, left + style.shadowOffset, top + style.shadowOffset, style.shadow);
    }
    if (style.outlineWidth > 0.0f) {
        constexpr int DIRECTIONS = 16;
        for (int i = 0; i < DIRECTIONS; ++i) {
            // Copies sit 22.5 degrees apart on a circle of radius outlineWidth; together they form
            // the rim.
            const float angle = static_cast<float>(i) * 2.0f * static_cast<float>(M_PI) / DIRECTIONS;
            canvas.drawTinted(mask, left + std::cos(angle) * style.outlineWidth,
                              top + std::sin(angle) * style.outlineWidth, style.outline);
        }
    }
    canvas.drawTinted(mask, left, top, style.color);
}

float TextRenderer::drawParagraph(Canvas& canvas, std::string_view text, float x, float y, int maxWidth,
                                  const TextStyle& style, float lineSpacing) const {
    const float step = static_cast<float>(lineHeight(style.size, style.bold)) * lineSpacing;
    for (const auto& line : wrap(text, style.size, style.bold, maxWidth)) {
        draw(canvas, line, x, y, style);
        // y stays unrounded and draw rounds each line, so errors don't build up: a step of 37.5
        // from 0 draws at 0, 38 and 75.
        y += step;
    }
    return y;
}

}  // namespace assetgen

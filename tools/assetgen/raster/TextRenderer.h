#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assetgen/raster/Canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace assetgen {

enum class Align { LEFT, CENTRE, RIGHT };

struct TextStyle {
    int size = 24;
    Color color{0, 0, 0, 1};
    bool bold = false;
    Align align = Align::LEFT;
    // A rim around the letters (width 0: none) and a soft drop shadow (alpha 0: none).
    float outlineWidth = 0.0f;
    Color outline{1, 1, 1, 1};
    Color shadow{0, 0, 0, 0};
    float shadowOffset = 2.0f;
};

// Text drawn with one TrueType font file through SDL_ttf. Chinese and Latin text wrap at character and
// word boundaries; Chinese punctuation never starts a line.
class TextRenderer {
public:
    // Throws std::runtime_error when the font cannot be opened.
    explicit TextRenderer(const std::filesystem::path& fontFile);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The text as a white mask the height of a line.
    Canvas renderLine(std::string_view text, int size, bool bold) const;
    int lineWidth(std::string_view text, int size, bool bold) const;
    int lineHeight(int size, bool bold) const;
    // Splits into lines no wider than maxWidth ('\n' forces a break).
    std::vector<std::string> wrap(std::string_view text, int size, bool bold, int maxWidth) const;

    // One line with its top at y; x is the left edge, the centre or the right edge by the alignment.
    void draw(Canvas& canvas, std::string_view text, float x, float y, const TextStyle& style) const;
    // Wrapped text from y down; returns the y below the last line.
    float drawParagraph(Canvas& canvas, std::string_view text, float x, float y, int maxWidth,
                        const TextStyle& style, float lineSpacing = 1.25f) const;

private:
    TTF_Font* font(int size, bool bold) const;

    std::filesystem::path fontFile_;
    mutable std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace assetgen

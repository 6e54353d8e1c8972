/*
 * Opens a font file through SDL_ttf, one face per pixel size, and answers width and line distance
 * questions from those faces. Both questions go through face(), which opens a missing size and
 * stores it. Closing frees the stored faces and sets a flag, after which face() gives null and
 * both answers are 0.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/resource/Resources.h"

namespace engine {

Font::Font(std::filesystem::path path) : path_(std::move(path)) {
    face(16);
}

Font::~Font() {
    close();
}

TTF_Font* Font::face(int pixelSize) const {
    if (closed_) {
        return nullptr;
    }
    // Clamped before the lookup, so 600 and 512 share one cached face.
    pixelSize = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    if (auto it = faces_.find(pixelSize); it != faces_.end()) {
        return it->second;
    }
    TTF_Font* opened = TTF_OpenFontIndex(path_.string().c_str(), pixelSize, 0);
    if (opened == nullptr) {
        throw ResourceError("Font \"" + path_.string() + "\" cannot be read: " + TTF_GetError());
    }
    faces_.emplace(pixelSize, opened);
    return opened;
}

int Font::measure(int pixelSize, std::string_view text) const {
    TTF_Font* font = face(pixelSize);
    if (font == nullptr || text.empty()) {
        return 0;
    }
    ++measured_;
    int width = 0;
    int height = 0;
    // SDL_ttf reads up to a terminating zero, which a string_view does not promise, so the piece
    // is copied first.
    const std::string line(text);
    if (TTF_SizeUTF8(font, line.c_str(), &width, &height) != 0) {
        return 0;
    }
    return width;
}

int Font::lineHeight(int pixelSize) const {
    TTF_Font* font = face(pixelSize);
    return font != nullptr ? TTF_FontLineSkip(font) : 0;
}

void Font::close() {
    for (auto& [size, font] : faces_) {
        TTF_CloseFont(font);
    }
    // Emptying the map lets the destructor call close() again without freeing a face twice.
    faces_.clear();
    closed_ = true;
}

}  // namespace engine

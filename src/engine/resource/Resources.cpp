/*
 * Finds files under the assets root and turns them into textures, sprites, audio clips and fonts,
 * kept in maps so that asking again returns the same object. An image goes from sprite through
 * texture and loadTexture to makeTexture, where images made in code join the path. makeTexture
 * also notes each texture by weak reference, so that releaseRenderer can free the SDL side while
 * sprites still hold the objects. That must happen before the SDL renderer is destroyed, and no
 * texture can be made afterwards.
 */
#include "engine/resource/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/resource/PixelImage.h"
#include "engine/text/Font.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The browser page fetches the pictures the menu does not show after the game starts (web/late-package.js);
// a look-up that misses one waits until they are there, or until they cannot come.
EM_JS(int, lateAssetsPending, (), {
    var late = Module.verdaloLateAssets;
    return late && !late.done && !late.failed ? 1 : 0;
});

namespace {
// Returns true only if it had to wait, which tells the caller to look again. emscripten_sleep
// hands control back to the browser between checks, so the fetch can go on.
bool waitedForLateAssets() {
    if (lateAssetsPending() == 0) return false;
    while (lateAssetsPending() != 0) emscripten_sleep(20);
    return true;
}
}  // namespace
#else
namespace {
// Here no assets arrive late, so a miss is final at once.
bool waitedForLateAssets() {
    return false;
}
}  // namespace
#endif

namespace engine {
namespace fs = std::filesystem;

Resources::Resources(fs::path root, SDL_Renderer* renderer, AudioSystem* audio)
    : root_(std::move(root)), renderer_(renderer), audio_(audio) {}

Resources::~Resources() {
    // Textures and fonts may have holders that outlive this object, so their library side is let
    // go here and not left to the last holder.
    releaseRenderer();
    releaseFonts();
}

fs::path Resources::resolve(std::string_view path, std::initializer_list<std::string_view> extensions) const {
    const fs::path base = root_ / fs::path(std::string(path));
    std::error_code error;
    // With an error code passed in, a path that cannot be checked counts as not found instead of
    // throwing a filesystem error.
    if (fs::is_regular_file(base, error)) {
        return base;
    }
    for (std::string_view extension : extensions) {
        fs::path candidate = base;
        // Appends to the name and replaces nothing: "art/coin.big" is tried as "art/coin.big.png".
        candidate += std::string(extension);
        if (fs::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    // The look-up starts over after a wait, as the file may have arrived meanwhile. Once nothing
    // is pending, a miss falls through to the error.
    if (waitedForLateAssets()) {
        return resolve(path, extensions);
    }
    throw ResourceError("Resource not found: \"" + std::string(path) + "\" (assets root " + root_.string() +
                        ")");
}

std::vector<std::string> Resources::listFolder(std::string_view folder,
                                               std::initializer_list<std::string_view> extensions) const {
    const fs::path directory = root_ / fs::path(std::string(folder));
    std::error_code error;
    if (!fs::is_directory(directory, error)) {
        if (waitedForLateAssets()) {
            return listFolder(folder, extensions);
        }
        throw ResourceError("Resource folder not found: \"" + std::string(folder) + "\" (assets root " +
                            root_.string() + ")");
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        // The extension includes its dot and is compared exactly, so "coin.PNG" does not match
        // ".png".
        const std::string extension = entry.path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end()) {
            // Two files that differ only in a listed extension give the same name twice.
            names.push_back(entry.path().stem().string());
        }
    }
    // Byte order of the names, the same on every platform.
    std::sort(names.begin(), names.end());
    // "art" and "art/" both give "art/coin"; an empty folder name lists the root, with no leading
    // slash.
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/') {
        prefix += '/';
    }
    for (auto& name : names) {
        name = prefix + name;
    }
    return names;
}

std::shared_ptr<const Texture> Resources::texture(std::string_view path) {
    // The key is the path as the caller wrote it, so "art/coin" and "art/coin.png" are separate
    // entries even when they lead to one file.
    if (auto it = textures_.find(path); it != textures_.end()) {
        return it->second;
    }
    return loadTexture(path, true);
}

std::shared_ptr<const Texture> Resources::loadTexture(std::string_view path, bool keep) {
    const fs::path file = resolve(path, {IMAGE_EXTENSIONS[0]});
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (surface == nullptr) {
        throw ResourceError("Resource \"" + std::string(path) +
                            "\" is not a readable image: " + IMG_GetError());
    }
    std::shared_ptr<const Texture> made;
    // The surface is a plain SDL pointer, so it has to be freed by hand on the way out of a
    // failure too.
    try {
        made = makeTexture(*surface, std::string(path), keep);
    } catch (...) {
        SDL_FreeSurface(surface);
        throw;
    }
    SDL_FreeSurface(surface);
    return made;
}

SpritePtr Resources::spriteUncached(std::string_view path) {
    // A texture that is already kept is reused instead of read from disk again; only the Sprite
    // around it is new. Otherwise nothing here holds on to the loaded texture.
    if (auto it = textures_.find(path); it != textures_.end()) {
        return Sprite::whole(it->second);
    }
    return Sprite::whole(loadTexture(path, false));
}

SpritePtr Resources::sprite(std::string_view path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) {
        return it->second;
    }
    // The texture is stored by its own call, so sprite and texture share one image for the same
    // path.
    SpritePtr made = Sprite::whole(texture(path));
    sprites_.emplace(std::string(path), made);
    return made;
}

std::vector<SpritePtr> Resources::allSprites(std::string_view folder) {
    std::vector<SpritePtr> sprites;
    for (const std::string& path : listFolder(folder, {IMAGE_EXTENSIONS[0]})) {
        // listFolder leaves the extension out and resolve adds it again, so these sprites are
        // cached under the short path.
        sprites.push_back(sprite(path));
    }
    return sprites;
}

std::shared_ptr<const Texture> Resources::createTexture(SDL_Surface& surface, const std::string& path) {
    return makeTexture(surface, path, !path.empty());
}

std::shared_ptr<const Texture> Resources::makeTexture(SDL_Surface& surface, const std::string& path,
                                                      bool keep) {
    // True after releaseRenderer. Textures already in the map can still be handed out then, but
    // their SDL side is gone.
    if (renderer_ == nullptr) {
        throw ResourceError("Cannot make texture \"" + path + "\": the renderer is gone");
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) {
        throw ResourceError("Cannot convert the pixels of \"" + path + "\": " + SDL_GetError());
    }
    // Looks for a pixel whose alpha is below 0xFF and stops at the first row that has one. An
    // image without an alpha channel comes out opaque, because the conversion fills alpha with
    // 0xFF.
    bool opaque = true;
    for (int y = 0; y < argb->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch);
        opaque = std::all_of(row, row + argb->w, [](std::uint32_t p) { return (p >> 24) == 0xFF; });
    }
    // Only the software renderer rescales from the pixels (SoftwareSpriteCache): there the texture is made
    // for streaming, so that its own pixels can be read and no second copy is kept.
    SDL_RendererInfo info;
    // If the query fails, info is not read and the ordinary path is taken.
    const bool software =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_Texture* sdlTexture = nullptr;
    if (software) {
        sdlTexture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       argb->w, argb->h);
        // A texture that cannot be filled is dropped, so that both branches report failure by a
        // null pointer below.
        if (sdlTexture != nullptr && SDL_UpdateTexture(sdlTexture, nullptr, argb->pixels, argb->pitch) != 0) {
            SDL_DestroyTexture(sdlTexture);
            sdlTexture = nullptr;
        }
    } else {
        sdlTexture = SDL_CreateTextureFromSurface(renderer_, argb);
    }
    SDL_FreeSurface(argb);
    if (sdlTexture == nullptr) {
        throw ResourceError("Cannot make texture \"" + path + "\": " + SDL_GetError());
    }
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    // Texture's constructor is private and open to Resources as a friend; std::make_shared could
    // not call it.
    std::shared_ptr<Texture> made(new Texture(sdlTexture, software, opaque, surface.w, surface.h, path));
    // Forget expired entries now and then so that many short-lived textures do not pile up.
    if (made_.size() >= 64 && made_.size() == made_.capacity()) {
        // Reached only when push_back would have to grow the vector, so sweeps stay rare. Erasing
        // keeps the capacity, and the freed places are filled before the next sweep.
        std::erase_if(made_, [](const auto& weak) { return weak.expired(); });
    }
    // A weak entry does not keep the texture alive; it only lets releaseRenderer find it.
    made_.push_back(made);
    ++createdTextures_;
    if (keep) {
        // Assignment replaces a texture already stored under this path; earlier holders keep
        // theirs.
        textures_[path] = made;
    }
    return made;
}

std::shared_ptr<const Texture> Resources::createTexture(const PixelImage& image, const std::string& path) {
    // The surface only borrows the image's pixels. makeTexture converts them into a copy, so the
    // texture does not depend on the image afterwards.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.argbRows().data()), image.width(),
                                           image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        throw ResourceError("Cannot make texture \"" + path + "\": " + SDL_GetError());
    }
    std::shared_ptr<const Texture> made;
    try {
        made = createTexture(*surface, path);
    } catch (...) {
        SDL_FreeSurface(surface);
        throw;
    }
    SDL_FreeSurface(surface);
    return made;
}

std::shared_ptr<Font> Resources::font(std::initializer_list<std::string_view> candidates) {
    return font(std::vector<std::string>(candidates.begin(), candidates.end()));
}

std::shared_ptr<Font> Resources::font(const std::vector<std::string>& candidates) {
    std::string tried;
    std::error_code error;
    for (const std::string& candidate : candidates) {
        const fs::path given{candidate};
        const fs::path file = given.is_absolute() ? given : root_ / given;
        // Only a missing file moves on to the next candidate; the first that exists decides the
        // outcome.
        if (fs::is_regular_file(file, error)) {
            // Keyed by the full file path, so different candidate lists that reach the same file
            // share one font.
            if (auto it = fonts_.find(file); it != fonts_.end()) {
                return it->second;
            }
            std::shared_ptr<Font> made(new Font(file));
            fonts_.emplace(file, made);
            return made;
        }
        tried += (tried.empty() ? "" : ", ") + ("\"" + file.string() + "\"");
    }
    throw ResourceError("No font file found; tried " + (tried.empty() ? std::string("nothing") : tried));
}

std::shared_ptr<AudioClip> Resources::audioClip(std::string_view path) {
    if (auto it = clips_.find(path); it != clips_.end()) {
        return it->second;
    }
    // Resolved even without an audio system, so a missing clip is an error there too. ".wav" is
    // tried before ".ogg".
    const fs::path file = resolve(path, {AUDIO_EXTENSIONS[0], AUDIO_EXTENSIONS[1]});
    std::shared_ptr<AudioClip> clip =
        audio_ != nullptr ? audio_->loadClip(file, std::string(path)) : AudioClip::silent(std::string(path));
    clips_.emplace(std::string(path), clip);
    return clip;
}

void Resources::releaseFonts() {
    for (auto& [file, font] : fonts_) {
        font->close();
    }
    // The default font may also be in fonts_, and the destructor runs this again after an earlier
    // call, so close has to accept being repeated.
    if (defaultFont_ != nullptr) {
        defaultFont_->close();
    }
}

void Resources::releaseRenderer() {
    for (auto& weak : made_) {
        // Textures whose holders are gone have already been destroyed and yield null here. For the
        // others release clears the SDL pointer, so their destructors later do nothing.
        if (auto texture = weak.lock()) {
            texture->release();
        }
    }
    made_.clear();
    // Makes later calls to makeTexture throw instead of using a renderer that is gone.
    renderer_ = nullptr;
}

}  // namespace engine

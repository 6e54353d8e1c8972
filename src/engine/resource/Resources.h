#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class AudioClip;
class AudioSystem;
class Font;

// A resource that is not there, or that cannot be read; the message names the path.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Assets by path relative to the assets root, with '/' between folders. A path may leave out the file's
// extension ("art/coin" finds "art/coin.png"). Loaded images are kept for the life of the application.
class PixelImage;

class Resources {
public:
    static constexpr std::string_view IMAGE_EXTENSIONS[] = {".png"};
    static constexpr std::string_view AUDIO_EXTENSIONS[] = {".wav", ".ogg"};

    // audio is where clips are decoded; without one every clip is silent and 0 seconds long.
    Resources(std::filesystem::path root, SDL_Renderer* renderer, AudioSystem* audio = nullptr);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // The file behind a resource path: the path itself if it is a file, else the first of the
    // extensions appended. A missing one is a ResourceError naming the path.
    std::filesystem::path resolve(std::string_view path,
                                  std::initializer_list<std::string_view> extensions) const;
    // Resource paths (without extension) of the files of a folder that carry one of the extensions,
    // sorted by file name. A missing folder is a ResourceError naming it.
    std::vector<std::string> listFolder(std::string_view folder,
                                        std::initializer_list<std::string_view> extensions) const;

    std::shared_ptr<const Texture> texture(std::string_view path);
    // The whole image as one sprite, pivot in the centre.
    SpritePtr sprite(std::string_view path);
    // Same, but loaded anew and not kept: it goes with its last holder (see LazySprite).
    SpritePtr spriteUncached(std::string_view path);
    // Every image of the folder as a sprite, in the order of listFolder.
    std::vector<SpritePtr> allSprites(std::string_view folder);

    // Makes a texture from pixels made in code (generated assets, rendered text). With a non-empty path
    // it is also stored under that path for texture() and sprite().
    std::shared_ptr<const Texture> createTexture(SDL_Surface& surface, const std::string& path = {});
    std::shared_ptr<const Texture> createTexture(const PixelImage& image, const std::string& path = {});
    // Textures made since start (loaded, generated or rendered text): lets tests and benchmarks check that
    // nothing is made again from frame to frame.
    std::uint64_t createdTextureCount() const { return createdTextures_; }

    // The first of the candidate font files that exists: a relative path lies under the assets root, an
    // absolute one is taken as it is. Kept for the life of the application. None found is a ResourceError
    // that names every candidate; a file that is not a font is one that names the file.
    std::shared_ptr<Font> font(std::initializer_list<std::string_view> candidates);
    std::shared_ptr<Font> font(const std::vector<std::string>& candidates);
    // The font of texts that name none; nullptr until set.
    const std::shared_ptr<Font>& defaultFont() const { return defaultFont_; }
    void setDefaultFont(std::shared_ptr<Font> font) { defaultFont_ = std::move(font); }

    // An audio clip (WAV or OGG; the path may leave out ".wav" or ".ogg"), decoded once and kept for the
    // life of the application. A missing file is a ResourceError naming the path, as is one that cannot
    // be decoded.
    std::shared_ptr<AudioClip> audioClip(std::string_view path);

    // Frees the renderer's side of every texture still alive; called before the renderer goes away.
    void releaseRenderer();
    // Closes every font still alive; called before the font library shuts down.
    void releaseFonts();

private:
    std::shared_ptr<const Texture> loadTexture(std::string_view path, bool keep);
    std::shared_ptr<const Texture> makeTexture(SDL_Surface& surface, const std::string& name, bool keep);

    std::filesystem::path root_;
    SDL_Renderer* renderer_;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
    std::map<std::string, SpritePtr, std::less<>> sprites_;
    std::vector<std::weak_ptr<Texture>> made_;
    std::uint64_t createdTextures_ = 0;
    AudioSystem* audio_;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
    std::map<std::filesystem::path, std::shared_ptr<Font>> fonts_;
    std::shared_ptr<Font> defaultFont_;
};

}  // namespace engine

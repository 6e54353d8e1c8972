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

    Resources(std::filesystem::path root, SDL_Renderer* renderer);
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
    // Every image of the folder as a sprite, in the order of listFolder.
    std::vector<SpritePtr> allSprites(std::string_view folder);

    // Makes a texture from pixels made in code (generated assets, rendered text). With a non-empty path
    // it is also stored under that path for texture() and sprite().
    std::shared_ptr<const Texture> createTexture(SDL_Surface& surface, const std::string& path = {});
    std::shared_ptr<const Texture> createTexture(const PixelImage& image, const std::string& path = {});

    // Frees the renderer's side of every texture still alive; called before the renderer goes away.
    void releaseRenderer();

private:
    std::filesystem::path root_;
    SDL_Renderer* renderer_;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
    std::map<std::string, SpritePtr, std::less<>> sprites_;
    std::vector<std::weak_ptr<Texture>> made_;
};

}  // namespace engine

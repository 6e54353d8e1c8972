#pragma once

#include <cstdint>
#include <string>

struct SDL_Texture;

namespace engine {

// An image on the renderer. Made by Resources, which also releases the renderer's side of every
// texture still alive when the application shuts down (sprites may outlive it in static tables).
class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The path it was loaded from, or the name it was made under.
    const std::string& name() const { return name_; }
    // nullptr once the renderer is gone.
    SDL_Texture* sdlTexture() const { return texture_; }
    // Unique for the process, unlike the address; names the texture in render caches.
    std::uint64_t id() const { return id_; }
    // Every pixel fully opaque.
    bool isOpaque() const { return opaque_; }
    // With the software renderer the texture's own pixels (ARGB8888) can be read, for
    // SoftwareSpriteCache: it is made for streaming, which there costs no second copy.
    bool hasReadablePixels() const { return readable_; }

private:
    friend class Resources;
    Texture(SDL_Texture* texture, bool readable, bool opaque, int width, int height, std::string name);
    void release();

    SDL_Texture* texture_;
    bool readable_;
    std::uint64_t id_;
    bool opaque_;
    int width_;
    int height_;
    std::string name_;
};

}  // namespace engine

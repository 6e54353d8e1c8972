#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

namespace {
std::uint64_t nextTextureId = 1;
}  // namespace

Texture::Texture(SDL_Texture* texture, SDL_Surface* pixels, bool opaque, int width, int height,
                 std::string name)
    : texture_(texture),
      pixels_(pixels),
      id_(nextTextureId++),
      opaque_(opaque),
      width_(width),
      height_(height),
      name_(std::move(name)) {}

Texture::~Texture() {
    release();
}

void Texture::release() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (pixels_ != nullptr) {
        SDL_FreeSurface(pixels_);
        pixels_ = nullptr;
    }
}

}  // namespace engine

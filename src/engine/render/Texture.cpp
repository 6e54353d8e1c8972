/*
 * Owns one SDL texture under an id that is not reused; release clears the pointer, so it can run
 * early, when the renderer goes, and again from the destructor.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

namespace {
std::uint64_t nextTextureId = 1;
}  // namespace

Texture::Texture(SDL_Texture* texture, bool readable, bool opaque, int width, int height, std::string name)
    : texture_(texture),
      readable_(readable),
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
}

}  // namespace engine

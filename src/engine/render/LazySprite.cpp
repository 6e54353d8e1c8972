/*
 * Loads a sprite on first request and remembers it only through a weak pointer in a state block
 * shared by all copies, so one copy finds what another loaded until the last holder lets go.
 */
#include "engine/render/LazySprite.h"

#include "engine/resource/Resources.h"

namespace engine {

LazySprite::LazySprite(Resources& resources, std::string path)
    : state_(std::make_shared<State>(State{&resources, std::move(path), {}})) {}

SpritePtr LazySprite::get() const {
    if (state_ == nullptr) {
        return nullptr;
    }
    if (SpritePtr held = state_->loaded.lock()) {
        return held;
    }
    SpritePtr made = state_->resources->spriteUncached(state_->path);
    state_->loaded = made;
    return made;
}

bool LazySprite::isLoaded() const {
    return state_ != nullptr && !state_->loaded.expired();
}

const std::string& LazySprite::path() const {
    static const std::string none;
    return state_ != nullptr ? state_->path : none;
}

// Separately made objects are equal when manager and path match, loaded or not; an empty one
// equals only another empty one.
bool LazySprite::operator==(const LazySprite& other) const {
    if (state_ == nullptr || other.state_ == nullptr) {
        return state_ == other.state_;
    }
    return state_->resources == other.state_->resources && state_->path == other.state_->path;
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

class Resources;

// A picture shown rarely (a help page, say): loaded from its resource path when first asked for and
// kept only while someone holds the sprite, so that it costs no memory while it is not shown. Copies
// share the loaded picture.
class LazySprite {
public:
    LazySprite() = default;
    LazySprite(Resources& resources, std::string path);

    // The picture, loaded now if nobody holds it; nullptr for an empty LazySprite. A missing file is a
    // ResourceError naming it.
    SpritePtr get() const;
    bool isLoaded() const;
    bool empty() const { return state_ == nullptr; }
    const std::string& path() const;
    // The same resource.
    bool operator==(const LazySprite& other) const;

private:
    struct State {
        Resources* resources = nullptr;
        std::string path;
        std::weak_ptr<const Sprite> loaded;
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine

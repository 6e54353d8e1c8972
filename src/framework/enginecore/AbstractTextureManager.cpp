/*
 * Adds one sprite under a key and throws std::logic_error naming the key when it is taken.
 */
#include "enginecore/AbstractTextureManager.h"

#include <stdexcept>

void AbstractTextureManager::addOnce(SpriteMap& map, const std::string& key, engine::SpritePtr sprite) {
    if (!map.tryEmplace(key, std::move(sprite)).second) {
        throw std::logic_error("texture manager: " + key + " is already filled");
    }
}

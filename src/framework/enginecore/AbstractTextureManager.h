/*
 * Answers each sprite query by picking one map and one default sprite and passing both to the
 * private lookUp. The maps and defaults are protected, so a subclass fills them, and
 * lazyInitOnGameCreateStage2 is the hook for it, called by BaseIdleGame in its second creation
 * stage. A query made before the maps are filled finds no entry and gets the default as it then
 * stands.
 */
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "gamelib/portable/OrderedMap.h"

// Sprites by resource, construction and area id, each look-up with a fallback, plus three fixed
// board sprites. Filled once while the game is created; read only afterwards.
class AbstractTextureManager {
public:
    virtual ~AbstractTextureManager() = default;

    virtual void lazyInitOnGameCreateStage2() = 0;

    // Misses fall back to defaultAreaBack here; the other getters share defaultIcon.
    engine::SpritePtr getBackgroundTexture(const std::string& gameArea) const {
        return lookUp(gameAreaBackMap, gameArea, defaultAreaBack);
    }
    engine::SpritePtr getResourceIcon(const std::string& resourceType) const {
        return lookUp(resourceIconMap, resourceType, defaultIcon);
    }
    engine::SpritePtr getResourceEntity(const std::string& resourceType) const {
        return lookUp(resourceEntityMap, resourceType, defaultIcon);
    }
    engine::SpritePtr getConstructionEntity(const std::string& constructionId) const {
        return lookUp(constructionEntityMap, constructionId, defaultIcon);
    }
    // The flag picks the map and the key is not tried in the other one: a key held only in the
    // left-part map gives defaultIcon when longVersion is false.
    engine::SpritePtr getGameAreaTexture(const std::string& key, bool longVersion) const {
        return lookUp(longVersion ? gameAreaLeftPartRegionMap : gameAreaRightPartRegionMap, key, defaultIcon);
    }

    engine::SpritePtr achievementMaskBoardTexture;
    engine::SpritePtr menuTexture;
    engine::SpritePtr defaultBoardNinePatchTexture;

protected:
    using SpriteMap = OrderedMap<std::string, engine::SpritePtr>;

    // Every entry is added once; a second one is an error.
    static void addOnce(SpriteMap& map, const std::string& key, engine::SpritePtr sprite);

    SpriteMap resourceIconMap;
    SpriteMap resourceEntityMap;
    SpriteMap constructionEntityMap;
    SpriteMap gameAreaLeftPartRegionMap;
    SpriteMap gameAreaRightPartRegionMap;
    SpriteMap gameAreaBackMap;
    engine::SpritePtr defaultIcon;
    engine::SpritePtr defaultAreaBack;

private:
    static engine::SpritePtr lookUp(const SpriteMap& map, const std::string& key,
                                    const engine::SpritePtr& fallback) {
        // A miss is a null result from findValue, so a key stored with an empty sprite returns
        // that empty sprite, not the fallback.
        const engine::SpritePtr* found = map.findValue(key);
        return found ? *found : fallback;
    }
};

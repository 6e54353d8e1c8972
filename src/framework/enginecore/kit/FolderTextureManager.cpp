/*
 * Fills the inherited textures and picture maps from one asset folder. The constructor only copies
 * the names it needs from the content; loading waits for lazyInitOnGameCreateStage2. Sprites are
 * fetched through picture(), which adds the folder and cuts nine-slice borders where some are set.
 */
#include "enginecore/kit/FolderTextureManager.h"

#include "engine/resource/Resources.h"
#include "gamelib/kit/IdleContent.h"

FolderTextureManager::FolderTextureManager(engine::Resources& resources, FolderArt art,
                                           const IdleContent& content)
    : resources(&resources), art_(std::move(art)), area(content.area), resourceIds(content.resources) {
    for (const KindRow& row : content.kinds) {
        // A kind without art is left out here and so gets no entry in constructionEntityMap.
        if (!row.art.empty()) kindArt.emplace_back(row.id, row.art);
    }
}

engine::SpritePtr FolderTextureManager::picture(const std::string& name, engine::SliceBorders borders) const {
    engine::SpritePtr sprite = resources->sprite(art_.folder + "/" + name);
    return borders.any() ? engine::Sprite::sliced(*sprite, borders) : sprite;
}

void FolderTextureManager::lazyInitOnGameCreateStage2() {
    defaultBoardNinePatchTexture = picture(art_.panel, art_.panelBorders);
    achievementMaskBoardTexture = picture(art_.letter, art_.letterBorders);
    button = picture(art_.button, art_.buttonBorders);
    menuTexture = picture(art_.background);
    defaultAreaBack = menuTexture;
    if (!art_.logo.empty()) logo = picture(art_.logo);
    for (const std::string& resource : resourceIds) addOnce(resourceIconMap, resource, picture(resource));
    if (!art_.defaultIcon.empty()) {
        defaultIcon = picture(art_.defaultIcon);
    } else if (!resourceIds.empty()) {
        // Reads the map filled by the resource loop above, so it has to stay after that loop. With
        // no resources either, the button picture loaded earlier stands in.
        defaultIcon = getResourceIcon(resourceIds.front());
    } else {
        defaultIcon = button;
    }
    for (const auto& [kind, name] : kindArt) addOnce(constructionEntityMap, kind, picture(name));
    // Loaded once and shared by the left and right part of the area's button.
    const engine::SpritePtr areaButton = picture(art_.area);
    addOnce(gameAreaLeftPartRegionMap, area, areaButton);
    addOnce(gameAreaRightPartRegionMap, area, areaButton);
    addOnce(gameAreaBackMap, area, menuTexture);
}

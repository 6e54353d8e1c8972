#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "enginecore/AbstractTextureManager.h"

namespace engine {
class Resources;
}
struct IdleContent;

// The pictures of a game on the kit: PNG files in one folder under the assets folder, found by name,
// hand-made or drawn at build time alike.
struct FolderArt {
    // Under the assets folder, as "lemonade" for assets/lemonade/.
    std::string folder;
    // Every board and node ("panel"), buttons ("button"), the achievement and notification boards
    // ("letter"), the screen behind everything ("background"), the area's button ("area"); a logo above
    // the menu's title, none when empty.
    std::string panel = "panel";
    std::string button = "button";
    std::string letter = "letter";
    std::string background = "background";
    std::string area = "area";
    std::string logo;
    // Nine-slice borders (image pixels) of the three that stretch over boards and buttons; none when 0.
    engine::SliceBorders panelBorders;
    engine::SliceBorders buttonBorders;
    engine::SliceBorders letterBorders;
    // What an unknown resource shows; the first resource's icon when empty.
    std::string defaultIcon;
};

// Loads, in stage 2, "<folder>/<name>" for each picture above and each resource of the content (its
// icon is named as its id) and kind with art (KindRow::art). A missing file stops the start with a
// message naming it (engine::ResourceError).
class FolderTextureManager : public AbstractTextureManager {
public:
    FolderTextureManager(engine::Resources& resources, FolderArt art, const IdleContent& content);
    void lazyInitOnGameCreateStage2() override;

    // The button picture and the logo (none without one), for the scenes.
    const engine::SpritePtr& buttonTexture() const { return button; }
    const engine::SpritePtr& logoTexture() const { return logo; }
    const FolderArt& art() const { return art_; }

private:
    engine::SpritePtr picture(const std::string& name, engine::SliceBorders borders = {}) const;

    engine::Resources* resources;
    FolderArt art_;
    std::string area;
    std::vector<std::string> resourceIds;
    std::vector<std::pair<std::string, std::string>> kindArt;
    engine::SpritePtr button;
    engine::SpritePtr logo;
};

/*
 * Gathers the panels' pictures into one PanelArt, from the asset catalog's entries turned into
 * resource names. The two helpers differ in when a picture is fetched: load asks the resources for
 * the sprite at once, while lazy makes a LazySprite from the resources and the name. The pictures
 * shared by both languages go through load, the large tutorial pages through lazy.
 */
#include "panels/PanelArt.h"

#include "assetgen/AssetCatalog.h"
#include "engine/resource/Resources.h"

namespace panels {
namespace {

engine::SpritePtr load(engine::Resources& resources, const assets::ImageAsset& asset) {
    return resources.sprite(assets::resourceName(asset.path));
}

engine::LazySprite lazy(engine::Resources& resources, const assets::ImageAsset& asset) {
    return engine::LazySprite(resources, std::string(assets::resourceName(asset.path)));
}

}  // namespace

PanelArt loadPanelArt(engine::Resources& resources, Language language) {
    PanelArt art;
    art.panel = load(resources, assets::UI_PANEL);
    art.panelDark = load(resources, assets::UI_PANEL_DARK);
    art.mask = load(resources, assets::UI_MASK);
    art.buttonGreen = load(resources, assets::UI_BUTTON_GREEN);
    art.buttonBlue = load(resources, assets::UI_BUTTON_BLUE);
    art.buttonGray = load(resources, assets::UI_BUTTON_GRAY);
    art.iconClose = load(resources, assets::UI_ICON_CLOSE);
    art.iconHelp = load(resources, assets::UI_ICON_HELP);
    art.iconTeam = load(resources, assets::UI_ICON_TEAM);
    art.iconQuest = load(resources, assets::UI_ICON_QUEST);
    art.coin = load(resources, assets::COIN);
    art.wood = load(resources, assets::WOOD);
    art.carbonBarBack = load(resources, assets::UI_CARBON_BAR_BACK);
    // The catalog's order is kept, so carbonBars[i] and carbonIcons[i] come from the same index
    // there.
    for (std::size_t i = 0; i < 3; ++i) {
        art.carbonBars[i] = load(resources, assets::UI_CARBON_BARS[i]);
        art.carbonIcons[i] = load(resources, assets::UI_CARBON_ICONS[i]);
    }
    art.rateBarBack = load(resources, assets::UI_RATE_BAR_BACK);
    art.governmentLine = load(resources, assets::UI_GOVERNMENT_BAR_LINE);
    art.organizationLine = load(resources, assets::UI_ORGANIZATION_BAR_LINE);
    art.governmentIcon = load(resources, assets::UI_GOVERNMENT_ICON);
    art.organizationIcon = load(resources, assets::UI_ORGANIZATION_ICON);
    art.trophy = load(resources, assets::UI_TROPHY);
    art.noticeGovernment = load(resources, assets::UI_NOTICE_GOVERNMENT);
    art.noticeOrganization = load(resources, assets::UI_NOTICE_ORGANIZATION);
    // Any language but EN gets the CN pages.
    const bool english = language == Language::EN;
    // Pages are added in catalog order, which becomes their index in tutorialPages. The
    // conditional needs one common type for both lists, so fixed-size arrays would have to hold
    // equally many pages.
    for (const auto& page : english ? assets::TUTORIAL_PAGES_EN : assets::TUTORIAL_PAGES_CN) {
        art.tutorialPages.push_back(lazy(resources, page));
    }
    art.tutorialPhonePage =
        lazy(resources, english ? assets::TUTORIAL_PHONE_PAGE_EN : assets::TUTORIAL_PHONE_PAGE_CN);
    return art;
}

}  // namespace panels

#pragma once

#include <array>
#include <vector>

#include "engine/render/LazySprite.h"
#include "engine/render/Sprite.h"
#include "gamelib/context/Language.h"

namespace engine {
class Resources;
}

namespace panels {

// The pictures the status, quest, notice, tutorial and team panels carry.
struct PanelArt {
    engine::SpritePtr panel;
    engine::SpritePtr panelDark;
    engine::SpritePtr mask;
    engine::SpritePtr buttonGreen;
    engine::SpritePtr buttonBlue;
    engine::SpritePtr buttonGray;
    engine::SpritePtr iconClose;
    engine::SpritePtr iconHelp;
    engine::SpritePtr iconTeam;
    engine::SpritePtr iconQuest;
    engine::SpritePtr coin;
    engine::SpritePtr wood;
    engine::SpritePtr carbonBarBack;
    std::array<engine::SpritePtr, 3> carbonBars;
    std::array<engine::SpritePtr, 3> carbonIcons;
    engine::SpritePtr rateBarBack;
    engine::SpritePtr governmentLine;
    engine::SpritePtr organizationLine;
    engine::SpritePtr governmentIcon;
    engine::SpritePtr organizationIcon;
    engine::SpritePtr trophy;
    engine::SpritePtr noticeGovernment;
    engine::SpritePtr noticeOrganization;
    // In the run's language; loaded only while shown (about 1.5 MB each).
    std::vector<engine::LazySprite> tutorialPages;
    engine::LazySprite tutorialPhonePage;
};

// Loads the generated art by the asset catalog's paths. A missing file is a ResourceError naming it.
PanelArt loadPanelArt(engine::Resources& resources, Language language);

}  // namespace panels

#pragma once

#include "gamelib/context/Language.h"
#include "panels/PanelArt.h"

namespace engine {
class ObjectBuilder;
}

namespace NewUI {

inline constexpr const char* QUESTS_OBJECT = "Quests";

// "Quests" with a QuestManager: the quest panel in the bottom-left corner, the achievement board
// with its mask and the list of every quest as centred popups.
void buildQuestPanel(engine::ObjectBuilder& canvas, const panels::PanelArt& art, Language language);

}  // namespace NewUI

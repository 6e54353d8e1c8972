#pragma once

#include "engine/math/Vec.h"
#include "gamelib/context/Language.h"
#include "panels/PanelArt.h"

namespace engine {
class ObjectBuilder;
}

// Authoring of the play scene's panels, each under the canvas object the play scene passes, laid out
// for the 1024 x 768 reference screen: status bars and stock in the top-left corner, notices at the
// bottom centre, the tutorial and team buttons at the bottom right, their boards as centred popups.
namespace panels {

// "StatusBars" with a StatusBarController.
void buildStatusBars(engine::ObjectBuilder& canvas, const PanelArt& art);
// "Stock" with a StockManager.
void buildStock(engine::ObjectBuilder& canvas, const PanelArt& art);
// "Notifications" with a NotificationBoardController.
void buildNotifications(engine::ObjectBuilder& canvas, const PanelArt& art, Language language);
// "Tutorial" with a TutorialController.
void buildTutorial(engine::ObjectBuilder& canvas, const PanelArt& art, Language language);
// "Team" with a TeamShowController.
void buildTeamBoard(engine::ObjectBuilder& canvas, const PanelArt& art, Language language);

// Object names of the panels' roots under the canvas.
inline constexpr const char* STATUS_BARS_OBJECT = "StatusBars";
inline constexpr const char* STOCK_OBJECT = "Stock";
inline constexpr const char* NOTIFICATIONS_OBJECT = "Notifications";
inline constexpr const char* TUTORIAL_OBJECT = "Tutorial";
inline constexpr const char* TEAM_OBJECT = "Team";

// Palette of the panels' texts.
inline constexpr engine::Colour TEXT_DARK{0x4a / 255.0f, 0x35 / 255.0f, 0x27 / 255.0f, 1.0f};
inline constexpr engine::Colour TEXT_LIGHT{0xff / 255.0f, 0xf8 / 255.0f, 0xea / 255.0f, 1.0f};
inline constexpr engine::Colour GAIN{0x4f / 255.0f, 0x9e / 255.0f, 0x3f / 255.0f, 1.0f};
inline constexpr engine::Colour LOSS{0xc8 / 255.0f, 0x46 / 255.0f, 0x3a / 255.0f, 1.0f};
// Gain and loss as they read on the dark plates.
inline constexpr engine::Colour GAIN_LIGHT{0.56f, 0.86f, 0.45f, 1.0f};
inline constexpr engine::Colour LOSS_LIGHT{1.0f, 0.5f, 0.44f, 1.0f};

}  // namespace panels

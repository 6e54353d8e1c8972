#pragma once

#include <string>

namespace engine {
class ObjectBuilder;
class Resources;
}  // namespace engine

// The settings page, the same in the menu and in the play scene: a centred board of 590 x 600
// canvas units, so that it fits the 1024 x 768 screen and the smaller canvas of a phone's screen
// in either orientation (603 canvas units across its short side). Starts hidden, with a SettingsPage
// on its object.
void buildSettingsPage(engine::ObjectBuilder& parent, engine::Resources& resources, const std::string& name);

inline constexpr float SETTINGS_PAGE_WIDTH = 590.0f;
inline constexpr float SETTINGS_PAGE_HEIGHT = 600.0f;

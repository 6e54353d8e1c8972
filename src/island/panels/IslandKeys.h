#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/KeyMap.h"
#include "gamelib/context/Language.h"

namespace panels {

// The island's actions that have keys, their default keys, and the keys kept for the camera and for
// closing things. No key does two things in a scene: the defaults differ from each other and from
// the kept ones, and the key map refuses any change that would make one do two.
namespace IslandKeys {

inline constexpr const char* SAVE = "save";
inline constexpr const char* STATISTICS = "statistics";
inline constexpr const char* QUESTS = "quests";
inline constexpr const char* TUTORIAL = "tutorial";
inline constexpr const char* ZOOM_IN = "zoomIn";
inline constexpr const char* ZOOM_OUT = "zoomOut";
inline constexpr const char* ZOOM_RESET = "zoomReset";
inline constexpr const char* FULLSCREEN = "fullscreen";
// The open construction board's actions.
inline constexpr const char* BUILD = "build";
inline constexpr const char* BUILD_FACTORY = "buildFactory";
inline constexpr const char* UPGRADE = "upgrade";
inline constexpr const char* TRANSFORM = "transform";
inline constexpr const char* DESTROY = "destroy";
// The open board's bulk toggle: one, ten or as many as can be paid.
inline constexpr const char* BULK_ONE = "bulkOne";
inline constexpr const char* BULK_TEN = "bulkTen";
inline constexpr const char* BULK_MAX = "bulkMax";

// The kept keys' uses, as the refusal names them.
inline constexpr const char* CAMERA_USE = "camera";
inline constexpr const char* CLOSE_USE = "close";

// Every action in the order the keys page lists them, with its default key.
engine::KeyMap defaults();
// The defaults with the player's changes: action id and key name, as kept in the settings file. A
// change naming no action or no key, or a key already in use, is passed over (the default stays).
engine::KeyMap withChanges(const std::vector<std::pair<std::string, std::string>>& changes);
// The changes that make `keys` from the defaults, to keep in the settings file.
std::vector<std::pair<std::string, std::string>> changesOf(const engine::KeyMap& keys);

// What an action (or a kept use) is called, in the run's language.
std::string_view nameOf(std::string_view action, Language language);

}  // namespace IslandKeys

}  // namespace panels

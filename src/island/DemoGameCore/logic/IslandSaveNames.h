#pragma once

#include <cstddef>
#include <string>

// The names the island gives its saves that travel: what its save codes begin with, what its exported
// files are called, and the kinds of its restore points (as their files name them).
namespace IslandSaveNames {
// Codes begin "VERDALO-1:".
inline constexpr const char* CODE_GAME = "VERDALO";
// Exported files: "verdalo-island-<UTC time>.json".
inline constexpr const char* EXPORT_STEM = "verdalo-island";
}  // namespace IslandSaveNames

namespace RestorePointKinds {
inline const std::string HOURLY = "hourly";
inline const std::string NEW_GAME = "newgame";
inline const std::string IMPORT = "import";
inline const std::string RESTORE = "restore";
// Hourly ones are kept for the last day of play.
inline constexpr std::size_t MAX_HOURLY = 24;
}  // namespace RestorePointKinds

#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneBuilder;
}

// What the game shows in place of the menu when another run of it holds the save folder: the
// message, one line per language, on the menu's background, and a Quit button. Nothing of the game
// is made, so nothing is read from or written to the save folder.
void buildSaveInUseScene(engine::SceneBuilder& scene, const std::vector<std::string>& lines);

// The paths a test or a click looks up.
namespace SaveInUseScene {
inline constexpr const char* SCREEN = "SaveInUseScreen";
inline constexpr const char* MESSAGE = "SaveInUseScreen/board/message";
inline constexpr const char* QUIT_BUTTON = "SaveInUseScreen/board/buttonQuit";
}  // namespace SaveInUseScene

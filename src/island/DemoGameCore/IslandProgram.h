#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gamelib/context/ChildGameConfig.h"

class DemoIdleGameContainer;
namespace engine {
class Application;
}

// What a program on the island's game sets apart: its name in messages, its window title, its save
// folder's name, its configuration (none: the island's own) and its scenes, the entry scene
// included.
struct IslandProgram {
    std::string programName;
    std::string windowTitle;
    std::string applicationName;
    std::function<std::unique_ptr<ChildGameConfig>()> makeConfig;
    std::function<void(engine::Application&, DemoIdleGameContainer&)> registerScenes;
};

// Opens the window and runs until it is closed: 0, or 1 with one line on standard error when there
// is no display or the start fails, 2 for an unknown argument, 6 when another run holds the save
// (its window then says so before the menu, with a Quit button). The assets are looked for beside the
// executable, the save in the platform's folder for the application. The one argument is
// "--renderer auto|software|accelerated" (also the environment variable VERDALO_RENDERER).
int runIslandProgram(const IslandProgram& program, int argc = 0, const char* const* argv = nullptr);

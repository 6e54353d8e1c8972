#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "gamelib/context/ChildGameConfig.h"

class DemoIdleGameContainer;
namespace engine {
class Application;
}

// What a program on the island's game sets apart: its name in messages, its window title, its save
// folder's name, the package name its installed assets go by (none: only beside the executable), its
// configuration (none: the island's own) and its scenes, the entry scene included.
struct IslandProgram {
    std::string programName;
    std::string windowTitle;
    std::string applicationName;
    std::string package;
    std::function<std::unique_ptr<ChildGameConfig>()> makeConfig;
    std::function<void(engine::Application&, DemoIdleGameContainer&)> registerScenes;
};

// The game's version, as the package and "--version" give it.
std::string_view islandVersion();

// Opens the window and runs until it is closed: 0, or 1 with one line on standard error when there
// is no display or the start fails, 2 for an unknown argument, 6 when another run holds the save
// (its window then says so before the menu, with a Quit button). The assets are looked for beside the
// executable, else in the install prefix's share folder for the package; the save in the platform's
// folder for the application. "--renderer auto|software|accelerated" (also the environment variable
// VERDALO_RENDERER) chooses the renderer; "--version" and "--help" print to `out` and return 0 at
// once. In a browser, the page is told when the game ended (it cannot close itself).
int runIslandProgram(const IslandProgram& program, int argc = 0, const char* const* argv = nullptr);
int runIslandProgram(const IslandProgram& program, int argc, const char* const* argv, std::ostream& out);

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Application;
}

// What a game on the idle framework sets apart for its program: its name in messages, its window
// title, its save folder's names (both needed), the environment variable that may choose its renderer,
// its fonts and its set-up, which registers the scenes with the
// entry scene and returns what the scenes point at (the game's container): it is kept until the
// application and all its scenes are gone.
struct IdleProgram {
    std::string programName;
    std::string windowTitle;
    std::string organisation;
    std::string applicationName;
    // The name an installed program's assets folder goes by (<prefix>/share/<package>/assets); none
    // when empty: the assets are only looked for beside the executable.
    std::string package;
    // Read as "--renderer" is when that is not given; none is read when empty.
    std::string rendererVariable;
    // Tried in this order: the first that exists is the default font.
    std::vector<std::string> fonts;
    // Display frames a second while the window is hidden; 0 keeps the engine's default.
    int hiddenFramesPerSecond = 0;
    std::function<std::shared_ptr<void>(engine::Application&)> setUp;
    // Called when the loop ended, before the application and the game are torn down; may leave
    // without returning (a browser page keeps everything until it is left).
    std::function<void()> afterRun;
};

// Opens the window and runs until it is closed: 0, or 1 with one line on standard error when there
// is no display or the start fails, 2 for an unknown argument. The assets are looked for in "assets"
// beside the executable, else in the install prefix's share folder for the package, the save in the
// platform's folder for the organisation and application. The one argument is "--renderer
// auto|software|accelerated" (also the program's renderer variable).
int runIdleProgram(const IdleProgram& program, int argc = 0, const char* const* argv = nullptr);

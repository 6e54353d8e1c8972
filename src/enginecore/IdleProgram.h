#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Application;
}

// What a game on the idle framework sets apart for its program: its name in messages, its window
// title, its save folder's names, its font and its set-up,
// which registers the scenes with the entry scene and returns what the scenes point at (the game's
// container): it is kept until the application and all its scenes are gone.
struct IdleProgram {
    std::string programName;
    std::string windowTitle;
    std::string organisation = "Verdalo";
    std::string applicationName;
    // Tried in this order: the first that exists is the default font.
    std::string font;
    std::string fallbackFont;
    std::function<std::shared_ptr<void>(engine::Application&)> setUp;
};

// Opens the window and runs until it is closed: 0, or 1 with one line on standard error when there
// is no display or the start fails. The assets are looked for in "assets" beside the executable, the
// save in the platform's folder for the application.
int runIdleProgram(const IdleProgram& program);

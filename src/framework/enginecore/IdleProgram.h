#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Application;
class SceneBuilder;
}  // namespace engine

// What a game on the idle framework sets apart for its program: its name in messages, its window
// title, its save folder's names (both needed), the environment variable that may choose its renderer,
// its fonts and its set-up, which registers the scenes with the
// entry scene and returns what the scenes point at (the game's container): it is kept until the
// application and all its scenes are gone.
struct IdleProgram {
    std::string programName;
    std::string windowTitle;
    // The logical screen the game is laid out for; the window is scaled and letterboxed to it.
    int windowWidth = 1024;
    int windowHeight = 768;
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

    // Said when another run holds the save folder, one line per language the game speaks (its
    // language is in the save, not read yet). Empty: "<window title> is already running with this
    // save. Close the other window first."
    std::vector<std::string> saveInUseLines;
    // When set, the program opens its window on this scene, built with those lines, instead of the
    // menu; it quits the application with a button. Without one a message box says it.
    std::function<void(engine::SceneBuilder&, const std::vector<std::string>& lines)> saveInUseScene;
    // What stops the program before its window is also shown here: the system's message box
    // (engine::Platform::showMessageBox) unless replaced (tests).
    std::function<void(const std::string& title, const std::string& message)> showMessageBox;
    // The save folder; the platform's folder for the organisation and application when empty.
    std::optional<std::filesystem::path> saveFolder;
    // Called when the loop ended, before the application and the game are torn down; may leave
    // without returning (a browser page keeps everything until it is left).
    std::function<void()> afterRun;
};

// The exit code when another run of the game holds the save folder.
constexpr int IDLE_PROGRAM_SAVE_IN_USE = 6;

// Opens the window and runs until it is closed: 0, or 1 with one line on standard error when there
// is no display or the start fails (with no writable folder, in a message box too), 2 for an unknown
// argument, 6 (IDLE_PROGRAM_SAVE_IN_USE) when another run holds the save folder. The save folder's
// lock (SaveFolderLock) is taken before the window opens and held until the program ends. The
// assets are looked for in "assets" beside the executable, else in the install prefix's share
// folder for the package, the save in the platform's folder for the organisation and application.
// The one argument is "--renderer auto|software|accelerated" (also the program's renderer variable).
int runIdleProgram(const IdleProgram& program, int argc = 0, const char* const* argv = nullptr);

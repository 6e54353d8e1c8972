#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/time/Clock.h"

namespace engine {

struct ApplicationConfig {
    std::string windowTitle;
    // The logical screen the game is laid out for; the window is scaled and letterboxed to it.
    int logicalWidth = 1024;
    int logicalHeight = 768;
    std::filesystem::path assetsRoot = "assets";
    // Name the per-application writable folder.
    std::string organisation;
    std::string applicationName;
    // Overrides the platform's writable folder (tests, portable installs).
    std::optional<std::filesystem::path> writableFolder;
    // Overrides whether the platform counts as Android.
    std::optional<bool> runsOnAndroid;
    // Skip the accelerated renderer (headless runs, benchmarks).
    bool softwareRenderer = false;
    // Renderer wish: "auto" (the cheapest that draws the same picture, see RendererChoice.h),
    // "software" or "accelerated"; programs take it from rendererWish() (command line, environment).
    std::string renderer = "auto";
    // Frames per second while the window is hidden: only the game's clocks run then, so a game with
    // a logic clock sets its rate here.
    int hiddenFramesPerSecond = 30;
    // The loop's real-time source; the platform's counter when empty.
    std::unique_ptr<IClock> clock;
    // SIGTERM, SIGINT and SIGHUP become quit requests (QuitSignals.h) that the scene may act on; off,
    // they end the process as they would without the engine.
    bool catchQuitSignals = true;
    // Where the platform log goes from the very start (start-up warnings included); the console when empty.
    Platform::LogOutput logOutput;
};

}  // namespace engine

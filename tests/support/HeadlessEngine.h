#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/input/EventInjector.h"
#include "engine/time/Clock.h"

// The engine as tests and benches run it: SDL's dummy video and audio drivers, the software
// renderer, a manual clock (each step is one display frame of an exact duration), the build's
// generated assets with their font, and a writable folder of the caller's.
namespace headless {

struct Options {
    std::string windowTitle = "headless";
    // Empty: the build's generated assets folder (a build of the whole project; an installed framework
    // has none and needs the game's).
    std::filesystem::path assetsRoot;
    // Empty: the platform's own folder for the two names below (not wanted in tests).
    std::filesystem::path writableFolder;
    std::string organisation;
    std::string applicationName = "Headless";
    // The generated assets' font as the default font (the assets root must hold it).
    bool generatedFont = true;
    // When set, the platform log's lines go here instead of the console.
    engine::Platform::LogOutput logOutput;
    // A real window through the renderer the engine picks at start, instead of the dummy video
    // driver and the software renderer (benches that measure drawing on a display).
    bool realWindow = false;
    // Last changes to the configuration before the application is made.
    std::function<void(engine::ApplicationConfig&)> configure;
};

// The build's assets folder, as the asset generator writes it; empty in an installed framework.
std::filesystem::path generatedAssetsFolder();
// An emptied folder under the build's test output folder (an installed framework has none: give one).
std::filesystem::path freshOutputFolder(const std::filesystem::path& relative);
// An emptied folder `relative` under `root`.
std::filesystem::path freshOutputFolder(const std::filesystem::path& root, const std::filesystem::path& relative);

struct App {
    std::unique_ptr<engine::Application> app;
    engine::ManualClock* clock = nullptr;
};
// An application not started yet, on a manual clock.
App makeApp(Options options = {});

// An application with its manual clock and an input injector, for fixtures and benches that hold
// nothing else.
class HeadlessEngine {
public:
    explicit HeadlessEngine(Options options = {});

    engine::Application& app() const { return *app_; }
    engine::ManualClock& clock() const { return *clock_; }
    engine::EventInjector& injector() const { return *injector_; }

    // One display frame of exactly `seconds`; starts the application on the first call.
    bool step(double seconds = 1.0 / 60.0);
    void steps(int count, double seconds = 1.0 / 60.0);

private:
    std::unique_ptr<engine::Application> app_;
    engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<engine::EventInjector> injector_;
};

}  // namespace headless

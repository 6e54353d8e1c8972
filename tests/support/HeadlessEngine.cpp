/*
 * Builds an engine application from a set of options and drives it frame by frame. makeApp turns
 * the options into a configuration and returns the application with its clock, and HeadlessEngine
 * adds an event injector to the two. A step moves the clock first and then runs one frame, so the
 * frame sees the new time.
 */
#include "support/HeadlessEngine.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/resource/Resources.h"

namespace headless {

// A build of the whole project names its assets and output folders; an installed framework has neither.
#ifndef VERDALO_GENERATED_ASSETS_DIR
#define VERDALO_GENERATED_ASSETS_DIR ""
#endif
#ifndef VERDALO_OUTPUT_DIR
#define VERDALO_OUTPUT_DIR ""
#endif

std::filesystem::path generatedAssetsFolder() {
    return VERDALO_GENERATED_ASSETS_DIR;
}

std::filesystem::path freshOutputFolder(const std::filesystem::path& relative) {
    if (std::string_view(VERDALO_OUTPUT_DIR).empty()) {
        throw std::logic_error("headless::freshOutputFolder: this build has no test output folder; give one");
    }
    return freshOutputFolder(VERDALO_OUTPUT_DIR, relative);
}

std::filesystem::path freshOutputFolder(const std::filesystem::path& root, const std::filesystem::path& relative) {
    const std::filesystem::path folder = root / relative;
    // Deletes whatever an earlier run left there; a folder that does not exist is no error.
    // `relative` must not be absolute, because joining would then drop `root`.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

App makeApp(Options options) {
    if (options.realWindow) {
        // SDL reads these variables when it starts up, so they are set before the application is
        // made. The unset undoes a dummy driver chosen by an earlier call in the same process.
        unsetenv("SDL_VIDEODRIVER");
    } else {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::ApplicationConfig config;
    config.windowTitle = options.windowTitle;
    config.assetsRoot = options.assetsRoot.empty() ? generatedAssetsFolder() : options.assetsRoot;
    if (config.assetsRoot.empty()) {
        throw std::logic_error("headless::makeApp: no assets folder; give Options::assetsRoot (the game's)");
    }
    config.writableFolder = options.writableFolder;
    config.softwareRenderer = !options.realWindow;
    config.organisation = options.organisation;
    config.applicationName = options.applicationName;
    config.logOutput = options.logOutput;
    auto manual = std::make_unique<engine::ManualClock>();
    App made;
    // Taken before the move below. The configuration owns the clock from then on, so a `configure`
    // hook has to leave config.clock in place for this pointer to stay valid.
    made.clock = manual.get();
    config.clock = std::move(manual);
    if (options.configure) options.configure(config);
    made.app = std::make_unique<engine::Application>(std::move(config));
    if (options.generatedFont) {
        made.app->resources().setDefaultFont(made.app->resources().font({"fonts/wqy-microhei.ttc"}));
    }
    return made;
}

HeadlessEngine::HeadlessEngine(Options options) {
    App made = makeApp(std::move(options));
    app_ = std::move(made.app);
    clock_ = made.clock;
    // Declared as the last member, the injector is destroyed before the application it refers to.
    injector_ = std::make_unique<engine::EventInjector>(*app_);
}

bool HeadlessEngine::step(double seconds) {
    app_->start();
    clock_->advanceSeconds(seconds);
    return app_->frame();
}

void HeadlessEngine::steps(int count, double seconds) {
    for (int i = 0; i < count; ++i) step(seconds);
}

}  // namespace headless

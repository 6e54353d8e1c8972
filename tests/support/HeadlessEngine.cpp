/*
 * Builds an engine application on a hand-driven clock and steps it frame by frame. The options
 * become an engine configuration, a hook may adjust it, and the application is made from the
 * result. The wrapper class keeps the application, its clock and an event injector together.
 */
#include "support/HeadlessEngine.h"

#include <cstdlib>

#include "engine/resource/Resources.h"

namespace headless {

std::filesystem::path generatedAssetsFolder() {
    return VERDALO_GENERATED_ASSETS_DIR;
}

std::filesystem::path freshOutputFolder(const std::filesystem::path& relative) {
    const std::filesystem::path folder = std::filesystem::path(VERDALO_OUTPUT_DIR) / relative;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

App makeApp(Options options) {
    if (options.realWindow) {
        // Clears a dummy driver set by an earlier call in the same process.
        unsetenv("SDL_VIDEODRIVER");
    } else {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::ApplicationConfig config;
    config.windowTitle = options.windowTitle;
    config.assetsRoot = options.assetsRoot.empty() ? generatedAssetsFolder() : options.assetsRoot;
    config.writableFolder = options.writableFolder;
    config.softwareRenderer = !options.realWindow;
    config.organisation = options.organisation;
    config.applicationName = options.applicationName;
    config.logOutput = options.logOutput;
    auto manual = std::make_unique<engine::ManualClock>();
    App made;
    made.clock = manual.get();
    config.clock = std::move(manual);
    // Runs last so that it can override the settings above; it must leave the clock in place,
    // because made.clock points at it.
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
    injector_ = std::make_unique<engine::EventInjector>(*app_);
}

bool HeadlessEngine::step(double seconds) {
    app_->start();
    clock_->advanceSeconds(seconds);
    return app_->frame();
}

// Runs all count frames even if one returns false, as the result of step is dropped.
void HeadlessEngine::steps(int count, double seconds) {
    for (int i = 0; i < count; ++i) step(seconds);
}

}  // namespace headless

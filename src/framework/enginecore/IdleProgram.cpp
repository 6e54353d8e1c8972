#include "enginecore/IdleProgram.h"

#include <cstdlib>
#include <iostream>

#include "engine/app/Application.h"
#include "engine/app/RendererChoice.h"
#include "engine/platform/Platform.h"
#include "engine/resource/Resources.h"

int runIdleProgram(const IdleProgram& program, int argc, const char* const* argv) {
    for (int i = 1; i < argc;) {
        const auto renderer = engine::rendererArgument(argc, argv, i);
        if (!renderer || renderer->first.empty()) {
            std::cerr << program.programName << ": unknown argument \"" << argv[i]
                      << "\" (the one option is --renderer auto|software|accelerated)\n";
            return 2;
        }
        i += renderer->second;
    }
    if (program.organisation.empty() || program.applicationName.empty()) {
        std::cerr << program.programName
                  << ": the program names no save folder (organisation and application)\n";
        return 1;
    }
    if (!engine::Platform::displayAvailable()) {
        std::cerr << program.programName
                  << ": no display to open the window on (DISPLAY is not set); to run it without one, use a "
                     "virtual display: xvfb-run -s '-screen 0 1024x768x24' "
                  << program.programName << '\n';
        return 1;
    }
    try {
        // Declared before the application, so the game outlives every scene that points at it.
        std::shared_ptr<void> kept;
        engine::ApplicationConfig config;
        config.windowTitle = program.windowTitle;
        config.assetsRoot =
            engine::Platform::assetsFolder(engine::Platform::executableFolder(), program.package);
        config.organisation = program.organisation;
        config.applicationName = program.applicationName;
        const char* rendererValue =
            program.rendererVariable.empty() ? nullptr : std::getenv(program.rendererVariable.c_str());
        config.renderer = engine::rendererWish(argc, argv, rendererValue);
        if (program.hiddenFramesPerSecond > 0) config.hiddenFramesPerSecond = program.hiddenFramesPerSecond;
        engine::Application app(std::move(config));
        app.resources().setDefaultFont(app.resources().font(program.fonts));
        kept = program.setUp(app);
        app.run();
        if (program.afterRun) program.afterRun();
    } catch (const std::exception& e) {
        std::cerr << program.programName << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

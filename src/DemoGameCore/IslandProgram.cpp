/*
 * Runs a whole island program from its command line to its exit code. Arguments and display are
 * checked first, then the game container, the application and the scenes are set up and the main
 * loop runs. The game itself is built later, by the container's callback, from the application's
 * platform and resources. The result is 2 for a bad argument, 1 for a missing display or an
 * exception, and 0 after a normal end.
 */
#include "DemoGameCore/IslandProgram.h"

#include <cstdlib>
#include <iostream>

#include "DemoGameCore/DemoIdleGameContainer.h"
#include "assetgen/AssetCatalog.h"
#include "engine/app/Application.h"
#include "engine/app/RendererChoice.h"
#include "engine/platform/Platform.h"
#include "engine/resource/Resources.h"

int runIslandProgram(const IslandProgram& program, int argc, const char* const* argv) {
    // The header has no increment: the body advances i by the number of arguments the option took
    // up, which must be at least 1 for the loop to end.
    for (int i = 1; i < argc;) {
        const auto renderer = engine::rendererArgument(argc, argv, i);
        if (!renderer || renderer->first.empty()) {
            std::cerr << program.programName << ": unknown argument \"" << argv[i]
                      << "\" (the one option is --renderer auto|software|accelerated)\n";
            return 2;
        }
        i += renderer->second;
    }
    if (!engine::Platform::displayAvailable()) {
        std::cerr << program.programName
                  << ": no display to open the window on (DISPLAY is not set); to run it without one, use a "
                     "virtual display: xvfb-run -s '-screen 0 1024x768x24' "
                  << program.programName << '\n';
        return 1;
    }
    try {
        // Captured by reference below, so the callback sees the value assigned after the
        // application is built. Fetching the game before that assignment would dereference null.
        engine::Application* application = nullptr;
        // Declared before the application, so the game outlives every scene that points at it.
        DemoIdleGameContainer container([&application, &program] {
            // A null configuration makes DemoIdleGame fall back to its own DemoChildGameConfig.
            return std::make_unique<DemoIdleGame>(application->platform(), application->resources(),
                                                  application->platform().writableFolder(),
                                                  std::make_unique<RandomSource>(RandomSource::fromSystem()),
                                                  program.makeConfig ? program.makeConfig() : nullptr);
        });

        engine::ApplicationConfig config;
        config.windowTitle = program.windowTitle;
        config.assetsRoot = engine::Platform::executableFolder() / "assets";
        config.organisation = "Verdalo";
        config.applicationName = program.applicationName;
        // getenv gives null when the variable is unset, so rendererWish has to accept null.
        config.renderer = engine::rendererWish(argc, argv, std::getenv("VERDALO_RENDERER"));
        // Hidden, only the logic clock matters: one display frame per logic frame.
        config.hiddenFramesPerSecond = DemoIdleGame::LOGIC_FRAME_PER_SECOND;
        engine::Application app(std::move(config));
        application = &app;
        app.resources().setDefaultFont(app.resources().font(
            {std::string(assets::FONT_FILE), "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"}));
        program.registerScenes(app, container);
        app.run();
    } catch (const std::exception& e) {
        std::cerr << program.programName << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

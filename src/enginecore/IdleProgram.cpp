/*
 * Takes a game from its settings to a running window and turns failure into an exit code. The
 * display is checked first; configuration, default font, the game's own set-up and the main loop
 * then follow in that order inside one try block.
 */
#include "enginecore/IdleProgram.h"

#include <iostream>

#include "engine/app/Application.h"
#include "engine/platform/Platform.h"
#include "engine/resource/Resources.h"

int runIdleProgram(const IdleProgram& program) {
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
        config.assetsRoot = engine::Platform::executableFolder() / "assets";
        config.organisation = program.organisation;
        config.applicationName = program.applicationName;
        engine::Application app(std::move(config));
        app.resources().setDefaultFont(app.resources().font({program.font, program.fallbackFont}));
        kept = program.setUp(app);
        app.run();
    } catch (const std::exception& e) {
        // An exception from the set-up or from the running loop ends here as well; by then
        // unwinding has destroyed the application and released the game.
        std::cerr << program.programName << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

#include "DemoGameCore/IslandProgram.h"

#include <iostream>

#include "DemoGameCore/DemoIdleGameContainer.h"
#include "assetgen/AssetCatalog.h"
#include "engine/app/Application.h"
#include "engine/platform/Platform.h"
#include "engine/resource/Resources.h"

int runIslandProgram(const IslandProgram& program) {
    if (!engine::Platform::displayAvailable()) {
        std::cerr << program.programName
                  << ": no display to open the window on (DISPLAY is not set); to run it without one, use a "
                     "virtual display: xvfb-run -s '-screen 0 1024x768x24' "
                  << program.programName << '\n';
        return 1;
    }
    try {
        engine::Application* application = nullptr;
        // Declared before the application, so the game outlives every scene that points at it.
        DemoIdleGameContainer container([&application, &program] {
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
        engine::Application app(std::move(config));
        application = &app;
        app.resources().setDefaultFont(
            app.resources().font({std::string(assets::BROWSER_FONT_FILE), std::string(assets::FONT_FILE),
                                  "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"}));
        program.registerScenes(app, container);
        app.run();
    } catch (const std::exception& e) {
        std::cerr << program.programName << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

// The framework demo: the island's game played through the idle framework's generic screens and
// boards, in a window of its own with a save folder of its own.
#include <iostream>
#include <memory>

#include "DemoGameCore/DemoIdleGameContainer.h"
#include "assetgen/AssetCatalog.h"
#include "engine/app/Application.h"
#include "engine/platform/Platform.h"
#include "engine/resource/Resources.h"
#include "frameworkdemo/FrameworkDemoConfig.h"
#include "frameworkdemo/FrameworkDemoMenuScreen.h"
#include "frameworkdemo/FrameworkDemoPlayScreen.h"
#include "frameworkdemo/FrameworkDemoScenes.h"

int main() {
    if (!engine::Platform::displayAvailable()) {
        std::cerr
            << "framework-demo: no display to open the window on (DISPLAY is not set); to run it without "
               "one, use a virtual display: xvfb-run -s '-screen 0 1024x768x24' framework-demo\n";
        return 1;
    }
    try {
        engine::Application* application = nullptr;
        // Declared before the application, so the game outlives every scene that points at it.
        DemoIdleGameContainer container([&application] {
            return std::make_unique<DemoIdleGame>(application->platform(), application->resources(),
                                                  application->platform().writableFolder(),
                                                  std::make_unique<RandomSource>(RandomSource::fromSystem()),
                                                  std::make_unique<FrameworkDemoConfig>());
        });

        engine::ApplicationConfig config;
        config.windowTitle = "Verdalo Island - framework demo";
        config.assetsRoot = engine::Platform::executableFolder() / "assets";
        config.organisation = "Verdalo";
        config.applicationName = "FrameworkDemo";
        engine::Application app(std::move(config));
        application = &app;
        app.resources().setDefaultFont(app.resources().font(
            {std::string(assets::FONT_FILE), "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"}));
        app.registerScene(FrameworkDemoMenuScreen::SCENE_NAME,
                          [&container](engine::SceneBuilder& s) { buildFrameworkMenuScene(s, container); });
        app.registerScene(FrameworkDemoPlayScreen::SCENE_NAME,
                          [&container](engine::SceneBuilder& s) { buildFrameworkPlayScene(s, container); });
        app.setEntryScene(FrameworkDemoMenuScreen::SCENE_NAME);
        app.run();
    } catch (const std::exception& e) {
        std::cerr << "framework-demo: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

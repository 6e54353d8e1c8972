// The game: a window on the menu scene; the play scene follows a choice there.
#include <iostream>
#include <memory>

#include "DemoGameCore/DemoIdleGameContainer.h"
#include "DemoGameCore/ui/scene/MenuScene.h"
#include "DemoGameCore/ui/scene/PlayScene.h"
#include "DemoGameCore/ui/screen/DemoMenuScreen.h"
#include "DemoGameCore/ui/screen/DemoPlayScreen.h"
#include "assetgen/AssetCatalog.h"
#include "engine/app/Application.h"
#include "engine/platform/Platform.h"
#include "engine/resource/Resources.h"

// Returns 0 after a normal run and 1 when there is no display or an exception ends the game.
int main() {
    // Checked before anything is built, so a missing display gives a hint on what to do instead of
    // a failure from deeper in the engine.
    if (!engine::Platform::displayAvailable()) {
        std::cerr << "verdalo: no display to open the game window on (DISPLAY is not set); to run it without "
                     "one, use a virtual display: xvfb-run -s '-screen 0 1024x768x24' verdalo\n";
        return 1;
    }
    try {
        // Filled in further down, once the application exists. The container's factory captures
        // this variable by reference, so it sees the later value; it must not run while the
        // pointer is still null.
        engine::Application* application = nullptr;
        // Declared before the application, so the game outlives every scene that points at it.
        DemoIdleGameContainer container([&application] {
            return std::make_unique<DemoIdleGame>(application->platform(), application->resources(),
                                                  application->platform().writableFolder(),
                                                  std::make_unique<RandomSource>(RandomSource::fromSystem()));
        });

        // The configuration is complete before the application is constructed, because it is moved
        // in there and not used again.
        engine::ApplicationConfig config;
        config.windowTitle = "Verdalo Island";
        config.assetsRoot = engine::Platform::executableFolder() / "assets";
        config.organisation = "Verdalo";
        config.applicationName = "VerdaloIsland";
        engine::Application app(std::move(config));
        application = &app;
        app.resources().setDefaultFont(app.resources().font(
            {std::string(assets::FONT_FILE), "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"}));

        // Both scene builders capture the one container by reference, so the menu and the play
        // scene work on the same game.
        app.registerScene(DemoMenuScreen::SCENE_NAME,
                          [&container](engine::SceneBuilder& s) { buildMenuScene(s, container); });
        app.registerScene(DemoPlayScreen::SCENE_NAME,
                          [&container](engine::SceneBuilder& s) { buildPlayScene(s, container); });
        app.setEntryScene(DemoMenuScreen::SCENE_NAME);
        app.run();
    } catch (const std::exception& e) {
        // Exceptions from setup and from run() both end here, with the message on the error
        // stream.
        std::cerr << "verdalo: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

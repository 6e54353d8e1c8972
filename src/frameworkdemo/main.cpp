// The framework demo: the island's game played through the idle framework's generic screens and
// boards, in a window of its own with a save folder of its own.
#include "DemoGameCore/DemoIdleGameContainer.h"
#include "DemoGameCore/IslandProgram.h"
#include "engine/app/Application.h"
#include "frameworkdemo/FrameworkDemoConfig.h"
#include "frameworkdemo/FrameworkDemoMenuScreen.h"
#include "frameworkdemo/FrameworkDemoPlayScreen.h"
#include "frameworkdemo/FrameworkDemoScenes.h"

int main(int argc, char** argv) {
    IslandProgram program;
    program.programName = "framework-demo";
    program.windowTitle = "Verdalo Island - framework demo";
    program.applicationName = "FrameworkDemo";
    program.makeConfig = [] { return std::make_unique<FrameworkDemoConfig>(); };
    program.registerScenes = [](engine::Application& app, DemoIdleGameContainer& container) {
        app.registerScene(FrameworkDemoMenuScreen::SCENE_NAME,
                          [&container](engine::SceneBuilder& s) { buildFrameworkMenuScene(s, container); });
        app.registerScene(FrameworkDemoPlayScreen::SCENE_NAME,
                          [&container](engine::SceneBuilder& s) { buildFrameworkPlayScene(s, container); });
        app.setEntryScene(FrameworkDemoMenuScreen::SCENE_NAME);
    };
    return runIslandProgram(program, argc, argv);
}

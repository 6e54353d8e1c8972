// The game: a window on the menu scene; the play scene follows a choice there.
#include "DemoGameCore/DemoIdleGameContainer.h"
#include "DemoGameCore/IslandProgram.h"
#include "DemoGameCore/ui/scene/MenuScene.h"
#include "DemoGameCore/ui/scene/PlayScene.h"
#include "DemoGameCore/ui/screen/DemoMenuScreen.h"
#include "DemoGameCore/ui/screen/DemoPlayScreen.h"
#include "engine/app/Application.h"

// Describes the game in an IslandProgram, with its names and a callback that registers the menu
// and play scenes, and returns what runIslandProgram gives back. The scene builders capture
// container by reference, so it must outlive every scene built through them. The entry scene is
// set after the registrations, as setEntryScene throws for a name not yet registered.
int main(int argc, char** argv) {
    IslandProgram program;
    program.programName = "verdalo";
    program.windowTitle = "Verdalo Island";
    program.applicationName = "VerdaloIsland";
    program.package = "verdalo";
    program.registerScenes = [](engine::Application& app, DemoIdleGameContainer& container) {
        app.registerScene(DemoMenuScreen::SCENE_NAME,
                          [&container](engine::SceneBuilder& s) { buildMenuScene(s, container); });
        app.registerScene(DemoPlayScreen::SCENE_NAME,
                          [&container](engine::SceneBuilder& s) { buildPlayScene(s, container); });
        app.setEntryScene(DemoMenuScreen::SCENE_NAME);
    };
    return runIslandProgram(program, argc, argv);
}

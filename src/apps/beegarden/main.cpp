// The bee garden: a small idle game on the idle framework, in a window of its own with a save folder
// of its own.
#include <memory>

#include "beegarden/BeeGardenIds.h"
#include "beegarden/BeeGardenScenes.h"
#include "beegarden/BeeGardenScreens.h"
#include "engine/app/Application.h"
#include "engine/platform/Platform.h"
#include "enginecore/IdleProgram.h"

int main(int argc, char** argv) {
    IdleProgram program;
    program.programName = "bee-garden";
    program.windowTitle = "Bee Garden";
    program.organisation = "Verdalo";
    program.applicationName = "BeeGarden";
    program.rendererVariable = "VERDALO_RENDERER";
    program.fonts = {garden::FONT};
    program.saveInUseLines = {"Bee Garden is already running with this save. Close the other window first.",
                              "蜜蜂花园已在使用此存档运行。请先关闭另一个窗口。"};
    program.setUp = [](engine::Application& app) {
        auto container = std::make_shared<BeeGardenContainer>([&app] {
            return std::make_unique<BeeGardenGame>(app.platform(), app.resources(),
                                                   app.platform().writableFolder());
        });
        BeeGardenContainer& games = *container;
        app.registerScene(BeeGardenMenuScreen::SCENE_NAME,
                          [&games](engine::SceneBuilder& s) { buildBeeGardenMenuScene(s, games); });
        app.registerScene(BeeGardenPlayScreen::SCENE_NAME,
                          [&games](engine::SceneBuilder& s) { buildBeeGardenPlayScene(s, games); });
        app.setEntryScene(BeeGardenMenuScreen::SCENE_NAME);
        return std::shared_ptr<void>(container);
    };
    return runIdleProgram(program, argc, argv);
}

// The framework demo: the island's game played through the idle framework's generic screens and
// boards, in a window of its own with a save folder of its own.
#include <memory>

#include "DemoGameCore/DemoIdleGameContainer.h"
#include "DemoGameCore/logic/SaveInUseTexts.h"
#include "engine/app/Application.h"
#include "engine/platform/Platform.h"
#include "enginecore/IdleProgram.h"
#include "frameworkdemo/FrameworkDemoConfig.h"
#include "frameworkdemo/FrameworkDemoMenuScreen.h"
#include "frameworkdemo/FrameworkDemoPlayScreen.h"
#include "frameworkdemo/FrameworkDemoScenes.h"

// Describes the program and leaves the running to runIdleProgram. The setUp callback is only
// stored here and does its work once an Application exists.
int main(int argc, char** argv) {
    IdleProgram program;
    program.programName = "framework-demo";
    program.windowTitle = "Verdalo Island - framework demo";
    program.organisation = "Verdalo";
    program.applicationName = "FrameworkDemo";
    program.rendererVariable = "VERDALO_RENDERER";
    // One path is relative and the other is an absolute Linux system path to a font of the same
    // file name.
    program.fonts = {"fonts/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
    program.saveInUseLines = SaveInUseTexts::messageInEveryLanguage();
    program.setUp = [](engine::Application& app) {
        // The container gets a recipe for a game rather than a game. Each call makes a new random
        // source and a new config and hands their ownership to the game. The recipe keeps a
        // reference to app, so app must outlive its use.
        auto container = std::make_shared<DemoIdleGameContainer>([&app] {
            return std::make_unique<DemoIdleGame>(app.platform(), app.resources(),
                                                  app.platform().writableFolder(),
                                                  std::make_unique<RandomSource>(RandomSource::fromSystem()),
                                                  std::make_unique<FrameworkDemoConfig>());
        });
        // The scene callbacks hold a plain reference, which does not keep the container alive.
        DemoIdleGameContainer& games = *container;
        app.registerScene(FrameworkDemoMenuScreen::SCENE_NAME,
                          [&games](engine::SceneBuilder& s) { buildFrameworkMenuScene(s, games); });
        app.registerScene(FrameworkDemoPlayScreen::SCENE_NAME,
                          [&games](engine::SceneBuilder& s) { buildFrameworkPlayScene(s, games); });
        app.setEntryScene(FrameworkDemoMenuScreen::SCENE_NAME);
        // Returning the pointer is what keeps the container alive after this callback ends;
        // without it the references above would dangle. A shared_ptr<void> made from a typed one
        // still destroys the object with its real type.
        return std::shared_ptr<void>(container);
    };
    return runIdleProgram(program, argc, argv);
}

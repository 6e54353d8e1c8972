#include "DemoGameCore/IslandProgram.h"

#include "DemoGameCore/DemoIdleGameContainer.h"
#include "DemoGameCore/logic/SaveInUseTexts.h"
#include "DemoGameCore/ui/scene/SaveInUseScene.h"
#include "assetgen/AssetCatalog.h"
#include "engine/app/Application.h"
#include "enginecore/IdleProgram.h"

int runIslandProgram(const IslandProgram& program, int argc, const char* const* argv) {
    IdleProgram idle;
    idle.programName = program.programName;
    idle.windowTitle = program.windowTitle;
    idle.organisation = "Verdalo";
    idle.applicationName = program.applicationName;
    idle.rendererVariable = "VERDALO_RENDERER";
    idle.fonts = {std::string(assets::BROWSER_FONT_FILE), std::string(assets::FONT_FILE),
                  "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
    // Hidden, only the logic clock matters: one display frame per logic frame.
    idle.hiddenFramesPerSecond = DemoIdleGame::LOGIC_FRAME_PER_SECOND;
    // Another window on the same save: said before the menu, in both languages, with a Quit button.
    idle.saveInUseLines = SaveInUseTexts::messageInEveryLanguage();
    idle.saveInUseScene = buildSaveInUseScene;
    idle.setUp = [&program](engine::Application& app) {
        auto container = std::make_shared<DemoIdleGameContainer>([&app, &program] {
            return std::make_unique<DemoIdleGame>(app.platform(), app.resources(),
                                                  app.platform().writableFolder(),
                                                  std::make_unique<RandomSource>(RandomSource::fromSystem()),
                                                  program.makeConfig ? program.makeConfig() : nullptr);
        });
        program.registerScenes(app, *container);
        return std::shared_ptr<void>(container);
    };
    return runIdleProgram(idle, argc, argv);
}

// The bee garden: a small idle game on the idle framework's kit, in a window of its own with a save
// folder of its own.
#include <memory>

#include "beegarden/BeeGardenContent.h"
#include "beegarden/BeeGardenScenes.h"
#include "beegarden/BeeGardenScreens.h"
#include "engine/app/Application.h"
#include "enginecore/kit/RunStandardGame.h"

int main(int argc, char** argv) {
    IdleProgram program = standardProgram(beeGardenSpec());
    // The kit's program with the garden's own screens, named for it in the log.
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

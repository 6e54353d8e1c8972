#include "enginecore/kit/RunStandardGame.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/platform/Platform.h"
#include "enginecore/kit/StandardScenes.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

IdleProgram standardProgram(const StandardGameSpec& spec) {
    IdleProgram program;
    program.programName = spec.programName;
    program.windowTitle = spec.windowTitle;
    program.windowWidth = spec.width;
    program.windowHeight = spec.height;
    program.organisation = spec.organisation;
    program.applicationName = spec.applicationName;
    program.rendererVariable = "VERDALO_RENDERER";
    program.fonts = {spec.font};
    for (const LanguageEntry& language : spec.content.languages().entries()) {
        const std::string& line = spec.content.texts->in(language.language).saveInUse;
        if (!line.empty()) program.saveInUseLines.push_back(line);
    }
    program.setUp = [spec](engine::Application& app) {
        auto container = std::make_shared<StandardGameContainer>([spec, &app] {
            return std::make_unique<StandardGame>(spec, app.platform(), app.resources(),
                                                  app.platform().writableFolder());
        });
        const StandardGameSource game = [games = container.get()]() -> StandardGame& {
            return games->Game();
        };
        app.registerScene(spec.layout.menuScene,
                          [game](engine::SceneBuilder& s) { buildStandardMenuScene(s, game); });
        app.registerScene(spec.layout.playScene,
                          [game](engine::SceneBuilder& s) { buildStandardPlayScene(s, game); });
        app.setEntryScene(spec.layout.menuScene);
        return std::shared_ptr<void>(container);
    };
#ifdef __EMSCRIPTEN__
    // A page cannot close itself: it says the game ended and waits, idle, until it is left.
    program.afterRun = [] {
        EM_ASM({
            if (Module.verdaloQuit) Module.verdaloQuit();
        });
        for (;;) emscripten_sleep(60'000);
    };
#endif
    return program;
}

int runStandardGame(const StandardGameSpec& spec, int argc, const char* const* argv,
                    const std::function<void(IdleProgram&)>& change) {
    IdleProgram program = standardProgram(spec);
    if (change) change(program);
    return runIdleProgram(program, argc, argv);
}

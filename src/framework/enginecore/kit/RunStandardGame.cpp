/*
 * Turns a blueprint into an IdleProgram and runs it. The plain fields are copied at once, while
 * the game container and both scenes are made later, when the program calls setUp with the
 * application. The scenes reach the game through a source function that asks the container each
 * time it is called.
 */
#include "enginecore/kit/RunStandardGame.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/platform/Platform.h"
#include "enginecore/kit/StandardScenes.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

IdleProgram standardProgram(const StandardGameBlueprint& blueprint) {
    IdleProgram program;
    program.programName = blueprint.programName;
    program.windowTitle = blueprint.windowTitle;
    program.windowWidth = blueprint.width;
    program.windowHeight = blueprint.height;
    program.organisation = blueprint.organisation;
    program.applicationName = blueprint.applicationName;
    program.rendererVariable = "VERDALO_RENDERER";
    program.fonts = {blueprint.font};
    for (const LanguageEntry& language : blueprint.content.languages().entries()) {
        const std::string& line = blueprint.content.texts->in(language.language).saveInUse;
        // Languages without such a line are skipped, so the list holds no blanks.
        if (!line.empty()) program.saveInUseLines.push_back(line);
    }
    // The blueprint is captured by value, because this function runs after standardProgram has
    // returned and must not depend on the caller's object.
    program.setUp = [blueprint](engine::Application& app) {
        auto container = std::make_shared<StandardGameContainer>([blueprint, &app] {
            return std::make_unique<StandardGame>(blueprint, app.platform(), app.resources(),
                                                  app.platform().writableFolder());
        });
        // Holds a plain pointer, so it works only while the container lives; the shared pointer
        // returned at the end of setUp is what hands that ownership to the caller.
        const StandardGameSource game = [games = container.get()]() -> StandardGame& {
            return games->Game();
        };
        app.registerScene(blueprint.layout.menuScene,
                          [game](engine::SceneBuilder& s) { buildStandardMenuScene(s, game); });
        app.registerScene(blueprint.layout.playScene,
                          [game](engine::SceneBuilder& s) { buildStandardPlayScene(s, game); });
        app.setEntryScene(blueprint.layout.menuScene);
        return std::shared_ptr<void>(container);
    };
#ifdef __EMSCRIPTEN__
    // A page cannot close itself: it says the game ended and waits, idle, until it is left.
    program.afterRun = [] {
        EM_ASM({
            if (Module.verdaloQuit) Module.verdaloQuit();
        });
        // Each round sleeps for 60,000 ms, one minute, and the loop has no exit, so afterRun does
        // not return here.
        for (;;) emscripten_sleep(60'000);
    };
#endif
    return program;
}

int runStandardGame(const StandardGameBlueprint& blueprint, int argc, const char* const* argv,
                    const std::function<void(IdleProgram&)>& change) {
    IdleProgram program = standardProgram(blueprint);
    // Applied last, so it can override whatever the blueprint set. An empty function is skipped,
    // since calling one would throw.
    if (change) change(program);
    return runIdleProgram(program, argc, argv);
}

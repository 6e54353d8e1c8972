/*
 * Turns a program description and the command line into a running island game. The options that
 * only print are answered first; otherwise an IdleProgram is filled in and handed to
 * runIdleProgram, which later calls setUp with the application. That step makes the game container
 * and lets the program register its scenes on it. In the browser a further step after the run
 * keeps the page waiting.
 */
#include "DemoGameCore/IslandProgram.h"

#include "DemoGameCore/DemoIdleGameContainer.h"
#include "DemoGameCore/logic/SaveInUseTexts.h"
#include "DemoGameCore/ui/scene/SaveInUseScene.h"
#include "assetgen/AssetCatalog.h"
#include "engine/app/Application.h"
#include "enginecore/IdleProgram.h"

#include <iostream>
#include <ostream>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#ifndef VERDALO_VERSION
#error "VERDALO_VERSION is set by the build from the project's version"
#endif

namespace {

// Takes the stream as a parameter, so the text can be captured as well as printed. The names come
// from the program, so games sharing this code show their own.
void printHelp(const IslandProgram& program, std::ostream& out) {
    out << "Usage: " << program.programName
        << " [--renderer auto|software|accelerated] [--version] [--help]\n"
        << program.windowTitle << ": an idle building game on a hexagonal island.\n"
        << "  --renderer MODE  software, accelerated, or auto (the default: software without a GPU);\n"
        << "                   also the environment variable VERDALO_RENDERER\n"
        << "  --version        print the version and exit\n"
        << "  --help           print this help and exit\n"
        << "The game saves itself to " << program.applicationName
        << "/save.json in the per-user data folder\n"
        << "($XDG_DATA_HOME/Verdalo, by default ~/.local/share/Verdalo).\n"
        << "用法：" << program.programName << " [--renderer auto|software|accelerated] [--version] [--help]\n"
        << "  --renderer 选择绘制方式（也可用环境变量 VERDALO_RENDERER）；--version 显示版本；--help "
           "显示本帮助。\n"
        << "游戏自动保存在用户数据文件夹中（$XDG_DATA_HOME/Verdalo，默认 ~/.local/share/Verdalo）。\n";
}

}  // namespace

std::string_view islandVersion() {
    return VERDALO_VERSION;
}

int runIslandProgram(const IslandProgram& program, int argc, const char* const* argv) {
    return runIslandProgram(program, argc, argv, std::cout);
}

int runIslandProgram(const IslandProgram& program, int argc, const char* const* argv, std::ostream& out) {
    // Answers before any window or save is touched, and the first printing option found wins. With
    // "--renderer software --version" the first two words are passed over and the version is
    // printed. Arguments not handled here go on unchanged to runIdleProgram.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version") {
            out << program.programName << ' ' << islandVersion() << '\n';
            return 0;
        }
        if (argument == "--help" || argument == "-h") {
            printHelp(program, out);
            return 0;
        }
    }
    IdleProgram idle;
    idle.programName = program.programName;
    idle.windowTitle = program.windowTitle;
    idle.organisation = "Verdalo";
    idle.applicationName = program.applicationName;
    idle.package = program.package;
    idle.rendererVariable = "VERDALO_RENDERER";
    idle.fonts = {std::string(assets::BROWSER_FONT_FILE), std::string(assets::FONT_FILE),
                  "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
    // Hidden, only the logic clock matters: one display frame per logic frame.
    idle.hiddenFramesPerSecond = DemoIdleGame::LOGIC_FRAME_PER_SECOND;
    // Another window on the same save: said before the menu, in both languages, with a Quit button.
    idle.saveInUseLines = SaveInUseTexts::messageInEveryLanguage();
    idle.saveInUseScene = buildSaveInUseScene;
    // Holds the program by reference, which lasts because runIdleProgram is called from within
    // this function.
    idle.setUp = [&program](engine::Application& app) {
        // Only the recipe is stored at this point; the container builds the game on first use. An
        // empty makeConfig yields a null configuration, and DemoIdleGame then takes its own.
        auto container = std::make_shared<DemoIdleGameContainer>([&app, &program] {
            return std::make_unique<DemoIdleGame>(app.platform(), app.resources(),
                                                  app.platform().writableFolder(),
                                                  std::make_unique<RandomSource>(RandomSource::fromSystem()),
                                                  program.makeConfig ? program.makeConfig() : nullptr);
        });
        program.registerScenes(app, *container);
        // The scenes were given a plain reference to the container, so whoever receives this
        // pointer must hold it as long as they are in use. Although typed void, it still destroys
        // the container properly.
        return std::shared_ptr<void>(container);
    };
#ifdef __EMSCRIPTEN__
    // A page cannot close itself: it shows that the game ended, whether it was saved, and the way
    // back, which loads the page anew. Nothing is torn down: the game waits here, idle, until the
    // page goes, and its memory goes with it.
    idle.afterRun = [] {
        // The hook is optional: a page that does not define it is simply left waiting.
        EM_ASM({
            if (Module.verdaloQuit) Module.verdaloQuit();
        });
        // Sleeping hands control back to the browser for a minute at a time, where a plain endless
        // loop would freeze the page.
        for (;;) emscripten_sleep(60'000);
    };
#endif
    return runIdleProgram(idle, argc, argv);
}

/*
 * Runs a program from its arguments to its exit code. It checks the arguments, the save folder
 * names and the display, then finds and locks the save folder, and only then builds the
 * application, so no game is set up on a save that another run holds. A bad argument returns 2, a
 * failed start or run 1, a held save IDLE_PROGRAM_SAVE_IN_USE and a normal end 0.
 */
#include "enginecore/IdleProgram.h"

#include <cstdlib>
#include <iostream>

#include "engine/app/Application.h"
#include "engine/app/RendererChoice.h"
#include "engine/platform/Platform.h"
#include "engine/resource/Resources.h"
#include "gamelib/save/file/SaveFolderLock.h"

namespace {

void printLines(const IdleProgram& program, const std::string& message) {
    std::string::size_type start = 0;
    // Prints each part that ends in a newline; the line after the loop prints the rest. "a\nb"
    // from program p becomes "p: a" and "p: b", and an empty message still gives one prefixed
    // line.
    for (std::string::size_type end; (end = message.find('\n', start)) != std::string::npos; start = end + 1)
        std::cerr << program.programName << ": " << message.substr(start, end - start) << '\n';
    std::cerr << program.programName << ": " << message.substr(start) << '\n';
}

// On standard error, and in a message box for a player who started the program from a menu.
void tellStop(const IdleProgram& program, const std::string& message) {
    printLines(program, message);
    if (program.showMessageBox) {
        program.showMessageBox(program.windowTitle, message);
    } else {
        engine::Platform::showMessageBox(program.windowTitle, message);
    }
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    // The newline goes in front of a line once there is text, so {"a", "b"} gives "a\nb" with none
    // at the end.
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

engine::ApplicationConfig configOf(const IdleProgram& program, int argc, const char* const* argv,
                                   const std::filesystem::path& saveFolder) {
    engine::ApplicationConfig config;
    config.windowTitle = program.windowTitle;
    config.logicalWidth = program.windowWidth;
    config.logicalHeight = program.windowHeight;
    config.assetsRoot = engine::Platform::assetsFolder(engine::Platform::executableFolder(), program.package);
    config.organisation = program.organisation;
    config.applicationName = program.applicationName;
    config.writableFolder = saveFolder;
    // Null stands both for a program that names no variable and for a variable that is not set.
    const char* rendererValue =
        program.rendererVariable.empty() ? nullptr : std::getenv(program.rendererVariable.c_str());
    config.renderer = engine::rendererWish(argc, argv, rendererValue);
    // Zero or less keeps the default of ApplicationConfig.
    if (program.hiddenFramesPerSecond > 0) config.hiddenFramesPerSecond = program.hiddenFramesPerSecond;
    return config;
}

}  // namespace

int runIdleProgram(const IdleProgram& program, int argc, const char* const* argv) {
    // The header has no increment because an option may span several arguments: the body adds the
    // count that came with it, so a count of 2 at index 1 moves on to 3.
    for (int i = 1; i < argc;) {
        const auto renderer = engine::rendererArgument(argc, argv, i);
        if (!renderer || renderer->first.empty()) {
            std::cerr << program.programName << ": unknown argument \"" << argv[i]
                      << "\" (the one option is --renderer auto|software|accelerated)\n";
            return 2;
        }
        i += renderer->second;
    }
    // Both names are required even when the program gives its own save folder, as configOf passes
    // them on too.
    if (program.organisation.empty() || program.applicationName.empty()) {
        std::cerr << program.programName
                  << ": the program names no save folder (organisation and application)\n";
        return 1;
    }
    // Reported on standard error only, as a message box would need the display as well.
    if (!engine::Platform::displayAvailable()) {
        std::cerr << program.programName
                  << ": no display to open the window on (DISPLAY is not set); to run it without one, use a "
                     "virtual display: xvfb-run -s '-screen 0 1024x768x24' "
                  << program.programName << '\n';
        return 1;
    }
    std::filesystem::path saveFolder;
    try {
        // A folder set by the program wins, and the platform is searched only without one.
        saveFolder = program.saveFolder ? *program.saveFolder
                                        : engine::Platform::findWritableFolder(program.organisation,
                                                                               program.applicationName);
    } catch (const std::exception& e) {
        tellStop(program, e.what());
        return 1;
    }
    // Held until the program ends, the application and its last save included.
    const SaveFolderLock lock = SaveFolderLock::acquire(saveFolder.string());
    // Only a lock held elsewhere stops the run. An unavailable lock lets the game start, with a
    // warning once the application's log exists.
    if (lock.state() == SaveFolderLock::State::HeldElsewhere) {
        const std::vector<std::string> lines =
            program.saveInUseLines.empty()
                ? std::vector<
                      std::string>{program.windowTitle +
                                   " is already running with this save. Close the other window first."}
                : program.saveInUseLines;
        if (!program.saveInUseScene) {
            tellStop(program, joined(lines));
            return IDLE_PROGRAM_SAVE_IN_USE;
        }
        printLines(program, joined(lines));
        try {
            engine::Application app(configOf(program, argc, argv, saveFolder));
            app.resources().setDefaultFont(app.resources().font(program.fonts));
            // The scene builder captures by reference, which holds because program and lines both
            // outlive app.
            app.registerScene("SaveInUse", [&program, &lines](engine::SceneBuilder& s) {
                program.saveInUseScene(s, lines);
            });
            app.run();
        } catch (const std::exception&) {
            // If the window for the notice can't be opened or fails, the player still gets the
            // text in a message box.
            tellStop(program, joined(lines));
        }
        return IDLE_PROGRAM_SAVE_IN_USE;
    }
    try {
        // Declared before the application, so the game outlives every scene that points at it.
        std::shared_ptr<void> kept;
        engine::Application app(configOf(program, argc, argv, saveFolder));
        if (lock.state() == SaveFolderLock::State::Unavailable) {
            app.platform().logWarning("[" + program.programName +
                                      "] warning: the save folder is not locked: " + lock.reason());
        }
        // The default font is set before setUp, so what setUp builds can already rely on it.
        app.resources().setDefaultFont(app.resources().font(program.fonts));
        kept = program.setUp(app);
        app.run();
        // Runs while the application, the kept object and the folder lock still exist, and is
        // skipped when setUp or run throws.
        if (program.afterRun) program.afterRun();
    } catch (const std::exception& e) {
        // By now the application and then the kept object have been destroyed, while the lock is
        // held until the function returns.
        std::cerr << program.programName << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

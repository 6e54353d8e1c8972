#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/input/EventInjector.h"
#include "engine/resource/PixelImage.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "enginecore/kit/StandardGame.h"

class IdleGameplayContext;

// A game on the kit played headless, as its tests play it: the blueprint's scenes on the given assets with
// its font, a save folder of the test's own, a manual clock and injected clicks. restart() closes the
// game and opens it again on the same folder.
namespace headless {

class StandardGameRun {
public:
    // Starts the game on its menu.
    StandardGameRun(StandardGameBlueprint blueprint, std::filesystem::path assetsRoot,
                    std::filesystem::path saveFolder);
    ~StandardGameRun();

    void restart();

    // One display frame of `seconds` (short ones for clicks, so that no logic frame runs between a
    // click and its check).
    void step(double seconds = 0.001);
    // Display frames of exactly one logic frame each (while the clock runs).
    void logicFrames(int count);
    // A click at the middle of the object's button (its rectangle without one), then a short frame.
    void click(const engine::SceneObject& target);
    void click(const std::string& path) { click(object(path)); }
    // New Game or Continue on the menu, then the play scene's first logic frame.
    void newGame();
    void continueGame();

    // Objects by their path in the scene; menu(...), play(...) and popup(...) put the screen's roots
    // before the rest ("LemonadeMenuScreen/_uiRoot/" + child).
    engine::SceneObject& object(const std::string& path) const;
    template <class T>
    T& component(const std::string& path) const {
        return object(path).requireComponent<T>();
    }
    std::string menu(const std::string& child) const;
    std::string play(const std::string& child) const;
    std::string popup(const std::string& child) const;

    engine::Application& app() const { return *app_; }
    engine::EventInjector& input() const { return *injector; }
    StandardGame& game() const { return container->Game(); }
    IdleGameplayContext& core() const;
    int64_t amount(const std::string& resource) const;
    engine::PixelImage frame() const { return app_->captureFrame(); }
    const std::filesystem::path& saveFolder() const { return folder; }

private:
    void start();
    void stop();

    StandardGameBlueprint blueprint;
    std::filesystem::path assets;
    std::filesystem::path folder;
    std::unique_ptr<StandardGameContainer> container;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::EventInjector> injector;
    engine::ManualClock* clock = nullptr;
};

}  // namespace headless

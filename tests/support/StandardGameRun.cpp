/*
 * Plays a kit game from its blueprint through injected clicks and a clock that moves only in
 * step(). start() builds the application, the game's container, the two scenes and the injector,
 * and stop() takes them down again; restart() runs both on the same save folder. The container's
 * factory and the scene builders hold `this`, so the object has to stay at one address while the
 * game runs. Clicks find their targets by scene path, and each is followed by a short frame that
 * handles it.
 */
#include "support/StandardGameRun.h"

#include <stdexcept>

#include "engine/resource/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "enginecore/kit/StandardScenes.h"
#include "enginecore/kit/StandardScreens.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/resource/StorageManager.h"
#include "support/HeadlessEngine.h"

namespace headless {

StandardGameRun::StandardGameRun(StandardGameBlueprint blueprint, std::filesystem::path assetsRoot,
                                 std::filesystem::path saveFolder)
    : blueprint(std::move(blueprint)), assets(std::move(assetsRoot)), folder(std::move(saveFolder)) {
    start();
}

StandardGameRun::~StandardGameRun() {
    stop();
}

void StandardGameRun::start() {
    Options options;
    options.windowTitle = blueprint.windowTitle;
    options.assetsRoot = assets;
    options.writableFolder = folder;
    options.organisation = blueprint.organisation;
    options.applicationName = blueprint.applicationName;
    // The blueprint names its own font, which is set as the default further down once the
    // resources exist.
    options.generatedFont = false;
    options.configure = [this](engine::ApplicationConfig& config) {
        config.logicalWidth = blueprint.width;
        config.logicalHeight = blueprint.height;
    };
    App made = makeApp(std::move(options));
    app_ = std::move(made.app);
    clock = made.clock;
    app_->resources().setDefaultFont(app_->resources().font({blueprint.font}));
    // The factory reads `app_` when it is called, so `app_` is assigned before this.
    container = std::make_unique<StandardGameContainer>([this] {
        return std::make_unique<StandardGame>(blueprint, app_->platform(), app_->resources(), folder);
    });
    // The scene builders ask the container for the game when they need it, instead of keeping a
    // reference taken now.
    const StandardGameSource game = [this]() -> StandardGame& { return container->Game(); };
    app_->registerScene(blueprint.layout.menuScene,
                        [game](engine::SceneBuilder& s) { buildStandardMenuScene(s, game); });
    app_->registerScene(blueprint.layout.playScene,
                        [game](engine::SceneBuilder& s) { buildStandardPlayScene(s, game); });
    app_->setEntryScene(blueprint.layout.menuScene);
    injector = std::make_unique<engine::EventInjector>(*app_);
    app_->start();
    step();
}

// The application first: its scenes point at the game.
void StandardGameRun::stop() {
    // The injector was made on the application, so it goes before it.
    injector.reset();
    app_.reset();
    container.reset();
}

// References got from object(), component() or core() before this call belong to the closed game;
// fetch them again afterwards.
void StandardGameRun::restart() {
    stop();
    start();
}

void StandardGameRun::step(double seconds) {
    clock->advanceSeconds(seconds);
    app_->frame();
}

void StandardGameRun::logicFrames(int count) {
    // The extra microsecond keeps rounding from leaving the time just short of a logic frame. At a
    // rate of 20, for example, each step would be 0.050001 s, and even 1000 of them add only one
    // millisecond.
    for (int i = 0; i < count; ++i) step(1.0 / StandardGame::LOGIC_FRAME_PER_SECOND + 1e-6);
}

void StandardGameRun::click(const engine::SceneObject& target) {
    const auto* button = target.getComponent<engine::Button>();
    const engine::ScreenRect r =
        button != nullptr ? button->screenRect() : target.requireComponent<engine::UiRect>().screenRect();
    injector->click({r.x + r.width / 2, r.y + r.height / 2});
    step();
}

void StandardGameRun::newGame() {
    click(menu(StandardMenuScreen::BUTTON_NEW_GAME));
    // click() has already run the frame that handles the click; this one gives the scene change
    // time to take place before the name is checked.
    step();
    // Throwing here reports the failed change itself, rather than a missing object at some later
    // lookup.
    if (app_->scene().name() != blueprint.layout.playScene)
        throw std::logic_error("StandardGameRun: New Game did not open " + blueprint.layout.playScene);
    logicFrames(1);
}

void StandardGameRun::continueGame() {
    click(menu(StandardMenuScreen::BUTTON_CONTINUE));
    step();
    if (app_->scene().name() != blueprint.layout.playScene)
        throw std::logic_error("StandardGameRun: Continue did not open " + blueprint.layout.playScene);
    logicFrames(1);
}

engine::SceneObject& StandardGameRun::object(const std::string& path) const {
    return app_->scene().require(path);
}

std::string StandardGameRun::menu(const std::string& child) const {
    return blueprint.layout.menuObject + "/" + StandardMenuScreen::UI_ROOT + "/" + child;
}

std::string StandardGameRun::play(const std::string& child) const {
    return blueprint.layout.playObject + "/" + StandardPlayScreen::UI_ROOT + "/" + child;
}

std::string StandardGameRun::popup(const std::string& child) const {
    return blueprint.layout.playObject + "/" + StandardPlayScreen::POPUP_ROOT + "/" + child;
}

IdleGameplayContext& StandardGameRun::core() const {
    return *game().idleGameplayExport().gameplayContext;
}

int64_t StandardGameRun::amount(const std::string& resource) const {
    return core().storageManager->getResourceNumOrZero(resource);
}

}  // namespace headless

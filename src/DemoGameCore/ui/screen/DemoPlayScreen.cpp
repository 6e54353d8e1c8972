/*
 * Connects the play screen to the game and drives it frame by frame. show fetches the game, hands
 * the panels what they need, registers the listeners and then announces the start area, so the map
 * is wired before it hears of an area. After that each logic frame steps the gameplay and the map
 * and saves at a fixed interval.
 */
#include "DemoGameCore/ui/screen/DemoPlayScreen.h"

#include "DemoGameCore/DemoIdleGameContainer.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "Map/MapController.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "gamelib/portable/CollectionFeatureExtension.h"
#include "panels/AudioManager.h"
#include "panels/SystemMenuController.h"

void DemoPlayScreen::onCreated() {
    if (engine::SceneObject* child = sceneObject().find("_audioSource")) {
        audioSource_ = child->getComponent<engine::AudioSource>();
    }
}

void DemoPlayScreen::postComponentInitialization(DemoIdleGame& theGame) {
    postComponentInitialization(theGame, GameArea::AREA_SINGLE, DemoIdleGame::LOGIC_FRAME_PER_SECOND);
}

void DemoPlayScreen::postComponentInitialization(DemoIdleGame& theGame, const std::string& start,
                                                 int32_t logicFramePerSecond) {
    game = &theGame;
    startArea = start;
    // onLogicFrame uses this helper without a null check, so it must not run before this point.
    logicFrameHelper = std::make_unique<LogicFrameHelper>(logicFramePerSecond);
}

void DemoPlayScreen::show() {
    postComponentInitialization(container->Game());
    lazyInitUiRootContext();
    lazyInitLogicContext();
    setAreaAndNotifyChildren(startArea);
    log("show done");
}

DemoPlayScreen::~DemoPlayScreen() = default;

// Each panel learns its parent, in the order the panels depend on one another.
void DemoPlayScreen::lazyInitUiRootContext() {
    if (systemMenuController) systemMenuController->postTemplateInitialization(*this);
    if (mapController) {
        mapController->gameplayExport = &game->idleGameplayExport();
        mapController->frontend = &game->frontend();
        // A callback instead of a copy, so the map reads the current area whenever it asks.
        mapController->currentArea = [this] { return area(); };
        mapController->audioManager = audioManager;
    }
}

void DemoPlayScreen::lazyInitLogicContext() {
    // The gameplay comes before the map, so the map sees the state of the same logic frame. Each
    // call appends, so this has to run once per screen.
    logicFrameListeners.push_back(&game->idleGameplayExport());
    if (mapController) logicFrameListeners.push_back(mapController);
    if (mapController) gameAreaChangeListeners.push_back(mapController);
    EventManager& events = *game->idleGameplayExport().gameplayContext->eventManager;
    if (mapController) events.registerListener(mapController);
}

void DemoPlayScreen::setAreaAndNotifyChildren(const std::string& current) {
    // An empty area_ means that none was set yet, and listeners then get nullopt as the last area.
    const std::optional<std::string> last = area_.empty() ? std::nullopt : std::optional<std::string>(area_);
    // Stored before the listeners run, so a listener that asks for the area gets the new one.
    area_ = current;
    for (IGameAreaChangeListener* listener : gameAreaChangeListeners)
        listener->onGameAreaChange(last, current);
}

void DemoPlayScreen::onLogicFrame() {
    BaseKorvelScreen::onLogicFrame();
    for (ILogicFrameListener* listener : logicFrameListeners) listener->onLogicFrame();
    // Comes after the listeners, so the save holds this frame's changes. At 30 frames a second, an
    // interval of 10 seconds would save whenever the count is a multiple of 300.
    if (logicFrameHelper->clockCount() % logicFrameHelper->secondToFrameNum(AUTOSAVE_SECONDS) == 0)
        SaveCurrent(true);
}

void DemoPlayScreen::SaveCurrent(bool isAuto) {
    game->saveHandler().gameSaveCurrent();
    if (systemMenuController) systemMenuController->printOnSave(isAuto);
}

void DemoPlayScreen::log(const std::string& message) {
    game->frontend().log(CollectionFeatureExtension::getClass(*this).getSimpleName(), message);
}

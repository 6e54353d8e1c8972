/*
 * Runs the demo's play screen: it finds the boards placed in the scene, connects them to the
 * running game, draws the entities each frame and darkens the screen behind modal boards.
 * onCreated only collects pointers; the lazyInit methods then use them to hand over textures and
 * game data and to register listeners, so the lookup has to come first. dispose takes back the
 * event registrations, and the show and hide overrides keep the shade in step with the mask
 * boards.
 */
#include "frameworkdemo/FrameworkDemoPlayScreen.h"

#include "DemoGameCore/DemoIdleGameContainer.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "enginecore/BackgroundVM.h"
#include "enginecore/boards/StorageInfoBoardVM.h"
#include "enginecore/controls/FixedConstructionControlBoardVM.h"
#include "enginecore/controls/FixedConstructionPrototypeControlBoardVM.h"
#include "enginecore/controls/GameAreaControlBoardVM.h"
#include "frameworkdemo/FrameworkDemoEntityFactory.h"
#include "gamelib/resource/StorageManager.h"

void FrameworkDemoPlayScreen::onCreated() {
    BaseIdlePlayScreen::onCreated();
    // The names looked up here are the ones FrameworkDemoScenes.cpp gives the objects it builds. A
    // board renamed or moved to another root there has to be changed here too.
    engine::SceneObject& self = sceneObject();
    screenBackgroundVM = &self.require(SCREEN_BACKGROUND).requireComponent<IdleScreenBackgroundVM>();
    entityFactory = &self.requireComponent<FrameworkDemoEntityFactory>();
    modalShade = &PopupRoot()->require(MODAL_SHADE);
    storageInfoBoard = &UiRoot()->require(STORAGE_BOARD).requireComponent<StorageInfoBoardVM>();
    constructionBoard =
        &UiRoot()->require(CONSTRUCTION_BOARD).requireComponent<FixedConstructionControlBoardVM>();
    prototypeBoard =
        &UiRoot()->require(PROTOTYPE_BOARD).requireComponent<FixedConstructionPrototypeControlBoardVM>();
    areaBoard = &UiRoot()->require(AREA_BOARD).requireComponent<GameAreaControlBoardVM>();
    exitButton = &UiRoot()->require(EXIT_BUTTON).requireComponent<engine::Button>();
    postComponentInitialization(container->Game(), GameArea::AREA_SINGLE,
                                DemoIdleGame::LOGIC_FRAME_PER_SECOND);
}

void FrameworkDemoPlayScreen::lazyInitBackUiAndPopupUiContent() {
    const AbstractTextureManager& textures = game->textureManager();
    IdleGameplayExport& gameplay = game->idleGameplayExport();
    screenBackgroundVM->postTemplateInitialization(textures);
    gameAreaChangeListeners.push_back(screenBackgroundVM);
    // The factory gets its textures and the container for its entities before the drawer is given
    // the factory.
    entityFactory->postTemplateInitialization(&textures, &sceneObject().require(ENTITY_CONTAINER));
    gameImageDrawer.lazyInit(this, entityFactory);

    popupInfoBoardVM->postTemplateInitialization(textures);
    achievementMaskBoard->postTemplateInitialization(textures, *gameplay.gameDictionary, *gameplay.language,
                                                     *this, logicFramePauseFlag());
    notificationMaskBoard->postTemplateInitialization(textures, *this, logicFramePauseFlag());
    // The boards are set up first and then hidden, so play starts with no popup open. The shade is
    // refreshed last because it is worked out from the active state of the two mask boards.
    popupInfoBoardVM->sceneObject().setActive(false);
    achievementMaskBoard->sceneObject().setActive(false);
    notificationMaskBoard->sceneObject().setActive(false);
    refreshModalShade();
}

void FrameworkDemoPlayScreen::lazyInitUiRootContext() {
    const ControlBoardHost& host = controlBoardHost();
    storageInfoBoard->postTemplateInitialization(game->textureManager(),
                                                 *game->idleGameplayExport().gameplayContext->storageManager,
                                                 ResourceType::VALUES_FOR_SHOW_ORDER);
    constructionBoard->postTemplateInitialization(host);
    prototypeBoard->postTemplateInitialization(host);
    areaBoard->postTemplateInitialization(host, GameArea::values);
    // The language is read once, when the button is labelled: CN gets the Chinese text and every
    // other language the English one.
    exitButton->setLabel(*game->idleGameplayExport().language == Language::CN ? "保存并退出" : "Save & exit");
    exitButton->onClick().addListener([this] { saveAndExit(); });
}

// The boards refresh after the gameplay's own step, so they show the frame's result.
void FrameworkDemoPlayScreen::lazyInitLogicContext() {
    BaseIdlePlayScreen::lazyInitLogicContext();
    // Each board joins only the lists it needs: the storage board follows frames, the area board
    // follows area changes, and the construction and prototype boards follow both.
    logicFrameListeners.push_back(storageInfoBoard);
    logicFrameListeners.push_back(constructionBoard);
    logicFrameListeners.push_back(prototypeBoard);
    gameAreaChangeListeners.push_back(constructionBoard);
    gameAreaChangeListeners.push_back(prototypeBoard);
    gameAreaChangeListeners.push_back(areaBoard);
    // The event manager is reached through the game and keeps plain pointers to a board and a
    // drawer of this screen. The flag remembers that they were registered, so that dispose knows
    // to remove them.
    EventManager& events = *game->idleGameplayExport().gameplayContext->eventManager;
    events.registerListener(constructionBoard);
    events.registerListener(&gameImageDrawer);
    eventsRegistered = true;
}

void FrameworkDemoPlayScreen::gameObjectDraw(float) {
    // Without an entity manager there is nothing to draw yet. The elapsed time is not used:
    // entities move one step per call.
    if (gameEntityManagerOrNull() != nullptr) gameImageDrawer.allEntitiesMoveForFrameAndDraw();
}

void FrameworkDemoPlayScreen::dispose() {
    // The flag lets dispose run before the logic context was set up, or a second time, without
    // unregistering anything twice. This happens ahead of the base's dispose, so reaching the
    // event manager does not depend on what the base leaves in place.
    if (eventsRegistered && game != nullptr) {
        EventManager& events = *game->idleGameplayExport().gameplayContext->eventManager;
        events.unregisterListener(constructionBoard);
        events.unregisterListener(&gameImageDrawer);
        eventsRegistered = false;
    }
    BaseIdlePlayScreen::dispose();
}

void FrameworkDemoPlayScreen::showAchievementMaskBoard(const AbstractAchievement& prototype) {
    // The base call comes first, as in the three methods below, because the shade reads the
    // boards' state after the change.
    BaseIdlePlayScreen::showAchievementMaskBoard(prototype);
    refreshModalShade();
}

void FrameworkDemoPlayScreen::hideAchievementMaskBoard() {
    BaseIdlePlayScreen::hideAchievementMaskBoard();
    refreshModalShade();
}

void FrameworkDemoPlayScreen::showNotificationMaskBoard(const std::string& data) {
    BaseIdlePlayScreen::showNotificationMaskBoard(data);
    refreshModalShade();
}

void FrameworkDemoPlayScreen::hideNotificationMaskBoard() {
    BaseIdlePlayScreen::hideNotificationMaskBoard();
    refreshModalShade();
}

// Derived from both boards each time instead of being switched on and off by each. If the
// achievement board closes while the notification board is still open, the shade therefore stays.
// The popup info board does not count, as it is not modal.
void FrameworkDemoPlayScreen::refreshModalShade() {
    modalShade->setActive(achievementMaskBoard->sceneObject().activeSelf() ||
                          notificationMaskBoard->sceneObject().activeSelf());
}

void FrameworkDemoPlayScreen::saveAndExit() {
    // The save call has to return before quitting is requested, or the progress since the last
    // save could be lost.
    game->saveHandler().gameSaveCurrent();
    platform().quit();
}

/*
 * Drives the play scene from first display to teardown. show() binds the game, hands the panels
 * their parent, fills the listener lists and then announces the start area; that order matters,
 * because the announcement only reaches listeners already in the lists. After that onLogicFrame
 * passes the frame to the listeners and saves at a fixed interval. The autosave, the away board,
 * the window close and the way back to the menu share SaveCurrent, so they report through the same
 * system menu.
 */
#include "DemoGameCore/ui/screen/DemoPlayScreen.h"

#include "DemoGameCore/DemoIdleGameContainer.h"
#include "DemoGameCore/logic/AchievementTexts.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/ui/offline/AwayBoard.h"
#include "DemoGameCore/ui/offline/StatisticsBoard.h"
#include "DemoGameCore/ui/screen/DemoMenuScreen.h"
#include "Map/MapController.h"
#include "NewUI/board/BoardManager.h"
#include "NewUI/quest/QuestManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "gamelib/achievement/AchievementManager.h"
#include "gamelib/context/ClockConstants.h"
#include "gamelib/portable/CollectionFeatureExtension.h"
#include "panels/AudioManager.h"
#include "panels/NotificationBoardController.h"
#include "panels/StatusBarController.h"
#include "panels/StockManager.h"
#include "panels/SystemMenuController.h"
#include "panels/TutorialController.h"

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
    // The destructor takes a null game to mean that the screen was never set up, so the pointer
    // has to be set before anything is registered with the game.
    game = &theGame;
    startArea = start;
    logicFrameHelper = std::make_unique<LogicFrameHelper>(logicFramePerSecond);
}

void DemoPlayScreen::show() {
    postComponentInitialization(container->Game());
    lazyInitUiRootContext();
    lazyInitLogicContext();
    setAreaAndNotifyChildren(startArea);
    log("show done");
    // The report is shown after the panels are attached and the area is announced, so the board
    // opens over a scene that is already set up.
    if (game->pendingAwayReport && awayBoard) {
        // The achievements it names read as the quests do, in the player's choice of their texts.
        AwayReport report = *game->pendingAwayReport;
        // The names are filled into a local copy, and the list is emptied first so that none
        // appears twice.
        report.unlockedAchievementNames.clear();
        const AchievementInfoPackage achievements =
            game->idleGameplayExport().gameplayContext->achievementManager->getAchievementInfoPackage();
        // Names keep the order of the ids in the report. An id that matches no achievement adds no
        // name.
        for (const std::string& id : report.unlockedAchievements) {
            for (const AbstractAchievement* achievement : achievements.allAchievementList) {
                if (achievement->id == id)
                    report.unlockedAchievementNames.push_back(
                        AchievementTexts::shown(*achievement, game->questTextLanguage()).name);
            }
        }
        // The game goes on under the board and saves once the player has seen it.
        awayBoard->show(report, *game->idleGameplayExport().language,
                        game->playerSettings().current().numberNotation, [this] { SaveCurrent(true); });
    }
    // The report is dropped even when the scene has no away board, so an old absence is not told
    // again by a later play screen.
    game->pendingAwayReport.reset();
}

DemoPlayScreen::~DemoPlayScreen() {
    if (game == nullptr) return;
    // These are the counterparts of the registrations in lazyInitLogicContext; a panel registered
    // there must be taken out here, or leave by itself as the map does, else the event manager
    // would keep a pointer to a destroyed panel.
    EventManager& events = *game->idleGameplayExport().gameplayContext->eventManager;
    if (stockManager) events.unregisterListener(stockManager);
    // The map leaves the lists itself when it goes.
    if (questManager) events.unregisterListener(questManager);
    if (notificationBoardController) events.unregisterListener(notificationBoardController);
}

// Each panel learns its parent, in the order the panels depend on one another.
void DemoPlayScreen::lazyInitUiRootContext() {
    if (systemMenuController) systemMenuController->postTemplateInitialization(*this);
    if (mapController) mapController->postTemplateInitialization(*this);
    if (stockManager) stockManager->postTemplateInitialization(*this);
    if (questManager) questManager->postTemplateInitialization(*this);
    if (boardManager) boardManager->postTemplateInitialization(*this);
    if (statusBarController) statusBarController->postTemplateInitialization(*this);
    if (tutorialController) tutorialController->postTemplateInitialization(*this);
    if (notificationBoardController) notificationBoardController->postTemplateInitialization(*this);
    // This board is given the game, not the screen, so it needs the game to be bound first.
    if (statisticsBoard) statisticsBoard->attach(*game);
}

void DemoPlayScreen::lazyInitLogicContext() {
    // The game's own logic goes first in the list, so the status bar and the map run after it
    // within the same frame. The lists are appended to and not cleared here, so this belongs to a
    // single show() per screen.
    logicFrameListeners.push_back(&game->idleGameplayExport());
    if (statusBarController) logicFrameListeners.push_back(statusBarController);
    if (mapController) logicFrameListeners.push_back(mapController);
    if (mapController) gameAreaChangeListeners.push_back(mapController);
    if (statusBarController) gameAreaChangeListeners.push_back(statusBarController);
    EventManager& events = *game->idleGameplayExport().gameplayContext->eventManager;
    if (stockManager) events.registerListener(stockManager);
    if (mapController) events.registerListener(mapController);
    if (questManager) events.registerListener(questManager);
    if (notificationBoardController) events.registerListener(notificationBoardController);
}

void DemoPlayScreen::setAreaAndNotifyChildren(const std::string& current) {
    // On the first call area_ is still empty and listeners get no previous area. A later change
    // from area A to area B passes A as the last one and B as the current one.
    const std::optional<std::string> last = area_.empty() ? std::nullopt : std::optional<std::string>(area_);
    // Stored before the loop, so a listener that asks the screen for area() already reads the new
    // one.
    area_ = current;
    for (IGameAreaChangeListener* listener : gameAreaChangeListeners)
        listener->onGameAreaChange(last, current);
}

void DemoPlayScreen::onLogicFrame() {
    BaseKorvelScreen::onLogicFrame();
    for (ILogicFrameListener* listener : logicFrameListeners) listener->onLogicFrame();
    // Statistics come after the listeners, so they count a frame whose logic has already run.
    if (IslandStatistics* statistics = game->statistics()) statistics->onLogicFrame();
    // The remainder is zero once per autosave interval: if the interval came to 200 frames, the
    // counts 200, 400 and 600 would save. Being last, the save includes this frame's changes.
    if (logicFrameHelper->clockCount() % logicFrameHelper->secondToFrameNum(idleclock::AUTOSAVE_SECONDS) == 0)
        SaveCurrent(true);
}

bool DemoPlayScreen::SaveCurrent(bool isAuto) {
    // isAuto changes only the notice, not what is saved. The result is returned so that callers
    // can stay in the scene when the save fails.
    const bool saved = game->saveGame();
    if (systemMenuController) systemMenuController->printOnSave(isAuto, saved);
    return saved;
}

void DemoPlayScreen::onQuitSaveFailed() {
    if (systemMenuController) systemMenuController->printExitSaveFailed();
}

void DemoPlayScreen::backToMenu() {
    // SaveCurrent has already passed the failure to the system menu, so returning is enough to
    // keep the player in the running game.
    if (!SaveCurrent(false)) return;
    log("back to the menu");
    // Done only after a successful save and before the scene change, while this screen still runs.
    game->keepStatisticsForContinue();
    loadScene(DemoMenuScreen::SCENE_NAME);
}

Language DemoPlayScreen::language() const {
    // English stands in as long as the run has no language set.
    return game->idleGameplayExport().language.value_or(Language::EN);
}

void DemoPlayScreen::log(const std::string& message) {
    game->frontend().log(CollectionFeatureExtension::getClass(*this).getSimpleName(), message);
}

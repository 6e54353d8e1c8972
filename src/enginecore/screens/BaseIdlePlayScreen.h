/*
 * Ties the game's logic clock, its boards and its area changes together. onCreated finds the scene
 * objects, postComponentInitialization sets up the clock and the host for the control boards, and
 * show runs the layout hooks, joins the gameplay context and announces the start area. From then
 * on logic frames and area changes are handed to two listener lists, while the gameplay calls back
 * to show or hide boards. The event manager holds a plain pointer to the screen, so the
 * registration has to be undone before the screen is gone.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "enginecore/boards/AchievementMaskBoard.h"
#include "enginecore/boards/NotificationMaskBoard.h"
#include "enginecore/boards/PopupInfoBoardVM.h"
#include "enginecore/controls/ControlBoardHost.h"
#include "enginecore/entities/GameEntityManager.h"
#include "enginecore/entities/GameImageDrawer.h"
#include "enginecorelib/BaseKorvelScreen.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/context/GameplayListeners.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/context/IdleGameplayExport.h"
#include "gamelib/event/EventListeners.h"
#include "gamelib/event/EventManager.h"
#include "gamelib/portable/CollectionFeatureExtension.h"

// The framework's play screen: runs the logic frames and the ten-second autosave, shows the guide
// info of a hovered construction, and shows the achievement and notification boards with the logic
// clock paused while either is up. A concrete screen lays out its boards in the two lazyInit hooks
// and must call postComponentInitialization before the screen's first frame.
//
// Scene layout it expects under its own object: "_popupRoot" (with "PopupInfoBoardVM",
// "AchievementMaskBoard" and "NotificationMaskBoard"), "_uiRoot", "_templates" and "_audioSource".
template <class T_GAME, class T_SAVE>
class BaseIdlePlayScreen : public BaseKorvelScreen<T_GAME, T_SAVE>,
                           public IAchievementUnlockCallback,
                           public INotificationBoardCallerAndCallback,
                           public ISecondaryInfoBoardCallback<BaseConstruction>,
                           public IGameEntityScreen {
public:
    static constexpr double AUTOSAVE_SECONDS = 10.0;
    static inline const char* POPUP_ROOT = "_popupRoot";
    static inline const char* UI_ROOT = "_uiRoot";
    static inline const char* TEMPLATES = "_templates";
    static inline const char* AUDIO_SOURCE = "_audioSource";
    static inline const char* POPUP_INFO_BOARD = "PopupInfoBoardVM";
    static inline const char* ACHIEVEMENT_BOARD = "AchievementMaskBoard";
    static inline const char* NOTIFICATION_BOARD = "NotificationMaskBoard";

    // The screen stays registered only while it exists, however its scene ends.
    ~BaseIdlePlayScreen() override { unregisterSelf(); }

    // The order matters: the hooks come first, so that boards they add to gameAreaChangeListeners
    // hear of the start area, and the entity manager exists before any listener reacts to it.
    // postComponentInitialization must have run, as it supplies the start area and the clock.
    void show() override {
        lazyInitBackUiAndPopupUiContent();
        lazyInitUiRootContext();
        lazyInitLogicContext();
        setAreaAndNotifyChildren(startArea);
        log("show done");
        if (audioSource != nullptr) {
            this->game->audioPlayManager().intoScreen(
                *audioSource, CollectionFeatureExtension::getClass(*this).getSimpleName());
        }
    }

    // The save comes last, so it takes in what the listeners did in this frame.
    void onLogicFrame() override {
        BaseKorvelScreen<T_GAME, T_SAVE>::onLogicFrame();
        for (ILogicFrameListener* listener : logicFrameListeners) listener->onLogicFrame();
        LogicFrameHelper& clock = *this->logicFrameHelper;
        // Saves when the frame count is a multiple of the interval: if ten seconds make 300
        // frames, at counts 300, 600 and 900. A count of 0 passes the test too.
        if (clock.clockCount() % clock.secondToFrameNum(AUTOSAVE_SECONDS) == 0)
            this->game->saveHandler().gameSaveCurrent();
    }
    void gameObjectDraw(float) override {}

    // The clock is set going again even when there is no board to hide.
    void hideNotificationMaskBoard() override {
        log("hideNotificationMaskBoard called");
        if (notificationMaskBoard) notificationMaskBoard->sceneObject().setActive(false);
        setLogicFramePause(false);
    }
    void showNotificationMaskBoard(const std::string& data) override {
        log("showNotificationMaskBoard called");
        if (notificationMaskBoard) {
            notificationMaskBoard->sceneObject().setActive(true);
            notificationMaskBoard->setData(data);
        }
        setLogicFramePause(true);
    }
    // Leaves the pause flag alone, unlike the two mask boards: the guide info appears while the
    // game runs on.
    void showAndUpdateGuideInfo(const BaseConstruction& model) override {
        if (!popupInfoBoardVM) return;
        popupInfoBoardVM->sceneObject().setActive(true);
        popupInfoBoardVM->update(model);
    }
    void hideAndCleanGuideInfo() override {
        if (popupInfoBoardVM) popupInfoBoardVM->sceneObject().setActive(false);
    }

    // Must come before show and before anything is added to the listener lists, because it empties
    // them.
    virtual void postComponentInitialization(T_GAME& theGame, const std::string& theStartArea,
                                             int32_t LOGIC_FRAME_PER_SECOND) {
        // The base takes the game first, since fillControlBoardHost reads it from there.
        BaseKorvelScreen<T_GAME, T_SAVE>::postComponentInitialization(theGame);
        startArea = theStartArea;
        // This replaces any earlier clock, so a pointer taken from logicFramePauseFlag before this
        // call must not be used after it.
        this->logicFrameHelper = std::make_unique<LogicFrameHelper>(LOGIC_FRAME_PER_SECOND);
        logicFrameListeners.clear();
        gameAreaChangeListeners.clear();
        fillControlBoardHost();
    }

    // Leaves the gameplay context's listener lists. A concrete screen that registered boards of its
    // own unregisters them too, and calls this from its destructor.
    virtual void dispose() { unregisterSelf(); }

    // This is also what the achievement board asks for after its back button; that board may have
    // cleared the pause flag already, and clearing it twice does no harm.
    void hideAchievementMaskBoard() override {
        log("hideAchievementMaskBoard called");
        if (achievementMaskBoard) achievementMaskBoard->sceneObject().setActive(false);
        setLogicFramePause(false);
    }
    void showAchievementMaskBoard(const AbstractAchievement& prototype) override {
        log("showAchievementMaskBoard called");
        if (achievementMaskBoard) {
            achievementMaskBoard->sceneObject().setActive(true);
            achievementMaskBoard->setAchievementPrototype(prototype);
        }
        setLogicFramePause(true);
    }

    // Listeners get the area left and the area entered. With "a" as the start area and "b" chosen
    // next, they receive none and "a", then "a" and "b". Choosing the current area again is not
    // filtered out: both arguments are then the same.
    void setAreaAndNotifyChildren(const std::string& current) {
        const std::optional<std::string> last =
            area_.empty() ? std::nullopt : std::optional<std::string>(area_);
        // Set before the listeners run, so one that asks the screen or the host for the current
        // area already gets the new one. The old name was copied above for the same reason.
        area_ = current;
        for (IGameAreaChangeListener* listener : gameAreaChangeListeners)
            listener->onGameAreaChange(last, current);
    }

    const std::string& area() const { return area_; }
    // None before the screen is shown.
    GameEntityManager* gameEntityManagerOrNull() const { return gameEntityManager_.get(); }

    // For the image drawer.
    std::string currentGameArea() const override { return area_; }
    // Dereferences without a check, so it may be called only once lazyInitLogicContext has made
    // the manager; gameEntityManagerOrNull is the one to ask earlier.
    GameEntityManager& gameEntityManager() override { return *gameEntityManager_; }

protected:
    // The base's one-argument set-up is not for callers of this screen: they use the full one above.
    using BaseKorvelScreen<T_GAME, T_SAVE>::postComponentInitialization;

    // These four stay nullptr until onCreated has run.
    engine::SceneObject* Contrainer() const { return contrainer; }
    engine::SceneObject* PopupRoot() const { return popupRoot; }
    engine::SceneObject* UiRoot() const { return uiRoot; }
    engine::SceneObject* Templates() const { return templates; }

    // The boards are looked up below the popup root, not below the screen itself, so the popup
    // root has to be found first.
    void onCreated() override {
        contrainer = &this->sceneObject();
        popupRoot = &contrainer->require(POPUP_ROOT);
        uiRoot = &contrainer->require(UI_ROOT);
        templates = &contrainer->require(TEMPLATES);
        audioSource = &contrainer->require(AUDIO_SOURCE).template requireComponent<engine::AudioSource>();
        popupInfoBoardVM =
            &popupRoot->require(POPUP_INFO_BOARD).template requireComponent<PopupInfoBoardVM>();
        achievementMaskBoard =
            &popupRoot->require(ACHIEVEMENT_BOARD).template requireComponent<AchievementMaskBoard>();
        notificationMaskBoard =
            &popupRoot->require(NOTIFICATION_BOARD).template requireComponent<NotificationMaskBoard>();
    }

    // Called by show after both layout hooks. An override should still call this version, or the
    // screen has no entity manager, no gameplay frames and no events.
    virtual void lazyInitLogicContext() {
        IdleGameplayExport& gameplay = this->game->idleGameplayExport();
        const ChildGameConfig& config = this->game->childGameConfig();
        gameEntityManager_ = std::make_unique<GameEntityManager>();
        gameEntityManager_->lazyInit(
            gameplay.gameplayContext.get(), config.areaShowEntityByOwnAmountConstructionPrototypeIds,
            config.areaShowEntityByOwnAmountResourceIds, config.areaShowEntityByChangeAmountResourceIds);
        // Appended after whatever the hooks have added, so in each frame those listeners run
        // before the gameplay.
        logicFrameListeners.push_back(&gameplay);
        gameplay.gameplayContext->eventManager->registerListener(this);
        // Tells unregisterSelf that there is something to undo.
        registered = true;
    }
    // Runs after lazyInitBackUiAndPopupUiContent and before the logic context, so on the first
    // show there is no entity manager yet. Boards that follow the area or the logic frames are
    // added to the listener lists in these hooks.
    virtual void lazyInitUiRootContext() = 0;
    virtual void lazyInitBackUiAndPopupUiContent() = 0;

    // What the control boards need of this screen; filled in postComponentInitialization.
    const ControlBoardHost& controlBoardHost() const { return boardHost; }
    // The clock's pause flag, for boards that clear it themselves before asking to be hidden.
    bool* logicFramePauseFlag() const { return &this->logicFrameHelper->logicFramePause; }

    void log(const std::string& message) const {
        this->game->frontend().log(CollectionFeatureExtension::getClass(*this).getSimpleName(), message);
    }

    // These four point at components owned by the scene and are filled by onCreated.
    engine::AudioSource* audioSource = nullptr;
    AchievementMaskBoard* achievementMaskBoard = nullptr;
    NotificationMaskBoard* notificationMaskBoard = nullptr;
    PopupInfoBoardVM* popupInfoBoardVM = nullptr;
    std::unique_ptr<GameEntityManager> gameEntityManager_;
    // Neither list owns its listeners: an entry must stay alive for as long as the screen may call
    // it. They are called in the order they were added.
    std::vector<ILogicFrameListener*> logicFrameListeners;
    std::vector<IGameAreaChangeListener*> gameAreaChangeListeners;

private:
    // Does nothing before postComponentInitialization has made the clock, so a hide call that
    // early is harmless.
    void setLogicFramePause(bool paused) {
        if (this->logicFrameHelper) this->logicFrameHelper->logicFramePause = paused;
    }
    // The callbacks capture this screen, and the boards keep a pointer to the host, so neither may
    // be used after the screen is destroyed. Filling the host again changes it in place, and
    // pointers to it stay good.
    void fillControlBoardHost() {
        boardHost.gameplayExport = &this->game->idleGameplayExport();
        boardHost.textureManager = &this->game->textureManager();
        boardHost.currentArea = [this] { return area_; };
        boardHost.setAreaAndNotifyChildren = [this](const std::string& gameArea) {
            setAreaAndNotifyChildren(gameArea);
        };
        // Boards pass a shared pointer that may be empty, whereas the screen's method takes a
        // reference; an empty one is dropped here.
        boardHost.showAndUpdateGuideInfo = [this](const std::shared_ptr<BaseConstruction>& model) {
            if (model) showAndUpdateGuideInfo(*model);
        };
        boardHost.hideAndCleanGuideInfo = [this] { hideAndCleanGuideInfo(); };
    }
    // Reached from both dispose and the destructor; the flag makes the second call do nothing. The
    // game must still be alive at this point, because the event manager is reached through it.
    void unregisterSelf() {
        if (!registered || this->game == nullptr) return;
        this->game->idleGameplayExport().gameplayContext->eventManager->unregisterListener(this);
        registered = false;
    }

    engine::SceneObject* contrainer = nullptr;
    engine::SceneObject* popupRoot = nullptr;
    engine::SceneObject* uiRoot = nullptr;
    engine::SceneObject* templates = nullptr;
    // Empty until the first area is set, which setAreaAndNotifyChildren reports as no previous
    // area.
    std::string area_;
    // Only remembered at set-up; it becomes the current area in show, once there are listeners to
    // tell.
    std::string startArea;
    ControlBoardHost boardHost;
    bool registered = false;
};

#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "enginecore/BaseKorvelScreen.h"
#include "enginecore/BoardContext.h"
#include "enginecore/boards/AchievementMaskBoard.h"
#include "enginecore/boards/NotificationMaskBoard.h"
#include "enginecore/boards/PopupInfoBoardVM.h"
#include "enginecore/entities/GameEntityManager.h"
#include "enginecore/entities/GameImageDrawer.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/context/ClockConstants.h"
#include "gamelib/context/GameplayListeners.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/context/IdleGameplayExport.h"
#include "gamelib/event/EventListeners.h"
#include "gamelib/event/EventManager.h"
#include "gamelib/portable/CollectionFeatureExtension.h"

// The framework's play screen: runs the logic frames and the ten-second autosave, shows the guide
// info of a hovered construction, and shows the achievement and notification boards with the logic
// clock paused while either is up; achievements unlocked together are shown one after the other. A
// concrete screen sets up its boards in the two lazyInit hooks, each with one addBoard call, and must
// call postComponentInitialization before the screen's first frame.
//
// Scene layout it expects under its own object: "_popupRoot" (with "PopupInfoBoardVM",
// "AchievementMaskBoard" and "NotificationMaskBoard"), "_uiRoot", "_templates" and "_audioSource".
// An optional "modalShade" under "_popupRoot" is shown exactly while either mask board is up.
template <class T_GAME, class T_SAVE>
class BaseIdlePlayScreen : public BaseKorvelScreen<T_GAME, T_SAVE>,
                           public IAchievementUnlockCallback,
                           public INotificationBoardCallerAndCallback,
                           public ISecondaryInfoBoardCallback<BaseConstruction>,
                           public IGameEntityScreen,
                           public IBoardScreenServices {
public:
    static inline const char* POPUP_ROOT = "_popupRoot";
    static inline const char* UI_ROOT = "_uiRoot";
    static inline const char* TEMPLATES = "_templates";
    static inline const char* AUDIO_SOURCE = "_audioSource";
    static inline const char* POPUP_INFO_BOARD = "PopupInfoBoardVM";
    static inline const char* ACHIEVEMENT_BOARD = "AchievementMaskBoard";
    static inline const char* NOTIFICATION_BOARD = "NotificationMaskBoard";
    static inline const char* MODAL_SHADE = "modalShade";

    // The screen stays registered only while it exists, however its scene ends.
    ~BaseIdlePlayScreen() override {
        unregisterBoards();
        unregisterSelf();
    }

    void show() override {
        if (this->game == nullptr) {
            throw std::logic_error(screenName() +
                                   ": postComponentInitialization(game, startArea, LOGIC_FRAME_PER_SECOND) "
                                   "was not called before the screen's first frame");
        }
        fillBoardContext();
        setUpPopupBoards();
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

    void onLogicFrame() override {
        BaseKorvelScreen<T_GAME, T_SAVE>::onLogicFrame();
        for (ILogicFrameListener* listener : logicFrameListeners) listener->onLogicFrame();
        // Boards show the frame's result, after the gameplay's own step.
        for (ILogicFrameListener* listener : boardLogicFrameListeners) listener->onLogicFrame();
        LogicFrameHelper& clock = *this->logicFrameHelper;
        if (clock.clockCount() % clock.secondToFrameNum(idleclock::AUTOSAVE_SECONDS) == 0)
            this->game->saveHandler().gameSaveCurrent();
    }
    void gameObjectDraw(float) override {}

    void hideNotificationMaskBoard() override {
        log("hideNotificationMaskBoard called");
        if (notificationMaskBoard) notificationMaskBoard->sceneObject().setActive(false);
        setLogicFramePause(false);
        refreshModalShade();
    }
    void showNotificationMaskBoard(const std::string& data) override {
        log("showNotificationMaskBoard called");
        if (notificationMaskBoard) {
            notificationMaskBoard->sceneObject().setActive(true);
            notificationMaskBoard->setData(data);
        }
        setLogicFramePause(true);
        refreshModalShade();
    }
    void showAndUpdateGuideInfo(const BaseConstruction& model) override {
        popupInfoBoardVM->sceneObject().setActive(true);
        popupInfoBoardVM->update(model);
    }
    void hideAndCleanGuideInfo() override { popupInfoBoardVM->sceneObject().setActive(false); }

    virtual void postComponentInitialization(T_GAME& theGame, const std::string& theStartArea,
                                             int32_t LOGIC_FRAME_PER_SECOND) {
        BaseKorvelScreen<T_GAME, T_SAVE>::postComponentInitialization(theGame);
        startArea = theStartArea;
        this->logicFrameHelper = std::make_unique<LogicFrameHelper>(LOGIC_FRAME_PER_SECOND);
        logicFrameListeners.clear();
        gameAreaChangeListeners.clear();
        boardLogicFrameListeners.clear();
    }

    // Leaves the gameplay context's listener lists, with every board added by addBoard.
    virtual void dispose() {
        unregisterBoards();
        unregisterSelf();
    }

    // With another unlock waiting, the board shows that one next and the clock stays paused.
    void hideAchievementMaskBoard() override {
        log("hideAchievementMaskBoard called");
        if (!waitingAchievements.empty()) {
            const AbstractAchievement* next = waitingAchievements.front();
            waitingAchievements.pop_front();
            achievementMaskBoard->setAchievementPrototype(*next);
            return;
        }
        achievementMaskBoard->sceneObject().setActive(false);
        setLogicFramePause(false);
        refreshModalShade();
    }
    // An unlock while the board is up waits for it to be closed.
    void showAchievementMaskBoard(const AbstractAchievement& prototype) override {
        log("showAchievementMaskBoard called");
        if (achievementMaskBoard->sceneObject().activeSelf()) {
            waitingAchievements.push_back(&prototype);
        } else {
            achievementMaskBoard->sceneObject().setActive(true);
            achievementMaskBoard->setAchievementPrototype(prototype);
        }
        setLogicFramePause(true);
        refreshModalShade();
    }
    std::size_t waitingAchievementCount() const { return waitingAchievements.size(); }

    void setAreaAndNotifyChildren(const std::string& current) override {
        const std::optional<std::string> last =
            area_.empty() ? std::nullopt : std::optional<std::string>(area_);
        area_ = current;
        for (IGameAreaChangeListener* listener : gameAreaChangeListeners)
            listener->onGameAreaChange(last, current);
    }

    const std::string& area() const { return area_; }
    std::string currentArea() const override { return area_; }
    bool isLogicFramePaused() const override {
        return this->logicFrameHelper && this->logicFrameHelper->logicFramePause;
    }
    void setLogicFramePause(bool paused) override {
        if (this->logicFrameHelper) this->logicFrameHelper->logicFramePause = paused;
    }

    // Sets a board up with the screen's context (and the extra arguments of its
    // postTemplateInitialization), then registers it for every listener interface it implements: logic
    // frames and area changes with the screen, the rest with the event manager. dispose() unregisters
    // it. Boards added before the screen is shown get the context filled at show.
    template <class Board, class... Args>
    Board& addBoard(Board& board, Args&&... args) {
        board.postTemplateInitialization(boardContext(), std::forward<Args>(args)...);
        return registerBoard(board);
    }
    // The registration alone, for a board or helper set up otherwise.
    template <class Board>
    Board& registerBoard(Board& board) {
        if (auto* listener = dynamic_cast<ILogicFrameListener*>(&board))
            boardLogicFrameListeners.push_back(listener);
        if (auto* listener = dynamic_cast<IGameAreaChangeListener*>(&board))
            gameAreaChangeListeners.push_back(listener);
        EventManager& events = *this->game->idleGameplayExport().gameplayContext->eventManager;
        events.registerListener(&board);
        boardUnregisters.push_back([&board](EventManager& from) { from.unregisterListener(&board); });
        return board;
    }

    // What every board is set up with; filled when the screen is shown.
    const BoardContext& boardContext() const {
        if (!boardContextFilled) {
            throw std::logic_error(screenName() +
                                   ": boards are set up from show(), after postComponentInitialization");
        }
        return context_;
    }
    // None before the screen is shown.
    GameEntityManager* gameEntityManagerOrNull() const { return gameEntityManager_.get(); }

    // For the image drawer.
    std::string currentGameArea() const override { return area_; }
    GameEntityManager& gameEntityManager() override { return *gameEntityManager_; }

protected:
    // The base's one-argument set-up is not for callers of this screen: they use the full one above.
    using BaseKorvelScreen<T_GAME, T_SAVE>::postComponentInitialization;

    engine::SceneObject* Contrainer() const { return contrainer; }
    engine::SceneObject* PopupRoot() const { return popupRoot; }
    engine::SceneObject* UiRoot() const { return uiRoot; }
    engine::SceneObject* Templates() const { return templates; }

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
        modalShade = popupRoot->find(MODAL_SHADE);
    }

    virtual void lazyInitLogicContext() {
        IdleGameplayExport& gameplay = this->game->idleGameplayExport();
        const ChildGameConfig& config = this->game->childGameConfig();
        gameEntityManager_ = std::make_unique<GameEntityManager>();
        gameEntityManager_->lazyInit(
            gameplay.gameplayContext.get(), config.areaShowEntityByOwnAmountConstructionPrototypeIds,
            config.areaShowEntityByOwnAmountResourceIds, config.areaShowEntityByChangeAmountResourceIds);
        logicFrameListeners.push_back(&gameplay);
        gameplay.gameplayContext->eventManager->registerListener(this);
        registered = true;
    }
    virtual void lazyInitUiRootContext() = 0;
    virtual void lazyInitBackUiAndPopupUiContent() = 0;

    void log(const std::string& message) const { this->game->frontend().log(screenName(), message); }
    std::string screenName() const { return CollectionFeatureExtension::getClass(*this).getSimpleName(); }

    engine::AudioSource* audioSource = nullptr;
    AchievementMaskBoard* achievementMaskBoard = nullptr;
    NotificationMaskBoard* notificationMaskBoard = nullptr;
    PopupInfoBoardVM* popupInfoBoardVM = nullptr;
    std::unique_ptr<GameEntityManager> gameEntityManager_;
    std::vector<ILogicFrameListener*> logicFrameListeners;
    std::vector<IGameAreaChangeListener*> gameAreaChangeListeners;
    // Boards added with addBoard, refreshed after logicFrameListeners.
    std::vector<ILogicFrameListener*> boardLogicFrameListeners;

private:
    void fillBoardContext() {
        IdleGameplayExport& gameplay = this->game->idleGameplayExport();
        context_.textureManager = &this->game->textureManager();
        context_.gameplayExport = &gameplay;
        context_.dictionary = gameplay.gameDictionary;
        context_.language = gameplay.language.value_or(Language::EN);
        context_.screen = this;
        boardContextFilled = true;
    }
    // The screen's own popups start hidden.
    void setUpPopupBoards() {
        popupInfoBoardVM->postTemplateInitialization(context_);
        achievementMaskBoard->postTemplateInitialization(context_);
        notificationMaskBoard->postTemplateInitialization(context_);
        popupInfoBoardVM->sceneObject().setActive(false);
        achievementMaskBoard->sceneObject().setActive(false);
        notificationMaskBoard->sceneObject().setActive(false);
        refreshModalShade();
    }
    void refreshModalShade() {
        if (modalShade == nullptr) return;
        modalShade->setActive(achievementMaskBoard->sceneObject().activeSelf() ||
                              notificationMaskBoard->sceneObject().activeSelf());
    }
    void unregisterBoards() {
        if (this->game != nullptr) {
            EventManager& events = *this->game->idleGameplayExport().gameplayContext->eventManager;
            for (const auto& unregister : boardUnregisters) unregister(events);
        }
        boardUnregisters.clear();
        boardLogicFrameListeners.clear();
    }
    void unregisterSelf() {
        if (!registered || this->game == nullptr) return;
        this->game->idleGameplayExport().gameplayContext->eventManager->unregisterListener(this);
        registered = false;
    }

    engine::SceneObject* contrainer = nullptr;
    engine::SceneObject* popupRoot = nullptr;
    engine::SceneObject* uiRoot = nullptr;
    engine::SceneObject* templates = nullptr;
    engine::SceneObject* modalShade = nullptr;
    std::string area_;
    std::string startArea;
    BoardContext context_;
    bool boardContextFilled = false;
    std::vector<std::function<void(EventManager&)>> boardUnregisters;
    std::deque<const AbstractAchievement*> waitingAchievements;
    bool registered = false;
};

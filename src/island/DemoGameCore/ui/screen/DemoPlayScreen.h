#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DemoGameCore/DemoIdleGame.h"
#include "DemoGameCore/logic/RootSaveData.h"
#include "enginecore/BaseKorvelScreen.h"
#include "gamelib/context/GameplayListeners.h"

class AwayBoard;
class StatisticsBoard;
class DemoIdleGameContainer;
class SystemMenuController;
class AudioManager;
class BoardManager;
class StockManager;
class StatusBarController;
class TutorialController;
class NotificationBoardController;
namespace Map {
class MapController;
}
namespace NewUI {
class QuestManager;
}

namespace engine {
class AudioSource;
}

// The island's play screen: owns the running game's logic clock, wires the scene's panels to
// itself, calls the logic-frame and area-change listeners, and saves every ten seconds of logic
// time. Panels of the scene are set by the scene's author; a panel the scene lacks is skipped.
class DemoPlayScreen : public BaseKorvelScreen<DemoIdleGame, RootSaveData> {
public:
    static inline const std::string SCENE_NAME = "GamePlayScene";

    explicit DemoPlayScreen(DemoIdleGameContainer& container) : container(&container) {}
    // The game outlives the scene: the panels leave the event manager's lists here. The screen's
    // object is the scene's first, so it goes while the panels still exist.
    ~DemoPlayScreen() override;

    void postComponentInitialization(DemoIdleGame& theGame) override;
    void show() override;
    void onLogicFrame() override;

    void setAreaAndNotifyChildren(const std::string& current);
    // Saves through the game's save handler, then shows the system menu's notice (success or
    // failure); true when the save was written.
    bool SaveCurrent(bool isAuto);
    // Saves as the save button does; once the save is written the menu scene follows, whose
    // Continue goes on with this game. A failed save is told and the game stays.
    void backToMenu();
    // The run's language.
    Language language() const;

    const std::string& area() const { return area_; }
    engine::AudioSource* audioSource() const { return audioSource_; }

    // The scene's panels, set by the scene's author. Panels reach each other through these.
    SystemMenuController* systemMenuController = nullptr;
    AudioManager* audioManager = nullptr;
    Map::MapController* mapController = nullptr;
    BoardManager* boardManager = nullptr;
    StockManager* stockManager = nullptr;
    NewUI::QuestManager* questManager = nullptr;
    StatusBarController* statusBarController = nullptr;
    TutorialController* tutorialController = nullptr;
    NotificationBoardController* notificationBoardController = nullptr;
    AwayBoard* awayBoard = nullptr;
    StatisticsBoard* statisticsBoard = nullptr;

protected:
    void onCreated() override;
    // Closing the window saves as the exit button does, notice included; a failed save shows the
    // exit button's failure notice and keeps the window open once.
    bool saveForQuit() override { return SaveCurrent(true); }
    void onQuitSaveFailed() override;

private:
    void postComponentInitialization(DemoIdleGame& theGame, const std::string& startArea,
                                     int32_t logicFramePerSecond);
    void lazyInitUiRootContext();
    void lazyInitLogicContext();
    void log(const std::string& message);

    DemoIdleGameContainer* container;
    engine::AudioSource* audioSource_ = nullptr;
    std::string area_;
    std::string startArea;
    std::vector<ILogicFrameListener*> logicFrameListeners;
    std::vector<IGameAreaChangeListener*> gameAreaChangeListeners;
};

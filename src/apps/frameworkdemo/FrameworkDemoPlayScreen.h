#pragma once

#include <string>

#include "DemoGameCore/DemoIdleGame.h"
#include "DemoGameCore/logic/RootSaveData.h"
#include "enginecore/entities/GameImageDrawer.h"
#include "enginecore/screens/BaseIdlePlayScreen.h"

class DemoIdleGameContainer;
class FixedConstructionControlBoardVM;
class FixedConstructionPrototypeControlBoardVM;
class GameAreaControlBoardVM;
class IdleScreenBackgroundVM;
class StorageInfoBoardVM;
class FrameworkDemoEntityFactory;
namespace engine {
class Button;
}

// The framework demo's play screen: the island's game laid out with the framework's boards only.
// The stock row on top, the running constructions on the left, the kinds to build on the right,
// the area buttons at the bottom and the decorating entities in the middle.
class FrameworkDemoPlayScreen : public BaseIdlePlayScreen<DemoIdleGame, RootSaveData> {
public:
    static inline const std::string SCENE_NAME = "FrameworkPlayScene";
    // Children of the screen's object besides the base's own.
    static inline const char* SCREEN_BACKGROUND = "ScreenBackgroundVM";
    static inline const char* ENTITY_CONTAINER = "_entityContainer";
    // Children of "_uiRoot".
    static inline const char* STORAGE_BOARD = "StorageInfoBoardVM";
    static inline const char* CONSTRUCTION_BOARD = "ConstructionControlBoardVM";
    static inline const char* PROTOTYPE_BOARD = "ConstructionPrototypeControlBoardVM";
    static inline const char* AREA_BOARD = "GameAreaControlBoardVM";
    static inline const char* EXIT_BUTTON = "exitButton";

    explicit FrameworkDemoPlayScreen(DemoIdleGameContainer& container) : container(&container) {}
    ~FrameworkDemoPlayScreen() override { dispose(); }

    void gameObjectDraw(float delta) override;
    // The government's and the organization's notices in the run's language: the core sends its
    // Chinese texts in every language.
    void showNotificationMaskBoard(const std::string& data) override;

protected:
    void onCreated() override;
    void lazyInitBackUiAndPopupUiContent() override;
    void lazyInitUiRootContext() override;

private:
    // Saves first, as closing the window does.
    void saveAndExit();

    DemoIdleGameContainer* container;
    IdleScreenBackgroundVM* screenBackgroundVM = nullptr;
    FrameworkDemoEntityFactory* entityFactory = nullptr;
    StorageInfoBoardVM* storageInfoBoard = nullptr;
    FixedConstructionControlBoardVM* constructionBoard = nullptr;
    FixedConstructionPrototypeControlBoardVM* prototypeBoard = nullptr;
    GameAreaControlBoardVM* areaBoard = nullptr;
    engine::Button* exitButton = nullptr;
    GameImageDrawer gameImageDrawer;
};

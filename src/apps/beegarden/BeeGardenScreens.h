#pragma once

#include <string>

#include "beegarden/BeeGardenGame.h"
#include "enginecore/screens/BaseIdleMenuScreen.h"
#include "enginecore/screens/BaseIdlePlayScreen.h"
#include "enginecore/screens/NextStartLanguageBoardVM.h"

class FixedConstructionControlBoardVM;
class FixedConstructionPrototypeControlBoardVM;
class GameAreaControlBoardVM;
class IdleScreenBackgroundVM;
class StorageInfoBoardVM;

using BeeGardenLanguageBoard = NextStartLanguageBoardVM<BeeGardenGame, BeeGardenSave>;

// The garden's entry screen: Continue (only with a saved garden), New Game and the language board.
class BeeGardenMenuScreen : public BaseIdleMenuScreen<BeeGardenGame, BeeGardenSave> {
public:
    static inline const std::string SCENE_NAME = "BeeGardenMenu";
    static inline const char* LANGUAGE_BOARD = "LanguageSwitchBoardVM";

    explicit BeeGardenMenuScreen(BeeGardenContainer& container) : container(&container) {}
    void show() override;

protected:
    void onCreated() override;

private:
    void startGame(int32_t starterIndex);

    BeeGardenContainer* container;
    BeeGardenLanguageBoard* languageBoard = nullptr;
};

// The garden's play screen: the stock on top, the running buildings on the left, the kinds to build
// on the right, the meadow's button and a save-and-exit button at the bottom.
class BeeGardenPlayScreen : public BaseIdlePlayScreen<BeeGardenGame, BeeGardenSave> {
public:
    static inline const std::string SCENE_NAME = "BeeGardenPlay";
    static inline const char* STORAGE_BOARD = "StorageInfoBoardVM";
    static inline const char* CONSTRUCTION_BOARD = "ConstructionControlBoardVM";
    static inline const char* PROTOTYPE_BOARD = "ConstructionPrototypeControlBoardVM";
    static inline const char* AREA_BOARD = "GameAreaControlBoardVM";
    static inline const char* EXIT_BUTTON = "exitButton";
    static inline const char* SCREEN_BACKGROUND = "ScreenBackgroundVM";

    explicit BeeGardenPlayScreen(BeeGardenContainer& container) : container(&container) {}
    ~BeeGardenPlayScreen() override { dispose(); }

protected:
    void onCreated() override;
    void lazyInitBackUiAndPopupUiContent() override;
    void lazyInitUiRootContext() override;

private:
    BeeGardenContainer* container;
    IdleScreenBackgroundVM* background = nullptr;
    StorageInfoBoardVM* storageBoard = nullptr;
    FixedConstructionControlBoardVM* constructionBoard = nullptr;
    FixedConstructionPrototypeControlBoardVM* prototypeBoard = nullptr;
    GameAreaControlBoardVM* areaBoard = nullptr;
    engine::Button* exitButton = nullptr;
};

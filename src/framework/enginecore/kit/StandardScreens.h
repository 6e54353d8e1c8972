#pragma once

#include <string>

#include "enginecore/PlayerSettingsPage.h"
#include "enginecore/kit/StandardGame.h"
#include "enginecore/screens/BaseIdleMenuScreen.h"
#include "enginecore/screens/BaseIdlePlayScreen.h"
#include "enginecore/screens/NextStartLanguageBoardVM.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class FixedConstructionControlBoardVM;
class FixedConstructionPrototypeControlBoardVM;
class GameAreaControlBoardVM;
class IdleScreenBackgroundVM;
class StorageInfoBoardVM;

using StandardLanguageBoard = NextStartLanguageBoardVM<StandardGame, StandardSave>;

// The kit's menu: Continue (only with a saved game), New Game (the first starter game) and, for a game
// of several languages, the language board, whose choice holds from the next start. Both buttons load
// the play scene.
class StandardMenuScreen : public BaseIdleMenuScreen<StandardGame, StandardSave> {
public:
    static inline const char* LANGUAGE_BOARD = "LanguageSwitchBoardVM";
    // The settings button and its page (a PlayerSettingsPage), children of the UI root.
    static inline const char* SETTINGS_BUTTON = "settingsButton";
    static inline const char* SETTINGS_PAGE = "SettingsPage";

    StandardMenuScreen(StandardGameSource game, std::string playScene)
        : source(std::move(game)), playScene(std::move(playScene)) {}
    void show() override;

protected:
    void onCreated() override;

private:
    void startGame(int32_t starterIndex);
    void setUpSettingsPage();

    StandardGameSource source;
    std::string playScene;
    StandardLanguageBoard* languageBoard = nullptr;
    PlayerSettingsPage* settingsPage = nullptr;
};

// The kit's play screen: the stock row, the running constructions (a list that scrolls), the kinds to
// build, the area's button, an exit button that saves and quits, and the game's status line. The guide
// popup, the achievement and notification boards, the autosave and saving before the window closes come
// from the framework's play screen.
class StandardPlayScreen : public BaseIdlePlayScreen<StandardGame, StandardSave> {
public:
    static inline const char* STORAGE_BOARD = "StorageInfoBoardVM";
    static inline const char* CONSTRUCTION_BOARD = "ConstructionControlBoardVM";
    static inline const char* PROTOTYPE_BOARD = "ConstructionPrototypeControlBoardVM";
    static inline const char* AREA_BOARD = "GameAreaControlBoardVM";
    static inline const char* EXIT_BUTTON = "exitButton";
    static inline const char* STATUS_LINE = "statusLine";
    static inline const char* SCREEN_BACKGROUND = "ScreenBackgroundVM";

    explicit StandardPlayScreen(StandardGameSource game) : source(std::move(game)) {}
    ~StandardPlayScreen() override { dispose(); }

    void onLogicFrame() override;
    // While a continued game catches up, a display frame runs a slice of it instead of a logic frame.
    void render(float delta) override;

protected:
    void onCreated() override;
    void lazyInitBackUiAndPopupUiContent() override;
    void lazyInitUiRootContext() override;
    void lazyInitLogicContext() override;

private:
    void showStatus();

    StandardGameSource source;
    IdleScreenBackgroundVM* background = nullptr;
    StorageInfoBoardVM* storageBoard = nullptr;
    FixedConstructionControlBoardVM* constructionBoard = nullptr;
    FixedConstructionPrototypeControlBoardVM* prototypeBoard = nullptr;
    GameAreaControlBoardVM* areaBoard = nullptr;
    engine::Button* exitButton = nullptr;
    engine::Text* statusLine = nullptr;
};

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "DemoGameCore/DemoIdleGame.h"
#include "DemoGameCore/logic/RootSaveData.h"
#include "engine/math/Vec.h"
#include "enginecore/BaseKorvelScreen.h"

class CatchUpBoard;
class DemoIdleGameContainer;
class OfflineCatchUp;
class DemoTextButton;
class IdleScreenBackgroundVM;
class StageSelectMaskBoardVM;

namespace engine {
class AudioSource;
class SceneObject;
class Text;
}  // namespace engine

// The entry scene's screen: the title, Continue (pressable only with a saved game), New Game with
// the stage board, and the language for the next start.
class DemoMenuScreen : public BaseKorvelScreen<DemoIdleGame, RootSaveData> {
public:
    static inline const std::string SCENE_NAME = "MenuScene";
    static inline const char* UI_ROOT = "_uiRoot";
    static inline const char* POPUP_ROOT = "_popupRoot";
    static inline const char* AUDIO_SOURCE = "_audioSource";
    static inline const char* SCREEN_BACKGROUND = "ScreenBackgroundVM";
    static inline const char* TITLE = "title";
    static inline const char* BUTTON_CONTINUE = "buttonContinueGame";
    static inline const char* BUTTON_NEW_GAME = "buttonNewGame";
    // Quits; only the player's unsaved settings are written, the game on file stays as it is.
    static inline const char* BUTTON_QUIT = "buttonQuit";
    static inline const char* STAGE_BOARD = "stageSelectMaskBoardVM";
    static inline const char* LANGUAGE_LABEL = "languageLabel";
    static inline const char* LANGUAGE_HINT = "languageHint";
    static inline const char* LANGUAGE_BUTTONS[2] = {"languageCN", "languageEN"};
    // The gear, the settings page (in a board of its own with a mask) and the notice of a damaged
    // settings file.
    static inline const char* SETTINGS_BUTTON = "settingsBtn";
    static inline const char* SETTINGS_BOARD = "settingsBoard";
    static inline const char* SETTINGS_PAGE = "SettingsPage";
    // Shown in the settings page's place, on the same board.
    static inline const char* KEYS_PAGE = "KeysPage";
    static inline const char* ACCESS_PAGE = "AccessPage";
    static inline const char* SETTINGS_NOTICE = "settingsNotice";
    // Popups of their own beside the stage board: what start-up found in the save, and the
    // question before a new game replaces a saved one.
    static inline const char* SAVE_NOTICE_BOARD = "saveNoticeBoard";
    static inline const char* NEW_GAME_BOARD = "newGameConfirmBoard";
    static inline const char* BOARD_MESSAGE = "message";
    static inline const char* BOARD_OK = "okButton";
    static inline const char* BOARD_START = "startButton";
    static inline const char* BOARD_CANCEL = "cancelButton";
    // A disabled Continue reads as unavailable: grey and half faded.
    static constexpr engine::Colour PLAIN_DISABLED_TINT{0.45f, 0.45f, 0.45f, 0.5f};
    // The selected language: a warm highlight and a mark before its name.
    static constexpr engine::Colour SELECTED_TINT{1.0f, 0.86f, 0.45f, 1.0f};
    static inline const std::string SELECTED_MARK = "✓ ";

    // Frame time given to the catch-up per display frame: the progress bar moves at least ten
    // times a second.
    static constexpr std::chrono::milliseconds CATCH_UP_SLICE{40};
    // Shorter absences are caught up at once, without a progress board or a summary.
    static constexpr int64_t AWAY_SUMMARY_MIN_SECONDS = 60;

    explicit DemoMenuScreen(DemoIdleGameContainer& container);
    ~DemoMenuScreen() override;

    void postComponentInitialization(DemoIdleGame& theGame) override;
    void show() override;
    void showStageSelectBoard();
    void hideStageSelectBoard();
    void showSettings();
    void hideSettings();

    // Applies the starter game of the index (0 to 2) and loads the play scene. With a saved game
    // to continue it asks first (the New Game board); Start keeps a copy of the save beside it.
    void startStage(int32_t starterIndex);
    // Applies the saved game, catches up the time away from it (offline progress on) and then
    // loads the play scene.
    void continueGame();
    bool isCatchingUp() const { return catchUp != nullptr; }

    void gameObjectDraw(float delta) override;

protected:
    void onCreated() override;
    engine::SceneObject* UiRoot() const { return uiRoot; }
    engine::SceneObject* PopupRoot() const { return popupRoot; }

private:
    void showMenuButtons(bool shown);
    void wireKeysAndAccess(Language language);
    // Escape closes the topmost board or page.
    void escapePressed();
    void chooseLanguage(Language chosen);
    void markLanguage(Language selected);
    void showLanguageChoice();
    void wireSettings();
    void showSaveNotice();
    void prepareNewGameBoard();
    void startStageNow(int32_t starterIndex);
    engine::SceneObject* popup(const char* name) const;
    Language language() const;

    int32_t pendingStarterIndex = -1;

    DemoIdleGameContainer* container;
    std::function<void()> buttonContinueGameInputListener;
    std::function<void()> buttonNewGameInputListener;
    engine::SceneObject* uiRoot = nullptr;
    engine::SceneObject* popupRoot = nullptr;
    engine::AudioSource* audioSource = nullptr;
    IdleScreenBackgroundVM* screenBackgroundVM = nullptr;
    engine::Text* title = nullptr;
    DemoTextButton* buttonContinueGame = nullptr;
    DemoTextButton* buttonNewGame = nullptr;
    StageSelectMaskBoardVM* stageSelectMaskBoardVM = nullptr;
    CatchUpBoard* catchUpBoard = nullptr;
    std::unique_ptr<OfflineCatchUp> catchUp;
};

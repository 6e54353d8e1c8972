#pragma once

#include "panels/AccessChoices.h"

#include <functional>
#include <optional>
#include <string>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "gamelib/context/Language.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The in-game menu (pause, continue, settings, back to the main menu, save, exit) and the save
// notice shown after every save. The menu does not stop the game: the logic clock runs on while it
// is shown. A save that failed says so in red, in the run's language; the exit button then stays in
// the game until it is pressed a second time within EXIT_AGAIN_SECONDS, and the main-menu button
// stays in the game.
class SystemMenuController : public engine::Clonable<SystemMenuController> {
public:
    static constexpr double SAVE_NOTICE_FADE_SECONDS = 1.2;
    static constexpr double SAVE_FAILED_FADE_SECONDS = 3.0;
    static constexpr double EXIT_AGAIN_SECONDS = 5.0;
    // The save notice: a plate sized to its text, bottom-centred this high over the screen's bottom
    // edge, at most this wide (longer texts wrap).
    static constexpr float SAVE_NOTICE_BOTTOM = 116.0f;
    static constexpr float SAVE_NOTICE_MAX_WIDTH = 360.0f;
    static constexpr float SAVE_NOTICE_PADDING = 12.0f;
    static constexpr float SAVE_NOTICE_FONT_SIZE = 18.0f;
    static inline const char* SAVE_NOTICE_ROUTINE = "saveNotice";
    // Light enough to read on the sea and the dark panels.
    static constexpr engine::Colour FAILED_COLOUR{1.0f, 0.45f, 0.38f, 1.0f};

    // The failure notices, automatic and manual save, then the exit button's.
    static std::string autoSaveFailedText(Language language);
    static std::string saveFailedText(Language language);
    static std::string exitSaveFailedText(Language language);

    // Saving goes through the play screen, which says whether the save was written.
    template <class Screen>
    void postTemplateInitialization(Screen& playScreen) {
        saveCurrent = [&playScreen](bool isAuto) { return playScreen.SaveCurrent(isAuto); };
        backToMenu = [&playScreen] { playScreen.backToMenu(); };
        runLanguage = [&playScreen] { return playScreen.language(); };
    }

    // Shows the automatic or the manual notice at full colour and fades it out over 1.2 s, or,
    // when the save failed, the failure in red over 3 s; a running fade is replaced.
    void printOnSave(bool isAuto, bool succeeded = true);
    // The exit button's failure notice, for a save on closing the window that failed.
    void printExitSaveFailed();

    // The menu with its mask and title, as the pause button opens it.
    void openMenu() { showMenu(true); }
    // Whether the menu, its settings page or a page opened from there is shown.
    bool isShown() const;
    // Escape: closes the topmost of a page opened from the settings page (back to it), the settings
    // page (back to the menu) and the menu; false when none was open.
    bool closeTopmost();
    // Opens the keys or the access page: in the settings page's place (it comes back when the page
    // closes), or over the game with the menu's mask.
    void openSubPage(engine::SceneObject& page, bool fromSettings);
    // Told by such a page when it closes.
    void subPageClosed();

    void OnPause();
    void OnResume();
    void OnExit();
    // Hides "Canvas/epinbox" when it is fully shown.
    void Onclicktheitem();

    engine::Button* PauseBtn = nullptr;
    engine::SceneObject* ingameMenu = nullptr;
    engine::Button* continueBtn = nullptr;
    engine::Button* SettingBtn = nullptr;
    engine::Button* BackMenuBtn = nullptr;
    engine::Button* ExitGameBtn = nullptr;
    engine::Button* AudioReturnBtn = nullptr;
    engine::Button* SaveBtn = nullptr;
    // The notice's plate; its text is its child "Text".
    engine::SceneObject* SaveText = nullptr;
    engine::SceneObject* ScreenMask = nullptr;
    engine::SceneObject* TitleImage = nullptr;
    // The settings page that SettingBtn opens in place of the menu; AudioReturnBtn is on it.
    engine::SceneObject* settingsPage = nullptr;
    // The keys page and the access page, shown in the settings page's place.
    engine::SceneObject* keysPage = nullptr;
    engine::SceneObject* accessPage = nullptr;
    // The player's access choices (reduced motion: no fade of the save notice); none: fades.
    const AccessChoices* access = nullptr;

protected:
    void onFirstFrame() override;

private:
    void showMenu(bool shown);
    void exitPressed();
    void showNotice(const std::string& text, engine::Colour colour, double fadeSeconds);
    engine::Text& noticeText() const;
    engine::Colour noticeColourOf();
    void setNoticeAlpha(engine::Colour colour, float alpha);
    // The plate around the text: one line as wide as the text, more lines at the widest.
    void fitPlate(engine::Text& text);
    Language language() const { return runLanguage ? runLanguage() : Language::EN; }

    std::function<bool(bool)> saveCurrent;
    std::function<void()> backToMenu;
    std::function<Language()> runLanguage;
    engine::Colour noticeColour;
    bool noticeColourKnown = false;
    // Game time of an exit press whose save failed.
    std::optional<double> failedExitAt;
    // The page shown in the settings page's place came from it.
    bool subPageFromSettings = false;
    bool subPageShown() const;
};

// A button that quits the application when clicked.
class GameExitController : public engine::Clonable<GameExitController> {
protected:
    void onFirstFrame() override;
};

#pragma once

#include <functional>
#include <string>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The in-game menu (pause, continue, settings, save, exit) and the save notice shown after every
// save. The menu does not stop the game: the logic clock runs on while it is shown.
class SystemMenuController : public engine::Clonable<SystemMenuController> {
public:
    static constexpr double SAVE_NOTICE_FADE_SECONDS = 1.2;
    static inline const std::string AUTO_SAVE_TEXT = "自动保存成功！";
    static inline const std::string MANUAL_SAVE_TEXT = "保存成功！";
    static inline const char* SAVE_NOTICE_ROUTINE = "saveNotice";

    // Saving goes through the play screen.
    template <class Screen>
    void postTemplateInitialization(Screen& playScreen) {
        saveCurrent = [&playScreen](bool isAuto) { playScreen.SaveCurrent(isAuto); };
    }

    // Shows the automatic or the manual notice at full colour and fades it out over 1.2 s; a
    // running fade is replaced.
    void printOnSave(bool isAuto);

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
    engine::SceneObject* SaveText = nullptr;
    engine::SceneObject* ScreenMask = nullptr;
    engine::SceneObject* TitleImage = nullptr;
    // The settings page that SettingBtn opens in place of the menu; AudioReturnBtn is on it.
    engine::SceneObject* settingsPage = nullptr;

protected:
    void onFirstFrame() override;

private:
    void showMenu(bool shown);

    std::function<void(bool)> saveCurrent;
    engine::Colour noticeColour;
    bool noticeColourKnown = false;
};

// A button that quits the application when clicked.
class GameExitController : public engine::Clonable<GameExitController> {
protected:
    void onFirstFrame() override;
};

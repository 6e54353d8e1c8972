/*
 * Connects the in-game menu's buttons to their actions and shows the fading notice after a save.
 * onFirstFrame() installs the click handlers, which switch the menu, settings page, mask and title
 * on and off. Those objects' own active flags are the only record of what is open. Saving goes
 * through the saveCurrent callback, which postTemplateInitialization() fills in, so until then the
 * save button does nothing. Widget pointers may be null, and each use is guarded. A second
 * component here quits the application from its own button.
 */
#include "panels/SystemMenuController.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "panels/SettingsPage.h"

// Hiding also closes the settings page, but showing leaves it closed, so the menu always opens on
// its main page.
void SystemMenuController::showMenu(bool shown) {
    if (ingameMenu) ingameMenu->setActive(shown);
    if (settingsPage && !shown) settingsPage->setActive(false);
    if (ScreenMask) ScreenMask->setActive(shown);
    if (TitleImage) TitleImage->setActive(shown);
}

void SystemMenuController::onFirstFrame() {
    if (PauseBtn)
        PauseBtn->onClick().addListener([this] {
            // The settings page counts as open because the menu object is inactive while that page
            // replaces it; a pause click there closes everything.
            const bool open =
                (ingameMenu && ingameMenu->activeSelf()) || (settingsPage && settingsPage->activeSelf());
            showMenu(!open);
        });
    if (continueBtn) continueBtn->onClick().addListener([this] { showMenu(false); });
    if (SettingBtn) {
        SettingBtn->onClick().addListener([this] {
            if (TitleImage) TitleImage->setActive(false);
            if (settingsPage == nullptr) return;
            if (ingameMenu) ingameMenu->setActive(false);
            if (auto* page = settingsPage->getComponent<SettingsPage>()) {
                page->open();
            } else {
                settingsPage->setActive(true);
            }
        });
    }
    if (AudioReturnBtn) {
        AudioReturnBtn->onClick().addListener([this] {
            if (TitleImage) TitleImage->setActive(true);
            if (settingsPage == nullptr) return;
            settingsPage->setActive(false);
            if (ingameMenu) ingameMenu->setActive(true);
        });
    }
    if (SaveBtn) {
        SaveBtn->onClick().addListener([this] {
            if (saveCurrent) saveCurrent(false);
        });
    }
    if (ExitGameBtn) {
        ExitGameBtn->onClick().addListener([this] {
            // The save comes before the quit request, while the play screen is still there to do
            // it.
            if (saveCurrent) saveCurrent(true);
            OnExit();
        });
    }
    // The main-menu button has no action: nothing leads back from the play scene.
}

void SystemMenuController::printOnSave(bool isAuto) {
    if (!SaveText) return;
    engine::Text& text = SaveText->requireComponent<engine::Text>();
    text.setText(isAuto ? AUTO_SAVE_TEXT : MANUAL_SAVE_TEXT);
    // The colour is read once, with alpha forced to 1, so a later notice does not start from the
    // half-faded colour of an earlier one.
    if (!noticeColourKnown) {
        noticeColour = text.colour().withAlpha(1.0f);
        noticeColourKnown = true;
    }
    // The old fade must stop first, or it would go on dimming and finally hide the new notice.
    stopRoutines(SAVE_NOTICE_ROUTINE);
    SaveText->setActive(true);
    text.setColour(noticeColour);
    const double start = time().time();
    startRoutine(SAVE_NOTICE_ROUTINE, engine::RoutineCadence::DisplayFrame,
                 [this, &text, start](const engine::RoutineTick&) {
                     const double elapsed = time().time() - start;
                     if (elapsed >= SAVE_NOTICE_FADE_SECONDS) {
                         SaveText->setActive(false);
                         return engine::RoutineStep::Finish;
                     }
                     // Alpha falls in a straight line: 0.3 s into the 1.2 s fade it is 1 - 0.25 =
                     // 0.75.
                     text.setColour(noticeColour.withAlpha(
                         static_cast<float>(1.0 - elapsed / SAVE_NOTICE_FADE_SECONDS)));
                     return engine::RoutineStep::Continue;
                 });
}

void SystemMenuController::OnPause() {
    if (ingameMenu) ingameMenu->setActive(true);
}

void SystemMenuController::OnResume() {
    if (ingameMenu) ingameMenu->setActive(false);
}

void SystemMenuController::OnExit() {
    platform().quit();
}

void SystemMenuController::Onclicktheitem() {
    engine::SceneObject* box = scene().find("Canvas/epinbox");
    if (!box) return;
    auto* group = box->getComponent<engine::CanvasGroup>();
    if (group && group->alpha() == 1.0f) group->setAlpha(0.0f);
}

void GameExitController::onFirstFrame() {
    requireComponent<engine::Button>().onClick().addListener([this] { platform().quit(); });
}

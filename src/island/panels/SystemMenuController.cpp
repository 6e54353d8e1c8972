/*
 * Runs the in-game menu with its settings, keys and access pages, and the notice that reports how
 * a save went. The buttons are wired on the first frame and lead to a few shared steps: showMenu
 * opens the menu or closes everything, openSubPage and subPageClosed lead into a page and back,
 * and closeTopmost takes away one layer per call. Leaving the game goes through a save first, and
 * a failed one keeps the player in the game with a notice. Most scene objects are optional and are
 * skipped when null.
 */
#include "panels/SystemMenuController.h"

#include <stdexcept>

#include "DemoGameCore/logic/PlayNoticeTexts.h"
#include "engine/platform/Platform.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "panels/AccessPage.h"
#include "panels/KeysPage.h"
#include "panels/SettingsPage.h"
#include "panels/TextFit.h"

// Opening shows the menu, the mask and the title. Closing also hides the settings page and both
// sub pages, so it works from any depth.
void SystemMenuController::showMenu(bool shown) {
    if (ingameMenu) ingameMenu->setActive(shown);
    if (settingsPage && !shown) settingsPage->setActive(false);
    if (!shown) {
        for (engine::SceneObject* page : {keysPage, accessPage}) {
            // Hidden directly instead of through the page's own close, which reports to
            // subPageClosed and could lead back into this method.
            if (page) page->setActive(false);
        }
    }
    if (ScreenMask) ScreenMask->setActive(shown);
    if (TitleImage) TitleImage->setActive(shown);
}

void SystemMenuController::onFirstFrame() {
    if (PauseBtn)
        PauseBtn->onClick().addListener([this] {
            // The menu is hidden while the settings page shows, so the page has to count as open
            // too. Pausing from there then closes everything.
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
            // A page with a SettingsPage component opens itself, a plain object is just switched
            // on. The same choice is made when a sub page returns to the settings.
            if (auto* page = settingsPage->getComponent<SettingsPage>()) {
                page->open();
            } else {
                settingsPage->setActive(true);
            }
        });
    }
    if (AudioReturnBtn) {
        // Undoes what the settings button did. closeTopmost clicks this button as well, so both
        // ways back stay the same.
        AudioReturnBtn->onClick().addListener([this] {
            if (TitleImage) TitleImage->setActive(true);
            if (settingsPage == nullptr) return;
            settingsPage->setActive(false);
            if (ingameMenu) ingameMenu->setActive(true);
        });
    }
    if (SaveBtn) {
        SaveBtn->onClick().addListener([this] {
            // The result is not used here, unlike in exitPressed, where it decides whether the
            // game may quit.
            if (saveCurrent) saveCurrent(false);
        });
    }
    if (ExitGameBtn) ExitGameBtn->onClick().addListener([this] { exitPressed(); });
    if (BackMenuBtn) {
        BackMenuBtn->onClick().addListener([this] {
            if (backToMenu) backToMenu();
        });
    }
}

// Any language other than CN gets the English text, here and in the two texts below.
std::string SystemMenuController::autoSaveFailedText(Language language) {
    return language == Language::CN ? "自动保存失败！" : "Autosave failed!";
}

std::string SystemMenuController::saveFailedText(Language language) {
    return language == Language::CN ? "保存失败！" : "Save failed!";
}

std::string SystemMenuController::exitSaveFailedText(Language language) {
    return language == Language::CN ? "保存失败！再次点击退出将不保存直接退出。"
                                    : "Save failed! Press exit again to quit without saving.";
}

// Quits once the save is written; a failed save keeps the player in the game, with the notice,
// unless this is the second press within EXIT_AGAIN_SECONDS of one that failed.
void SystemMenuController::exitPressed() {
    const double now = time().time();
    // The limit itself still counts. A press inside the window quits without trying to save again,
    // a later one starts over with a new save.
    if (failedExitAt && now - *failedExitAt <= EXIT_AGAIN_SECONDS) {
        OnExit();
        return;
    }
    // With no save function set there is nothing to wait for and the game quits at once.
    if (!saveCurrent || saveCurrent(true)) {
        OnExit();
        return;
    }
    // The notice below is given the same duration as this window, so its offer to quit without
    // saving disappears just as it stops being true.
    failedExitAt = now;
    showNotice(exitSaveFailedText(language()), FAILED_COLOUR, EXIT_AGAIN_SECONDS);
}

void SystemMenuController::printExitSaveFailed() {
    showNotice(exitSaveFailedText(language()), FAILED_COLOUR, EXIT_AGAIN_SECONDS);
}

// Reads SaveText without a check, so callers must have made sure it is set. A notice object
// without any text is a mistake in the scene and throws.
engine::Text& SystemMenuController::noticeText() const {
    auto* text = SaveText->getComponentInChildren<engine::Text>(true);
    if (text == nullptr) throw std::logic_error("SystemMenuController: the save notice has no text");
    return *text;
}

void SystemMenuController::printOnSave(bool isAuto, bool succeeded) {
    // Has to come before the colour is asked for, because noticeColourOf reads the notice's text.
    if (!SaveText) return;
    if (succeeded) {
        showNotice(PlayNoticeTexts::saveDone(language(), isAuto), noticeColourOf(), SAVE_NOTICE_FADE_SECONDS);
    } else {
        showNotice(isAuto ? autoSaveFailedText(language()) : saveFailedText(language()), FAILED_COLOUR,
                   SAVE_FAILED_FADE_SECONDS);
    }
}

// Takes the scene's colour once and keeps it, since later notices overwrite the text's colour with
// the failure colour or a faded alpha. The alpha is set to 1 so that a transparent start in the
// scene does not matter.
engine::Colour SystemMenuController::noticeColourOf() {
    if (!noticeColourKnown) {
        noticeColour = noticeText().colour().withAlpha(1.0f);
        noticeColourKnown = true;
    }
    return noticeColour;
}

void SystemMenuController::fitPlate(engine::Text& text) {
    auto* plate = SaveText->getComponent<engine::UiRect>();
    // A text without its own font is measured with the default one. If there is no plate or no
    // font, the notice keeps its size.
    const engine::Font* font = text.font() ? text.font().get() : resources().defaultFont().get();
    if (plate == nullptr || font == nullptr) return;
    panels::fitPlateToText(*plate, text, *font, SAVE_NOTICE_MAX_WIDTH, SAVE_NOTICE_PADDING, 6.0f);
}

void SystemMenuController::setNoticeAlpha(engine::Colour colour, float alpha) {
    // The fade is multiplied by the colour's own alpha: a colour at 0.8 halfway through the fade
    // is drawn at 0.4.
    noticeText().setColour(colour.withAlpha(alpha * colour.a));
    if (auto* plate = SaveText->getComponent<engine::Image>())
        plate->setColour(engine::Colour::white().withAlpha(alpha));
}

void SystemMenuController::showNotice(const std::string& notice, engine::Colour colour, double fadeSeconds) {
    if (!SaveText) return;
    engine::Text& text = noticeText();
    // Called only to store the scene's colour before setNoticeAlpha overwrites it, which matters
    // when the first notice is a failure.
    noticeColourOf();
    text.setText(notice);
    // Needs the new text in place, because the plate is fitted to it.
    fitPlate(text);
    // Ends the fade of an earlier notice, which would otherwise keep changing the alpha and hide
    // the new notice too soon.
    stopRoutines(SAVE_NOTICE_ROUTINE);
    SaveText->setActive(true);
    setNoticeAlpha(colour, 1.0f);
    const double start = time().time();
    startRoutine(SAVE_NOTICE_ROUTINE, engine::RoutineCadence::DisplayFrame,
                 [this, start, colour, fadeSeconds](const engine::RoutineTick&) {
                     const double elapsed = time().time() - start;
                     if (elapsed >= fadeSeconds) {
                         SaveText->setActive(false);
                         return engine::RoutineStep::Finish;
                     }
                     // Looked up on each frame, so a change of the setting takes effect on a
                     // notice already showing.
                     const bool cut = access != nullptr && access->reducedMotion;
                     // With a fade of 2 seconds, half a second in gives an alpha of 0.75. Under
                     // reduced motion the notice stays fully visible and then vanishes at once.
                     setNoticeAlpha(colour, cut ? 1.0f : static_cast<float>(1.0 - elapsed / fadeSeconds));
                     return engine::RoutineStep::Continue;
                 });
}

bool SystemMenuController::subPageShown() const {
    return (keysPage && keysPage->activeSelf()) || (accessPage && accessPage->activeSelf());
}

bool SystemMenuController::isShown() const {
    return (ingameMenu && ingameMenu->activeSelf()) || (settingsPage && settingsPage->activeSelf()) ||
           subPageShown();
}

// Looks from the top layer down: sub pages, then settings, then the menu. Returns true when it
// closed something, so the caller can tell whether the request was used up.
bool SystemMenuController::closeTopmost() {
    if (subPageShown()) {
        // The page's own close tells subPageClosed.
        for (engine::SceneObject* page : {keysPage, accessPage}) {
            if (page == nullptr || !page->activeSelf()) continue;
            if (auto* keys = page->getComponent<KeysPage>()) {
                keys->close();
            } else if (auto* access = page->getComponent<AccessPage>()) {
                access->close();
            } else {
                // A plain object has no close of its own to report back, so the return to the
                // settings or the game is started here.
                page->setActive(false);
                subPageClosed();
            }
        }
        return true;
    }
    if (settingsPage && settingsPage->activeSelf()) {
        if (AudioReturnBtn) {
            // Clicking the return button runs its listener, which also brings back the title and
            // the menu.
            AudioReturnBtn->click();
        } else {
            settingsPage->setActive(false);
        }
        return true;
    }
    if (ingameMenu && ingameMenu->activeSelf()) {
        showMenu(false);
        return true;
    }
    return false;
}

void SystemMenuController::openSubPage(engine::SceneObject& page, bool fromSettings) {
    // Remembered for subPageClosed, which picks the way back by it. The settings page is not
    // hidden here, which is why closeTopmost has to check the sub pages before it.
    subPageFromSettings = fromSettings;
    if (ingameMenu) ingameMenu->setActive(false);
    if (TitleImage) TitleImage->setActive(false);
    // A page can be opened straight from the game, where showMenu has not switched the mask on.
    if (ScreenMask) ScreenMask->setActive(true);
    if (auto* keys = page.getComponent<KeysPage>()) {
        keys->open();
    } else if (auto* access = page.getComponent<AccessPage>()) {
        access->open();
    } else {
        page.setActive(true);
    }
}

void SystemMenuController::subPageClosed() {
    if (subPageFromSettings && settingsPage) {
        if (auto* page = settingsPage->getComponent<SettingsPage>()) {
            page->open();
        } else {
            settingsPage->setActive(true);
        }
        return;
    }
    // Not opened from the settings, so closing the page goes all the way back to the game.
    showMenu(false);
}

void SystemMenuController::OnPause() {
    if (ingameMenu) ingameMenu->setActive(true);
}

void SystemMenuController::OnResume() {
    if (ingameMenu) ingameMenu->setActive(false);
}

// Quits without saving, so anything that must be kept has to be saved before, as exitPressed does.
void SystemMenuController::OnExit() {
    platform().quit();
}

void SystemMenuController::Onclicktheitem() {
    engine::SceneObject* box = scene().find("Canvas/epinbox");
    if (!box) return;
    auto* group = box->getComponent<engine::CanvasGroup>();
    // Hides the box by its alpha alone and leaves the object active. A box that is partly faded is
    // not touched.
    if (group && group->alpha() == 1.0f) group->setAlpha(0.0f);
}

void GameExitController::onFirstFrame() {
    // The button must be on this same object. This exit quits directly, without the save that
    // exitPressed makes.
    requireComponent<engine::Button>().onClick().addListener([this] { platform().quit(); });
}

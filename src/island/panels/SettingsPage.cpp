/*
 * Adds the island's rows to the framework's settings page through four overrides: find the
 * buttons, caption them, attach their clicks and show the current state. Whatever the scene must
 * do comes in as callbacks in `link`, while the switches edit PlayerSettings through the base's
 * edit(). Two optional groups, the save buttons and the row for keys and access, show a button
 * only when its callback is set.
 */
#include "panels/SettingsPage.h"

#include <string>

#include "DemoGameCore/logic/SaveTransferTexts.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "panels/KeysTexts.h"
#include "panels/SettingsTexts.h"

void SettingsPage::postTemplateInitialization(Link theLink) {
    // Stored before the base is initialised: the base's link is copied from this member, and the
    // overrides and click listeners read the same member later.
    link = std::move(theLink);
    PlayerSettingsPage::Link base;
    base.store = link.store;
    base.languages = GameLanguages::chineseAndEnglish();
    base.language = link.language;
    base.texts = PlayerSettingsPageTexts::of(link.language);
    base.nextStartLanguage = link.nextStartLanguage;
    base.chooseLanguage = link.chooseLanguage;
    base.musicVolumeChanged = link.musicVolumeChanged;
    base.effectVolumeChanged = link.effectVolumeChanged;
    base.effectSample = link.effectSample;
    PlayerSettingsPage::postTemplateInitialization(std::move(base));
}

// Finds the buttons that the other overrides use without a null check, so it has to run before
// them. The more row is left out, as attachMoreRow() looks it up itself.
void SettingsPage::findOwnElements() {
    engine::SceneObject& page = sceneObject();
    auto button = [&page](std::string_view path) {
        return &page.require(path).requireComponent<engine::Button>();
    };
    questTextButtons = {button(QUEST_TEXT_BUTTONS[0]), button(QUEST_TEXT_BUTTONS[1])};
    invertXBtn = button(INVERT_X_BUTTON);
    invertYBtn = button(INVERT_Y_BUTTON);
    fullscreenBtn = button(FULLSCREEN_BUTTON);
    offlineBtn = button(OFFLINE_BUTTON);
    exportBtn = button(EXPORT_BUTTON);
    importBtn = button(IMPORT_BUTTON);
}

void SettingsPage::labelOwnRows() {
    const panels::SettingsTexts& texts = panels::SettingsTexts::of(link.language);
    // Rows 0 to 2 and 5 (the volumes, the language and the numbers) are not captioned here. The
    // indices are positions in ROWS, so a row inserted there shifts these.
    setRowLabel(ROWS[3], std::string(texts.invertX));
    setRowLabel(ROWS[4], std::string(texts.invertY));
    setRowLabel(ROWS[6], std::string(texts.fullscreen));
    setRowLabel(ROWS[7], std::string(texts.offlineProgress));
    setRowLabel(ROWS[8], std::string(texts.questTexts));
    // Index 0 is the game's language and 1 the original texts; attachOwnActions() and refreshOwn()
    // count on the same order.
    questTextButtons[0]->setLabel(std::string(texts.questTextsGameLanguage));
    questTextButtons[1]->setLabel(std::string(texts.questTextsOriginal));
    labelSaveRow();
    attachMoreRow();
}

void SettingsPage::labelSaveRow() {
    setRowLabel(SAVE_ROW, SaveTransferTexts::saveRowLabel(link.language));
    exportBtn->setLabel(SaveTransferTexts::exportLabel(link.language));
    importBtn->setLabel(SaveTransferTexts::importLabel(link.language));
    exportBtn->sceneObject().setActive(static_cast<bool>(link.exportSave));
    importBtn->sceneObject().setActive(static_cast<bool>(link.importSave));
}

void SettingsPage::attachSaveRow() {
    exportBtn->onClick().addListener([this] {
        // Tested again at the click, since calling an empty std::function throws.
        if (link.exportSave) link.exportSave();
    });
    importBtn->onClick().addListener([this] {
        if (link.importSave) link.importSave();
    });
}

// Captions and wires the row in one step, with its buttons kept only in local references. Each
// call adds click listeners.
void SettingsPage::attachMoreRow() {
    engine::SceneObject* row = sceneObject().find(MORE_ROW);
    // The row is optional: a page built without it simply goes without these two buttons. Once the
    // row exists, its label and both buttons are required.
    if (row == nullptr) return;
    const panels::KeysTexts& texts = panels::KeysTexts::of(link.language);
    row->require(ROW_LABEL).requireComponent<engine::Text>().setText(std::string(texts.moreRow));
    auto& keys = sceneObject().require(KEYS_BUTTON).requireComponent<engine::Button>();
    auto& access = sceneObject().require(ACCESS_BUTTON).requireComponent<engine::Button>();
    keys.setLabel(std::string(texts.keysButton));
    access.setLabel(std::string(texts.accessButton));
    keys.sceneObject().setActive(static_cast<bool>(link.openKeys));
    access.sceneObject().setActive(static_cast<bool>(link.openAccess));
    keys.onClick().addListener([this] {
        if (!link.openKeys) return;
        // The settings page closes first because the other page opens in its place.
        close();
        link.openKeys();
    });
    access.onClick().addListener([this] {
        if (!link.openAccess) return;
        close();
        link.openAccess();
    });
}

void SettingsPage::attachOwnActions() {
    for (std::size_t i = 0; i < questTextButtons.size(); ++i) {
        // `original` is fixed for each button when the listener is made: false for button 0, true
        // for button 1.
        questTextButtons[i]->onClick().addListener([this, original = i == 1] {
            if (link.chooseQuestTexts) link.chooseQuestTexts(original);
            // Redraws the choice from originalQuestTexts(), so the marked button follows the
            // answer of the game and not the click itself.
            refresh();
        });
    }
    invertXBtn->onClick().addListener(
        [this] { edit([](PlayerSettings& s) { s.invertCameraX = !s.invertCameraX; }); });
    invertYBtn->onClick().addListener(
        [this] { edit([](PlayerSettings& s) { s.invertCameraY = !s.invertCameraY; }); });
    fullscreenBtn->onClick().addListener([this] {
        edit([](PlayerSettings& s) { s.fullscreen = !s.fullscreen; });
        // The window is given the value read back from the store after the edit, so it follows the
        // stored setting.
        if (link.store != nullptr) platform().setFullscreen(link.store->current().fullscreen);
    });
    offlineBtn->onClick().addListener(
        [this] { edit([](PlayerSettings& s) { s.offlineProgress = !s.offlineProgress; }); });
    attachSaveRow();
}

void SettingsPage::refreshOwn(const PlayerSettings& shown) {
    setSwitch(invertXBtn, shown.invertCameraX);
    setSwitch(invertYBtn, shown.invertCameraY);
    setSwitch(fullscreenBtn, shown.fullscreen);
    setSwitch(offlineBtn, shown.offlineProgress);
    // Without an originalQuestTexts callback the choice falls to 0, the game's language.
    setChoice(questTextButtons, link.originalQuestTexts && link.originalQuestTexts() ? 1 : 0);
}

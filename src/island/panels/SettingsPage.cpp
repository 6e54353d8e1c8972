#include "panels/SettingsPage.h"

#include <string>

#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gamelib/save/PlayerSettings.h"
#include "panels/KeysTexts.h"
#include "panels/SettingsTexts.h"

namespace {

constexpr Language LANGUAGES[2] = {Language::CN, Language::EN};
const char* const LANGUAGE_NAMES[2] = {"中文", "English"};

}  // namespace

void SettingsPage::findElements() {
    if (found) return;
    engine::SceneObject& page = sceneObject();
    auto button = [&page](std::string_view path) {
        return &page.require(path).requireComponent<engine::Button>();
    };
    title = &page.require(TITLE).requireComponent<engine::Text>();
    musicSlider = &page.require(MUSIC_SLIDER).requireComponent<engine::Slider>();
    effectSlider = &page.require(EFFECT_SLIDER).requireComponent<engine::Slider>();
    for (std::size_t i = 0; i < 2; ++i) {
        languageButtons[i] = button(LANGUAGE_BUTTONS[i]);
        numberButtons[i] = button(NUMBER_BUTTONS[i]);
        questTextButtons[i] = button(QUEST_TEXT_BUTTONS[i]);
    }
    languageHint = &page.require(LANGUAGE_HINT).requireComponent<engine::Text>();
    invertXBtn = button(INVERT_X_BUTTON);
    invertYBtn = button(INVERT_Y_BUTTON);
    fullscreenBtn = button(FULLSCREEN_BUTTON);
    offlineBtn = button(OFFLINE_BUTTON);
    returnBtn = button(RETURN_BUTTON);
    found = true;
}

void SettingsPage::postTemplateInitialization(Link theLink) {
    link = std::move(theLink);
    findElements();
    const panels::SettingsTexts& texts = panels::SettingsTexts::of(link.language);
    title->setText(std::string(texts.title));
    const std::string_view captions[] = {texts.music,      texts.effects,         texts.language,
                                         texts.invertX,    texts.invertY,         texts.numbers,
                                         texts.fullscreen, texts.offlineProgress, texts.questTexts};
    for (std::size_t i = 0; i < ROWS.size(); ++i) {
        sceneObject().require(ROWS[i]).require(ROW_LABEL).requireComponent<engine::Text>().setText(
            std::string(captions[i]));
    }
    languageHint->setText(std::string(texts.languageHint));
    for (std::size_t i = 0; i < 2; ++i) languageButtons[i]->setLabel(LANGUAGE_NAMES[i]);
    numberButtons[0]->setLabel(std::string(texts.fullNumbers));
    numberButtons[1]->setLabel(std::string(texts.shortNumbers));
    questTextButtons[0]->setLabel(std::string(texts.questTextsGameLanguage));
    questTextButtons[1]->setLabel(std::string(texts.questTextsOriginal));
    returnBtn->setLabel(std::string(texts.back));
    attachActions();
    attachMoreRow();
    refresh();
}

void SettingsPage::attachMoreRow() {
    engine::SceneObject* row = sceneObject().find(MORE_ROW);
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
        close();
        link.openKeys();
    });
    access.onClick().addListener([this] {
        if (!link.openAccess) return;
        close();
        link.openAccess();
    });
}

void SettingsPage::attachActions() {
    if (attached) return;
    attached = true;
    auto edit = [this](const std::function<void(PlayerSettings&)>& change) {
        if (link.store != nullptr) link.store->edit(change);
        refresh();
    };
    musicSlider->onValueChanged().addListener([this](float v) {
        if (link.store != nullptr) link.store->edit([v](PlayerSettings& s) { s.musicVolume = v; });
        if (link.musicVolumeChanged) link.musicVolumeChanged(v);
    });
    effectSlider->onValueChanged().addListener([this](float v) {
        if (link.store != nullptr) link.store->edit([v](PlayerSettings& s) { s.effectVolume = v; });
        if (link.effectVolumeChanged) link.effectVolumeChanged(v);
    });
    for (int i = 0; i < 2; ++i) {
        const Language language = LANGUAGES[i];
        languageButtons[static_cast<std::size_t>(i)]->onClick().addListener([this, language] {
            if (link.chooseLanguage) link.chooseLanguage(language);
            refresh();
        });
        const NumberNotation notation = i == 0 ? NumberNotation::FULL : NumberNotation::SHORT;
        numberButtons[static_cast<std::size_t>(i)]->onClick().addListener(
            [edit, notation] { edit([notation](PlayerSettings& s) { s.numberNotation = notation; }); });
        questTextButtons[static_cast<std::size_t>(i)]->onClick().addListener([this, original = i == 1] {
            if (link.chooseQuestTexts) link.chooseQuestTexts(original);
            refresh();
        });
    }
    invertXBtn->onClick().addListener(
        [edit] { edit([](PlayerSettings& s) { s.invertCameraX = !s.invertCameraX; }); });
    invertYBtn->onClick().addListener(
        [edit] { edit([](PlayerSettings& s) { s.invertCameraY = !s.invertCameraY; }); });
    fullscreenBtn->onClick().addListener([this, edit] {
        edit([](PlayerSettings& s) { s.fullscreen = !s.fullscreen; });
        if (link.store != nullptr) platform().setFullscreen(link.store->current().fullscreen);
    });
    offlineBtn->onClick().addListener(
        [edit] { edit([](PlayerSettings& s) { s.offlineProgress = !s.offlineProgress; }); });
    returnBtn->onClick().addListener([this] { close(); });
}

void SettingsPage::open() {
    findElements();
    sceneObject().setActive(true);
    refresh();
}

void SettingsPage::close() {
    if (link.store != nullptr) link.store->saveIfChanged();
    sceneObject().setActive(false);
}

void SettingsPage::setSwitch(engine::Button* button, bool on) {
    const panels::SettingsTexts& texts = panels::SettingsTexts::of(link.language);
    button->setLabel(std::string(on ? texts.on : texts.off));
    if (auto* image = button->getComponent<engine::Image>()) image->setSprite(on ? onSprite : offSprite);
}

void SettingsPage::setChoice(const std::array<engine::Button*, 2>& buttons, int chosen) {
    for (int i = 0; i < 2; ++i) {
        if (auto* image = buttons[static_cast<std::size_t>(i)]->getComponent<engine::Image>())
            image->setSprite(i == chosen ? onSprite : offSprite);
    }
}

void SettingsPage::refresh() {
    if (!found) return;
    const PlayerSettings shown = link.store != nullptr ? link.store->current() : PlayerSettings{};
    musicSlider->setValueWithoutNotify(shown.musicVolume);
    effectSlider->setValueWithoutNotify(shown.effectVolume);
    const Language next = link.nextStartLanguage ? link.nextStartLanguage() : link.language;
    setChoice(languageButtons, next == Language::CN ? 0 : 1);
    languageHint->sceneObject().setActive(next != link.language);
    setSwitch(invertXBtn, shown.invertCameraX);
    setSwitch(invertYBtn, shown.invertCameraY);
    setChoice(numberButtons, shown.numberNotation == NumberNotation::SHORT ? 1 : 0);
    setSwitch(fullscreenBtn, shown.fullscreen);
    setSwitch(offlineBtn, shown.offlineProgress);
    setChoice(questTextButtons, link.originalQuestTexts && link.originalQuestTexts() ? 1 : 0);
}

void SettingsPage::onFrame(double /*deltaSeconds*/) {
    if (!found) return;
    const bool held = effectSlider->isPressed();
    if (effectSliderHeld && !held && link.effectSample) link.effectSample();
    effectSliderHeld = held;
    // One write per drag or click: not while a slider is still held.
    if (link.store != nullptr && link.store->hasUnsavedChanges() && !held && !musicSlider->isPressed())
        link.store->saveIfChanged();
}

/*
 * Fills, wires and refreshes a settings page whose objects already exist as children of the page's
 * object. Set-up stores the link, finds the controls, writes the captions, attaches the listeners
 * and ends with a refresh. From then on the listeners pass changes to the store or to the link's
 * callbacks, and a refresh reads the settings back into the controls. The per-frame step saves
 * pending changes once neither slider is held. Without a store the page shows default settings and
 * still calls the volume callbacks.
 */
#include "enginecore/PlayerSettingsPage.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

const PlayerSettingsPageTexts& PlayerSettingsPageTexts::of(Language language) {
    static const PlayerSettingsPageTexts CHINESE{"设置",     "音乐",      "音效",  "语言", "下次启动时生效",
                                                 "数字显示", "1,234,567", "1.23M", "开",   "关",
                                                 "返回"};
    static const PlayerSettingsPageTexts ENGLISH{
        "Settings", "Music", "Effects", "Language", "Takes effect at the next start", "Numbers", "1,234,567",
        "1.23M",    "On",    "Off",     "Back"};
    return language == Language::CN ? CHINESE : ENGLISH;
}

// A language whose code is "xx" gives "languageRow/languagexx", a path relative to the page's
// object.
std::string PlayerSettingsPage::languageButton(const LanguageEntry& language) {
    return std::string(LANGUAGE_ROW) + "/" + std::string(LANGUAGE_BUTTON_PREFIX) + language.code;
}

void PlayerSettingsPage::findElements() {
    // Both set-up and opening come through here; the first call does the look-ups and later ones
    // keep its pointers.
    if (found) return;
    engine::SceneObject& page = sceneObject();
    auto button = [&page](std::string_view path) {
        return &page.require(path).requireComponent<engine::Button>();
    };
    title = &page.require(TITLE).requireComponent<engine::Text>();
    musicSlider = &page.require(MUSIC_SLIDER).requireComponent<engine::Slider>();
    effectSlider = &page.require(EFFECT_SLIDER).requireComponent<engine::Slider>();
    languageButtons.clear();
    for (const LanguageEntry& language : link.languages.entries())
        languageButtons.push_back(button(languageButton(language)));
    numberButtons = {button(NUMBER_BUTTONS[0]), button(NUMBER_BUTTONS[1])};
    languageHint = &page.require(LANGUAGE_HINT).requireComponent<engine::Text>();
    returnBtn = button(RETURN_BUTTON);
    findOwnElements();
    // Set last, since refresh and onFrame use the pointers as soon as this is true.
    found = true;
}

void PlayerSettingsPage::setRowLabel(std::string_view row, const std::string& text) {
    sceneObject().require(row).require(ROW_LABEL).requireComponent<engine::Text>().setText(text);
}

void PlayerSettingsPage::postTemplateInitialization(Link theLink) {
    // Must come before findElements, which looks up one button for each entry of the link's
    // language list.
    link = std::move(theLink);
    findElements();
    const PlayerSettingsPageTexts& texts = link.texts;
    title->setText(texts.title);
    setRowLabel(MUSIC_ROW, texts.music);
    setRowLabel(EFFECT_ROW, texts.effects);
    setRowLabel(LANGUAGE_ROW, texts.language);
    setRowLabel(NUMBERS_ROW, texts.numbers);
    languageHint->setText(texts.languageHint);
    // Button i belongs to entry i, because findElements filled the buttons in the list's order.
    for (std::size_t i = 0; i < languageButtons.size(); ++i)
        languageButtons[i]->setLabel(link.languages.entries()[i].showName);
    numberButtons[0]->setLabel(texts.fullNumbers);
    numberButtons[1]->setLabel(texts.shortNumbers);
    returnBtn->setLabel(texts.back);
    labelOwnRows();
    attachActions();
    refresh();
}

void PlayerSettingsPage::edit(const std::function<void(PlayerSettings&)>& change) {
    if (link.store != nullptr) link.store->edit(change);
    // Runs without a store too, and then puts the controls back to the default settings.
    refresh();
}

void PlayerSettingsPage::attachActions() {
    // A second set-up adds no second set of listeners; those attached read the link when they run,
    // so they use its new store and callbacks.
    if (attached) return;
    attached = true;
    // No refresh here, as the slider already stands at v; the write to disk is left to onFrame, so
    // a drag doesn't save at each step.
    musicSlider->onValueChanged().addListener([this](float v) {
        if (link.store != nullptr) link.store->edit([v](PlayerSettings& s) { s.musicVolume = v; });
        if (link.musicVolumeChanged) link.musicVolumeChanged(v);
    });
    effectSlider->onValueChanged().addListener([this](float v) {
        if (link.store != nullptr) link.store->edit([v](PlayerSettings& s) { s.effectVolume = v; });
        if (link.effectVolumeChanged) link.effectVolumeChanged(v);
    });
    for (std::size_t i = 0; i < languageButtons.size(); ++i) {
        // Copied into the listener, so a click needs no look-up in the list.
        const Language language = link.languages.entries()[i].language;
        languageButtons[i]->onClick().addListener([this, language] {
            if (link.chooseLanguage) link.chooseLanguage(language);
            refresh();
        });
    }
    for (std::size_t i = 0; i < numberButtons.size(); ++i) {
        const NumberNotation notation = i == 0 ? NumberNotation::FULL : NumberNotation::SHORT;
        numberButtons[i]->onClick().addListener(
            [this, notation] { edit([notation](PlayerSettings& s) { s.numberNotation = notation; }); });
    }
    returnBtn->onClick().addListener([this] { close(); });
    attachOwnActions();
}

void PlayerSettingsPage::open() {
    findElements();
    sceneObject().setActive(true);
    refresh();
}

void PlayerSettingsPage::close() {
    // Saves what is pending before the page is hidden instead of waiting for the next frame.
    if (link.store != nullptr) link.store->saveIfChanged();
    sceneObject().setActive(false);
}

void PlayerSettingsPage::setSwitch(engine::Button* button, bool on) {
    button->setLabel(on ? link.texts.on : link.texts.off);
    show(button, on);
}

void PlayerSettingsPage::show(engine::Button* button, bool chosen) {
    auto* image = button->getComponent<engine::Image>();
    if (image == nullptr) return;
    image->setSprite(chosen ? onSprite : offSprite);
    // The chosen option goes back to white, which undoes the colour it got while it was not
    // chosen.
    if (offColour) image->setColour(chosen ? engine::Colour::white() : *offColour);
}

void PlayerSettingsPage::setChoice(const std::vector<engine::Button*>& buttons, std::size_t chosen) {
    // At most one button is shown as chosen; an index past the end leaves them all in the other
    // look.
    for (std::size_t i = 0; i < buttons.size(); ++i) show(buttons[i], i == chosen);
}

void PlayerSettingsPage::refresh() {
    if (!found) return;
    const PlayerSettings shown = link.store != nullptr ? link.store->current() : PlayerSettings{};
    // Without notifying, since the listeners would write the value just read back to the store and
    // call the volume callbacks.
    musicSlider->setValueWithoutNotify(shown.musicVolume);
    effectSlider->setValueWithoutNotify(shown.effectVolume);
    const Language next = link.nextStartLanguage ? link.nextStartLanguage() : link.language;
    // Stays 0 when the language is not in the list, so the first button is then shown as chosen.
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < link.languages.entries().size(); ++i) {
        if (link.languages.entries()[i].language == next) chosen = i;
    }
    setChoice(languageButtons, chosen);
    // The hint appears only while the next start would use another language than this run does.
    languageHint->sceneObject().setActive(next != link.language);
    setChoice(numberButtons, shown.numberNotation == NumberNotation::SHORT ? 1 : 0);
    refreshOwn(shown);
}

void PlayerSettingsPage::onFrame(double /*deltaSeconds*/) {
    if (!found) return;
    const bool held = effectSlider->isPressed();
    // Held in the last frame and not in this one means the slider was just let go, so a drag plays
    // one sample at its end.
    if (effectSliderHeld && !held && link.effectSample) link.effectSample();
    effectSliderHeld = held;
    // One write per drag or click: not while a slider is still held.
    if (link.store != nullptr && link.store->hasUnsavedChanges() && !held && !musicSlider->isPressed())
        link.store->saveIfChanged();
}

/*
 * Shows the access choices and turns each button press into an edit of them. A press goes through
 * change(), which fetches the current choices from the link, edits that copy, hands it back and
 * then redraws from the link. The page therefore keeps no choices itself, and what it shows is
 * what the link's owner really holds. postTemplateInitialization stores the link and wires the
 * buttons before the page is used.
 */
#include "panels/AccessPage.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/KeysTexts.h"
#include "panels/SettingsTexts.h"
#include "panels/TextFit.h"

void AccessPage::findElements() {
    // Both initialisation and open() come through here; the flag makes the lookups happen once.
    if (found) return;
    engine::SceneObject& page = sceneObject();
    auto button = [&page](std::string_view path) {
        return &page.require(path).requireComponent<engine::Button>();
    };
    for (std::size_t i = 0; i < sizeButtons.size(); ++i) sizeButtons[i] = button(TEXT_SIZE_BUTTONS[i]);
    colourBlindBtn = button(COLOUR_BLIND_BUTTON);
    reducedMotionBtn = button(REDUCED_MOTION_BUTTON);
    returnBtn = button(RETURN_BUTTON);
    found = true;
}

// Meant to run once: a second call would add the listeners again, and two on one toggle would flip
// the choice and flip it back.
void AccessPage::postTemplateInitialization(Link theLink) {
    link = std::move(theLink);
    findElements();
    const panels::KeysTexts& texts = panels::KeysTexts::of(link.language);
    engine::SceneObject& page = sceneObject();
    page.require(TITLE).requireComponent<engine::Text>().setText(std::string(texts.accessTitle));
    const std::string_view captions[] = {texts.textSize, texts.colourBlindSafe, texts.reducedMotion};
    for (std::size_t i = 0; i < ROWS.size(); ++i) {
        auto& label = page.require(ROWS[i]).require(ROW_LABEL).requireComponent<engine::Text>();
        label.setText(std::string(captions[i]));
        panels::shrinkToFit(label, label.fontSize());
    }
    for (std::size_t i = 0; i < sizeButtons.size(); ++i) {
        const int size = TEXT_SIZES[i];
        sizeButtons[i]->setLabel(std::to_string(size) + " %");
        // size is captured by value because it ends with this loop pass, while the listener lives
        // on.
        sizeButtons[i]->onClick().addListener(
            [this, size] { change([size](AccessChoices& c) { c.textSizePercent = size; }); });
    }
    colourBlindBtn->onClick().addListener(
        [this] { change([](AccessChoices& c) { c.colourBlindSafe = !c.colourBlindSafe; }); });
    reducedMotionBtn->onClick().addListener(
        [this] { change([](AccessChoices& c) { c.reducedMotion = !c.reducedMotion; }); });
    returnBtn->setLabel(std::string(texts.back));
    returnBtn->onClick().addListener([this] { close(); });
    refresh();
}

// Editing a fresh copy of all choices keeps the others intact: pressing 125 while reduced motion
// is on hands over both.
void AccessPage::change(const std::function<void(AccessChoices&)>& edit) {
    AccessChoices choices = link.choices ? link.choices() : AccessChoices{};
    edit(choices);
    if (link.choose) link.choose(choices);
    refresh();
}

void AccessPage::open() {
    findElements();
    sceneObject().setActive(true);
    // The choices may have changed while the page was hidden.
    refresh();
}

void AccessPage::close() {
    sceneObject().setActive(false);
    if (link.closed) link.closed();
}

bool AccessPage::isOpen() const {
    return sceneObject().activeInHierarchy();
}

void AccessPage::refresh() {
    // The button pointers are still null before findElements has run.
    if (!found) return;
    const AccessChoices shown = link.choices ? link.choices() : AccessChoices{};
    const panels::SettingsTexts& words = panels::SettingsTexts::of(link.language);
    for (std::size_t i = 0; i < sizeButtons.size(); ++i) {
        // A size that matches no button, such as 110, leaves all three with offSprite.
        if (auto* image = sizeButtons[i]->getComponent<engine::Image>())
            image->setSprite(TEXT_SIZES[i] == shown.textSizePercent ? onSprite : offSprite);
    }
    auto toggle = [&](engine::Button* button, bool on) {
        button->setLabel(std::string(on ? words.on : words.off));
        if (auto* image = button->getComponent<engine::Image>()) image->setSprite(on ? onSprite : offSprite);
    };
    toggle(colourBlindBtn, shown.colourBlindSafe);
    toggle(reducedMotionBtn, shown.reducedMotion);
}

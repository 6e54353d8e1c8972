/*
 * Lets the player see and change which key each action has. postTemplateInitialization fills the
 * texts and rows from the link; from then on a click on a key button goes to capture, onFrame
 * picks up the next key, and take passes it to the link's rebind and reports the outcome. The
 * shared state is capturing, the name of the action that awaits a key, empty when none does. The
 * page stores no keys itself: refresh reads them from the link's key map again after each change.
 */
#include "panels/KeysPage.h"

#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/IslandKeys.h"
#include "panels/KeysTexts.h"
#include "panels/TextFit.h"

// Does its work once, for whichever of postTemplateInitialization and open comes first. found is
// set last, so refresh and onFrame, which test it, don't meet unfilled pointers.
void KeysPage::findElements() {
    if (found) return;
    engine::SceneObject& page = sceneObject();
    keyButtons.clear();
    for (int i = 0; i < ROW_COUNT; ++i) {
        engine::SceneObject& row = page.require(std::string(ROW_PREFIX) + std::to_string(i));
        keyButtons.push_back(&row.require(ROW_KEY).requireComponent<engine::Button>());
    }
    message = &page.require(MESSAGE).requireComponent<engine::Text>();
    defaultsBtn = &page.require(DEFAULTS_BUTTON).requireComponent<engine::Button>();
    returnBtn = &page.require(RETURN_BUTTON).requireComponent<engine::Button>();
    found = true;
}

// Meant for a single call, as a further call would add the listeners a second time. link.keys must
// be set, since it is called here without a test.
void KeysPage::postTemplateInitialization(Link theLink) {
    link = std::move(theLink);
    findElements();
    const panels::KeysTexts& texts = panels::KeysTexts::of(link.language);
    engine::SceneObject& page = sceneObject();
    page.require(TITLE).requireComponent<engine::Text>().setText(std::string(texts.keysTitle));
    page.require(KEPT_KEYS).requireComponent<engine::Text>().setText(std::string(texts.keptKeys));
    defaultsBtn->setLabel(std::string(texts.defaults));
    returnBtn->setLabel(std::string(texts.back));
    actions.clear();
    const engine::KeyMap& keys = link.keys();
    for (int i = 0; i < ROW_COUNT; ++i) {
        const std::size_t index = static_cast<std::size_t>(i);
        // A row's number is its index in bindings(). With 14 bindings, rows 14 and 15 get an empty
        // action, which capture ignores.
        const std::string action = index < keys.bindings().size() ? keys.bindings()[index].action : "";
        actions.push_back(action);
        engine::SceneObject& row = page.require(std::string(ROW_PREFIX) + std::to_string(i));
        auto& label = row.require(ROW_LABEL).requireComponent<engine::Text>();
        label.setText(std::string(panels::IslandKeys::nameOf(action, link.language)));
        panels::shrinkToFit(label, label.fontSize());
        keyButtons[index]->onClick().addListener([this, i] { capture(i); });
    }
    defaultsBtn->onClick().addListener([this] {
        capturing.clear();
        if (link.resetKeys) link.resetKeys();
        say(std::string(panels::KeysTexts::of(link.language).changed));
        refresh();
    });
    returnBtn->onClick().addListener([this] { close(); });
    say(std::string(texts.pressAKey));
    refresh();
}

void KeysPage::open() {
    findElements();
    capturing.clear();
    sceneObject().setActive(true);
    // Opened before it has its link, the page is only shown, as there are no keys to draw yet.
    if (link.keys) {
        say(std::string(panels::KeysTexts::of(link.language).pressAKey));
        refresh();
    }
}

void KeysPage::close() {
    capturing.clear();
    sceneObject().setActive(false);
    if (link.closed) link.closed();
}

bool KeysPage::isOpen() const {
    return sceneObject().activeInHierarchy();
}

void KeysPage::capture(int row) {
    if (row < 0 || row >= static_cast<int>(actions.size()) || actions[static_cast<std::size_t>(row)].empty())
        return;
    capturing = actions[static_cast<std::size_t>(row)];
    captureBegunThisFrame = true;
    say(std::string(panels::KeysTexts::of(link.language).waiting));
    refresh();
}

void KeysPage::say(const std::string& text) {
    if (message != nullptr) message->setText(text);
}

void KeysPage::refresh() {
    if (!found || !link.keys) return;
    const engine::KeyMap& keys = link.keys();
    for (std::size_t i = 0; i < keyButtons.size(); ++i) {
        // Without the empty test, rows with no action would match an empty capturing and look as
        // if they were waiting.
        const bool waiting = !capturing.empty() && actions[i] == capturing;
        const engine::Key key = keys.keyOf(actions[i]);
        keyButtons[i]->setLabel(waiting
                                    ? std::string("…")
                                    : std::string(key == engine::Key::Unknown ? "–" : engine::keyName(key)));
        if (auto* image = keyButtons[i]->getComponent<engine::Image>())
            image->setSprite(waiting ? waitingSprite : keySprite);
    }
}

void KeysPage::take(engine::Key key) {
    const panels::KeysTexts& texts = panels::KeysTexts::of(link.language);
    // Copied before the clear, because rebind needs the name. Clearing this early makes refresh
    // draw the row as no longer waiting, whatever the outcome.
    const std::string action = capturing;
    capturing.clear();
    if (key == engine::Key::Escape) {
        say(std::string(texts.cancelled));
        refresh();
        return;
    }
    // Without a rebind callback the key ends in the default case, as one that cannot be used.
    const engine::KeyMap::RebindResult result =
        link.rebind ? link.rebind(action, key)
                    : engine::KeyMap::RebindResult{engine::KeyMap::Outcome::NoKey, {}};
    switch (result.outcome) {
        case engine::KeyMap::Outcome::Done:
            say(std::string(texts.changed));
            break;
        case engine::KeyMap::Outcome::Taken:
        case engine::KeyMap::Outcome::Reserved:
            say(panels::KeysTexts::takenBy(link.language, engine::keyName(key),
                                           panels::IslandKeys::nameOf(result.holder, link.language)));
            break;
        default:
            say(std::string(texts.noKey));
            break;
    }
    refresh();
}

void KeysPage::onFrame(double /*deltaSeconds*/) {
    if (!found || !isOpen()) return;
    if (captureBegunThisFrame) {
        captureBegunThisFrame = false;
        return;
    }
    const engine::Input& in = input();
    // Escape closes the page only when nothing is awaited; during a wait it goes to take, which
    // cancels, and the page stays open.
    if (capturing.empty()) {
        if (in.wasKeyPressed(engine::Key::Escape)) close();
        return;
    }
    // The first step with a known key wins: of Unknown, Q, E it takes Q and leaves E.
    for (const engine::Input::TypingStep& step : in.typing()) {
        if (step.key == engine::Key::Unknown) continue;
        take(step.key);
        return;
    }
}

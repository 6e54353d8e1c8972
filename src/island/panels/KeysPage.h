#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyMap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "gamelib/context/Language.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The "Keys" page: every action with its key, and the kept keys. Pressing an action's key button
// waits for the next key, which becomes the action's; Escape waits no more. A key that another
// action (or the camera, or closing) has is refused, and the page says who has it. "Defaults" puts
// every key back. Reached from the settings page and the tutorial, in the menu and in play.
class KeysPage : public engine::Component {
public:
    // Children of the page's object.
    static constexpr std::string_view TITLE = "Title";
    // Row i of the actions is ROW_PREFIX + i, with the texts "label" and the button "key".
    static constexpr std::string_view ROW_PREFIX = "row";
    static constexpr std::string_view ROW_LABEL = "label";
    static constexpr std::string_view ROW_KEY = "key";
    static constexpr std::string_view KEPT_KEYS = "keptKeys";
    static constexpr std::string_view MESSAGE = "message";
    static constexpr std::string_view DEFAULTS_BUTTON = "defaultsBtn";
    static constexpr std::string_view RETURN_BUTTON = "returnBtn";
    static constexpr int ROW_COUNT = 16;

    struct Link {
        Language language = Language::EN;
        std::function<const engine::KeyMap&()> keys;
        std::function<engine::KeyMap::RebindResult(std::string_view action, engine::Key key)> rebind;
        std::function<void()> resetKeys;
        // Told when the page closes (the page it was opened from shows again).
        std::function<void()> closed;
    };

    void postTemplateInitialization(Link link);
    void open();
    void close();
    bool isOpen() const;
    // Waiting for the key of an action.
    bool isCapturing() const { return !capturing.empty(); }
    // Starts waiting for the key of row i's action (as its key button does).
    void capture(int row);

    // The key button of the action waiting for its key, and of the others.
    engine::SpritePtr waitingSprite;
    engine::SpritePtr keySprite;

protected:
    void onFrame(double deltaSeconds) override;

private:
    void findElements();
    void refresh();
    void say(const std::string& message);
    void take(engine::Key key);

    Link link;
    bool found = false;
    std::vector<engine::Button*> keyButtons;
    std::vector<std::string> actions;
    engine::Text* message = nullptr;
    engine::Button* defaultsBtn = nullptr;
    engine::Button* returnBtn = nullptr;
    std::string capturing;
    // The frame that began waiting: the click that began it is no key.
    bool captureBegunThisFrame = false;
};

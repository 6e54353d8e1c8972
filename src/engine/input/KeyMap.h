#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

// Named actions and the key of each: the defaults a game defines, and the player's changes. A key
// does one thing: rebinding to a key that another action (or a reserved use, such as the camera's
// keys) holds is refused and names the holder.
class KeyMap {
public:
    struct Binding {
        std::string action;
        Key key = Key::Unknown;
        Key defaultKey = Key::Unknown;
    };
    enum class Outcome { Done, Taken, Reserved, UnknownAction, NoKey };
    struct RebindResult {
        Outcome outcome = Outcome::Done;
        // The action or reserved use that holds the key, when refused for that.
        std::string holder;
    };

    // Adds an action with its default key (kept in this order); an action defined twice, or a
    // default that another action or a reserved use already has, is an error that names it.
    void define(std::string action, Key defaultKey);
    // A key no action may take, with the name of what uses it.
    void reserve(Key key, std::string holder);

    Key keyOf(std::string_view action) const;
    // The action holding key, or nullptr.
    const Binding* bindingOf(Key key) const;
    RebindResult rebind(std::string_view action, Key key);
    // Leaves the action without a key; false for an unknown action.
    bool unbind(std::string_view action);
    // Every action back to its default key.
    void resetToDefaults();
    const std::vector<Binding>& bindings() const { return bindings_; }

    bool wasPressed(const Input& input, std::string_view action) const;

private:
    Binding* find(std::string_view action);
    const std::string* reservedHolder(Key key) const;

    std::vector<Binding> bindings_;
    std::vector<std::pair<Key, std::string>> reserved_;
};

}  // namespace engine

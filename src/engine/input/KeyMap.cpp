/*
 * Keeps a list of actions with their current and default keys, beside a list of reserved keys, and
 * searches both in order. define and rebind test a key against both lists before changing
 * anything, so a refused call leaves the map as it was. Key::Unknown stands for having no key and
 * is exempt from the one-action rule.
 */
#include "engine/input/KeyMap.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/KeyNames.h"

namespace engine {

void KeyMap::define(std::string action, Key defaultKey) {
    if (find(action) != nullptr)
        throw std::invalid_argument("Key action \"" + action + "\" is defined twice");
    // Key::Unknown skips the test, so many actions may start without a key.
    if (defaultKey != Key::Unknown && (bindingOf(defaultKey) != nullptr || reservedHolder(defaultKey))) {
        throw std::invalid_argument("Key action \"" + action + "\": its default key " +
                                    std::string(keyName(defaultKey)) + " is already used");
    }
    bindings_.push_back({std::move(action), defaultKey, defaultKey});
}

void KeyMap::reserve(Key key, std::string holder) {
    // Existing bindings are not looked at, so reserve a key before defining actions for define to
    // catch a clash.
    reserved_.emplace_back(key, std::move(holder));
}

KeyMap::Binding* KeyMap::find(std::string_view action) {
    auto it = std::find_if(bindings_.begin(), bindings_.end(),
                           [&](const Binding& b) { return b.action == action; });
    return it == bindings_.end() ? nullptr : &*it;
}

const std::string* KeyMap::reservedHolder(Key key) const {
    for (const auto& [reservedKey, holder] : reserved_) {
        if (reservedKey == key) return &holder;
    }
    return nullptr;
}

Key KeyMap::keyOf(std::string_view action) const {
    for (const Binding& b : bindings_) {
        if (b.action == action) return b.key;
    }
    // An unknown action and an unbound one give the same answer here.
    return Key::Unknown;
}

const KeyMap::Binding* KeyMap::bindingOf(Key key) const {
    // Unbound actions all store Key::Unknown; without this line the first of them would appear to
    // hold it.
    if (key == Key::Unknown) return nullptr;
    for (const Binding& b : bindings_) {
        if (b.key == key) return &b;
    }
    return nullptr;
}

KeyMap::RebindResult KeyMap::rebind(std::string_view action, Key key) {
    Binding* binding = find(action);
    if (binding == nullptr) return {Outcome::UnknownAction, {}};
    if (key == Key::Unknown) return {Outcome::NoKey, {}};
    if (const std::string* holder = reservedHolder(key)) return {Outcome::Reserved, *holder};
    const Binding* holder = bindingOf(key);
    // An action may be given the key it already has: with jump on Space, rebinding jump to Space
    // is Done, while another action gets Taken with "jump".
    if (holder != nullptr && holder != binding) return {Outcome::Taken, holder->action};
    binding->key = key;
    return {Outcome::Done, {}};
}

bool KeyMap::unbind(std::string_view action) {
    Binding* binding = find(action);
    if (binding == nullptr) return false;
    binding->key = Key::Unknown;
    return true;
}

void KeyMap::resetToDefaults() {
    for (Binding& b : bindings_) b.key = b.defaultKey;
}

bool KeyMap::wasPressed(const Input& input, std::string_view action) const {
    const Key key = keyOf(action);
    // Without the first test an unbound action would ask Input about the Unknown slot.
    return key != Key::Unknown && input.wasKeyPressed(key);
}

}  // namespace engine

/*
 * Translates between keys and their display names in both directions. Letters and digits are
 * worked out from their place in the Key enum, and the other named keys are searched for in one
 * table that both functions share, so a name written by one is read back by the other.
 */
#include "engine/input/KeyNames.h"

#include <utility>

namespace engine {
namespace {

// Letters and digits are named by their character; the rest by this table.
constexpr std::pair<Key, std::string_view> NAMES[] = {
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Space, "Space"},
    {Key::Return, "Enter"},
    {Key::Escape, "Esc"},
    {Key::Backspace, "Backspace"},
    {Key::Tab, "Tab"},
    {Key::Delete, "Delete"},
    {Key::Home, "Home"},
    {Key::End, "End"},
    {Key::LeftShift, "Left Shift"},
    {Key::RightShift, "Right Shift"},
    {Key::LeftControl, "Left Ctrl"},
    {Key::RightControl, "Right Ctrl"},
    {Key::F1, "F1"},
    {Key::F2, "F2"},
    {Key::F3, "F3"},
    {Key::F4, "F4"},
    {Key::F5, "F5"},
    {Key::F6, "F6"},
    {Key::F7, "F7"},
    {Key::F8, "F8"},
    {Key::F9, "F9"},
    {Key::F10, "F10"},
    {Key::F11, "F11"},
    {Key::F12, "F12"},
    {Key::Minus, "-"},
    {Key::Equals, "="},
    {Key::KeypadMinus, "Keypad -"},
    {Key::KeypadPlus, "Keypad +"},
    {Key::Comma, ","},
    {Key::Period, "."},
    {Key::Slash, "/"},
    {Key::Semicolon, ";"},
    {Key::Apostrophe, "'"},
    {Key::LeftBracket, "["},
    {Key::RightBracket, "]"},
    {Key::Backslash, "\\"},
    {Key::Grave, "`"},
    {Key::Insert, "Insert"},
    {Key::PageUp, "Page Up"},
    {Key::PageDown, "Page Down"},
    {Key::LeftAlt, "Left Alt"},
    {Key::RightAlt, "Right Alt"},
};

// The position of a character here is its distance from Key::A, and likewise from Key::Digit0
// below, so both strings must keep the order of the enum.
constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view DIGITS = "0123456789";

}  // namespace

// Key::C lies 2 past Key::A, so one character is cut at position 2, giving "C". The views point
// into static text and stay valid, but a letter or digit view has no terminator after it; use its
// size.
std::string_view keyName(Key key) {
    const int k = static_cast<int>(key);
    if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z)) {
        return LETTERS.substr(static_cast<std::size_t>(k - static_cast<int>(Key::A)), 1);
    }
    if (k >= static_cast<int>(Key::Digit0) && k <= static_cast<int>(Key::Digit9)) {
        return DIGITS.substr(static_cast<std::size_t>(k - static_cast<int>(Key::Digit0)), 1);
    }
    for (const auto& [named, name] : NAMES) {
        if (named == key) return name;
    }
    // Reached by Key::Unknown and by a key missing from the table.
    return "";
}

// Matching is exact, case included: "A" gives Key::A but "a" gives Key::Unknown.
Key keyFromName(std::string_view name) {
    if (name.empty()) return Key::Unknown;
    // A single character may also be a table name: "-" is in neither string and falls through to
    // the search below. "7" is found at position 7 and becomes Key::Digit7.
    if (name.size() == 1) {
        if (const auto letter = LETTERS.find(name[0]); letter != std::string_view::npos) {
            return static_cast<Key>(static_cast<int>(Key::A) + static_cast<int>(letter));
        }
        if (const auto digit = DIGITS.find(name[0]); digit != std::string_view::npos) {
            return static_cast<Key>(static_cast<int>(Key::Digit0) + static_cast<int>(digit));
        }
    }
    for (const auto& [key, named] : NAMES) {
        if (named == name) return key;
    }
    return Key::Unknown;
}

}  // namespace engine

/*
 * Maps SDL keycodes to engine keys and back. Letters and digits are shifted by their distance from
 * the start of their range, and the rest go through one shared table. Input uses the first
 * direction for real and injected events alike, and EventInjector uses the second to build them.
 */
#include "engine/input/SdlKeys.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace engine {
namespace {

// Keys that are not letters or digits.
constexpr std::array<std::pair<SDL_Keycode, Key>, 48> NAMED_KEYS{{
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Return},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},
    {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_F11, Key::F11},
    {SDLK_F1, Key::F1},
    {SDLK_F2, Key::F2},
    {SDLK_F3, Key::F3},
    {SDLK_F4, Key::F4},
    {SDLK_F5, Key::F5},
    {SDLK_F6, Key::F6},
    {SDLK_F7, Key::F7},
    {SDLK_F8, Key::F8},
    {SDLK_F9, Key::F9},
    {SDLK_F10, Key::F10},
    {SDLK_F12, Key::F12},
    {SDLK_MINUS, Key::Minus},
    {SDLK_EQUALS, Key::Equals},
    {SDLK_KP_MINUS, Key::KeypadMinus},
    {SDLK_KP_PLUS, Key::KeypadPlus},
    {SDLK_COMMA, Key::Comma},
    {SDLK_PERIOD, Key::Period},
    {SDLK_SLASH, Key::Slash},
    {SDLK_SEMICOLON, Key::Semicolon},
    {SDLK_QUOTE, Key::Apostrophe},
    {SDLK_LEFTBRACKET, Key::LeftBracket},
    {SDLK_RIGHTBRACKET, Key::RightBracket},
    {SDLK_BACKSLASH, Key::Backslash},
    {SDLK_BACKQUOTE, Key::Grave},
    {SDLK_INSERT, Key::Insert},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_UNKNOWN, Key::Unknown},
}};

}  // namespace

// Works by keycode, so a key follows the keyboard layout rather than its physical place. The shift
// needs letters and digits to be consecutive in both enums: SDLK_c is 2 past SDLK_a and gives
// Key::C.
Key keyFromSdl(std::int32_t code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    }
    for (const auto& [sdl, key] : NAMED_KEYS) {
        if (sdl == code) {
            return key;
        }
    }
    // Codes with no engine key end here, and Input then ignores the event.
    return Key::Unknown;
}

// Reverses keyFromSdl for letters and digits with the opposite shift: Key::Digit7 is 7 past
// Key::Digit0 and gives SDLK_7.
std::int32_t sdlKeycodeOf(Key key) {
    const int k = static_cast<int>(key);
    if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z)) {
        return SDLK_a + (k - static_cast<int>(Key::A));
    }
    if (k >= static_cast<int>(Key::Digit0) && k <= static_cast<int>(Key::Digit9)) {
        return SDLK_0 + (k - static_cast<int>(Key::Digit0));
    }
    // The first match wins, so table order matters where two codes share a key: Key::Return gives
    // SDLK_RETURN because that row stands before SDLK_KP_ENTER. Both codes still read back as
    // Key::Return.
    for (const auto& [sdl, named] : NAMED_KEYS) {
        if (named == key) {
            return sdl;
        }
    }
    // A key without a row, such as Key::Count, ends here; Key::Unknown has its own row with the
    // same result.
    return SDLK_UNKNOWN;
}

}  // namespace engine

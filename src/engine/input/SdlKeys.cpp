/*
 * Translates between SDL key codes and the engine's keys, by arithmetic for letters and digits and
 * by one shared table for the rest. Codes without a counterpart become unknown in either
 * direction.
 */
#include "engine/input/SdlKeys.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace engine {
namespace {

// Keys that are not letters or digits.
constexpr std::array<std::pair<SDL_Keycode, Key>, 19> NAMED_KEYS{{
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
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_UNKNOWN, Key::Unknown},
}};

}  // namespace

// Relies on A to Z and Digit0 to Digit9 standing in unbroken order in Key, as they do in SDL's
// codes: SDLK_c is two past SDLK_a, hence Key::C.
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
    return Key::Unknown;
}

std::int32_t sdlKeycodeOf(Key key) {
    const int k = static_cast<int>(key);
    if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z)) {
        return SDLK_a + (k - static_cast<int>(Key::A));
    }
    if (k >= static_cast<int>(Key::Digit0) && k <= static_cast<int>(Key::Digit9)) {
        return SDLK_0 + (k - static_cast<int>(Key::Digit0));
    }
    // The first match wins, so Key::Return gives SDLK_RETURN and not the keypad's Enter, which
    // stands later in the table.
    for (const auto& [sdl, named] : NAMED_KEYS) {
        if (named == key) {
            return sdl;
        }
    }
    return SDLK_UNKNOWN;
}

}  // namespace engine

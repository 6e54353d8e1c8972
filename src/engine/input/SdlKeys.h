#pragma once

#include <cstdint>

#include "engine/input/Input.h"

namespace engine {

// Between the engine's keys and SDL key codes (letters follow the keyboard layout).
Key keyFromSdl(std::int32_t sdlKeycode);
// SDLK_UNKNOWN (0) for Key::Unknown.
std::int32_t sdlKeycodeOf(Key key);

}  // namespace engine

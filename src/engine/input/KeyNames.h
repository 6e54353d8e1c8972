#pragma once

#include <string_view>

#include "engine/input/Input.h"

namespace engine {

// A key's name as a player reads it on a key cap ("A", "1", "F5", "=", "Up"), also the name kept in
// settings files. Key::Unknown is "".
std::string_view keyName(Key key);
// The key of a name keyName gives; Key::Unknown for any other text.
Key keyFromName(std::string_view name);

}  // namespace engine

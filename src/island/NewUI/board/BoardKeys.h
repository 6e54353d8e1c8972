#pragma once

#include <cstdint>

namespace NewUI {

// What a key can do on the open construction board: its main actions and the bulk toggle. A key
// presses the board's button of that action, so it does what a click there does and nothing when
// the button is grey, hidden or not on the open board.
enum class BoardKey : std::uint8_t {
    BUILD,  // plant a forest on construction land, clear rubbish
    BUILD_FACTORY,
    UPGRADE,
    TRANSFORM,
    DESTROY,  // a factory's destroy, a forest's cut
    BULK_ONE,
    BULK_TEN,
    BULK_MAX,
};

}  // namespace NewUI

#pragma once

#include <string_view>

#include "gamelib/context/Language.h"

namespace panels {

// The names of the play scene's picture-only buttons, shown as their tooltips in the run's language.
struct ControlNames {
    // The system menu's five.
    std::string_view back;
    std::string_view settings;
    std::string_view mainMenu;
    std::string_view save;
    std::string_view saveAndExit;
    // The corner buttons.
    std::string_view menu;
    std::string_view sound;
    std::string_view tutorial;
    std::string_view team;

    static const ControlNames& of(Language language);
};

}  // namespace panels

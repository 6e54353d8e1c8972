#pragma once

#include <string>

#include "gamelib/context/Language.h"

// The few texts the framework's boards show of their own, where a game's description packages have
// none.
struct FrameworkTexts {
    static std::string upgradeButton(Language language) {
        return language == Language::CN ? "等级+1" : "Level +1";
    }
    static std::string transformButton(Language language) {
        return language == Language::CN ? "转型" : "Transform";
    }
};

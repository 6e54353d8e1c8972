#pragma once

#include <string_view>

#include "gamelib/context/Language.h"

namespace NewUI {

// The boards' own captions, in the run's language. Button labels and the headings of costs and
// outputs come from the constructions' description packages and the dictionary instead.
struct BoardTexts {
    // The factory's cost text at its top level when it cannot be transformed.
    std::string_view maxLevelNotice;
    std::string_view level;
    std::string_view proficiency;
    std::string_view cutYield;
    std::string_view forestsAround;
    std::string_view factoriesAround;
    std::string_view waterLeft;
    std::string_view reclamation;
    std::string_view noActions;

    static const BoardTexts& of(Language language);
};

}  // namespace NewUI

#pragma once

#include <string>
#include <string_view>

#include "gamelib/context/Language.h"

namespace panels {

// The keys page's and the access page's texts, in the run's language.
struct KeysTexts {
    std::string_view keysTitle;
    std::string_view keptKeys;
    std::string_view pressAKey;
    std::string_view waiting;
    std::string_view defaults;
    std::string_view back;
    std::string_view changed;
    std::string_view cancelled;
    std::string_view noKey;
    // "{0} is already used by {1}": the key, then its holder's name.
    std::string_view taken;
    std::string_view keysButton;
    std::string_view accessButton;
    std::string_view moreRow;
    std::string_view accessTitle;
    std::string_view textSize;
    std::string_view colourBlindSafe;
    std::string_view reducedMotion;

    static const KeysTexts& of(Language language);
    // The refusal of key for its holder.
    static std::string takenBy(Language language, std::string_view key, std::string_view holder);
};

}  // namespace panels

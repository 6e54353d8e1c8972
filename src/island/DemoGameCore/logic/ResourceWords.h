#pragma once

#include <string>
#include <string_view>

#include "gamelib/context/Language.h"

// A resource's name as it reads inside a sentence ("Needs 5 more coins", "奖励：+500 金币"); an id
// without a word reads as itself.
std::string resourceWord(std::string_view resourceId, Language language);

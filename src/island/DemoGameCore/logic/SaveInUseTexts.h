#pragma once

#include <string>
#include <vector>

#include "gamelib/context/Language.h"

// What the game says when another run of it holds the save folder (SaveFolderLock): in its window
// before the menu, and on the simulator's standard error.
namespace SaveInUseTexts {

std::string message(Language language);
std::string quitLabel(Language language);
// Said before the save, and so its language, is read: every language the game speaks, English first.
std::vector<std::string> messageInEveryLanguage();
std::string quitLabelInEveryLanguage();

}  // namespace SaveInUseTexts

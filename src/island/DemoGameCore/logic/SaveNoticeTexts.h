#pragma once

#include <string>

#include "gamelib/context/Language.h"
#include "gamelib/save/SaveReadReport.h"

// What the menu tells the player about the save it found at start-up, and the New Game question,
// in the run's language.
namespace SaveNoticeTexts {

// One paragraph per thing to tell (blank line between), or "" when the save was read as written.
std::string startupNotice(Language language, const SaveReadReport& report);

std::string newGameQuestion(Language language);
std::string okLabel(Language language);
std::string startLabel(Language language);
std::string cancelLabel(Language language);

}  // namespace SaveNoticeTexts

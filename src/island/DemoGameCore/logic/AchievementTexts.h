#pragma once

#include <string>
#include <vector>

#include "gamelib/context/Language.h"
#include "gamelib/portable/OrderedMap.h"

class AbstractAchievement;

// Achievement id to (name, description, congratulation text).
using AchievementTextTable = OrderedMap<std::string, std::vector<std::string>>;

// The island's achievement texts: the Chinese ones the island was written with, and their English
// versions, so that an English game can be read. Also holds "ENUM_ACHI@PEO_PUNISH_1", for which no
// achievement is built.
namespace AchievementTexts {

// The table of a language, built once.
const AchievementTextTable& table(Language language);

// What the player is shown of an achievement in a language: the table's texts of its id, or the
// achievement's own texts when the table does not know it (another game's achievements).
struct Shown {
    std::string name;
    std::string description;
    std::string congratulation;
};
Shown shown(const AbstractAchievement& achievement, Language language);

// The language of the quest texts: the game's, or Chinese when the player chose the original texts.
Language questTextLanguage(Language runLanguage, bool originalTexts);

}  // namespace AchievementTexts

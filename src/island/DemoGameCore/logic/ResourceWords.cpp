/*
 * Looks a resource id up among three known ones; any language but EN gets the Chinese word, and
 * ids are compared exactly, case included.
 */
#include "DemoGameCore/logic/ResourceWords.h"

#include "DemoGameCore/logic/Identifiers.h"

std::string resourceWord(std::string_view resourceId, Language language) {
    const bool english = language == Language::EN;
    if (resourceId == ResourceType::COIN) return english ? "coins" : "金币";
    if (resourceId == ResourceType::WOOD) return english ? "wood" : "木材";
    if (resourceId == ResourceType::CARBON) return english ? "carbon" : "碳";
    return std::string(resourceId);
}

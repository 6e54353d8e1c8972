/*
 * Finds progress by the achievement's dynamic type: the two counting kinds answer through their
 * own progress(), and any other type gives nullopt.
 */
#include "DemoGameCore/logic/QuestProgress.h"

#include "DemoGameCore/logic/OwnConstructionAchievement.h"
#include "DemoGameCore/logic/OwnResourceAchievement.h"

std::optional<QuestProgress> questProgress(const AbstractAchievement& achievement) {
    if (const auto* own = dynamic_cast<const OwnConstructionAchievement*>(&achievement))
        return own->progress();
    if (const auto* own = dynamic_cast<const OwnResourceAchievement*>(&achievement)) return own->progress();
    return std::nullopt;
}

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamelib/portable/OrderedMap.h"

class AbstractAchievement;

// What the quest display needs, made on request. The unlocked set is the manager's own.
struct AchievementInfoPackage {
    AchievementInfoPackage(const AbstractAchievement* firstLockedAchievement, int32_t total,
                           int32_t unLockedSize, std::vector<const AbstractAchievement*> allAchievementList,
                           const OrderedSet<std::string>& unlockedAchievementIds)
        : firstLockedAchievement(firstLockedAchievement),
          total(total),
          unLockedSize(unLockedSize),
          allAchievementList(std::move(allAchievementList)),
          unlockedAchievementIds(unlockedAchievementIds) {}

    // None when every achievement is unlocked.
    const AbstractAchievement* const firstLockedAchievement;
    const int32_t total;
    const int32_t unLockedSize;
    const std::vector<const AbstractAchievement*> allAchievementList;
    const OrderedSet<std::string>& unlockedAchievementIds;
};

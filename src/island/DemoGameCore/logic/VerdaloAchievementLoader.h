#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DemoGameCore/logic/OwnConstructionAchievement.h"
#include "gamelib/achievement/IBuiltinAchievementsLoader.h"
#include "gamelib/portable/OrderedMap.h"
#include "gamelib/resource/ResourcePack.h"

// Achievement id to (name, description, congratulation text).
using AchievementTextTable = OrderedMap<std::string, std::vector<std::string>>;

// The island's twenty achievements. Their texts are Chinese in every language.
class VerdaloAchievementLoader : public IBuiltinAchievementsLoader {
public:
    AchievementMap getProviderMap(Language language) override;

    // Also holds the texts of "ENUM_ACHI@PEO_PUNISH_1", for which no achievement is built:
    // nothing counts the organization's actions, so it could never be reached.
    static AchievementTextTable textTable();

private:
    static void quickAddOwnConstructionAchievement(AchievementMap& map, const std::string& id,
                                                   const AchievementTextTable& texts,
                                                   ConstructionRequirementMap requireds,
                                                   AwardResourceMap award);
    static void quickAddOwnResourceAchievement(AchievementMap& map, const std::string& id,
                                               const AchievementTextTable& texts, ResourcePairs requireds,
                                               AwardResourceMap award);
};

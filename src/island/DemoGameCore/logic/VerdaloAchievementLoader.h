#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DemoGameCore/logic/AchievementTexts.h"
#include "DemoGameCore/logic/OwnConstructionAchievement.h"
#include "gamelib/achievement/IBuiltinAchievementsLoader.h"
#include "gamelib/portable/OrderedMap.h"
#include "gamelib/resource/ResourcePack.h"

// The island's twenty achievements, with their texts in the run's language (AchievementTexts).
class VerdaloAchievementLoader : public IBuiltinAchievementsLoader {
public:
    AchievementMap getProviderMap(Language language) override;

    // Also holds the texts of "ENUM_ACHI@PEO_PUNISH_1", for which no achievement is built:
    // nothing counts the organization's actions, so it could never be reached.
    static AchievementTextTable textTable(Language language = Language::CN);

private:
    static void quickAddOwnConstructionAchievement(AchievementMap& map, const std::string& id,
                                                   const AchievementTextTable& texts,
                                                   ConstructionRequirementMap requireds,
                                                   AwardResourceMap award);
    static void quickAddOwnResourceAchievement(AchievementMap& map, const std::string& id,
                                               const AchievementTextTable& texts, ResourcePairs requireds,
                                               AwardResourceMap award);
};

#pragma once

#include <memory>
#include <string>

#include "gamelib/achievement/AbstractAchievement.h"
#include "gamelib/context/Language.h"
#include "gamelib/portable/OrderedMap.h"

using AchievementMap = OrderedMap<std::string, std::unique_ptr<AbstractAchievement>>;

class IBuiltinAchievementsLoader {
public:
    virtual ~IBuiltinAchievementsLoader() = default;
    // The game's whole catalogue with texts in `language`; called once per run.
    virtual AchievementMap getProviderMap(Language language) = 0;
};

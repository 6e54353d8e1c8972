#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "DemoGameCore/logic/QuestProgress.h"
#include "gamelib/achievement/AbstractAchievement.h"
#include "gamelib/portable/OrderedMap.h"

// (required count, required level)
using ConstructionRequirement = std::pair<int32_t, int32_t>;
using ConstructionRequirementMap = OrderedMap<std::string, ConstructionRequirement>;

// Unlocks when, for every required kind, enough running constructions of that kind stand at
// the required level or higher.
class OwnConstructionAchievement : public AbstractAchievement {
public:
    OwnConstructionAchievement(std::string id, std::string name, std::string description,
                               std::string congratulationText, ConstructionRequirementMap requireds,
                               std::optional<AwardResourceMap> awardResourceMap);

    // Tested whenever the constructions may have changed: counts in place, without building lists.
    bool checkUnloack() override;
    // Its one count, for the quest panel.
    std::optional<QuestProgress> progress() const;
    AchievementReads reads() const override { return AchievementReads::CONSTRUCTIONS; }
    std::unique_ptr<AbstractAchievement> copy() const override {
        return std::make_unique<OwnConstructionAchievement>(*this);
    }

    ConstructionRequirementMap requireds;
};

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "DemoGameCore/logic/QuestProgress.h"
#include "gamelib/achievement/AbstractAchievement.h"
#include "gamelib/resource/ResourcePack.h"

// Unlocks when the store holds at least every required amount (flag resources included).
class OwnResourceAchievement : public AbstractAchievement {
public:
    OwnResourceAchievement(std::string id, std::string name, std::string description,
                           std::string congratulationText, ResourcePairs requireds,
                           std::optional<AwardResourceMap> awardResourceMap);

    bool checkUnloack() override;
    // Its one count, for the quest panel.
    std::optional<QuestProgress> progress() const;
    AchievementReads reads() const override { return AchievementReads::RESOURCES; }
    std::unique_ptr<AbstractAchievement> copy() const override {
        return std::make_unique<OwnResourceAchievement>(*this);
    }

    ResourcePairs requireds;
};

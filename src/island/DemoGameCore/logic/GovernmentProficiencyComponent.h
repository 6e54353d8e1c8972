#pragma once

#include <cstdint>

#include "gamelib/construction/ProficiencyComponent.h"

class BaseVerdaloConstruction;

// The government: gains proficiency once a second and, on reaching full proficiency, starts
// over from 0 and rewards low carbon or fines high carbon.
class GovernmentProficiencyComponent : public BaseAutoProficiencyComponent {
public:
    explicit GovernmentProficiencyComponent(BaseVerdaloConstruction& construction);

    void tryProficiencyOnce() override;
    std::unique_ptr<ProficiencyComponent> copyFor(BaseConstruction& owner, GameplayCopy&) const override {
        return copyAs<GovernmentProficiencyComponent>(owner);
    }

    // The notices of an action; every one holds "政府", by which the notification board tells
    // the actors apart.
    static constexpr const char* REWARD_TEXT = "政府进行了一次奖励";
    static constexpr const char* PUNISH_TEXT = "政府进行了一次惩罚";
    // What an action at this carbon amount does to the coins: a reward (positive), nothing (0)
    // or a fine (negative).
    static int64_t coinChangeAt(int64_t carbon);

protected:
    // Seconds between ticks.
    static constexpr int32_t Government_AUTO_PROFICIENCY_SECOND_MAX = 1;
    // Kept beside the organization's F, whose SPEED is 100 / F. Here 100 / F is 0 in whole
    // numbers and would leave the government idle forever, so SPEED is set on its own.
    static constexpr int32_t F = 300;
    // Proficiency per tick: one action every 100 seconds, the first 90 seconds after the
    // starter maps' proficiency of 10.
    static constexpr int32_t SPEED = 1;

private:
    void act();
};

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

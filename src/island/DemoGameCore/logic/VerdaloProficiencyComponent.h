#pragma once

#include <cstdint>
#include <optional>

#include "DemoGameCore/logic/ProficiencySpeedCalculator.h"
#include "gamelib/construction/ProficiencyComponent.h"

class BaseVerdaloConstruction;

// Timed proficiency whose change per tick comes from a calculator (the neighbour rule), with
// automatic promotion and demotion checked every logic frame.
class VerdaloProficiencyComponent : public BaseAutoProficiencyComponent {
public:
    // Without `second` there are no ticks.
    VerdaloProficiencyComponent(BaseVerdaloConstruction& construction, std::optional<int32_t> second,
                                std::optional<int32_t> upgradeLostProficiency);

    void onSubLogicFrame() override;
    // A construction that can be promoted or demoted is looked at again in the very next frame.
    int32_t countOnlyFramesAhead() const override;
    // Without a calculator a tick changes nothing.
    void tryProficiencyOnce() override;
    std::unique_ptr<ProficiencyComponent> copyFor(BaseConstruction& owner, GameplayCopy&) const override {
        return copyAs<VerdaloProficiencyComponent>(owner);
    }

    // What an upgrade takes off the proficiency, for the boards to tell; none when it takes nothing.
    std::optional<int32_t> upgradeLoss() const { return upgradeLostProficiency; }

    ProficiencySpeedCalculator proficiencySpeedCalculator;
};

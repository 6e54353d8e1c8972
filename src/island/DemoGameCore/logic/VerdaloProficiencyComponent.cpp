/*
 * Adds a promotion and demotion check to the timed proficiency of the base class and takes the
 * size of each change from a replaceable calculator.
 */
#include "DemoGameCore/logic/VerdaloProficiencyComponent.h"

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"

VerdaloProficiencyComponent::VerdaloProficiencyComponent(BaseVerdaloConstruction& construction,
                                                         std::optional<int32_t> second,
                                                         std::optional<int32_t> upgradeLostProficiency)
    : BaseAutoProficiencyComponent(construction, second, upgradeLostProficiency) {}

void VerdaloProficiencyComponent::onSubLogicFrame() {
    BaseAutoProficiencyComponent::onSubLogicFrame();
    // Runs after the base step, so a proficiency change made in this frame is already seen by the
    // check.
    checkAutoPromoteDemote();
}

int32_t VerdaloProficiencyComponent::countOnlyFramesAhead() const {
    // Zero keeps frames from being skipped while a promotion or demotion is still due.
    if (canPromote() || canDemote()) return 0;
    return BaseAutoProficiencyComponent::countOnlyFramesAhead();
}

void VerdaloProficiencyComponent::tryProficiencyOnce() {
    if (!proficiencySpeedCalculator) return;
    // The constructor only accepts island constructions.
    changeProficiency(proficiencySpeedCalculator(static_cast<const BaseVerdaloConstruction&>(*construction)));
}

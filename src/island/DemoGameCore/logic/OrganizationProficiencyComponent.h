#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gamelib/construction/ProficiencyComponent.h"

class BaseConstruction;
class BaseVerdaloConstruction;
class RandomSource;

// The environmental organization: gains proficiency once a second and, on reaching full
// proficiency, starts over from 0 and, above 100000 carbon, shuts one random factory down
// (its proficiency drops to 0).
class OrganizationProficiencyComponent : public BaseAutoProficiencyComponent {
public:
    // `random` must outlive the component.
    OrganizationProficiencyComponent(BaseVerdaloConstruction& construction, RandomSource& random);

    void tryProficiencyOnce() override;
    // Its copy draws from the snapshot's copy of the random source.
    std::unique_ptr<ProficiencyComponent> copyFor(BaseConstruction& owner, GameplayCopy& copy) const override;

    // The notice of a shutdown: this text, then the shut factories' positions. No organization
    // text may hold "政府", or the notification board would show it as the government's.
    static constexpr const char* CLOSE_TEXT = "环保组织进行了一次关停:";
    // It shuts a factory down only when the carbon stock is above this.
    static constexpr int64_t CLOSE_ABOVE_CARBON = 100000;

protected:
    static constexpr int32_t Organization_AUTO_PROFICIENCY_SECOND_MAX = 1;
    static constexpr int32_t F = 30;
    // 100 / F in whole numbers: from 0 it acts on the 34th tick.
    static constexpr int32_t SPEED = 100 / F;

private:
    // The shut factories: one chosen uniformly among the running factories, or none.
    std::vector<std::shared_ptr<BaseConstruction>> RandomClose();

    RandomSource* random;
};

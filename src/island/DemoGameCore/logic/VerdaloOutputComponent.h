#pragma once

#include <cstdint>

#include "gamelib/construction/OutputComponent.h"

class BaseVerdaloConstruction;

// The island's output formula: an amount grows by modifiedOutputArg of its base per working
// level and is scaled by proficiency, so proficiency 0 produces and consumes nothing.
class VerdaloOutputComponent : public BaseAutoOutputComponent {
public:
    explicit VerdaloOutputComponent(BaseVerdaloConstruction& construction);

    int64_t calculateModifiedOutputGain(int64_t baseValue, int32_t level, int32_t proficiency) override;
    int64_t calculateModifiedOutputCost(int64_t baseValue, int32_t level, int32_t proficiency) override;
    std::unique_ptr<OutputComponent> copyFor(BaseConstruction& owner, GameplayCopy&) const override {
        return copyAs<VerdaloOutputComponent>(owner);
    }

    float modifiedOutputArg = 0.0f;

private:
    int64_t calculate(int64_t baseValue, int32_t level, int32_t proficiency) const;
};

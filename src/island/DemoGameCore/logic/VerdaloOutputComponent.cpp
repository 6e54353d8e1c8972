#include "DemoGameCore/logic/VerdaloOutputComponent.h"

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"

VerdaloOutputComponent::VerdaloOutputComponent(BaseVerdaloConstruction& construction)
    : BaseAutoOutputComponent(construction) {}

int64_t VerdaloOutputComponent::calculateModifiedOutputGain(int64_t baseValue, int32_t level,
                                                            int32_t proficiency) {
    return calculate(baseValue, level, proficiency);
}

int64_t VerdaloOutputComponent::calculateModifiedOutputCost(int64_t baseValue, int32_t level,
                                                            int32_t proficiency) {
    return calculate(baseValue, level, proficiency);
}

int64_t VerdaloOutputComponent::calculate(int64_t baseValue, int32_t level, int32_t proficiency) const {
    // The level term in single precision and the proficiency scale in double, in this order:
    // saved games were played with exactly these roundings (1/6 at level 1 turns 200 into 233).
    const float base = static_cast<float>(baseValue);
    float s = modifiedOutputArg * static_cast<float>(level);
    s = s * base;
    s = s + base;
    const double d = (proficiency / 100.0) * static_cast<double>(s);
    return static_cast<int64_t>(d);
}

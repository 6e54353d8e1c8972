/*
 * Assembles the texts of a construction kind and supplies ready-made functions for its level and
 * proficiency texts. The builder collects values group by group, and build copies them through the
 * one long constructor into a package. The ready-made functions hold no state and work from their
 * arguments alone, so one function can serve many packages. Whether a maximum is reached is
 * decided by the caller and passed in as a flag.
 */
#include "gamelib/description/DescriptionPackage.h"

// The first eleven parameters share one type, so two swapped arguments still compile; keep this
// order in step with build. In the initialisers, the name in parentheses is the parameter, which
// hides the member of the same name.
DescriptionPackage::DescriptionPackage(
    OptionalText buttonDescroption, OptionalText outputCostDescriptionStart,
    OptionalText outputGainDescriptionStart, OptionalText upgradeCostDescriptionStart,
    OptionalText upgradeMaxLevelNoTransferDescription, OptionalText transformButtonDescroption,
    OptionalText transformCostDescriptionStart, OptionalText upgradeMaxLevelHasTransferDescription,
    OptionalText destroyButtonDescroption, OptionalText destroyGainDescriptionStart,
    OptionalText destroyCostDescriptionStart, ILevelDescroptionProvider levelDescroptionProvider,
    IProficiencyDescroptionProvider proficiencyDescroptionProvider)
    : buttonDescroption(std::move(buttonDescroption)),
      outputCostDescriptionStart(std::move(outputCostDescriptionStart)),
      outputGainDescriptionStart(std::move(outputGainDescriptionStart)),
      upgradeCostDescriptionStart(std::move(upgradeCostDescriptionStart)),
      upgradeMaxLevelNoTransferDescription(std::move(upgradeMaxLevelNoTransferDescription)),
      transformButtonDescroption(std::move(transformButtonDescroption)),
      transformCostDescriptionStart(std::move(transformCostDescriptionStart)),
      upgradeMaxLevelHasTransferDescription(std::move(upgradeMaxLevelHasTransferDescription)),
      destroyButtonDescroption(std::move(destroyButtonDescroption)),
      destroyGainDescriptionStart(std::move(destroyGainDescriptionStart)),
      destroyCostDescriptionStart(std::move(destroyCostDescriptionStart)),
      levelDescroptionProvider(std::move(levelDescroptionProvider)),
      proficiencyDescroptionProvider(std::move(proficiencyDescroptionProvider)) {}

DescriptionPackageBuilder& DescriptionPackageBuilder::button(OptionalText text) {
    buttonDescroption = std::move(text);
    return *this;
}

// Cost comes before gain here, while destroy takes gain before cost.
DescriptionPackageBuilder& DescriptionPackageBuilder::output(OptionalText costStart, OptionalText gainStart) {
    outputCostDescriptionStart = std::move(costStart);
    outputGainDescriptionStart = std::move(gainStart);
    return *this;
}

// Sets the level text too, so a call without a provider function to give must pass an empty one,
// which also removes any set earlier.
DescriptionPackageBuilder& DescriptionPackageBuilder::upgrade(OptionalText costStart,
                                                              OptionalText maxNoTransfer,
                                                              ILevelDescroptionProvider provider) {
    upgradeCostDescriptionStart = std::move(costStart);
    upgradeMaxLevelNoTransferDescription = std::move(maxNoTransfer);
    levelDescroptionProvider = std::move(provider);
    return *this;
}

// The third text is the has-transfer counterpart of the one set by upgrade. Neither method touches
// the other's, so a builder may hold both.
DescriptionPackageBuilder& DescriptionPackageBuilder::transform(OptionalText buttonText,
                                                                OptionalText costStart,
                                                                OptionalText maxHasTransfer) {
    transformButtonDescroption = std::move(buttonText);
    transformCostDescriptionStart = std::move(costStart);
    upgradeMaxLevelHasTransferDescription = std::move(maxHasTransfer);
    return *this;
}

DescriptionPackageBuilder& DescriptionPackageBuilder::destroy(OptionalText buttonText, OptionalText gainStart,
                                                              OptionalText costStart) {
    destroyButtonDescroption = std::move(buttonText);
    destroyGainDescriptionStart = std::move(gainStart);
    destroyCostDescriptionStart = std::move(costStart);
    return *this;
}

DescriptionPackageBuilder& DescriptionPackageBuilder::proficiency(IProficiencyDescroptionProvider provider) {
    proficiencyDescroptionProvider = std::move(provider);
    return *this;
}

// The members are passed as lvalues and therefore copied, which leaves the builder intact. Groups
// that were never set arrive as empty optionals and empty functions.
DescriptionPackage DescriptionPackageBuilder::build() const {
    return DescriptionPackage(buttonDescroption, outputCostDescriptionStart, outputGainDescriptionStart,
                              upgradeCostDescriptionStart, upgradeMaxLevelNoTransferDescription,
                              transformButtonDescroption, transformCostDescriptionStart,
                              upgradeMaxLevelHasTransferDescription, destroyButtonDescroption,
                              destroyGainDescriptionStart, destroyCostDescriptionStart,
                              levelDescroptionProvider, proficiencyDescroptionProvider);
}

namespace {
// Gives an empty string below the maximum, so callers can append the result without a test of
// their own.
std::string maxMark(bool reachMax, const char* mark) {
    return reachMax ? std::string(mark) : std::string();
}
}  // namespace

// Returns an empty text but is itself a callable function, unlike an empty std::function, so it
// can be called without a test.
const ILevelDescroptionProvider DescriptionPackageFactory::ANY_EMPTY_LEVEL_IMP = [](int32_t, int32_t, bool) {
    return std::string();
};
const IProficiencyDescroptionProvider DescriptionPackageFactory::ANY_EMPTY_PROFICIENCY_IMP =
    [](int32_t, bool) { return std::string(); };
// Ignores the working level: level 3 gives "lv.3", and level 5 with the flag set gives
// "lv.5(max)".
const ILevelDescroptionProvider DescriptionPackageFactory::ONLY_LEVEL_IMP =
    [](int32_t level, int32_t, bool max) { return "lv." + std::to_string(level) + maxMark(max, "(max)"); };
// The working level is written first although it is the second argument: level 5 with working
// level 2 gives "lv.2/5".
const ILevelDescroptionProvider DescriptionPackageFactory::WORKING_LEVEL_IMP = [](int32_t level,
                                                                                  int32_t working, bool max) {
    return "lv." + std::to_string(working) + "/" + std::to_string(level) + maxMark(max, "(max)");
};
// Shows no number: the text is empty until the flag is set, then "Unlocked". This suits a kind
// whose only level step is being unlocked.
const ILevelDescroptionProvider DescriptionPackageFactory::LOCK_IMP = [](int32_t, int32_t, bool max) {
    return maxMark(max, "Unlocked");
};
// The maximum flag is ignored, so 40 reads "efficiency: 40" whether or not it is the highest
// value.
const IProficiencyDescroptionProvider DescriptionPackageFactory::EN_PROFICIENCY_IMP =
    [](int32_t proficiency, bool) { return "efficiency: " + std::to_string(proficiency); };
const ILevelDescroptionProvider DescriptionPackageFactory::CN_ONLY_LEVEL_IMP =
    [](int32_t level, int32_t, bool max) { return "等级" + std::to_string(level) + maxMark(max, "(最大)"); };
// Same order as WORKING_LEVEL_IMP: level 5 with working level 2 and the flag set gives
// "等级2/5(最大)".
const ILevelDescroptionProvider DescriptionPackageFactory::CN_WORKING_LEVEL_IMP =
    [](int32_t level, int32_t working, bool max) {
        return "等级" + std::to_string(working) + "/" + std::to_string(level) + maxMark(max, "(最大)");
    };
const ILevelDescroptionProvider DescriptionPackageFactory::CN_LOCK_IMP = [](int32_t, int32_t, bool max) {
    return maxMark(max, "已解锁");
};
// Unlike the English text it has no colon or space: 40 gives "效率40".
const IProficiencyDescroptionProvider DescriptionPackageFactory::CN_PROFICIENCY_IMP =
    [](int32_t proficiency, bool) { return "效率" + std::to_string(proficiency); };

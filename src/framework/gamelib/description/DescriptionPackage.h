/*
 * Defines the set of texts that a construction kind carries, a builder to fill it, and a list of
 * ready-made text functions. Fixed texts are optional strings, while texts that depend on level or
 * proficiency are functions called with the current numbers. A kind's setup chains the builder's
 * group methods, passes a ready-made or custom function where one is needed, and ends with build.
 * The package does not refer back to the builder, so the builder may be changed or destroyed
 * afterwards.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// (level, workingLevel, reachMaxLevel) -> text; an empty function means none.
using ILevelDescroptionProvider = std::function<std::string(int32_t, int32_t, bool)>;
// (proficiency, reachMaxProficiency) -> text; an empty function means none.
using IProficiencyDescroptionProvider = std::function<std::string(int32_t, bool)>;

using OptionalText = std::optional<std::string>;

// The texts of one construction kind in one language, shared by all its instances and never
// changed after it is built.
struct DescriptionPackage {
    // Takes everything by value and moves it into the fields, so the package owns its texts. The
    // builder's named groups are the easier way to get the order right.
    DescriptionPackage(OptionalText buttonDescroption, OptionalText outputCostDescriptionStart,
                       OptionalText outputGainDescriptionStart, OptionalText upgradeCostDescriptionStart,
                       OptionalText upgradeMaxLevelNoTransferDescription,
                       OptionalText transformButtonDescroption, OptionalText transformCostDescriptionStart,
                       OptionalText upgradeMaxLevelHasTransferDescription,
                       OptionalText destroyButtonDescroption, OptionalText destroyGainDescriptionStart,
                       OptionalText destroyCostDescriptionStart,
                       ILevelDescroptionProvider levelDescroptionProvider,
                       IProficiencyDescroptionProvider proficiencyDescroptionProvider);

    // An absent text and an empty string are different values here, and both are kept exactly as
    // given.
    OptionalText buttonDescroption;
    OptionalText outputCostDescriptionStart;
    OptionalText outputGainDescriptionStart;
    OptionalText upgradeCostDescriptionStart;
    // Set by the builder's upgrade, whereas upgradeMaxLevelHasTransferDescription is set by
    // transform, despite the shared prefix.
    OptionalText upgradeMaxLevelNoTransferDescription;
    OptionalText transformButtonDescroption;
    OptionalText transformCostDescriptionStart;
    OptionalText upgradeMaxLevelHasTransferDescription;
    OptionalText destroyButtonDescroption;
    OptionalText destroyGainDescriptionStart;
    OptionalText destroyCostDescriptionStart;
    // Test for an empty function before calling: an empty std::function throws
    // std::bad_function_call. The same goes for the proficiency provider.
    ILevelDescroptionProvider levelDescroptionProvider;
    IProficiencyDescroptionProvider proficiencyDescroptionProvider;
};

// Each method overwrites its whole group and returns the builder for chaining. The groups share no
// field, so the order of calls does not matter, but a second call to the same method replaces all
// that the first one set.
class DescriptionPackageBuilder {
public:
    DescriptionPackageBuilder& button(OptionalText buttonDescroption);
    DescriptionPackageBuilder& output(OptionalText outputCostDescriptionStart,
                                      OptionalText outputGainDescriptionStart);
    DescriptionPackageBuilder& upgrade(OptionalText upgradeCostDescriptionStart,
                                       OptionalText upgradeMaxLevelNoTransferDescription,
                                       ILevelDescroptionProvider levelDescroptionProvider);
    DescriptionPackageBuilder& transform(OptionalText transformButtonDescroption,
                                         OptionalText transformCostDescriptionStart,
                                         OptionalText upgradeMaxLevelHasTransferDescription);
    // Passing std::nullopt for a text leaves it absent, and clears one that an earlier call had
    // set.
    DescriptionPackageBuilder& destroy(OptionalText destroyButtonDescroption,
                                       OptionalText destroyGainDescriptionStart,
                                       OptionalText destroyCostDescriptionStart);
    DescriptionPackageBuilder& proficiency(IProficiencyDescroptionProvider proficiencyDescroptionProvider);
    // A new package of the current values; the builder keeps them and can build again.
    DescriptionPackage build() const;

private:
    // These mirror the fields of DescriptionPackage. A new text needs a field in both types, a
    // constructor parameter, a builder method that sets it, and its place in build.
    OptionalText buttonDescroption;
    OptionalText outputCostDescriptionStart;
    OptionalText outputGainDescriptionStart;
    OptionalText upgradeCostDescriptionStart;
    OptionalText upgradeMaxLevelNoTransferDescription;
    OptionalText transformButtonDescroption;
    OptionalText transformCostDescriptionStart;
    OptionalText upgradeMaxLevelHasTransferDescription;
    OptionalText destroyButtonDescroption;
    OptionalText destroyGainDescriptionStart;
    OptionalText destroyCostDescriptionStart;
    ILevelDescroptionProvider levelDescroptionProvider;
    IProficiencyDescroptionProvider proficiencyDescroptionProvider;
};

// The ready-made level and proficiency texts. The first six serve English (the two empty ones
// both languages), the last four Chinese.
struct DescriptionPackageFactory {
    // Defined in the source file and initialised at program start. The order across source files
    // is not fixed, so another file's static initialiser must not copy these.
    static const ILevelDescroptionProvider ANY_EMPTY_LEVEL_IMP;
    static const IProficiencyDescroptionProvider ANY_EMPTY_PROFICIENCY_IMP;
    static const ILevelDescroptionProvider ONLY_LEVEL_IMP;
    static const ILevelDescroptionProvider WORKING_LEVEL_IMP;
    // Uses the maximum flag alone; both level arguments are ignored, as in CN_LOCK_IMP.
    static const ILevelDescroptionProvider LOCK_IMP;
    static const IProficiencyDescroptionProvider EN_PROFICIENCY_IMP;
    static const ILevelDescroptionProvider CN_ONLY_LEVEL_IMP;
    static const ILevelDescroptionProvider CN_WORKING_LEVEL_IMP;
    static const ILevelDescroptionProvider CN_LOCK_IMP;
    static const IProficiencyDescroptionProvider CN_PROFICIENCY_IMP;
};

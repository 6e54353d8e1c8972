/*
 * Calls the factory's ready-made text providers with set arguments and compares the exact strings,
 * in English and Chinese. Then it drives the builder through chained calls that each fill one
 * group of fields, and inspects the package that build() hands out. Two packages are taken from
 * one builder, the second after more groups were added, so the test can tell values the builder
 * keeps from values an already built package holds.
 */
#include "gamelib/description/DescriptionPackage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using F = DescriptionPackageFactory;

// Each row is one call: level, working level, max flag, expected text. The working level comes
// first in the output, so level 5 with working level 0 at max gives "lv.0/5(max)". The max flag is
// passed on its own and is not derived from the level: LOCK_IMP with level 1 and working level 1
// says "Unlocked" just because the flag is true.
TEST(DescriptionPackageFactory, LevelProvidersWriteTheirFixedTexts) {
    struct Case {
        const char* name;
        const ILevelDescroptionProvider& provider;
        int32_t level, workingLevel;
        bool max;
        std::string text;
    };
    const Case cases[] = {
        {"ANY_EMPTY_LEVEL_IMP", F::ANY_EMPTY_LEVEL_IMP, 5, 5, true, ""},
        {"ONLY_LEVEL_IMP", F::ONLY_LEVEL_IMP, 2, 1, false, "lv.2"},
        {"ONLY_LEVEL_IMP at max", F::ONLY_LEVEL_IMP, 5, 5, true, "lv.5(max)"},
        {"WORKING_LEVEL_IMP", F::WORKING_LEVEL_IMP, 2, 1, false, "lv.1/2"},
        {"WORKING_LEVEL_IMP at max", F::WORKING_LEVEL_IMP, 5, 0, true, "lv.0/5(max)"},
        {"LOCK_IMP below max", F::LOCK_IMP, 0, 0, false, ""},
        {"LOCK_IMP at max", F::LOCK_IMP, 1, 1, true, "Unlocked"},
        {"CN_ONLY_LEVEL_IMP", F::CN_ONLY_LEVEL_IMP, 2, 1, false, "等级2"},
        {"CN_ONLY_LEVEL_IMP at max", F::CN_ONLY_LEVEL_IMP, 5, 1, true, "等级5(最大)"},
        {"CN_WORKING_LEVEL_IMP", F::CN_WORKING_LEVEL_IMP, 3, 2, false, "等级2/3"},
        {"CN_WORKING_LEVEL_IMP at max", F::CN_WORKING_LEVEL_IMP, 5, 5, true, "等级5/5(最大)"},
        {"CN_LOCK_IMP below max", F::CN_LOCK_IMP, 1, 1, false, ""},
        {"CN_LOCK_IMP at max", F::CN_LOCK_IMP, 1, 1, true, "已解锁"},
        {"ONLY_LEVEL_IMP two digits", F::ONLY_LEVEL_IMP, 12, 0, false, "lv.12"},
    };
    for (const Case& c : cases) {
        // ASSERT leaves the test at the first empty provider, so the call below is not made on
        // one. EXPECT lets the remaining rows run after a wrong text.
        ASSERT_TRUE(c.provider) << c.name;
        EXPECT_EQ(c.provider(c.level, c.workingLevel, c.max), c.text) << c.name;
    }
}

// Runs both flag values with the same number, so a text that depended on the flag would fail in
// one of the two rounds. A negative amount keeps its sign.
TEST(DescriptionPackageFactory, ProficiencyProvidersIgnoreTheMaximumFlag) {
    for (bool max : {false, true}) {
        EXPECT_EQ(F::EN_PROFICIENCY_IMP(40, max), "efficiency: 40");
        EXPECT_EQ(F::CN_PROFICIENCY_IMP(40, max), "效率40");
        EXPECT_EQ(F::ANY_EMPTY_PROFICIENCY_IMP(40, max), "");
    }
    EXPECT_EQ(F::EN_PROFICIENCY_IMP(-20, false), "efficiency: -20");
    EXPECT_EQ(F::CN_PROFICIENCY_IMP(100, true), "效率100");
}

TEST(DescriptionPackageBuilder, StoresEachGroupAndLeavesTheRestUnset) {
    DescriptionPackageBuilder builder;
    builder.button("Produce")
        .output("Cost: ", "Gain: ")
        .transform("Transform", "Transform cost: ", "Can transform");
    // Built while three groups are still missing. It stays alive to the end of the test, where it
    // is compared again after the builder has grown.
    const DescriptionPackage partial = builder.build();
    EXPECT_EQ(partial.buttonDescroption, "Produce");
    EXPECT_EQ(partial.outputCostDescriptionStart, "Cost: ");
    EXPECT_EQ(partial.outputGainDescriptionStart, "Gain: ");
    EXPECT_EQ(partial.transformButtonDescroption, "Transform");
    EXPECT_EQ(partial.transformCostDescriptionStart, "Transform cost: ");
    EXPECT_EQ(partial.upgradeMaxLevelHasTransferDescription, "Can transform");
    EXPECT_FALSE(partial.upgradeCostDescriptionStart.has_value());
    EXPECT_FALSE(partial.upgradeMaxLevelNoTransferDescription.has_value());
    EXPECT_FALSE(partial.destroyButtonDescroption.has_value());
    EXPECT_FALSE(partial.destroyGainDescriptionStart.has_value());
    EXPECT_FALSE(partial.destroyCostDescriptionStart.has_value());
    EXPECT_FALSE(partial.levelDescroptionProvider) << "no upgrade call, no level provider";
    EXPECT_FALSE(partial.proficiencyDescroptionProvider) << "no proficiency call, no proficiency provider";

    // The builder keeps its values and builds again with the later additions.
    builder.upgrade("Upgrade: ", "Top", F::ONLY_LEVEL_IMP)
        .destroy("Destroy", "Destroy gain: ", "Destroy cost: ")
        .proficiency(F::EN_PROFICIENCY_IMP);
    const DescriptionPackage full = builder.build();
    EXPECT_EQ(full.buttonDescroption, "Produce");
    EXPECT_EQ(full.upgradeCostDescriptionStart, "Upgrade: ");
    EXPECT_EQ(full.upgradeMaxLevelNoTransferDescription, "Top");
    EXPECT_EQ(full.destroyButtonDescroption, "Destroy");
    EXPECT_EQ(full.destroyGainDescriptionStart, "Destroy gain: ");
    EXPECT_EQ(full.destroyCostDescriptionStart, "Destroy cost: ");
    // Calling the stored provider shows which one was kept: with level 3 and working level 1,
    // WORKING_LEVEL_IMP would give "lv.1/3" instead.
    EXPECT_EQ(full.levelDescroptionProvider(3, 1, false), "lv.3");
    EXPECT_EQ(full.proficiencyDescroptionProvider(7, false), "efficiency: 7");
    EXPECT_FALSE(partial.levelDescroptionProvider) << "an earlier package is not changed";
}

}  // namespace

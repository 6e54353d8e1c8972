#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gamelib/construction/AbstractConstructionPrototype.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/kit/GoalTable.h"
#include "gamelib/kit/KindTable.h"
#include "gamelib/kit/TextTable.h"

namespace {

const Language SECOND{2};

// English first, a second language with only the names it gives.
std::shared_ptr<const TextTable> texts() {
    GameTexts en;
    en.build = "Build";
    en.names = {{"MILL", "Mill"}};
    GameTexts other;
    other.build = "Bauen";
    return std::make_shared<const TextTable>(
        GameLanguages({{Language::EN, "EN", "English"}, {SECOND, "DE", "Deutsch"}}),
        OrderedMap<Language, GameTexts>{{Language::EN, en}, {SECOND, other}});
}

KindRow mill() {
    return {.id = "MILL",
            .cost = {{"coins", 30}},
            .gain = {{"flour", 2}},
            .uses = {{"grain", 3}},
            .seconds = 4,
            .levels = 3,
            .upgrade = {{"coins", 40}},
            .transformsTo = "BAKERY",
            .transformCost = {{"coins", 100}}};
}
KindRow bakery() {
    return {.id = "BAKERY", .cost = {{"coins", 90}}, .gain = {{"coins", 9}}, .refund = ResourcePairs{}};
}

std::shared_ptr<BaseConstruction> built(KindTableLoader& loader, const std::string& id, int32_t level = 1) {
    ConstructionPrototypeMap kinds = loader.getProviderMap(Language::EN);
    std::shared_ptr<BaseConstruction> c = kinds.at(id)->getInstance(GridPosition(0, 0));
    c->saveData.level = level;
    c->saveData.workingLevel = level;
    c->updateModifiedValues();
    return c;
}

TEST(KindTableLoader, RefusesRowsItCannotBuild) {
    struct Case {
        const char* what;
        std::vector<KindRow> rows;
    };
    KindRow unnamed = mill();
    unnamed.id = "";
    KindRow noLevel = bakery();
    noLevel.levels = 0;
    KindRow noSeconds = bakery();
    noSeconds.seconds = 0;
    const std::vector<Case> cases = {
        {"no id", {unnamed, bakery()}},
        {"id twice", {mill(), bakery(), bakery()}},
        {"no level", {mill(), noLevel}},
        {"no seconds", {mill(), noSeconds}},
        {"transform outside the table", {mill()}},
    };
    for (const Case& c : cases)
        EXPECT_THROW(KindTableLoader(c.rows, texts()), std::invalid_argument) << c.what;
    EXPECT_NO_THROW(KindTableLoader({mill(), bakery()}, texts()));
}

// A row's numbers as the construction works them: output and intake times the level, the upgrade's
// cost by the growth rule from the current level, the building cost back on removal unless a refund is
// given, and a transform only where the row names one.
TEST(KindTableLoader, AKindWorksItsRowAtItsLevel) {
    KindTableLoader loader({mill(), bakery()}, texts());
    const auto level2 = built(loader, "MILL", 2);
    EXPECT_EQ(level2->outputComponent->outputGainPack->modifiedValues, (ResourcePairs{{"flour", 4}}));
    EXPECT_EQ(level2->outputComponent->outputCostPack->modifiedValues, (ResourcePairs{{"grain", 6}}));
    EXPECT_EQ(level2->outputComponent->autoOutputSecondCountMax, 4);
    EXPECT_EQ(built(loader, "MILL", 1)->upgradeComponent->upgradeCostPack->modifiedValues,
              (ResourcePairs{{"coins", 80}}));
    EXPECT_EQ(level2->upgradeComponent->upgradeCostPack->modifiedValues, (ResourcePairs{{"coins", 120}}));
    EXPECT_EQ(level2->existenceComponent->destoryGainPack->baseValues, (ResourcePairs{{"coins", 30}}));
    EXPECT_EQ(level2->upgradeComponent->transformConstructionPrototypeId, "BAKERY");

    const auto bakeryBuilt = built(loader, "BAKERY");
    EXPECT_TRUE(bakeryBuilt->existenceComponent->destoryGainPack->baseValues.empty());
    EXPECT_EQ(bakeryBuilt->upgradeComponent->transformConstructionPrototypeId, "");
    EXPECT_FALSE(bakeryBuilt->upgradeComponent->upgradeCostPack.has_value());
    // Two built of one kind are two constructions.
    ConstructionPrototypeMap kinds = loader.getProviderMap(Language::EN);
    EXPECT_NE(kinds.at("BAKERY")->getInstance(GridPosition(0, 0))->id,
              kinds.at("BAKERY")->getInstance(GridPosition(0, 1))->id);
}

TEST(GoalTableLoader, RefusesRowsWithoutIdOrConditionAndIdsTwice) {
    const GoalRow full = goals::holds("RICH", "coins", 500);
    GoalRow noCondition = full;
    noCondition.condition = nullptr;
    GoalRow noId = full;
    noId.id = "";
    EXPECT_THROW(GoalTableLoader({noCondition}, texts()), std::invalid_argument);
    EXPECT_THROW(GoalTableLoader({noId}, texts()), std::invalid_argument);
    EXPECT_THROW(GoalTableLoader({full, goals::owns("RICH", "MILL", 2)}, texts()), std::invalid_argument);
    EXPECT_NO_THROW(GoalTableLoader({full, goals::owns("MILLS", "MILL", 2)}, texts()));
}

TEST(TextTable, ALanguageWithoutATextReadsTheFirstsAndANameWithoutEntryIsTheId) {
    const auto table = texts();
    EXPECT_EQ(table->in(SECOND).build, "Bauen");
    EXPECT_EQ(table->nameOf(Language::EN, "MILL"), "Mill");
    // The second language has texts of its own but no names: each name is the id, not the first's.
    EXPECT_EQ(table->nameOf(SECOND, "MILL"), "MILL");
    // A language the table has no texts for at all reads the first language's.
    EXPECT_EQ(table->in(Language::CN).build, "Build");
    EXPECT_THROW(TextTable(GameLanguages({{Language::EN, "EN", "English"}}), {{SECOND, GameTexts{}}}),
                 std::invalid_argument);
}

}  // namespace

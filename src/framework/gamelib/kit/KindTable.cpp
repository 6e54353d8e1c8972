/*
 * Turns rows of numbers into construction kinds. The loader checks the whole table on
 * construction; getProviderMap then makes one prototype per row, with its texts in the language
 * asked for, and getInstance of a prototype assembles a construction from components filled with
 * the row's numbers. The prototypes keep pointers into the loader's rows, so the loader must
 * outlive them.
 */
#include "gamelib/kit/KindTable.h"

#include <stdexcept>

#include "gamelib/construction/AbstractConstructionPrototype.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/LevelComponent.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/construction/ProficiencyComponent.h"
#include "gamelib/portable/PortableFeatures.h"

namespace {

// A kind of the kit never loses proficiency: its buildings stand at the full amount.
constexpr int32_t FULL_PROFICIENCY = 100;

// Amounts grow with the working level: level 3 makes and takes three times level 1.
class LevelOutput : public BaseAutoOutputComponent {
public:
    using BaseAutoOutputComponent::BaseAutoOutputComponent;
    // Linear in the level, the last argument ignored: a base of 5 gives 5 at level 1 and 15 at
    // level 3. The cost below follows the same rule, so the ratio of input to output stays the
    // same at each level.
    int64_t calculateModifiedOutputGain(int64_t baseValue, int32_t level, int32_t) override {
        return baseValue * level;
    }
    int64_t calculateModifiedOutputCost(int64_t baseValue, int32_t level, int32_t) override {
        return baseValue * level;
    }
};

std::shared_ptr<const DescriptionPackage> descriptionOf(const GameTexts& t, const KindRow& row) {
    DescriptionPackageBuilder builder;
    // Copied for the lambda below, which is kept in the package and may run after the reference to
    // the texts has ended.
    const std::string format = t.levelFormat;
    const std::string mark = t.maxMark;
    builder.button(t.collect)
        .output(t.uses, t.makes)
        .upgrade(t.upgradeCost, t.topLevel,
                 [format, mark](int32_t level, int32_t, bool max) {
                     // With the default texts, level 2 reads "lv.2", or "lv.2(max)" when it is the
                     // top level.
                     return PortableFeatures::stringFormat(format, std::to_string(level)) + (max ? mark : "");
                 })
        .destroy(t.remove, t.refund, std::nullopt)
        .proficiency(DescriptionPackageFactory::ANY_EMPTY_PROFICIENCY_IMP);
    if (!row.transformsTo.empty()) builder.transform(t.transform, t.transformCost, t.transformReady);
    return std::make_shared<const DescriptionPackage>(builder.build());
}

// One kind of the table in one language. The description package is built once, in the
// constructor, and shared by all instances, while the components are made anew for each.
class TableKind : public AbstractConstructionPrototype {
public:
    TableKind(const KindRow& row, Language language, const GameTexts& texts)
        : AbstractConstructionPrototype(row.id, language, ResourcePack(row.cost)), row(&row) {
        descriptionPackage = descriptionOf(texts, row);
        savedValueRanges.maxLevel = row.levels;
    }

    std::shared_ptr<BaseConstruction> getInstance(const GridPosition& position) override {
        // The counter is raised before use, so the first instance of "mill" is "mill_1" and the
        // next "mill_2". The components below take the construction by reference, so it has to
        // exist before them.
        auto c = std::make_shared<BaseConstruction>(prototypeId, prototypeId + "_" + std::to_string(++made));
        c->descriptionPackage = descriptionPackage;
        // Starts with the same numbers that StarterGame::toSave writes for a building; keep the
        // two in step.
        c->saveData = ConstructionSaveData(prototypeId, 1, 1, FULL_PROFICIENCY, position);
        c->levelComponent = std::make_unique<LevelComponent>(*c, false);
        c->levelComponent->maxLevel = row->levels;
        auto output = std::make_unique<LevelOutput>(*c);
        output->autoOutputSecondCountMax = row->seconds;
        output->outputGainPack = ResourcePack(row->gain);
        // Without inputs the cost pack keeps its default instead of becoming an empty pack.
        if (!row->uses.empty()) output->outputCostPack = ResourcePack(row->uses);
        c->outputComponent = std::move(output);
        c->proficiencyComponent = std::make_unique<ConstProficiencyComponent>(*c);
        c->upgradeComponent = std::make_unique<UpgradeComponent>(*c);
        // A kind that transforms needs an upgrade pack for its state, even without levels to buy.
        if (row->levels > 1 || !row->transformsTo.empty())
            c->upgradeComponent->upgradeCostPack = ResourcePack(row->upgrade);
        c->upgradeComponent->calculateCostFunction = row->upgradeGrowth;
        if (!row->transformsTo.empty()) {
            c->upgradeComponent->transformConstructionPrototypeId = row->transformsTo;
            c->upgradeComponent->transformCostPack = ResourcePack(row->transformCost);
        }
        c->existenceComponent = std::make_unique<ExistenceComponent>(*c);
        c->existenceComponent->destoryCostPack = ResourcePack();
        // An absent refund and an empty one differ: a kind that cost 50 gives back 50 when the row
        // names no refund, and nothing when it names an empty list.
        c->existenceComponent->destoryGainPack = ResourcePack(row->refund.value_or(row->cost));
        c->existenceComponent->allowAnyProficiencyDestory = true;
        return c;
    }

private:
    // Points into KindTableLoader::rows_, which must neither change nor go away while the
    // prototype is in use.
    const KindRow* row;
    // Ids only need to differ within a run: loading gives every construction a new one.
    int64_t made = 0;
};

}  // namespace

KindTableLoader::KindTableLoader(std::vector<KindRow> rows, std::shared_ptr<const TextTable> texts)
    : rows_(std::move(rows)), texts(std::move(texts)) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].id.empty())
            throw std::invalid_argument("KindTableLoader: row " + std::to_string(i) + " has no id");
        // Level 1 is where every instance starts, so a top level below it would leave no valid
        // level.
        if (rows_[i].levels < 1 || rows_[i].seconds < 1) {
            throw std::invalid_argument("KindTableLoader: \"" + rows_[i].id +
                                        "\" needs a level and a second at least");
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (rows_[j].id == rows_[i].id)
                throw std::invalid_argument("KindTableLoader: \"" + rows_[i].id + "\" is listed twice");
        }
    }
    // A second pass, because a kind may transform into one listed further down. An empty target
    // counts as found.
    for (const KindRow& row : rows_) {
        bool found = row.transformsTo.empty();
        for (const KindRow& other : rows_) found = found || other.id == row.transformsTo;
        if (!found) {
            throw std::invalid_argument("KindTableLoader: \"" + row.id + "\" transforms into \"" +
                                        row.transformsTo + "\", which is not in the table");
        }
    }
}

// Each call makes new prototypes whose id counters start again from zero, so instances from two
// maps can carry equal ids.
ConstructionPrototypeMap KindTableLoader::getProviderMap(Language language) {
    ConstructionPrototypeMap map;
    for (const KindRow& row : rows_)
        map.insertOrAssign(row.id, std::make_unique<TableKind>(row, language, texts->in(language)));
    return map;
}

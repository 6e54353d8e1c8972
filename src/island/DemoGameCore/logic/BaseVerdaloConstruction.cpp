/*
 * Builds the island's constructions and holds the rules they share: upgrade cost, carbon stages
 * and how neighbours set the proficiency speed. The constructor sets up what all kinds have in
 * common, and create() wraps it in a shared pointer. Each type... factory method then adds the
 * output and proficiency components that make the kinds behave differently. New constructions
 * should come from one of those methods, since create() alone attaches neither component.
 */
#include "DemoGameCore/logic/BaseVerdaloConstruction.h"

#include "DemoGameCore/logic/GovernmentProficiencyComponent.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/OrganizationProficiencyComponent.h"
#include "DemoGameCore/logic/VerdaloOutputComponent.h"
#include "DemoGameCore/logic/VerdaloProficiencyComponent.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/LevelComponent.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/construction/ProficiencyComponent.h"

namespace {

// One package is made on first use and shared by the constructions that were given none. It is
// const, so none of them can alter it for the rest through this pointer.
const std::shared_ptr<const DescriptionPackage>& emptyDescriptionPackage() {
    static const std::shared_ptr<const DescriptionPackage> package =
        std::make_shared<const DescriptionPackage>(DescriptionPackageBuilder().build());
    return package;
}

// Counts neighbouring trees, factories and lakes, then weighs them by the construction's own kind.
// Neighbours of other kinds add nothing, and an own kind without a rule gets 0.
int32_t neighbourRule(const BaseVerdaloConstruction& construction) {
    int32_t trees = 0;
    int32_t factories = 0;
    int32_t lakes = 0;
    for (const auto& entry : construction.neighbors()) {
        // Neighbours are held weakly: one that no longer exists locks to null and is skipped. The
        // local pointer keeps a living one in existence while its kind is read.
        const std::shared_ptr<BaseConstruction> neighbour = entry.second.lock();
        if (!neighbour) continue;
        const std::string& kind = neighbour->prototypeId();
        if (kind == ConstructionPrototypeId::SMALL_TREE) {
            ++trees;
        } else if (BaseVerdaloConstruction::isFactory(kind)) {
            ++factories;
        } else if (kind == ConstructionPrototypeId::LAKE) {
            ++lakes;
        }
    }
    const std::string& own = construction.prototypeId();
    // With 2 trees and 1 lake beside it, a small tree gets 2 * 2 + 4 * 1 + 4 = 12.
    if (own == ConstructionPrototypeId::SMALL_TREE) return 2 * trees + 4 * lakes + 4;
    if (own == ConstructionPrototypeId::SMALL_FACTORY || own == ConstructionPrototypeId::MID_FACTORY) {
        return factories + 4 * lakes + 4;
    }
    // One less than the smaller factories: beside 3 factories and 1 lake this gives 3 + 4 + 3 =
    // 10, where they get 11.
    if (own == ConstructionPrototypeId::BIG_FACTORY) return factories + 4 * lakes + 3;
    // Can fall below zero: 1 factory and 3 trees give -2.
    if (own == ConstructionPrototypeId::LAKE) return factories - trees;
    if (own == ConstructionPrototypeId::DESERT) return trees;
    return 0;
}

}  // namespace

// The second argument is ignored, so the cost stays at the base value whatever is passed there.
const UpgradeCostFunction BaseVerdaloConstruction::VERDALO_UPGRADE_COST_FUNCTION =
    [](int64_t baseValue, int32_t) { return baseValue; };

const ProficiencySpeedCalculator BaseVerdaloConstruction::VERDALO_PROFICIENCY_SPEED_CALCULATOR =
    neighbourRule;

bool BaseVerdaloConstruction::isFactory(const std::string& prototypeId) {
    return prototypeId == ConstructionPrototypeId::SMALL_FACTORY ||
           prototypeId == ConstructionPrototypeId::MID_FACTORY ||
           prototypeId == ConstructionPrototypeId::BIG_FACTORY;
}

std::shared_ptr<BaseConstruction> BaseVerdaloConstruction::copyFor(GameplayCopy& copy) const {
    // The constructor is private, so std::make_shared cannot reach it.
    return std::shared_ptr<BaseVerdaloConstruction>(new BaseVerdaloConstruction(*this, copy));
}

// Each limit belongs to the lower stage: 20,000 is still LOW and 20,001 is MID, while 100,001 is
// the first HIGH_3. The tests must stay in rising order, as each relies on the ones before it
// having failed.
BaseVerdaloConstruction::CarbonStage BaseVerdaloConstruction::carbonAmountToCarbonStage(
    int64_t carbonAmount) {
    if (carbonAmount <= 20000) return CarbonStage::LOW;
    if (carbonAmount <= 60000) return CarbonStage::MID;
    if (carbonAmount <= 80000) return CarbonStage::HIGH_1;
    if (carbonAmount <= 100000) return CarbonStage::HIGH_2;
    return CarbonStage::HIGH_3;
}

// The components are given a reference to this object, so it has to stay at its address; the
// factory methods therefore hand out shared pointers. A null package is replaced by the shared
// empty one. Level and working level both start at 1.
BaseVerdaloConstruction::BaseVerdaloConstruction(std::string prototypeId, std::string id,
                                                 const GridPosition& position,
                                                 std::shared_ptr<const DescriptionPackage> package)
    : BaseConstruction(std::move(prototypeId), std::move(id)) {
    descriptionPackage = package ? std::move(package) : emptyDescriptionPackage();
    upgradeComponent = std::make_unique<UpgradeComponent>(*this);
    upgradeComponent->calculateCostFunction = VERDALO_UPGRADE_COST_FUNCTION;
    levelComponent = std::make_unique<LevelComponent>(*this, false);
    existenceComponent = std::make_unique<ExistenceComponent>(*this);
    saveData.position = position;
    saveData.level = 1;
    saveData.workingLevel = 1;
}

std::shared_ptr<BaseVerdaloConstruction> BaseVerdaloConstruction::BaseVerdaloConstructionFactory::create(
    std::string prototypeId, std::string id, const GridPosition& position,
    std::shared_ptr<const DescriptionPackage> package) {
    // The constructor is private, so std::make_shared cannot reach it.
    return std::shared_ptr<BaseVerdaloConstruction>(
        new BaseVerdaloConstruction(std::move(prototypeId), std::move(id), position, std::move(package)));
}

// The kind whose speed follows its neighbours: this is where neighbourRule is attached.
std::shared_ptr<BaseVerdaloConstruction> BaseVerdaloConstruction::BaseVerdaloConstructionFactory::typeAuto(
    std::string prototypeId, std::string id, const GridPosition& position,
    std::shared_ptr<const DescriptionPackage> package, std::optional<int32_t> proficiencySecond,
    std::optional<int32_t> upgradeLostProficiency, float modifiedOutputArg) {
    auto construction = create(std::move(prototypeId), std::move(id), position, std::move(package));
    auto output = std::make_unique<VerdaloOutputComponent>(*construction);
    // Set through the concrete type, before the move into the construction's component pointer
    // leaves `output` empty; the proficiency component below follows the same order.
    output->modifiedOutputArg = modifiedOutputArg;
    construction->outputComponent = std::move(output);
    auto proficiency = std::make_unique<VerdaloProficiencyComponent>(*construction, proficiencySecond,
                                                                     upgradeLostProficiency);
    proficiency->proficiencySpeedCalculator = VERDALO_PROFICIENCY_SPEED_CALCULATOR;
    construction->proficiencyComponent = std::move(proficiency);
    return construction;
}

// For kinds that produce nothing and whose proficiency does not follow the neighbour rule.
std::shared_ptr<BaseVerdaloConstruction>
BaseVerdaloConstruction::BaseVerdaloConstructionFactory::typeNoOutputConstProficiency(
    std::string prototypeId, std::string id, const GridPosition& position,
    std::shared_ptr<const DescriptionPackage> package) {
    auto construction = create(std::move(prototypeId), std::move(id), position, std::move(package));
    construction->outputComponent = std::make_unique<EmptyOutputComponent>(*construction);
    construction->proficiencyComponent = std::make_unique<ConstProficiencyComponent>(*construction);
    return construction;
}

std::shared_ptr<BaseVerdaloConstruction>
BaseVerdaloConstruction::BaseVerdaloConstructionFactory::typeGovernment(
    std::string prototypeId, std::string id, const GridPosition& position,
    std::shared_ptr<const DescriptionPackage> package) {
    auto construction = create(std::move(prototypeId), std::move(id), position, std::move(package));
    construction->outputComponent = std::make_unique<EmptyOutputComponent>(*construction);
    construction->proficiencyComponent = std::make_unique<GovernmentProficiencyComponent>(*construction);
    return construction;
}

// The caller supplies the random source, which goes straight to the proficiency component.
std::shared_ptr<BaseVerdaloConstruction>
BaseVerdaloConstruction::BaseVerdaloConstructionFactory::typeOrganization(
    std::string prototypeId, std::string id, const GridPosition& position,
    std::shared_ptr<const DescriptionPackage> package, RandomSource& random) {
    auto construction = create(std::move(prototypeId), std::move(id), position, std::move(package));
    construction->outputComponent = std::make_unique<EmptyOutputComponent>(*construction);
    construction->proficiencyComponent =
        std::make_unique<OrganizationProficiencyComponent>(*construction, random);
    return construction;
}

/*
 * Builds medium factories: the shared factory method creates the construction with its components,
 * and getInstance then fills in the prices and yields. The order matters, since the output,
 * upgrade and existence components are written through pointers that exist only after typeAuto.
 * The small factory supplies the texts, so both sizes read alike.
 */
#include "DemoGameCore/logic/MidFactoryPrototype.h"

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/DemoBuiltinConstructionsLoader.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/SmallFactoryPrototype.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/forecast/GameplayCopy.h"

namespace {
constexpr int32_t PROFICIENCY_SECOND = 24;
// Used twice: typeAuto receives it as the upgrade's loss, and the constructor takes its negative
// as the lowest proficiency a save may hold.
constexpr int32_t UPGRADE_LOST_PROFICIENCY = 60;
constexpr float MODIFIED_OUTPUT_ARG = 0.125f;

// Shortens the calls below, turning a plain resource-to-amount map into a ResourcePack.
ResourcePack pack(const ResourceIntMap& map) {
    return DemoBuiltinConstructionsLoader::toPack(map);
}
}  // namespace

MidFactoryPrototype::MidFactoryPrototype(Language language, RandomSource& random)
    : AbstractConstructionPrototype(ConstructionPrototypeId::MID_FACTORY, language, std::nullopt),
      random(&random) {
    descriptionPackage = SmallFactoryPrototype::descriptionPackageFor(language);
    // Allows a saved proficiency down to -60. If the loss grew without this bound, a factory saved
    // just after an upgrade could fall outside the range.
    savedValueRanges.minProficiency = -UPGRADE_LOST_PROFICIENCY;
}

std::shared_ptr<BaseConstruction> MidFactoryPrototype::getInstance(const GridPosition& position) {
    auto construction = BaseVerdaloConstruction::BaseVerdaloConstructionFactory::typeAuto(
        prototypeId, DemoBuiltinConstructionsLoader::newInstanceId(prototypeId, *random), position,
        descriptionPackage, PROFICIENCY_SECOND, UPGRADE_LOST_PROFICIENCY, MODIFIED_OUTPUT_ARG);
    // Each output brings coins and carbon together, so more factories also push the island towards
    // the government's fines and the organization's shutdowns.
    construction->outputComponent->outputGainPack =
        pack({{ResourceType::COIN, 80}, {ResourceType::CARBON, 500}});
    // At the base yield of 80 coins, 8000 coins take 100 outputs to earn.
    construction->upgradeComponent->upgradeCostPack =
        pack({{ResourceType::COIN, 8000}, {ResourceType::WOOD, 500}});
    // Transforming is priced apart from upgrading: 25000 coins are 313 outputs at the base yield,
    // rounded up.
    construction->upgradeComponent->transformCostPack =
        pack({{ResourceType::COIN, 25000}, {ResourceType::WOOD, 2000}});
    construction->upgradeComponent->transformConstructionPrototypeId = ConstructionPrototypeId::BIG_FACTORY;
    // Both packs are set but empty: destroying the factory costs nothing and gives nothing back.
    construction->existenceComponent->destoryCostPack = pack({});
    construction->existenceComponent->destoryGainPack = pack({});
    construction->existenceComponent->allowAnyProficiencyDestory = true;
    return construction;
}

std::unique_ptr<AbstractConstructionPrototype> MidFactoryPrototype::copyFor(GameplayCopy& copy) const {
    return std::make_unique<MidFactoryPrototype>(language, copy.random(*random));
}

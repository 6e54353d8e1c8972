/*
 * Makes large factories. The constructor sets what all of them share, the texts and the lower
 * proficiency bound; getInstance lets typeAuto build the component set and then writes the prices
 * and yields into those components, so the assignments must follow the factory call. The
 * RandomSource passed in is kept by pointer and drawn from once per instance, for its id.
 */
#include "DemoGameCore/logic/BigFactoryPrototype.h"

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/DemoBuiltinConstructionsLoader.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/SmallFactoryPrototype.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/forecast/GameplayCopy.h"

namespace {
constexpr int32_t PROFICIENCY_SECOND = 30;
constexpr int32_t UPGRADE_LOST_PROFICIENCY = 70;
// Float division on purpose: with integer operands 1 / 6 would be 0.
constexpr float MODIFIED_OUTPUT_ARG = 1.0f / 6.0f;

ResourcePack pack(const ResourceIntMap& map) {
    return DemoBuiltinConstructionsLoader::toPack(map);
}
}  // namespace

BigFactoryPrototype::BigFactoryPrototype(Language language, RandomSource& random)
    : AbstractConstructionPrototype(ConstructionPrototypeId::BIG_FACTORY, language, std::nullopt),
      random(&random) {
    // The texts belong to SmallFactoryPrototype, so a change made there shows on large factories
    // too.
    descriptionPackage = SmallFactoryPrototype::descriptionPackageFor(language);
    // The bound is the negated upgrade loss, -70, so changing the constant moves both together.
    savedValueRanges.minProficiency = -UPGRADE_LOST_PROFICIENCY;
}

std::shared_ptr<BaseConstruction> BigFactoryPrototype::getInstance(const GridPosition& position) {
    auto construction = BaseVerdaloConstruction::BaseVerdaloConstructionFactory::typeAuto(
        prototypeId, DemoBuiltinConstructionsLoader::newInstanceId(prototypeId, *random), position,
        descriptionPackage, PROFICIENCY_SECOND, UPGRADE_LOST_PROFICIENCY, MODIFIED_OUTPUT_ARG);
    construction->outputComponent->outputGainPack =
        pack({{ResourceType::COIN, 180}, {ResourceType::CARBON, 1000}});
    construction->upgradeComponent->upgradeCostPack =
        pack({{ResourceType::COIN, 50000}, {ResourceType::WOOD, 2000}});
    // An empty map gives a pack without entries: tearing the factory down neither costs nor
    // returns anything.
    construction->existenceComponent->destoryCostPack = pack({});
    construction->existenceComponent->destoryGainPack = pack({});
    construction->existenceComponent->allowAnyProficiencyDestory = true;
    return construction;
}

std::unique_ptr<AbstractConstructionPrototype> BigFactoryPrototype::copyFor(GameplayCopy& copy) const {
    // The copy gets the source that copy.random supplies for this one; the constructor then sets
    // up texts and bound again.
    return std::make_unique<BigFactoryPrototype>(language, copy.random(*random));
}

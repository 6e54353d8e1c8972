/*
 * Defines the small factory: its price, its texts, and the output, upgrade, transform and
 * demolition terms of each new one. The constructor prepares what all instances share, and
 * getInstance() builds a construction through the automatic factory method and then fills its
 * components. The random source is borrowed and must outlive the prototype.
 */
#include "DemoGameCore/logic/SmallFactoryPrototype.h"

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/DemoBuiltinConstructionsLoader.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/forecast/GameplayCopy.h"

namespace {
constexpr int32_t PROFICIENCY_SECOND = 20;
// Used twice, for the loss given to each construction and for the lowest proficiency in the saved
// ranges.
constexpr int32_t UPGRADE_LOST_PROFICIENCY = 50;
// The float literals matter: 1 / 6 in integers would be 0.
constexpr float MODIFIED_OUTPUT_ARG = 1.0f / 6.0f;

ResourcePack pack(const ResourceIntMap& map) {
    return DemoBuiltinConstructionsLoader::toPack(map);
}
}  // namespace

SmallFactoryPrototype::SmallFactoryPrototype(Language language, RandomSource& random)
    : AbstractConstructionPrototype(ConstructionPrototypeId::SMALL_FACTORY, language,
                                    pack({{ResourceType::WOOD, 50}, {ResourceType::COIN, 500}})),
      random(&random) {
    descriptionPackage = descriptionPackageFor(language);
    // Derived from the upgrade loss, giving -50. The two have to move together, or a proficiency
    // pushed below zero by an upgrade could fall outside the range.
    savedValueRanges.minProficiency = -UPGRADE_LOST_PROFICIENCY;
}

std::shared_ptr<const DescriptionPackage> SmallFactoryPrototype::descriptionPackageFor(Language language) {
    // Both packages are built on the first call, whatever the language, and then shared read-only
    // by the constructions.
    static const auto english = std::make_shared<const DescriptionPackage>(
        DescriptionPackageBuilder()
            .button("Upgrade")
            .output("Consume", "Produce")
            .upgrade("Upgrade cost", "(max)", DescriptionPackageFactory::ONLY_LEVEL_IMP)
            .destroy("Destroy", std::nullopt, std::nullopt)
            .transform("Transform", "Transform cost", "Can be transformed")
            .proficiency(DescriptionPackageFactory::EN_PROFICIENCY_IMP)
            .build());
    static const auto chinese = std::make_shared<const DescriptionPackage>(
        DescriptionPackageBuilder()
            .button("升级")
            .output("自动消耗", "自动产出")
            .upgrade("升级费用", "(已达到最大等级)", DescriptionPackageFactory::CN_ONLY_LEVEL_IMP)
            .destroy("摧毁", "摧毁产出", "摧毁费用")
            .transform("转职", "转职费用", "可以转职")
            .proficiency(DescriptionPackageFactory::CN_PROFICIENCY_IMP)
            .build());
    // Any language but EN gets the Chinese package.
    return language == Language::EN ? english : chinese;
}

std::shared_ptr<BaseConstruction> SmallFactoryPrototype::getInstance(const GridPosition& position) {
    // Must be the automatic kind: the lines below write to the output and upgrade components
    // without checking for them.
    auto construction = BaseVerdaloConstruction::BaseVerdaloConstructionFactory::typeAuto(
        prototypeId, DemoBuiltinConstructionsLoader::newInstanceId(prototypeId, *random), position,
        descriptionPackage, PROFICIENCY_SECOND, UPGRADE_LOST_PROFICIENCY, MODIFIED_OUTPUT_ARG);
    // Carbon is part of the gain, 200 beside 30 coins, so producing also raises carbon.
    construction->outputComponent->outputGainPack =
        pack({{ResourceType::COIN, 30}, {ResourceType::CARBON, 200}});
    construction->upgradeComponent->upgradeCostPack =
        pack({{ResourceType::COIN, 3000}, {ResourceType::WOOD, 200}});
    construction->upgradeComponent->transformCostPack =
        pack({{ResourceType::COIN, 10000}, {ResourceType::WOOD, 600}});
    // Names the successor by its prototype id only; a prototype with that id has to be available
    // when the transform happens.
    construction->upgradeComponent->transformConstructionPrototypeId = ConstructionPrototypeId::MID_FACTORY;
    // Demolishing is free, gives nothing and needs no full proficiency.
    construction->existenceComponent->destoryCostPack = pack({});
    construction->existenceComponent->destoryGainPack = pack({});
    construction->existenceComponent->allowAnyProficiencyDestory = true;
    return construction;
}

std::unique_ptr<AbstractConstructionPrototype> SmallFactoryPrototype::copyFor(GameplayCopy& copy) const {
    // The constructor sets texts and ranges again, so only the language and the snapshot's own
    // random source need passing.
    return std::make_unique<SmallFactoryPrototype>(language, copy.random(*random));
}

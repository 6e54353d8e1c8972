/*
 * Creates small-tree constructions and the texts they carry. The constructor fixes the price of
 * 100 coins and picks the text package once, and getInstance hands that package with the tuning
 * constants to the construction factory, then fills in the base amounts. copyFor repeats the
 * construction for a forecast snapshot, changing only the random source.
 */
#include "DemoGameCore/logic/SmallTreePrototype.h"

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/DemoBuiltinConstructionsLoader.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/forecast/GameplayCopy.h"

namespace {
constexpr int32_t PROFICIENCY_SECOND = 16;
// An upgrade is set to take no proficiency away.
constexpr int32_t UPGRADE_LOST_PROFICIENCY = 0;
// In VerdaloOutputComponent's formula a factor of 0 cancels the level term, leaving base times
// proficiency / 100: 400 carbon at proficiency 50 becomes 200.
constexpr float MODIFIED_OUTPUT_ARG = 0.0f;

ResourcePack pack(const ResourceIntMap& map) {
    return DemoBuiltinConstructionsLoader::toPack(map);
}
}  // namespace

SmallTreePrototype::SmallTreePrototype(Language language, RandomSource& random)
    : AbstractConstructionPrototype(ConstructionPrototypeId::SMALL_TREE, language,
                                    pack({{ResourceType::COIN, 100}})),
      random(&random) {
    descriptionPackage = descriptionPackageFor(language);
}

std::shared_ptr<const DescriptionPackage> SmallTreePrototype::descriptionPackageFor(Language language) {
    // Function-local statics are built on the first call and then shared, so all small trees of
    // one language point to the same immutable package.
    static const auto english = std::make_shared<const DescriptionPackage>(
        DescriptionPackageBuilder()
            .button("Upgrade")
            .output("Consume", "Produce")
            .upgrade("Upgrade cost", "(max)", DescriptionPackageFactory::ONLY_LEVEL_IMP)
            .destroy("Destroy", std::nullopt, std::nullopt)
            .proficiency(DescriptionPackageFactory::EN_PROFICIENCY_IMP)
            .build());
    static const auto chinese = std::make_shared<const DescriptionPackage>(
        DescriptionPackageBuilder()
            .button("升级")
            .output("自动消耗", "自动产出")
            .upgrade("升级费用", "(已达到最大等级)", DescriptionPackageFactory::CN_ONLY_LEVEL_IMP)
            .destroy("砍伐", std::nullopt, std::nullopt)
            .proficiency(DescriptionPackageFactory::CN_PROFICIENCY_IMP)
            .build());
    return language == Language::EN ? english : chinese;
}

std::shared_ptr<BaseConstruction> SmallTreePrototype::getInstance(const GridPosition& position) {
    auto construction = BaseVerdaloConstruction::BaseVerdaloConstructionFactory::typeAuto(
        prototypeId, DemoBuiltinConstructionsLoader::newInstanceId(prototypeId, *random), position,
        descriptionPackage, PROFICIENCY_SECOND, UPGRADE_LOST_PROFICIENCY, MODIFIED_OUTPUT_ARG);
    // These are base amounts, so they have to be set on the finished construction, after the
    // factory has created its components.
    construction->outputComponent->outputCostPack = pack({{ResourceType::CARBON, 400}});
    construction->outputComponent->outputGainPack = pack({{ResourceType::WOOD, 2}});
    // Only a full-grown forest can be cut.
    construction->existenceComponent->destoryCostPack = pack({});
    // Each cut yields one FLAG_CUT_FOREST, the resource that the forest-cutting achievements ask
    // for.
    construction->existenceComponent->destoryGainPack =
        pack({{ResourceType::WOOD, 50}, {ResourceType::FLAG_CUT_FOREST, 1}});
    return construction;
}

std::unique_ptr<AbstractConstructionPrototype> SmallTreePrototype::copyFor(GameplayCopy& copy) const {
    return std::make_unique<SmallTreePrototype>(language, copy.random(*random));
}

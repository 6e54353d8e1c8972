/*
 * Makes rubbish constructions: the constructor picks the texts for the language, and getInstance()
 * hands them to each new construction and then sets its clearing terms. The random source is
 * borrowed, not owned, and is used for instance ids.
 */
#include "DemoGameCore/logic/RubbishPrototype.h"

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/DemoBuiltinConstructionsLoader.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/forecast/GameplayCopy.h"

// The nullopt stands where the small factory passes its pack of wood and coins: rubbish has none.
RubbishPrototype::RubbishPrototype(Language language, RandomSource& random)
    : AbstractConstructionPrototype(ConstructionPrototypeId::RUBBISH, language, std::nullopt),
      random(&random) {
    descriptionPackage = descriptionPackageFor(language);
}

std::shared_ptr<const DescriptionPackage> RubbishPrototype::descriptionPackageFor(Language language) {
    // The middle argument is the caption for what destroying yields; it is left out because
    // clearing yields nothing.
    static const auto english = std::make_shared<const DescriptionPackage>(
        DescriptionPackageBuilder().destroy("Clear", std::nullopt, "Clear cost").build());
    static const auto chinese = std::make_shared<const DescriptionPackage>(
        DescriptionPackageBuilder().destroy("清理", std::nullopt, "清理费用").build());
    return language == Language::EN ? english : chinese;
}

std::shared_ptr<BaseConstruction> RubbishPrototype::getInstance(const GridPosition& position) {
    auto construction = BaseVerdaloConstruction::BaseVerdaloConstructionFactory::typeNoOutputConstProficiency(
        prototypeId, DemoBuiltinConstructionsLoader::newInstanceId(prototypeId, *random), position,
        descriptionPackage);
    // Rubbish never gains proficiency, so clearing cannot wait for it.
    construction->existenceComponent->destoryCostPack =
        DemoBuiltinConstructionsLoader::toPack({{ResourceType::COIN, 50000}});
    // An empty pack: the player pays 50000 coins and gets nothing back.
    construction->existenceComponent->destoryGainPack = DemoBuiltinConstructionsLoader::toPack({});
    construction->existenceComponent->allowAnyProficiencyDestory = true;
    return construction;
}

std::unique_ptr<AbstractConstructionPrototype> RubbishPrototype::copyFor(GameplayCopy& copy) const {
    // Built anew instead of copied, since a copied pointer would make the snapshot draw ids from
    // the running game's random source.
    return std::make_unique<RubbishPrototype>(language, copy.random(*random));
}

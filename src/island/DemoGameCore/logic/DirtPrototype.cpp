/*
 * Makes construction land, the ground that other kinds are built on. It uses the component set
 * without output or timed proficiency, so getInstance has no amounts to fill in and only marks the
 * instance as replaceable. Texts are fetched once in the constructor and handed to each instance.
 */
#include "DemoGameCore/logic/DirtPrototype.h"

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/DemoBuiltinConstructionsLoader.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/forecast/GameplayCopy.h"

DirtPrototype::DirtPrototype(Language language, RandomSource& random)
    : AbstractConstructionPrototype(ConstructionPrototypeId::DIRT, language, std::nullopt), random(&random) {
    descriptionPackage = descriptionPackageFor(language);
}

std::shared_ptr<const DescriptionPackage> DirtPrototype::descriptionPackageFor(Language language) {
    // No text is set for either language, so the two packages have equal content; they are kept
    // apart so that a text can be added per language.
    static const auto english =
        std::make_shared<const DescriptionPackage>(DescriptionPackageBuilder().build());
    static const auto chinese =
        std::make_shared<const DescriptionPackage>(DescriptionPackageBuilder().build());
    return language == Language::EN ? english : chinese;
}

std::shared_ptr<BaseConstruction> DirtPrototype::getInstance(const GridPosition& position) {
    // Takes no intervals or output factor, since nothing on this kind runs on a timer.
    auto construction = BaseVerdaloConstruction::BaseVerdaloConstructionFactory::typeNoOutputConstProficiency(
        prototypeId, DemoBuiltinConstructionsLoader::newInstanceId(prototypeId, *random), position,
        descriptionPackage);
    // The one kind a purchase may replace.
    construction->allowPositionOverwrite = true;
    return construction;
}

std::unique_ptr<AbstractConstructionPrototype> DirtPrototype::copyFor(GameplayCopy& copy) const {
    // The new prototype draws its ids from the copy's source, so making land there goes through
    // that source and not directly through this one.
    return std::make_unique<DirtPrototype>(language, copy.random(*random));
}

/*
 * Builds lakes whose proficiency stands for dryness and names the kind that replaces a dried one.
 * The constructor picks the texts by language, getInstance hands them to the shared factory
 * together with the timing constants, then sets the promotion target on the finished construction.
 * copyFor runs the constructor again, so a copy picks the same texts.
 */
#include "DemoGameCore/logic/LakePrototype.h"

#include <string>

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/DemoBuiltinConstructionsLoader.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/construction/ProficiencyComponent.h"
#include "gamelib/forecast/GameplayCopy.h"

namespace {
constexpr int32_t PROFICIENCY_SECOND = 5;
constexpr float MODIFIED_OUTPUT_ARG = 0.0f;
}  // namespace

LakePrototype::LakePrototype(Language language, RandomSource& random)
    : AbstractConstructionPrototype(ConstructionPrototypeId::LAKE, language, std::nullopt), random(&random) {
    // Set here because the base constructor is given no package; getInstance passes this member on
    // to each lake.
    descriptionPackage = descriptionPackageFor(language);
}

std::shared_ptr<const DescriptionPackage> LakePrototype::descriptionPackageFor(Language language) {
    // Proficiency is the dryness; reaching the maximum does not change the text.
    static const auto english = std::make_shared<const DescriptionPackage>(
        DescriptionPackageBuilder()
            .proficiency([](int32_t proficiency, bool) { return "dryness: " + std::to_string(proficiency); })
            .build());
    // Function-local statics are built on the first call and shared by later ones, so lakes of one
    // language point to the same constant package.
    static const auto chinese = std::make_shared<const DescriptionPackage>(
        DescriptionPackageBuilder()
            .proficiency([](int32_t proficiency, bool) { return "干涸进度" + std::to_string(proficiency); })
            .build());
    return language == Language::EN ? english : chinese;
}

std::shared_ptr<BaseConstruction> LakePrototype::getInstance(const GridPosition& position) {
    // The nullopt stands where the medium factory passes its upgrade loss: a lake gives none.
    auto construction = BaseVerdaloConstruction::BaseVerdaloConstructionFactory::typeAuto(
        prototypeId, DemoBuiltinConstructionsLoader::newInstanceId(prototypeId, *random), position,
        descriptionPackage, PROFICIENCY_SECOND, std::nullopt, MODIFIED_OUTPUT_ARG);
    // Needs the proficiency component that typeAuto has created. DIRT must be a registered
    // prototype id, as it is what the lake turns into.
    construction->proficiencyComponent->promoteConstructionPrototypeId = ConstructionPrototypeId::DIRT;
    return construction;
}

std::unique_ptr<AbstractConstructionPrototype> LakePrototype::copyFor(GameplayCopy& copy) const {
    // The snapshot's lakes draw their ids from its own source, so the live sequence does not move.
    return std::make_unique<LakePrototype>(language, copy.random(*random));
}

/*
 * Makes deserts, which gain proficiency over time and turn into construction land. The component
 * set is the same timed one the factories use, but no output or upgrade packs are filled in here:
 * proficiency is the only value this prototype sets up, shown as reclamation progress. The
 * promotion target is written after typeAuto has created the proficiency component.
 */
#include "DemoGameCore/logic/DesertPrototype.h"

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

DesertPrototype::DesertPrototype(Language language, RandomSource& random)
    : AbstractConstructionPrototype(ConstructionPrototypeId::DESERT, language, std::nullopt),
      random(&random) {
    descriptionPackage = descriptionPackageFor(language);
}

// Both packages are built on the first call, whichever language is asked for, and then shared by
// all deserts through the returned pointer. A proficiency of 40 reads "reclamation: 40" in
// English.
std::shared_ptr<const DescriptionPackage> DesertPrototype::descriptionPackageFor(Language language) {
    // Proficiency is the reclamation; reaching the maximum does not change the text.
    static const auto english = std::make_shared<const DescriptionPackage>(
        DescriptionPackageBuilder()
            .proficiency(
                [](int32_t proficiency, bool) { return "reclamation: " + std::to_string(proficiency); })
            .build());
    static const auto chinese = std::make_shared<const DescriptionPackage>(
        DescriptionPackageBuilder()
            .proficiency([](int32_t proficiency, bool) { return "土壤化进度" + std::to_string(proficiency); })
            .build());
    return language == Language::EN ? english : chinese;
}

std::shared_ptr<BaseConstruction> DesertPrototype::getInstance(const GridPosition& position) {
    // The nullopt stands for the upgrade loss: unlike a factory, a desert has none.
    auto construction = BaseVerdaloConstruction::BaseVerdaloConstructionFactory::typeAuto(
        prototypeId, DemoBuiltinConstructionsLoader::newInstanceId(prototypeId, *random), position,
        descriptionPackage, PROFICIENCY_SECOND, std::nullopt, MODIFIED_OUTPUT_ARG);
    // Names the kind that takes the desert's place when its proficiency is full.
    construction->proficiencyComponent->promoteConstructionPrototypeId = ConstructionPrototypeId::DIRT;
    return construction;
}

std::unique_ptr<AbstractConstructionPrototype> DesertPrototype::copyFor(GameplayCopy& copy) const {
    // Only the language and the random source are passed on; the constructor fetches the same
    // shared texts again.
    return std::make_unique<DesertPrototype>(language, copy.random(*random));
}

/*
 * Builds the government construction through the shared construction factory, with a fresh
 * instance id drawn from the random source. A copy for a snapshot goes through the same
 * constructor, so it differs from this prototype just in the source it draws from.
 */
#include "DemoGameCore/logic/GovernmentPrototype.h"

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/DemoBuiltinConstructionsLoader.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/forecast/GameplayCopy.h"

GovernmentPrototype::GovernmentPrototype(Language language, RandomSource& random)
    : AbstractConstructionPrototype(ConstructionPrototypeId::GOVERNMENT, language, std::nullopt),
      random(&random) {}

std::shared_ptr<BaseConstruction> GovernmentPrototype::getInstance(const GridPosition& position) {
    return BaseVerdaloConstruction::BaseVerdaloConstructionFactory::typeGovernment(
        prototypeId, DemoBuiltinConstructionsLoader::newInstanceId(prototypeId, *random), position,
        descriptionPackage);
}

std::unique_ptr<AbstractConstructionPrototype> GovernmentPrototype::copyFor(GameplayCopy& copy) const {
    // Passing *random itself would let the snapshot advance the live game's random sequence.
    return std::make_unique<GovernmentPrototype>(language, copy.random(*random));
}

/*
 * Builds the environmental organization through the shared construction factory. One random source
 * serves both the instance id and the later choice of factories, so creating an organization also
 * moves the sequence its choices come from.
 */
#include "DemoGameCore/logic/OrganizationPrototype.h"

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/DemoBuiltinConstructionsLoader.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/forecast/GameplayCopy.h"

OrganizationPrototype::OrganizationPrototype(Language language, RandomSource& random)
    : AbstractConstructionPrototype(ConstructionPrototypeId::ORGANIZATION, language, std::nullopt),
      random(&random) {}

std::shared_ptr<BaseConstruction> OrganizationPrototype::getInstance(const GridPosition& position) {
    // The id is drawn from the source, then the source itself is passed on for the component to
    // keep by pointer.
    return BaseVerdaloConstruction::BaseVerdaloConstructionFactory::typeOrganization(
        prototypeId, DemoBuiltinConstructionsLoader::newInstanceId(prototypeId, *random), position,
        descriptionPackage, *random);
}

std::unique_ptr<AbstractConstructionPrototype> OrganizationPrototype::copyFor(GameplayCopy& copy) const {
    // Gives the copy the snapshot's source for ids and choices alike.
    return std::make_unique<OrganizationPrototype>(language, copy.random(*random));
}

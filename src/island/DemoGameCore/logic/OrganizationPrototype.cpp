#include "DemoGameCore/logic/OrganizationPrototype.h"

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/DemoBuiltinConstructionsLoader.h"
#include "DemoGameCore/logic/Identifiers.h"

OrganizationPrototype::OrganizationPrototype(Language language, RandomSource& random)
    : AbstractConstructionPrototype(ConstructionPrototypeId::ORGANIZATION, language, std::nullopt),
      random(&random) {}

std::shared_ptr<BaseConstruction> OrganizationPrototype::getInstance(const GridPosition& position) {
    return BaseVerdaloConstruction::BaseVerdaloConstructionFactory::typeOrganization(
        prototypeId, DemoBuiltinConstructionsLoader::newInstanceId(prototypeId, *random), position,
        descriptionPackage, *random);
}

/*
 * Builds the table of construction prototypes, keyed by prototype id, and holds two helpers that
 * the prototypes call back into when they make an instance: one turns a literal amount map into a
 * ResourcePack, the other draws an instance id. All prototypes receive the loader's one
 * RandomSource, so their ids come from a single sequence.
 */
#include "DemoGameCore/logic/DemoBuiltinConstructionsLoader.h"

#include <memory>

#include "DemoGameCore/logic/BigFactoryPrototype.h"
#include "DemoGameCore/logic/DesertPrototype.h"
#include "DemoGameCore/logic/DirtPrototype.h"
#include "DemoGameCore/logic/GovernmentPrototype.h"
#include "DemoGameCore/logic/LakePrototype.h"
#include "DemoGameCore/logic/MidFactoryPrototype.h"
#include "DemoGameCore/logic/OrganizationPrototype.h"
#include "DemoGameCore/logic/RubbishPrototype.h"
#include "DemoGameCore/logic/SmallFactoryPrototype.h"
#include "DemoGameCore/logic/SmallTreePrototype.h"
#include "gamelib/portable/RandomSource.h"

namespace {
void add(ConstructionPrototypeMap& map, std::unique_ptr<AbstractConstructionPrototype> prototype) {
    // The id is copied first, so the key does not depend on the object whose ownership moves into
    // the map.
    const std::string id = prototype->prototypeId;
    map.insertOrAssign(id, std::move(prototype));
}
}  // namespace

ConstructionPrototypeMap DemoBuiltinConstructionsLoader::getProviderMap(Language language) {
    ConstructionPrototypeMap map;
    // A new kind needs a line here, and its place decides where it stands in the documented order.
    add(map, std::make_unique<SmallTreePrototype>(language, *random));
    add(map, std::make_unique<SmallFactoryPrototype>(language, *random));
    add(map, std::make_unique<MidFactoryPrototype>(language, *random));
    add(map, std::make_unique<BigFactoryPrototype>(language, *random));
    add(map, std::make_unique<DesertPrototype>(language, *random));
    add(map, std::make_unique<DirtPrototype>(language, *random));
    add(map, std::make_unique<LakePrototype>(language, *random));
    add(map, std::make_unique<RubbishPrototype>(language, *random));
    add(map, std::make_unique<GovernmentPrototype>(language, *random));
    add(map, std::make_unique<OrganizationPrototype>(language, *random));
    return map;
}

ResourcePack DemoBuiltinConstructionsLoader::toPack(const ResourceIntMap& map) {
    ResourcePairs pairs;
    pairs.reserve(map.size());
    // Amounts widen from 32 to 64 bits: {COIN: 180, CARBON: 1000} becomes the pairs (COIN, 180)
    // and (CARBON, 1000).
    for (const auto& [type, amount] : map) pairs.emplace_back(type, static_cast<int64_t>(amount));
    return ResourcePack(std::move(pairs));
}

std::string DemoBuiltinConstructionsLoader::newInstanceId(const std::string& prototypeId,
                                                          RandomSource& random) {
    // Each call advances the source, so with a seeded source the ids depend on the order in which
    // instances are made.
    return prototypeId + "_" + random.nextUuid();
}

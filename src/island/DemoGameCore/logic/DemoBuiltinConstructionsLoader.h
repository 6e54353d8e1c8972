#pragma once

#include <cstdint>
#include <string>

#include "gamelib/construction/IBuiltinConstructionsLoader.h"
#include "gamelib/portable/OrderedMap.h"
#include "gamelib/resource/ResourcePack.h"

class RandomSource;

using ResourceIntMap = OrderedMap<std::string, int32_t>;

// The island's ten construction kinds. Every random draw of the constructions (instance ids,
// the organization's pick) comes from the one source given here, which must outlive the
// prototypes and every construction they make.
class DemoBuiltinConstructionsLoader : public IBuiltinConstructionsLoader {
public:
    explicit DemoBuiltinConstructionsLoader(RandomSource& random) : random(&random) {}

    // One prototype of each kind, in the order small forest, small, medium and large factory,
    // desert, construction land, lake, rubbish, government, organization.
    ConstructionPrototypeMap getProviderMap(Language language) override;

    // A pack whose base values are the map's entries in insertion order; nothing else is set.
    static ResourcePack toPack(const ResourceIntMap& map);
    // The prototype id, "_" and a new version-4 UUID text.
    static std::string newInstanceId(const std::string& prototypeId, RandomSource& random);

private:
    RandomSource* random;
};

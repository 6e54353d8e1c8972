#pragma once

#include <memory>
#include <string>

#include "gamelib/construction/AbstractConstructionPrototype.h"
#include "gamelib/context/Language.h"
#include "gamelib/portable/OrderedMap.h"

using ConstructionPrototypeMap = OrderedMap<std::string, std::unique_ptr<AbstractConstructionPrototype>>;

class IBuiltinConstructionsLoader {
public:
    virtual ~IBuiltinConstructionsLoader() = default;
    // Every prototype of the game with its texts in `language`; called once per run.
    virtual ConstructionPrototypeMap getProviderMap(Language language) = 0;
};

#pragma once

#include <string>
#include <vector>

#include "gamelib/portable/OrderedMap.h"

using AreaPrototypeIdMap = OrderedMap<std::string, std::vector<std::string>>;

// A game's configuration; the concrete game fills every field in its constructor and
// nothing changes them afterwards.
class ChildGameConfig {
public:
    virtual ~ChildGameConfig() = default;

    AreaPrototypeIdMap areaControlableConstructionVMPrototypeIds;
    AreaPrototypeIdMap areaControlableConstructionPrototypeVMPrototypeIds;
    AreaPrototypeIdMap areaShowEntityByOwnAmountConstructionPrototypeIds;
    AreaPrototypeIdMap areaShowEntityByOwnAmountResourceIds;
    AreaPrototypeIdMap areaShowEntityByChangeAmountResourceIds;
    OrderedMap<std::string, std::string> screenIdToFilePathMap;
    std::vector<std::string> achievementPrototypeIds;
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gamelib/construction/ConstructionSaveData.h"
#include "gamelib/portable/OrderedMap.h"
#include "gamelib/save/UnknownMembers.h"

// The game in progress: its stage, the resource store, the running constructions and the
// unlocked achievements. Every collection is walked, and written, in insertion order.
struct GameplaySaveData {
    // Every field starts empty; the gameplay handler or a starter map fills them.
    GameplaySaveData() = default;

    bool operator==(const GameplaySaveData&) const = default;

    std::optional<std::string> stageId;
    OrderedMap<std::string, int64_t> ownResoueces;
    OrderedSet<std::string> unlockedResourceTypes;
    // Keyed by the construction's id when saved; loading gives every construction a new id.
    OrderedMap<std::string, ConstructionSaveData> constructionSaveDataMap;
    OrderedSet<std::string> unlockedAchievementIds;
    // What a newer version wrote into the record; the save handler carries it to the next save.
    UnknownMembers unknownMembers;
};

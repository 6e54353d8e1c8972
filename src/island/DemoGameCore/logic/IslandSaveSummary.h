#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gamelib/save/GameplaySaveData.h"

// What a saved island holds, as the player is shown it before taking it (an import, an earlier
// island): its stage, coins, wood, constructions (the cells' own: the government and the organization
// stand on none) and unlocked achievements.
struct IslandSaveSummary {
    std::optional<std::string> stageId;
    int64_t coins = 0;
    int64_t wood = 0;
    std::size_t constructions = 0;
    std::size_t achievements = 0;

    static IslandSaveSummary of(const GameplaySaveData& gameplay);
};

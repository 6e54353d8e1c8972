/*
 * Condenses saved gameplay data into the few figures shown to the player, reading the save
 * directly without building a running game from it.
 */
#include "DemoGameCore/logic/IslandSaveSummary.h"

#include "DemoGameCore/logic/Identifiers.h"

IslandSaveSummary IslandSaveSummary::of(const GameplaySaveData& gameplay) {
    IslandSaveSummary summary;
    summary.stageId = gameplay.stageId;
    // A resource the save does not hold gives a null pointer, and the summary keeps its default of
    // 0.
    if (const int64_t* coins = gameplay.ownResoueces.findValue(ResourceType::COIN)) summary.coins = *coins;
    if (const int64_t* wood = gameplay.ownResoueces.findValue(ResourceType::WOOD)) summary.wood = *wood;
    for (const auto& [key, record] : gameplay.constructionSaveDataMap) {
        if (record.prototypeId == ConstructionPrototypeId::GOVERNMENT ||
            record.prototypeId == ConstructionPrototypeId::ORGANIZATION)
            continue;
        ++summary.constructions;
    }
    // Counts the ids as saved, without checking that each is still a known achievement.
    summary.achievements = gameplay.unlockedAchievementIds.size();
    return summary;
}

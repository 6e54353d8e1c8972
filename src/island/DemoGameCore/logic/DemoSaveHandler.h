#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DemoGameCore/logic/RootSaveData.h"
#include "DemoGameCore/logic/StarterStageMaps.h"
#include "gamelib/construction/ConstructionSaveData.h"
#include "gamelib/grid/GridPosition.h"
#include "gamelib/portable/OrderedMap.h"
#include "gamelib/portable/RandomSource.h"
#include "gamelib/save/PairChildrenSaveHandler.h"

// The island's save handler: the generic pair handler with the island's starter records, the
// English starter settings and one starter game per stage.
class DemoSaveHandler
    : public PairChildrenSaveHandler<RootSaveData, SystemSettingSaveData, GameplaySaveData> {
public:
    // The starter keys' UUIDs come from a system-seeded source.
    DemoSaveHandler(IFrontend& frontend, ISaveTool<RootSaveData>& saveTool);
    // The starter keys' UUIDs come from `random`, which must outlive the handler.
    DemoSaveHandler(IFrontend& frontend, ISaveTool<RootSaveData>& saveTool, RandomSource& random);

    // Public for the tests and the simulator; the handler itself calls it once at start-up.
    std::vector<RootSaveData> genereateStarterRootSaveData() override;

private:
    using PositionMap = OrderedMap<GridPosition, ConstructionSaveData>;

    static ConstructionSaveData quickDirt(int32_t x, int32_t y);
    static ConstructionSaveData quickRubbish(int32_t x, int32_t y);
    static ConstructionSaveData quickLake(int32_t x, int32_t y);
    static ConstructionSaveData quickDesert(int32_t x, int32_t y);

    static PositionMap positionMapOf(const StarterStageMap& map);
    GameplaySaveData quickGameplaySaveData(PositionMap positionMap, const std::string& stageId);

    std::unique_ptr<RandomSource> ownRandom;
    RandomSource* random;
};

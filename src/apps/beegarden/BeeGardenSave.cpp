/*
 * Builds the records of a first start: the settings in one and the starter garden in the other.
 */
#include "beegarden/BeeGardenSave.h"

#include "beegarden/BeeGardenIds.h"

const BeeGardenSave::Factory BeeGardenSave::Factory::INSTANCE;

std::vector<BeeGardenSave> BeeGardenSaveHandler::genereateStarterRootSaveData() {
    GameplaySaveData start;
    start.stageId = garden::STAGE;
    start.ownResoueces.insertOrAssign(garden::HONEY, int64_t{30});
    start.ownResoueces.insertOrAssign(garden::WAX, int64_t{0});
    // Wax is unlocked from the start too, although its stock is 0.
    for (const std::string& resource : garden::RESOURCES_SHOWN) start.unlockedResourceTypes.insert(resource);
    // Loading gives every construction a new id, so the key is never read.
    start.constructionSaveDataMap.insertOrAssign(
        "starter", ConstructionSaveData(garden::FLOWER_BED, 1, 1, 100, GridPosition(0, 0)));
    // Each record fills one half and leaves the other empty.
    return {BeeGardenSave{std::nullopt, SystemSettingSaveData(Language::EN)},
            BeeGardenSave{start, std::nullopt}};
}

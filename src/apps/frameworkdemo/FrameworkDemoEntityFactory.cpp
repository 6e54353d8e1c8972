/*
 * Turns logic amounts into a number of pictures and places one picture per index. The two
 * calculate methods cap the count, and the two new methods map an id and index to a position,
 * returning nullptr for an id they have no rule for.
 */
#include "frameworkdemo/FrameworkDemoEntityFactory.h"

#include <algorithm>

#include "DemoGameCore/logic/Identifiers.h"

int FrameworkDemoEntityFactory::calculateResourceDrawNum(const std::string& resourceId, int64_t logicAmount) {
    if (resourceId != ResourceType::WOOD || logicAmount <= 0) return 0;
    // 49 wood draws no log, 120 draws 2, and 600 or more draws 12. The cap is applied in 64 bits,
    // so a huge stock cannot overflow the cast to int.
    return static_cast<int>(std::min<int64_t>(logicAmount / WOOD_PER_LOG, MAX_LOGS));
}

int FrameworkDemoEntityFactory::calculateConstructionDrawNum(const std::string& constructionid,
                                                             int64_t logicAmount, int maxDrawNum) {
    (void)constructionid;
    if (logicAmount <= 0) return 0;
    return static_cast<int>(std::min<int64_t>(logicAmount, maxDrawNum));
}

GameEntity* FrameworkDemoEntityFactory::newResourceEntity(const std::string& resourceId, int index) {
    if (resourceId == ResourceType::COIN) {
        // Indices 0 to 2 get a coin; a higher index gets none, which keeps a large gain from
        // flooding the container.
        if (index >= MAX_FALLING_COINS_PER_FRAME) return nullptr;
        return failingResourcEntity(resourceId, 0, CONTAINER_WIDTH, CONTAINER_HEIGHT - 40, 0, 2.0, 3.0, 20);
    }
    if (resourceId == ResourceType::WOOD) {
        // Four logs a layer, layers upwards.
        const int x = 250 + (index % 4) * 34;
        // Integer division picks the layer: index 5 gives x = 250 + 34 = 284 and y = 150 + 26 =
        // 176.
        const int y = 150 + (index / 4) * 26;
        return stableAnyEntity(textureManager->getResourceEntity(resourceId), x, y,
                               DEFAULT_RESOURCE_WIDTH_SCALE, DEFAULT_RESOURCE_HEIGHT_SCALE, "");
    }
    return nullptr;
}

GameEntity* FrameworkDemoEntityFactory::newConstructionEntity(const std::string& constructionid, int index) {
    if (constructionid == ConstructionPrototypeId::SMALL_TREE) {
        return columnStableConstructionEntity(constructionid, index, 0);
    }
    if (constructionid == ConstructionPrototypeId::SMALL_FACTORY) {
        return rowStableConstructionEntity(constructionid, index, 4);
    }
    return nullptr;
}

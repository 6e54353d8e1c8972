#pragma once

#include <cstdint>
#include <string>

#include "enginecore/entities/BaseGameEntityFactory.h"

// The demo's entity rules, in the draw container's units (origin bottom-left): a column of trees, a
// row of small factories above it, a wood pile of up to twelve logs beside the trees, and up to
// three coins falling per logic frame with a gain.
class FrameworkDemoEntityFactory : public BaseGameEntityFactory {
public:
    static constexpr int64_t WOOD_PER_LOG = 50;
    static constexpr int MAX_LOGS = 12;
    static constexpr int MAX_FALLING_COINS_PER_FRAME = 3;
    static constexpr int CONTAINER_WIDTH = 400;
    static constexpr int CONTAINER_HEIGHT = 600;

    int calculateResourceDrawNum(const std::string& resourceId, int64_t logicAmount) override;
    int calculateConstructionDrawNum(const std::string& constructionid, int64_t logicAmount,
                                     int maxDrawNum) override;
    GameEntity* newResourceEntity(const std::string& resourceId, int index) override;
    GameEntity* newConstructionEntity(const std::string& constructionid, int index) override;
};

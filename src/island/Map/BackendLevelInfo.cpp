/*
 * Picks where a stage's island picture lies and bundles that with the constructions for one board
 * build.
 */
#include "Map/BackendLevelInfo.h"

#include <array>
#include <string_view>
#include <utility>

namespace Map {
namespace {

struct StageIsland {
    std::string_view stageId;
    engine::Vec2 islandPos;
};

// The island pictures are drawn so that these points line them up with the cells.
constexpr std::array<StageIsland, 3> STAGE_ISLANDS = {{
    {"STAGEID_1", {0.3f, -1.4f}},
    {"STAGEID_2", {0.0f, -0.85f}},
    {"STAGEID_3", {0.0f, -1.4f}},
}};

}  // namespace

engine::Vec2 BackendLevelInfo::islandPosOf(const std::optional<std::string>& stageId) {
    if (stageId) {
        for (const StageIsland& stage : STAGE_ISLANDS) {
            if (stage.stageId == *stageId) return stage.islandPos;
        }
    }
    // Reached with no id as well as with an unmatched one: both get the first entry, (0.3, -1.4).
    return STAGE_ISLANDS[0].islandPos;
}

BackendLevelInfo BackendLevelInfo::from(std::vector<std::shared_ptr<BaseConstruction>> constructions,
                                        const std::optional<std::string>& stageId) {
    BackendLevelInfo info;
    info.startCameraPos = GridPosition(0, 0);
    info.islandPos = islandPosOf(stageId);
    info.stageId = stageId;
    // The list was passed by value, so moving it on hands over the pointers without touching their
    // reference counts.
    info.constructions = std::move(constructions);
    return info;
}

}  // namespace Map

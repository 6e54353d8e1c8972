#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "gamelib/grid/GridPosition.h"

class BaseConstruction;

namespace Map {

// The input of one board build: the constructions that get or keep cells, where the camera starts
// and where the stage's island picture lies. Made fresh for every build.
class BackendLevelInfo {
public:
    // Takes the list itself; the camera starts on grid (0, 0) on every stage. A missing or unknown
    // stage id places the island as the first stage does.
    static BackendLevelInfo from(std::vector<std::shared_ptr<BaseConstruction>> constructions,
                                 const std::optional<std::string>& stageId);
    // World point of the island picture of a stage, by the same rule.
    static engine::Vec2 islandPosOf(const std::optional<std::string>& stageId);

    GridPosition startCameraPos;
    engine::Vec2 islandPos;
    // The stage the island picture is chosen by.
    std::optional<std::string> stageId;
    std::vector<std::shared_ptr<BaseConstruction>> constructions;
};

}  // namespace Map

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class BaseConstruction;

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace Map {

class MapController;

// One cell of the island board, a copy of the map's cell template: shows its construction's picture,
// mirrors a little of its state every logic frame and turns a click into a board call.
class Cell : public engine::Clonable<Cell> {
public:
    // Children of the cell template.
    static constexpr std::string_view UPPER_PATH = "Upper";
    static constexpr std::string_view CELL_CANVAS_PATH = "CellCanvas";
    static constexpr std::string_view COORDINATE_TEXT_NAME = "CoordinateText";
    static constexpr std::string_view COORDINATE_TEXT_PATH = "CellCanvas/CoordinateText";
    static constexpr std::string_view TREE_GROW_ROUTINE = "treeGrow";

    // Sound effect number of a click on a construction of that kind.
    static int clickEffectOf(const std::string& prototypeId);
    // Index into the forest table (0 to 3) of a proficiency from 0 to 100.
    static int forestStageOf(int32_t proficiency);

    // Stores both, then shows the construction's picture by its kind.
    void StateChangeTo(MapController& mapController, std::shared_ptr<BaseConstruction> construction);
    // Copies the construction's level and whether it runs at that level.
    void updateBackendData();
    // Debug aid, called by no part of the game: labels the cell with its construction's name and
    // grid position.
    void testDataPrint(engine::Camera* camera);

    int level = 0;
    bool isRunning = false;
    // Draws the picture; its object also carries the animation player of factory cells.
    engine::SpriteRenderer* upperRenderer = nullptr;
    engine::SceneObject* cellCanvas = nullptr;
    engine::SceneObject* coordinateText = nullptr;
    MapController* mapController = nullptr;
    std::shared_ptr<BaseConstruction> construction;

protected:
    void onCreated() override;
    void onPointerClick() override;

private:
    // 1, 2, 3: play the small, medium or big factory animation; 0: stop any animation.
    void animatorPlay(int id);
    engine::RoutineStep treeGrowStep();
};

}  // namespace Map

/*
 * Lays out the object tree under the map's root that the map, camera and cell code later look up
 * by path. The names come from those classes' constants, so a renamed constant changes the tree
 * and the lookup together. Cells, the focus circle and the factory holder start inactive, and the
 * island renderer starts without a sprite, as its picture depends on the stage.
 */
#include "Map/IslandMapScene.h"

#include <string>

#include "Map/CameraController.h"
#include "Map/Cell.h"
#include "Map/CellDebugLabel.h"
#include "Map/MapController.h"
#include "Map/SpriteLoader.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/SpriteRenderer.h"

namespace Map {
namespace {

// A cell is a pointy-topped hexagon of circumradius 0.5 world units.
constexpr float CELL_CIRCUMRADIUS = 0.5f;
// Puts the polygon's first corner straight up, which makes the hexagon pointy-topped.
constexpr float POINTY_TOP_DEGREES = 90.0f;
// One cell across: the distance between neighbouring cells' centres.
constexpr float CELL_WIDTH = 0.8660254f;

std::string name(std::string_view constant) {
    return std::string(constant);
}

}  // namespace

void buildIslandMap(engine::ObjectBuilder& root, const IslandMapArt& art) {
    auto& map = root.add<MapController>();
    map.islandPictures = art.islandPictures;
    // Stage 2's side islands lie a cell of sea apart from the main one.
    auto& controls = root.add<CameraController>();
    // Lets a move end up to about 0.87 units from the nearest cell, enough to cross a gap one cell
    // wide.
    controls.seaCrossing = CELL_WIDTH;
    // The controller's default of 30 would change the size by 3 per wheel notch instead of 1.
    controls.sensitivetyMouseWheel = CameraController::ISLAND_WHEEL_SENSITIVITY;

    root.child(name(MapController::CAMERA_PATH), [&](engine::ObjectBuilder& camera) {
        // The board lies at z 0, so the camera stands in front of it on the negative side, as
        // CameraController::Initialize also places it.
        camera.at(0.0f, 0.0f, -map.cameraDistance)
            .add<engine::Camera>(map.cameraSize)
            .setBackgroundColour(art.sea);
    });
    root.child(name(MapController::CELL_ROOT_PATH),
               [](engine::ObjectBuilder& cellRoot) { cellRoot.with<SpriteLoader>(); });
    root.child(name(MapController::CELL_TEMPLATE_PATH), [](engine::ObjectBuilder& cell) {
        // An inactive template: a copy has to be activated before Cell::StateChangeTo accepts it.
        cell.inactive()
            .layer(MapController::CELL_LAYER)
            .with<Cell>()
            .with<engine::PolygonCollider>(
                engine::PolygonCollider::regularPolygon(6, CELL_CIRCUMRADIUS, POINTY_TOP_DEGREES));
        cell.child(name(Cell::UPPER_PATH)).with<engine::SpriteRenderer>();
        cell.child(name(Cell::CELL_CANVAS_PATH), [](engine::ObjectBuilder& canvas) {
            canvas.inactive().with<CellCanvas>();
            // Named by its last path segment, since it is built inside the canvas; Cell finds it
            // by the full path. Cell::testDataPrint activates both.
            canvas.child(name(Cell::COORDINATE_TEXT_NAME)).inactive().with<CellLabel>();
        });
    });
    root.child(name(MapController::FOCUS_CIRCLE_PATH), [&](engine::ObjectBuilder& focus) {
        focus.inactive()
            .add<engine::SpriteRenderer>(art.focusCircle)
            .setSortingOrder(FOCUS_CIRCLE_SORTING_ORDER);
    });
    root.child(name(CameraController::ISLAND_PATH), [](engine::ObjectBuilder& island) {
        island.add<engine::SpriteRenderer>().setSortingOrder(ISLAND_SORTING_ORDER);
    });
    // Holders of the factory animations that cells copy; never shown themselves.
    root.child(name(MapController::FACTORY_HOLDER_NAME), [&](engine::ObjectBuilder& holder) {
        holder.inactive();
        for (std::size_t i = 0; i < art.factories.size(); ++i) {
            // The name and the animation are paired by index, so FACTORY_NAMES must keep the order
            // of art.factories: small, medium, big.
            holder.child(name(MapController::FACTORY_NAMES[i]), [&](engine::ObjectBuilder& factory) {
                factory.with<engine::SpriteRenderer>().with<engine::SpriteAnimationPlayer>(art.factories[i]);
            });
        }
    });
}

}  // namespace Map

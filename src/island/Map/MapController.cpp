/*
 * Keeps a hexagon board of cells in step with the gameplay core and turns pointer presses into
 * camera and focus changes. Creation finds the scene objects and loads the pictures; the gameplay
 * export must then be set before a collection or area change arrives. Both events read the current
 * area's constructions, drop the special ones and go to BuildBoard, which creates the cells the
 * first time and afterwards only swaps the constructions on existing cells. Logic frames refresh
 * the cells through the same position map, while rendered frames watch for presses. The firstCome
 * flag decides between the two build paths.
 */
#include "Map/MapController.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "DemoGameCore/logic/Identifiers.h"
#include "Map/CameraController.h"
#include "Map/Cell.h"
#include "Map/SpriteLoader.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/context/IFrontend.h"
#include "gamelib/context/IdleGameplayExport.h"
#include "gamelib/portable/CollectionFeatureExtension.h"

namespace Map {

// A map that was never wired has no export and so no listener list to leave, hence the null check.
MapController::~MapController() {
    if (gameplayExport != nullptr) gameplayExport->gameplayContext->eventManager->unregisterListener(this);
}
namespace {

// Column spacing of pointy-topped hexagons of circumradius 0.5: sqrt(3) / 2.
constexpr float COLUMN_SPACING = 0.8660254f;
// Rows of pointy-topped hexagons lie 1.5 circumradii apart: 1.5 * 0.5 = 0.75.
constexpr float ROW_SPACING = 0.75f;

// On a phone a finger lands less exactly and less quickly than a mouse button.
constexpr float ANDROID_DOUBLE_CLICK_TIME_FACTOR = 1.5f;
// Scales the allowed distance between two presses: the default 0.1 becomes 100 in pointer units on
// each axis.
constexpr float ANDROID_DOUBLE_CLICK_POS_FACTOR = 1000.0f;

constexpr int WATCHED_MOUSE_BUTTON = 0;

// Fails through require or requireComponent instead of returning null, so callers can take the
// address of the result without a check.
template <class T>
T& findComponentAt(const engine::SceneObject& root, std::string_view path) {
    return root.require(path).requireComponent<T>();
}

}  // namespace

// Built once, on the first call, and shared afterwards; the returned reference stays valid for the
// rest of the run.
const OrderedSet<std::string>& MapController::specialConstructionPrototypeIds() {
    static const OrderedSet<std::string> ids{ConstructionPrototypeId::GOVERNMENT,
                                             ConstructionPrototypeId::ORGANIZATION};
    return ids;
}

// The remainder of a negative odd number is -1 in C++, so abs is what makes rows below zero shift
// the same way as rows above. For cell (2, -3): shifted = 1, x = (2 - 0.5) * 0.866 = 1.299 and y =
// -3 * 0.75 = -2.25.
engine::Vec3 MapController::CalculatePosition(int32_t gridX, int32_t gridY) {
    const int32_t shifted = std::abs(gridY % 2);
    const float x = (static_cast<float>(gridX) - 0.5f * static_cast<float>(shifted)) * COLUMN_SPACING;
    const float y = static_cast<float>(gridY) * ROW_SPACING;
    return {x, y, 0.0f};
}

void MapController::onCreated() {
    const engine::SceneObject& self = sceneObject();
    // Each lookup runs only for a pointer that is still null, so objects assigned beforehand are
    // kept and their default paths need not exist.
    if (sceneCamera == nullptr) sceneCamera = &findComponentAt<engine::Camera>(self, CAMERA_PATH);
    if (cellRoot == nullptr) cellRoot = &self.require(CELL_ROOT_PATH);
    if (cellTemplate == nullptr) cellTemplate = &findComponentAt<Cell>(self, CELL_TEMPLATE_PATH);
    if (focusCircle == nullptr) focusCircle = &self.require(FOCUS_CIRCLE_PATH);
    engine::SpriteAnimationPlayer** factories[] = {&factory1, &factory2, &factory3};
    for (std::size_t i = 0; i < FACTORY_PATHS.size(); ++i) {
        if (*factories[i] == nullptr) {
            *factories[i] = &findComponentAt<engine::SpriteAnimationPlayer>(self, FACTORY_PATHS[i]);
        }
    }
    spriteLoader = &cellRoot->requireComponent<SpriteLoader>();
    // The pictures must be in place before a cell asks for them, because sprites() throws while
    // the loader is not filled.
    spriteLoader->SpriteLoad();
    firstCome = true;
    if (platform().isAndroid()) {
        // Changes the members themselves, so the factors apply once per creation: the default 0.2
        // s becomes 0.3 s.
        doubleClickTime *= ANDROID_DOUBLE_CLICK_TIME_FACTOR;
        doubleClickPos = doubleClickPos * ANDROID_DOUBLE_CLICK_POS_FACTOR;
    }
    // Stored once as a std::function so that onFrame can pass it by reference without building a
    // new one every frame.
    emptyPressAction = [this] { emptyPressCheck(); };
    hits.reserve(8);
}

const SpriteLoader& MapController::sprites() const {
    if (spriteLoader == nullptr || !spriteLoader->isLoaded()) {
        throw std::logic_error("MapController: the cell pictures are not loaded before the map is created");
    }
    return *spriteLoader;
}

// Ids outside 1 to 3 give nullptr, so callers have to check the result.
const engine::SpriteAnimationPlayer* MapController::factoryAnimation(int id) const {
    switch (id) {
        case 1:
            return factory1;
        case 2:
            return factory2;
        case 3:
            return factory3;
        default:
            return nullptr;
    }
}

// The map's values are themselves pointers, so findValue returns a pointer to a pointer, null when
// the position has no entry. Looking up a position does not add one.
Cell* MapController::cellAt(const GridPosition& position) const {
    Cell* const* cell = constructionControlNodes.findValue(position);
    return cell != nullptr ? *cell : nullptr;
}

void MapController::onLogicFrame() {
    for (auto& [position, cell] : constructionControlNodes) cell->updateBackendData();
}

// The new area is read through currentArea rather than from the arguments, so the play screen must
// already report it when this event arrives.
void MapController::onGameAreaChange(const std::optional<std::string>&, const std::string&) {
    onConstructionCollectionChange();
}

// Keeps the incoming order and shares ownership of the constructions; the input list is left
// unchanged.
std::vector<std::shared_ptr<BaseConstruction>> MapController::filterConstructions(
    const std::vector<std::shared_ptr<BaseConstruction>>& constructions) {
    std::vector<std::shared_ptr<BaseConstruction>> kept;
    kept.reserve(constructions.size());
    for (const auto& construction : constructions) {
        if (!specialConstructionPrototypeIds().contains(construction->saveData.prototypeId)) {
            kept.push_back(construction);
        }
    }
    return kept;
}

void MapController::onConstructionCollectionChange() {
    if (gameplayExport == nullptr) {
        throw std::logic_error(
            "MapController has no gameplay to show: call postTemplateInitialization first");
    }
    // Without a currentArea callback the query runs with an empty area name.
    const std::string area = currentArea ? currentArea() : std::string();
    const BackendLevelInfo levelInfo =
        BackendLevelInfo::from(filterConstructions(gameplayExport->gameplayContext->constructionManager
                                                       ->getAreaControlableConstructionsOrEmpty(area)),
                               gameplayExport->stageId);
    BuildBoard(levelInfo);

    std::string message = "MapController change to: ";
    for (std::size_t i = 0; i < levelInfo.constructions.size(); ++i) {
        if (i > 0) message += ',';
        message += levelInfo.constructions[i]->name;
    }
    log(message);
}

void MapController::BuildBoard(const BackendLevelInfo& levelInfo) {
    if (firstCome) {
        firstBuild(levelInfo);
    } else {
        laterBuild(levelInfo);
    }
    // Runs after either build path, so new and changed cells show their state without waiting for
    // the next logic frame.
    for (auto& [position, cell] : constructionControlNodes) cell->updateBackendData();
}

void MapController::firstBuild(const BackendLevelInfo& levelInfo) {
    // Whatever the scene placed under the cell root goes at the end of this frame.
    for (std::size_t i = 0; i < cellRoot->childCount(); ++i) cellRoot->child(i).destroy();
    constructionControlNodes.clear();

    for (const auto& construction : levelInfo.constructions) {
        // A construction without a grid position gets no cell; laterBuild skips it in the same
        // way.
        if (!construction->saveData.position) continue;
        const GridPosition position = *construction->saveData.position;
        engine::SceneObject& copy = scene().instantiate(cellTemplate->sceneObject(), cellRoot);
        copy.setName("Cell" + position.toShowText());
        // The template stays inactive so that it is never clicked nor counted as board.
        copy.setActive(true);
        Cell& cell = copy.requireComponent<Cell>();
        cell.StateChangeTo(*this, construction);
        copy.setWorldPosition(CalculatePosition(position.x, position.y));
        // Pictures reach over the cell behind them: higher rows are drawn first.
        cell.upperRenderer->setSortingOrder(-position.y);
        constructionControlNodes.insertOrAssign(position, &cell);
    }

    sceneCamera->setOrthographicSize(cameraSize);
    auto& cameraController = requireComponent<CameraController>();
    if (cameraController.island != nullptr) {
        auto* islandRenderer = cameraController.island->getComponent<engine::SpriteRenderer>();
        // May be null when not even the first stage has a picture; the renderer then keeps the
        // sprite it has.
        const engine::SpritePtr* picture = islandPictureFor(levelInfo.stageId);
        if (islandRenderer != nullptr && picture != nullptr) islandRenderer->setSprite(*picture);
    }
    const engine::Vec3 zero = CalculatePosition(levelInfo.startCameraPos.x, levelInfo.startCameraPos.y);
    cameraController.Initialize(zero.xy(), cameraDistance, levelInfo.islandPos);
    // Cleared last: if anything above throws, the next change runs the first build again from an
    // empty position map.
    firstCome = false;
}

// Works only on cells that already exist and adds or removes none. Constructions are compared by
// pointer, so a cell changes only when another object has taken its position, and the board panel
// is told after the cell has switched.
void MapController::laterBuild(const BackendLevelInfo& levelInfo) {
    for (const auto& construction : levelInfo.constructions) {
        if (!construction->saveData.position) continue;
        Cell* cell = cellAt(*construction->saveData.position);
        if (cell == nullptr || cell->construction == construction) continue;
        cell->StateChangeTo(*this, construction);
        if (boardManager != nullptr) boardManager->boardCheckRecall(construction);
    }
}

const engine::SpritePtr* MapController::islandPictureFor(const std::optional<std::string>& stageId) const {
    if (stageId) {
        if (const engine::SpritePtr* picture = islandPictures.findValue(*stageId)) return picture;
    }
    return islandPictures.findValue(StageId::STAGE_1);
}

void MapController::focusAppear(engine::Vec3 destPos) {
    focusCircle->setWorldPosition(destPos);
    focusCircle->setActive(true);
}

void MapController::focusDisappear() {
    focusCircle->setActive(false);
    if (boardManager != nullptr) boardManager->CloseBoard();
}

void MapController::onFrame(double) {
    DoubleClickMouseButtonEvent(WATCHED_MOUSE_BUTTON, emptyPressAction);
}

// Presses on the interface are ignored, so using an open board does not close it. Otherwise a
// press that hits no collider hides the focus circle and closes the board.
void MapController::emptyPressCheck() {
    if (input().isPointerOverUi()) return;
    const engine::Camera* camera = scene().mainCamera();
    if (camera == nullptr) return;
    const engine::Vec2 world = camera->screenToWorld(input().pointerPosition());
    if (scene().physics().overlapPoint(world) == nullptr) focusDisappear();
}

void MapController::DoubleClickMouseButtonEvent(int mouseBtnIndex, const std::function<void()>& action) {
    if (mouseBtnIndex < 0 || mouseBtnIndex > static_cast<int>(engine::MouseButton::Middle)) {
        throw std::invalid_argument("MapController: no mouse button " + std::to_string(mouseBtnIndex));
    }
    const engine::Input& in = input();
    if (!in.wasMouseButtonPressed(static_cast<engine::MouseButton>(mouseBtnIndex))) return;
    // Runs on every press, before the double-click test and regardless of its outcome.
    if (action) action();

    const double now = time().realtimeSinceStartup();
    const engine::Vec2 pointer = in.pointerPosition();
    // Time and both axes must lie strictly under their limits. With the defaults, a press 0.15 s
    // after the last one at the same point counts, one after 0.25 s does not.
    const bool doubleClick = now - lastClickTime < doubleClickTime &&
                             std::abs(pointer.x - lastClickPos.x) < doubleClickPos.x &&
                             std::abs(pointer.y - lastClickPos.y) < doubleClickPos.y && !in.isPointerOverUi();
    if (doubleClick && in.isControlHeld()) {
        // Ctrl and a double click: back to the start zoom, where the camera is.
        requireComponent<CameraController>().resetZoom();
    } else if (doubleClick) {
        if (const engine::Camera* camera = scene().mainCamera()) {
            hits.clear();
            scene().physics().overlapPointAll(camera->screenToWorld(pointer), hits);
            // Glides only when the point hits exactly one collider and it is a cell's; where
            // several overlap, the target would be ambiguous and the camera stays.
            if (hits.size() == 1 && hits.front()->layer() == CELL_LAYER) {
                requireComponent<CameraController>().cameraFocus(hits.front()->sceneObject().worldPosition());
            }
        }
    }
    // Stored after every press, double clicks included, so a quick third press pairs with the
    // second and counts as a double click again.
    lastClickTime = now;
    lastClickPos = pointer;
}

void MapController::log(const std::string& message) const {
    // A frontend set on the map wins over the gameplay context's own; with neither, the message is
    // dropped.
    IFrontend* out = frontend != nullptr ? frontend : gameplayExport->gameplayContext->frontend;
    if (out != nullptr) out->log(CollectionFeatureExtension::getClass(*this).getSimpleName(), message);
}

}  // namespace Map

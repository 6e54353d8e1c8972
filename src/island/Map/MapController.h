#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Map/BackendLevelInfo.h"
#include "Map/MapInterfaces.h"
#include "engine/math/Vec.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "gamelib/context/GameplayListeners.h"
#include "gamelib/event/EventListeners.h"
#include "gamelib/grid/GridPosition.h"
#include "gamelib/portable/OrderedMap.h"

class BaseConstruction;
class IFrontend;
class IdleGameplayExport;

namespace engine {
class Camera;
class Collider;
class SpriteAnimationPlayer;
}  // namespace engine

namespace Map {

class CameraController;
class Cell;
class SpriteLoader;

// The island board of the current game area: one cell per construction the player controls
// (never the government or the organization), kept in step with the gameplay core, and the
// selection by clicks, empty presses and double clicks. One per play scene, on the same object as
// the CameraController.
class MapController : public engine::Component,
                      public ILogicFrameListener,
                      public IGameAreaChangeListener,
                      public IConstructionCollectionListener {
public:
    // Children of the map's object, looked up when the map is created.
    static constexpr std::string_view CAMERA_PATH = "Main Camera";
    static constexpr std::string_view CELL_ROOT_PATH = "CellRoot";
    static constexpr std::string_view CELL_TEMPLATE_PATH = "CellTemplate";
    static constexpr std::string_view FOCUS_CIRCLE_PATH = "FocusCircle";
    static constexpr std::string_view FACTORY_HOLDER_NAME = "FactoryAnimations";
    static constexpr std::array<std::string_view, 3> FACTORY_NAMES = {"Factory1", "Factory2", "Factory3"};
    static constexpr std::array<std::string_view, 3> FACTORY_PATHS = {
        "FactoryAnimations/Factory1", "FactoryAnimations/Factory2", "FactoryAnimations/Factory3"};
    // The layer of the cells' colliders; a double click glides only to a collider on it.
    static constexpr int CELL_LAYER = 7;

    static const OrderedSet<std::string>& specialConstructionPrototypeIds();

    // World point of a grid cell: pointy-topped hexagons of circumradius 0.5, rows 0.75 apart with
    // row numbers growing upwards, odd rows (negative ones too) shifted half a column left.
    static engine::Vec3 CalculatePosition(int32_t gridX, int32_t gridY);

    // Wires the map to its play screen: the game's gameplay export and frontend, the screen's
    // current area, its board panel and its audio panel. A template so that this target needs only
    // forward declarations of the panels: at the call site BoardManager must derive from
    // IMapBoardHost and AudioManager from IEffectPlayer.
    // The gameplay core outlives the scene: the map leaves its listener list when it goes.
    ~MapController() override;

    template <class PlayScreen>
    void postTemplateInitialization(PlayScreen& playScreen) {
        gameplayExport = &playScreen.game->idleGameplayExport();
        frontend = &playScreen.game->frontend();
        currentArea = [&playScreen]() -> std::string { return playScreen.area(); };
        boardManager = playScreen.boardManager;
        audioManager = playScreen.audioManager;
    }

    // Refreshes every cell's mirrored state.
    void onLogicFrame() override;
    // The same as a change of the set of constructions; the area ids are not looked at.
    void onGameAreaChange(const std::optional<std::string>& last, const std::string& current) override;
    // Rebuilds the board from the running constructions of the current area.
    void onConstructionCollectionChange() override;

    // Puts the focus circle on a world point and shows it.
    void focusAppear(engine::Vec3 destPos);

    const SpriteLoader& sprites() const;
    // The scene's animation player of the small (1), medium (2) or big (3) factory, or nullptr.
    const engine::SpriteAnimationPlayer* factoryAnimation(int id) const;
    bool isFirstBuildDone() const { return !firstCome; }
    std::size_t cellCount() const { return constructionControlNodes.size(); }
    // The cell at a grid position, or nullptr.
    Cell* cellAt(const GridPosition& position) const;

    // What the map reads of its play screen (set by postTemplateInitialization, or directly).
    IdleGameplayExport* gameplayExport = nullptr;
    IFrontend* frontend = nullptr;
    std::function<std::string()> currentArea;
    IMapBoardHost* boardManager = nullptr;
    IEffectPlayer* audioManager = nullptr;

    // Scene values.
    float cameraSize = 5.0f;
    float cameraDistance = 10.0f;
    float doubleClickTime = 0.2f;
    engine::Vec2 doubleClickPos{0.1f, 0.1f};
    // The island picture of each stage by stage id; any other id gets the first stage's.
    OrderedMap<std::string, engine::SpritePtr> islandPictures;

    // Found under the map's object when it is created, unless the scene set them.
    engine::Camera* sceneCamera = nullptr;
    engine::SceneObject* cellRoot = nullptr;
    Cell* cellTemplate = nullptr;
    engine::SceneObject* focusCircle = nullptr;
    engine::SpriteAnimationPlayer* factory1 = nullptr;
    engine::SpriteAnimationPlayer* factory2 = nullptr;
    engine::SpriteAnimationPlayer* factory3 = nullptr;

    OrderedMap<GridPosition, Cell*> constructionControlNodes;
    bool firstCome = true;
    double lastClickTime = 0.0;
    engine::Vec2 lastClickPos;

protected:
    void onCreated() override;
    void onFrame(double deltaSeconds) override;

private:
    void focusDisappear();
    void BuildBoard(const BackendLevelInfo& levelInfo);
    void firstBuild(const BackendLevelInfo& levelInfo);
    void laterBuild(const BackendLevelInfo& levelInfo);
    static std::vector<std::shared_ptr<BaseConstruction>> filterConstructions(
        const std::vector<std::shared_ptr<BaseConstruction>>& constructions);
    void DoubleClickMouseButtonEvent(int mouseBtnIndex, const std::function<void()>& action);
    void emptyPressCheck();
    const engine::SpritePtr* islandPictureFor(const std::optional<std::string>& stageId) const;

public:
    // A line of the map's log ("[MapController] ...").
    void log(const std::string& message) const;

private:
    SpriteLoader* spriteLoader = nullptr;
    std::function<void()> emptyPressAction;
    // Reused by every double-click test, so that presses do not allocate.
    std::vector<engine::Collider*> hits;
};

}  // namespace Map

/*
 * Turns a construction into what one cell shows and what a click on it does. onCreated finds the
 * child objects, then StateChangeTo binds the map and the construction, from which the other
 * methods work. Plain kinds get a fixed sprite, factories get an animation controller taken from
 * the map, and a tree gets a routine that follows its proficiency. Clicks, the mirrored state and
 * the debug label do nothing until a construction is bound.
 */
#include "Map/Cell.h"

#include <stdexcept>
#include <string>

#include "DemoGameCore/logic/Identifiers.h"
#include "Map/CellDebugLabel.h"
#include "Map/MapController.h"
#include "Map/MapInterfaces.h"
#include "Map/SpriteLoader.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "gamelib/construction/BaseConstruction.h"

namespace Map {
namespace {

constexpr int NO_ANIMATION = 0;
constexpr int SMALL_FACTORY_ANIMATION = 1;
constexpr int MID_FACTORY_ANIMATION = 2;
constexpr int BIG_FACTORY_ANIMATION = 3;

// The click sounds of the audio panel's list; kinds without one of their own turn a page.
constexpr int PAGE_EFFECT = 2;

}  // namespace

int Cell::clickEffectOf(const std::string& prototypeId) {
    using Id = ConstructionPrototypeId;
    if (prototypeId == Id::SMALL_TREE) return 13;
    if (prototypeId == Id::SMALL_FACTORY) return 14;
    if (prototypeId == Id::LAKE) return 15;
    if (prototypeId == Id::DESERT) return 16;
    if (prototypeId == Id::DIRT) return 17;
    if (prototypeId == Id::RUBBISH) return 18;
    if (prototypeId == Id::MID_FACTORY) return 19;
    if (prototypeId == Id::BIG_FACTORY) return 20;
    return PAGE_EFFECT;
}

// Lower bounds belong to the higher stage: 19 gives 0, 20 gives 1, 50 gives 2 and 85 gives 3.
// Negative values give 0 and values above 100 give 3, so the result fits a table of four.
int Cell::forestStageOf(int32_t proficiency) {
    if (proficiency < 20) return 0;
    if (proficiency < 50) return 1;
    if (proficiency < 85) return 2;
    return 3;
}

void Cell::onCreated() {
    upperRenderer = &sceneObject().require(UPPER_PATH).requireComponent<engine::SpriteRenderer>();
    cellCanvas = &sceneObject().require(CELL_CANVAS_PATH);
    coordinateText = &sceneObject().require(COORDINATE_TEXT_PATH);
}

void Cell::StateChangeTo(MapController& map, std::shared_ptr<BaseConstruction> shown) {
    // onCreated fills this pointer, so a null one means that the cell has not been created yet.
    if (upperRenderer == nullptr) {
        throw std::logic_error("Cell '" + sceneObject().path() +
                               "' shows a construction before it is created; activate the copy first");
    }
    if (shown == nullptr) throw std::invalid_argument("Cell '" + sceneObject().path() + "': no construction");
    // Stored before the pictures are chosen, because animatorPlay reads the map from this field
    // for a factory.
    mapController = &map;
    construction = std::move(shown);

    using Id = ConstructionPrototypeId;
    const SpriteLoader& sprites = map.sprites();
    const std::string& prototypeId = construction->prototypeId();
    // A kind that matches no branch leaves the picture and any animation as they were.
    if (prototypeId == Id::SMALL_TREE) {
        animatorPlay(NO_ANIMATION);
        // The youngest forest picture stands in until the routine's first step picks the one for
        // the actual proficiency.
        upperRenderer->setSprite(sprites.forest[0]);
        startRoutine(std::string(TREE_GROW_ROUTINE), engine::RoutineCadence::FixedStep,
                     [this](const engine::RoutineTick&) { return treeGrowStep(); });
    } else if (prototypeId == Id::DIRT) {
        animatorPlay(NO_ANIMATION);
        upperRenderer->setSprite(sprites.field[0]);
        // A tree routine still running would put a forest picture back over the field at its next
        // step.
        stopRoutines(TREE_GROW_ROUTINE);
    } else if (prototypeId == Id::RUBBISH) {
        animatorPlay(NO_ANIMATION);
        upperRenderer->setSprite(sprites.field[1]);
    } else if (prototypeId == Id::DESERT) {
        animatorPlay(NO_ANIMATION);
        upperRenderer->setSprite(sprites.desert);
    } else if (prototypeId == Id::LAKE) {
        animatorPlay(NO_ANIMATION);
        upperRenderer->setSprite(sprites.lake);
    } else if (prototypeId == Id::SMALL_FACTORY) {
        animatorPlay(SMALL_FACTORY_ANIMATION);
    } else if (prototypeId == Id::MID_FACTORY) {
        animatorPlay(MID_FACTORY_ANIMATION);
    } else if (prototypeId == Id::BIG_FACTORY) {
        animatorPlay(BIG_FACTORY_ANIMATION);
    }
}

// Adds the animation player when a factory first needs it, so a cell that never shows one goes
// without. Later calls reuse the same player.
void Cell::animatorPlay(int id) {
    engine::SceneObject& upper = upperRenderer->sceneObject();
    auto* player = upper.getComponent<engine::SpriteAnimationPlayer>();
    if (id == NO_ANIMATION) {
        if (player != nullptr) player->clearController();
        return;
    }
    if (player == nullptr) player = &upper.addComponent<engine::SpriteAnimationPlayer>();
    // The map's player serves as the source of the controller; if there is none for this number,
    // the cell's player is given a null controller.
    const engine::SpriteAnimationPlayer* source = mapController->factoryAnimation(id);
    player->setController(source != nullptr ? source->controller() : nullptr);
}

engine::RoutineStep Cell::treeGrowStep() {
    if (construction != nullptr) {
        const engine::SpritePtr& wanted =
            mapController->sprites().forest[forestStageOf(construction->saveData.proficiency)];
        // The proficiency is read at each fixed step, but the sprite is set only when a threshold
        // has been crossed. The routine does not finish by itself.
        if (upperRenderer->sprite() != wanted) upperRenderer->setSprite(wanted);
    }
    return engine::RoutineStep::Continue;
}

void Cell::updateBackendData() {
    if (construction == nullptr) return;
    level = construction->saveData.level;
    // With level 2, a working level of 2 counts as running and a working level of 1 does not.
    isRunning = construction->saveData.level == construction->saveData.workingLevel;
}

void Cell::onPointerClick() {
    // A click on a panel lying over the board must not also reach the cell beneath it.
    if (input().isPointerOverUi() || mapController == nullptr || construction == nullptr) return;
    if (IEffectPlayer* audio = mapController->audioManager) {
        audio->AudioPlay(clickEffectOf(construction->prototypeId()));
    }
    mapController->log("clicked " + construction->name);
    if (IMapBoardHost* board = mapController->boardManager) board->CallBoard(construction, false);
    mapController->focusAppear(sceneObject().worldPosition());
}

void Cell::testDataPrint(engine::Camera* camera) {
    if (construction == nullptr) return;
    if (auto* canvas = cellCanvas->getComponent<CellCanvas>()) canvas->worldCamera = camera;
    coordinateText->setWorldPosition(sceneObject().worldPosition());
    const GridPosition position = construction->position();
    const std::string text =
        construction->name + "(" + std::to_string(position.x) + ", " + std::to_string(position.y) + ")";
    coordinateText->requireComponent<CellLabel>().text = text;
    // The canvas and its text are switched on separately, because an active text under an inactive
    // canvas would not count as active.
    cellCanvas->setActive(true);
    coordinateText->setActive(true);
}

}  // namespace Map

/*
 * Picks a board from a construction's prototype, slides it into place and keeps its controller fed
 * until it is closed. CallBoard() with isupdating false goes through boardAppear(), which starts
 * the glide and a routine that calls CallBoard() again with true at fixed steps. CloseBoard() ends
 * that routine and glides the board out. boardOfNow tells which board is open, 0 for none, and the
 * glides share moveVelocity. onCreated() has to find the boards and controllers before
 * postTemplateInitialization() hands them the link.
 */
#include "NewUI/board/BoardManager.h"

#include <limits>

#include "DemoGameCore/logic/Identifiers.h"
#include "NewUI/board/DesertController.h"
#include "NewUI/board/FactoryController.h"
#include "NewUI/board/ForestController.h"
#include "NewUI/board/IdleFieldController.h"
#include "NewUI/board/LakeController.h"
#include "NewUI/board/VerginController.h"
#include "engine/math/Smoothing.h"
#include "engine/scene/SceneObject.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/resource/ResourcePack.h"

int BoardManager::boardIdOf(const std::string& prototypeId) {
    if (prototypeId == ConstructionPrototypeId::SMALL_TREE) return FOREST_BOARD;
    if (prototypeId == ConstructionPrototypeId::SMALL_FACTORY ||
        prototypeId == ConstructionPrototypeId::MID_FACTORY ||
        prototypeId == ConstructionPrototypeId::BIG_FACTORY) {
        return FACTORY_BOARD;
    }
    if (prototypeId == ConstructionPrototypeId::DIRT) return IDLE_FIELD_BOARD;
    if (prototypeId == ConstructionPrototypeId::RUBBISH) return VERGIN_BOARD;
    if (prototypeId == ConstructionPrototypeId::LAKE) return LAKE_BOARD;
    if (prototypeId == ConstructionPrototypeId::DESERT) return DESERT_BOARD;
    return 0;
}

std::vector<int64_t> BoardManager::buildOnePack(const std::optional<ResourcePack>& pack) {
    return buildOnePack(pack ? &*pack : nullptr);
}

std::vector<int64_t> BoardManager::buildOnePack(const ResourcePack* pack) {
    std::vector<int64_t> amounts;
    if (pack == nullptr || !pack->modifiedValues) return amounts;
    amounts.reserve(pack->modifiedValues->size());
    for (const ResourcePair& pair : *pack->modifiedValues) amounts.push_back(pair.amount);
    return amounts;
}

void BoardManager::onCreated() {
    for (std::size_t i = 0; i < BOARD_COUNT; ++i) cellDetailBoards[i] = sceneObject().find(BOARD_NAMES[i]);
    // A controller field already set is kept; otherwise the component is taken from its board's
    // object. If that fails the field stays null, which controllerOf() passes on and its callers
    // check.
    auto controller = [this]<class T>(T*& field, int boardId) {
        if (field == nullptr && cellDetailBoards[boardId] != nullptr) {
            field = cellDetailBoards[boardId]->getComponent<T>();
        }
        if (field != nullptr) {
            field->findElements();
            field->findPlanAheadElements();
        }
    };
    controller(forestController, FOREST_BOARD);
    controller(factoryController, FACTORY_BOARD);
    controller(idleFieldController, IDLE_FIELD_BOARD);
    controller(verginController, VERGIN_BOARD);
    controller(lakeController, LAKE_BOARD);
    controller(desertController, DESERT_BOARD);
    textSize.find(sceneObject());
    // Applies a lift set before the boards were found, when setForecastLift() could only store it.
    placeForecastSections();
}

NewUI::BoardController* BoardManager::controllerOf(int boardId) const {
    switch (boardId) {
        case FOREST_BOARD:
            return forestController;
        case FACTORY_BOARD:
            return factoryController;
        case IDLE_FIELD_BOARD:
            return idleFieldController;
        case VERGIN_BOARD:
            return verginController;
        case LAKE_BOARD:
            return lakeController;
        case DESERT_BOARD:
            return desertController;
        default:
            return nullptr;
    }
}

void BoardManager::postTemplateInitialization(const NewUI::BoardParent& link) {
    parent = link;
    forecast.attach(parent.makeForecastService, parent.context(), parent.logicClock);
    for (int boardId = FOREST_BOARD; boardId <= DESERT_BOARD; ++boardId) {
        if (NewUI::BoardController* controller = controllerOf(boardId)) {
            controller->postTemplateInitialization(parent, *this);
        }
    }
}

void BoardManager::CallBoard(const std::shared_ptr<BaseConstruction>& construction, bool isupdating) {
    boardData = construction;
    if (construction == nullptr) return;
    const int boardId = boardIdOf(construction->prototypeId());
    if (boardId == 0) return;
    // Opening again on a refresh would put the board back at its start and restart the very
    // routine that is calling.
    if (!isupdating) boardAppear(boardId, construction);
    if (NewUI::BoardController* controller = controllerOf(boardId)) {
        controller->setModel(construction);
        controller->BoardUpdate();
        controller->showPlanAhead();
    }
}

void BoardManager::onFrame(double) {
    forecast.runSlice();
    // After the boards wrote their texts in this frame's steps.
    textSize.refit();
}

void BoardManager::setForecastLift(float units) {
    forecastLift_ = units;
    placeForecastSections();
}

void BoardManager::placeForecastSections() {
    for (engine::SceneObject* board : cellDetailBoards) {
        engine::SceneObject* section = board != nullptr ? board->find(NewUI::ForecastSection::NAME) : nullptr;
        if (section == nullptr) continue;
        const engine::Vec3 at = section->localPosition();
        // The height is set, not added to: a lift of 20 followed by 30 leaves the section at 30,
        // with x and z as they were.
        section->setLocalPosition({at.x, forecastLift_, at.z});
    }
}

void BoardManager::CloseBoard() {
    if (boardOfNow == 0) return;
    forecast.forget();
    // Stopped first, so that no refresh goes on feeding the board as it slides out, and no glide
    // in pulls against the glide out.
    stopRoutines(FORCE_UPDATE);
    stopRoutines(APPEAR_MOVE);
    startDisappearMove(boardOfNow);
}

void BoardManager::boardCheckRecall(const std::shared_ptr<BaseConstruction>& construction) {
    if (boardData == nullptr || construction == nullptr) return;
    // Matches by position rather than by object, so a new construction on the same spot brings the
    // board up again. Without a position in boardData there is no match.
    if (boardData->saveData.position && boardData->saveData.position == construction->saveData.position) {
        CallBoard(construction, false);
    }
}

void BoardManager::boardAppear(int boardId, const std::shared_ptr<BaseConstruction>& construction) {
    for (std::size_t i = 1; i < BOARD_COUNT; ++i) {
        if (cellDetailBoards[i] != nullptr) cellDetailBoards[i]->setActive(false);
    }
    boardOfNow = boardId;
    engine::SceneObject* board = cellDetailBoards[static_cast<std::size_t>(boardId)];
    if (board != nullptr) board->setLocalPosition(boardBirthPos);
    // A glide out still running would hide this board again on arrival, and an old refresh routine
    // would go on writing the former construction. Two glides at once would also mix their speeds
    // in moveVelocity.
    stopRoutines(APPEAR_MOVE);
    stopRoutines(DISAPPEAR_MOVE);
    stopRoutines(FORCE_UPDATE);
    startAppearMove(boardId);
    startForceBoardUpdate(construction);
}

bool BoardManager::glideStep(engine::SceneObject& board, engine::Vec3 target, double stepSeconds) {
    const engine::Vec3 current = board.localPosition();
    // The limit is on the squared distance, so 1e-10 means 0.00001 units: at 0.00002 away the
    // square is 4e-10 and the board moves on; at 0.000005 it is 2.5e-11 and the board has arrived.
    if ((target - current).lengthSquared() < ARRIVAL_DISTANCE_SQUARED) return true;
    board.setLocalPosition(engine::smoothDamp(current, target, moveVelocity, SMOOTH_TIME_SECONDS,
                                              std::numeric_limits<float>::infinity(),
                                              static_cast<float>(stepSeconds)));
    return false;
}

void BoardManager::startAppearMove(int boardId) {
    engine::SceneObject* board = cellDetailBoards[static_cast<std::size_t>(boardId)];
    if (board == nullptr) return;
    startRoutine(std::string(APPEAR_MOVE), engine::RoutineCadence::FixedStep,
                 [this, board](const engine::RoutineTick& tick) {
                     // boardAppear() has already put the board at its start, so it does not flash
                     // up where it last stood.
                     if (tick.stepIndex == 0) board->setActive(true);
                     return glideStep(*board, boardPrintPos, tick.stepSeconds)
                                ? engine::RoutineStep::Finish
                                : engine::RoutineStep::Continue;
                 });
}

void BoardManager::startDisappearMove(int boardId) {
    engine::SceneObject* board = cellDetailBoards[static_cast<std::size_t>(boardId)];
    if (board == nullptr) {
        // No routine will run to clear it, so the panel is marked closed here.
        boardOfNow = 0;
        return;
    }
    startRoutine(std::string(DISAPPEAR_MOVE), engine::RoutineCadence::FixedStep,
                 [this, board](const engine::RoutineTick& tick) {
                     // Cleared as the glide starts, not when it ends, so keys find no open board
                     // while this one is still sliding out.
                     if (tick.stepIndex == 0) boardOfNow = 0;
                     if (glideStep(*board, boardBirthPos, tick.stepSeconds)) {
                         board->setActive(false);
                         return engine::RoutineStep::Finish;
                     }
                     return engine::RoutineStep::Continue;
                 });
}

void BoardManager::startForceBoardUpdate(const std::shared_ptr<BaseConstruction>& construction) {
    // Does not finish by itself: CloseBoard() or the next boardAppear() stops it. The captured
    // pointer keeps the construction alive while it runs, and passing true keeps the call from
    // opening the board anew.
    startRoutine(std::string(FORCE_UPDATE), engine::RoutineCadence::FixedStep,
                 [this, construction](const engine::RoutineTick&) {
                     CallBoard(construction, true);
                     return engine::RoutineStep::Continue;
                 });
}

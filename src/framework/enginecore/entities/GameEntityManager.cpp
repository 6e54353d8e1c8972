/*
 * Keeps the number of live entities per id in step with the game state and advances them frame by
 * frame. The own-amount check grows or shrinks a list to a target worked out by the factory, while
 * the change-amount check only appends entities for a gain. Both resource rules write to the same
 * per-id lists; constructions have lists of their own. The frame pass then moves the entities and
 * drops resource entities that ask to go. lazyInit has to come first, because the checks and the
 * log go through the game pointer.
 */
#include "enginecore/entities/GameEntityManager.h"

#include <cstdint>
#include <utility>

#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/context/IFrontend.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/portable/CollectionFeatureExtension.h"
#include "gamelib/resource/StorageManager.h"

namespace {
// The number of construction entities a kind may show, whatever its summed working level.
constexpr int MAX_CONSTRUCTION_DRAW_NUM = 5;
}  // namespace

// The three tables are taken by value and moved in, so the manager holds its own. The game pointer
// is stored without ownership and must stay valid for as long as checks or logging can run.
void GameEntityManager::lazyInit(IdleGameplayContext* game_,
                                 AreaPrototypeIdMap ownAmountConstructionPrototypeIds,
                                 AreaPrototypeIdMap ownAmountResourceIds,
                                 AreaPrototypeIdMap changeAmountResourceIds) {
    game = game_;
    areaShowEntityByOwnAmountConstructionPrototypeIds = std::move(ownAmountConstructionPrototypeIds);
    areaShowEntityByOwnAmountResourceIds = std::move(ownAmountResourceIds);
    areaShowEntityByChangeAmountResourceIds = std::move(changeAmountResourceIds);
}

// Returns a reference either into the table or to one shared empty list, so callers can loop
// without a null check. A reference into the table is good only while that entry exists.
const std::vector<std::string>& GameEntityManager::idsOfArea(const AreaPrototypeIdMap& table,
                                                             const std::string& gameArea) {
    static const std::vector<std::string> NONE;
    const std::vector<std::string>* ids = table.findValue(gameArea);
    return ids != nullptr ? *ids : NONE;
}

void GameEntityManager::areaEntityCheckByOwnAmount(const std::string& gameArea,
                                                   BaseGameEntityFactory& factory) {
    for (const std::string& id : idsOfArea(areaShowEntityByOwnAmountConstructionPrototypeIds, gameArea)) {
        int64_t workingLevels = 0;
        for (const auto& construction : game->constructionManager->getConstructionsOfPrototype(id)) {
            workingLevels += construction->saveData.workingLevel;
        }
        // The factory turns the summed level into a count: two constructions with working levels 3
        // and 4 hand it 7, together with the cap of 5.
        int target = factory.calculateConstructionDrawNum(id, workingLevels, MAX_CONSTRUCTION_DRAW_NUM);
        checkByOwnAmount(id, target, gameEntitiesOfConstructionPrototypeIds[id],
                         "checkConstructionEntityByOwnAmount ", factory, true);
    }
    for (const std::string& id : idsOfArea(areaShowEntityByOwnAmountResourceIds, gameArea)) {
        int target = factory.calculateResourceDrawNum(id, game->storageManager->getResourceNumOrZero(id));
        checkByOwnAmount(id, target, gameEntitiesOfResourceIds[id], "checkResourceEntityByOwnAmount ",
                         factory, false);
    }
}

// Brings one list to its target from the back. With 5 entities and a target of 3 the last two go,
// newest first; if the target then rises to 4, the factory is asked for index 3 again.
void GameEntityManager::checkByOwnAmount(const std::string& id, int target, GameEntityList& list,
                                         const char* rule, BaseGameEntityFactory& factory,
                                         bool construction) {
    const std::string targetText = " , target = " + std::to_string(target);
    while (static_cast<int>(list.size()) > target) {
        // Logged before the list changes, so "current" is the count before the removal; the line
        // for a new entity below counts the same way.
        log(rule + id + " remove, current = " + std::to_string(list.size()) + targetText);
        list.back()->destroyEntity();
        list.pop_back();
    }
    while (static_cast<int>(list.size()) < target) {
        // The new entity's index is the list size before it is added, so an empty list starts at
        // 0.
        const int index = static_cast<int>(list.size());
        GameEntity* entity =
            construction ? factory.newConstructionEntity(id, index) : factory.newResourceEntity(id, index);
        // A null adds nothing to the list, so without this exit the loop could go on forever. The
        // shortfall is tried again at the next check.
        if (entity == nullptr) {
            break;
        }
        log(rule + id + " new, current = " + std::to_string(list.size()) + targetText);
        list.push_back(entity);
    }
}

void GameEntityManager::areaEntityCheckByChangeAmount(const std::string& gameArea,
                                                      BaseGameEntityFactory& factory,
                                                      const ResourceChangeMap& changeMap) {
    for (const std::string& id : idsOfArea(areaShowEntityByChangeAmountResourceIds, gameArea)) {
        const int64_t* found = changeMap.findValue(id);
        const int64_t change = found != nullptr ? *found : 0;
        // An id missing from the map counts as 0. Losses and zeros are passed over, so this rule
        // does not take entities away when a resource falls.
        if (change <= 0) {
            continue;
        }
        GameEntityList& list = gameEntitiesOfResourceIds[id];
        // Converted as a 32-bit integer; a gain beyond that range is capped instead of wrapping.
        const int count = change > INT32_MAX ? INT32_MAX : static_cast<int>(change);
        // The index counts within this gain, not within the list: a gain of 3 asks for 0, 1 and 2
        // even if the list already holds entities. This differs from checkByOwnAmount, which
        // continues from the list size.
        for (int index = 0; index < count; ++index) {
            GameEntity* entity = factory.newResourceEntity(id, index);
            if (entity == nullptr) {
                break;
            }
            list.push_back(entity);
            log("addResourceEntityByChangeAmount " + id + " new, target = " + std::to_string(change));
        }
    }
}

void GameEntityManager::allEntityMoveForFrame() {
    // Construction entities are not asked checkRemove here; they leave when their target count
    // falls or when the area no longer draws their kind.
    for (auto& [id, list] : gameEntitiesOfConstructionPrototypeIds) {
        for (GameEntity* entity : list) {
            entity->frameLogic();
            move(*entity);
        }
    }
    for (auto& [id, list] : gameEntitiesOfResourceIds) {
        // Survivors are collected in a new list, which keeps their order and avoids erasing from
        // the list while it is being walked.
        GameEntityList kept;
        kept.reserve(list.size());
        for (GameEntity* entity : list) {
            if (entity->checkRemove()) {
                entity->destroyEntity();
                log("entity removed by self check");
            } else {
                kept.push_back(entity);
            }
        }
        list = std::move(kept);
        // Runs over the survivors only, so an entity removed in this frame gets no further
        // frameLogic or movement.
        for (GameEntity* entity : list) {
            entity->frameLogic();
            move(*entity);
        }
    }
}

// Empties the lists of construction kinds absent from the given ids but leaves their map entries
// in place, so an own-amount check can fill them again later. Resource lists are not touched.
void GameEntityManager::destoryNoNeedDrawConstructionPrototypeIds(
    const std::vector<std::string>& needDrawConstructionPrototypeIds) {
    for (auto& [id, list] : gameEntitiesOfConstructionPrototypeIds) {
        bool needed = false;
        for (const std::string& drawn : needDrawConstructionPrototypeIds) {
            needed = needed || drawn == id;
        }
        if (!needed) {
            for (GameEntity* entity : list) {
                entity->destroyEntity();
            }
            list.clear();
        }
    }
}

void GameEntityManager::move(GameEntity& entity) {
    if (entity.moveable) {
        entity.x += entity.speedX;
        entity.y += entity.speedY;
    }
}

void GameEntityManager::log(const std::string& message) const {
    game->frontend->log(CollectionFeatureExtension::getClass(*this).getSimpleName(), message);
}

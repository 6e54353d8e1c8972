/*
 * Owns the running constructions and lets purchases and removals take effect only at the start of
 * a frame, so that walks over the running map stay valid in between. Requests wait in two queues,
 * which the frame step applies before it steps the constructions; loading adds directly, and clear
 * drops everything at once. Two indexes, by kind and by cell, answer counts and look-ups without a
 * walk of the map. They and the cached walk list hold plain pointers, so they depend on the map or
 * a queue to keep the constructions alive.
 */
#include "gamelib/construction/ConstructionManager.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <unordered_set>

#include "gamelib/construction/AbstractConstructionPrototype.h"
#include "gamelib/construction/BaseConstructionFactory.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/forecast/GameplayCopy.h"
#include "gamelib/grid/TileNodeUtils.h"

// Both maps are looked up by area; an area missing from them gives an empty list, not an error.
void ConstructionManager::lazyInit(const AreaPrototypeIdMap& controlable,
                                   const AreaPrototypeIdMap& shownPrototypes) {
    areaControlableConstructionVMPrototypeIds = controlable;
    areaControlableConstructionPrototypeVMPrototypeIds = shownPrototypes;
}

void ConstructionManager::onSubLogicFrame() {
    // The queues are taken first: requests made while they are applied go to the next frame.
    ConstructionList creating = std::move(createQueue);
    ConstructionList removing = std::move(removeQueue);
    // Emptied explicitly instead of relying on what the moves leave behind, since a request left
    // here would be applied again in the next frame.
    createQueue.clear();
    removeQueue.clear();

    // Creations come first, so on a replaced cell the old and the new construction stand together
    // until the removal loop has run.
    for (const auto& construction : creating) {
        addRunning(construction);
        TileNodeUtils::updateNeighborsAllStep(*construction, *this);
    }
    for (const auto& construction : removing) {
        // The local list still holds the construction after the map has let it go, so the cell it
        // left can be looked around and its listener unregistered further down.
        removeRunning(*construction);
        TileNodeUtils::updateNeighborsAllStep(*construction, *this);
    }
    // A removal looks around the cell it leaves and finds the old occupant of a neighbouring cell that
    // is replaced in this same step, so a new construction next to another replacement still points at
    // the construction that left. Only the new ones can be stale: everything else was looked at again
    // after the cell beside it was emptied.
    if (!removing.empty()) {
        for (const auto& construction : creating) {
            // Both id and pointer must match, because a construction created in this step may also
            // have been removed in it.
            const auto* entry = running.findValue(construction->id);
            if (entry != nullptr && entry->get() == construction.get())
                TileNodeUtils::updateNeighborsOneStep(*construction, *this);
        }
    }
    // Sent once per frame however many constructions changed, when the map and the neighbours are
    // settled and before the removed ones are unregistered. Purchases or removals requested in
    // answer to it wait for the next frame.
    if (!creating.empty() || !removing.empty()) {
        gameContext->eventManager->notifyConstructionCollectionChange();
    }
    for (const auto& construction : removing)
        gameContext->eventManager->unregisterListener(construction.get());

    // Nothing enters or leaves the map during this walk (requests wait in the queues), and the map
    // owns each construction throughout: plain pointers in walking order are enough. Constructions
    // whose step does nothing are left out; the others keep their order.
    if (steppingMadeAt != running.changeCount()) {
        stepping.clear();
        for (const auto& entry : running) {
            if (entry.second->hasFrameStep()) stepping.push_back(entry.second.get());
        }
        // Remembers which state of the map the list belongs to, so that frames without a change
        // reuse it.
        steppingMadeAt = running.changeCount();
    }
    for (BaseConstruction* construction : stepping) construction->stepOrPass();
}

void ConstructionManager::addRunning(const std::shared_ptr<BaseConstruction>& construction) {
    const auto* replaced = running.findValue(construction->id);
    if (replaced != nullptr) forgetPosition(**replaced);
    if (running.insertOrAssign(construction->id, construction).second) {
        runningByPrototype[construction->prototypeId()].push_back(construction.get());
    }
    // A construction without a position gets no cell entry. A cell holds a list because several
    // can stand on it for a moment during a replacement.
    if (construction->saveData.position)
        runningAt[*construction->saveData.position].push_back(construction.get());
}

// Takes the construction out of the cell index, trying the cell it claims now and then all cells.
// It stands in at most one list, so the first hit ends the search.
void ConstructionManager::forgetPosition(const BaseConstruction& construction) {
    const auto remove = [&construction](std::vector<BaseConstruction*>& standing) {
        return std::erase(standing, &construction) > 0;
    };
    if (construction.saveData.position) {
        auto cell = runningAt.find(*construction.saveData.position);
        if (cell != runningAt.end() && remove(cell->second)) {
            // An emptied cell must lose its entry as well, because nearestFreeCell takes the mere
            // presence of a cell in the index as occupied.
            if (cell->second.empty()) runningAt.erase(cell);
            return;
        }
    }
    // Its position was changed while it ran: look everywhere.
    for (auto cell = runningAt.begin(); cell != runningAt.end(); ++cell) {
        if (remove(cell->second)) {
            // Erasing invalidates the iterator, which is why the loop is left at once and not
            // continued.
            if (cell->second.empty()) runningAt.erase(cell);
            return;
        }
    }
}

void ConstructionManager::removeRunning(const BaseConstruction& construction) {
    const auto* entry = running.findValue(construction.id);
    // A construction queued for removal twice is already gone the second time, and an id may
    // belong to another object by now; in both cases the map and the indexes stay as they are.
    if (entry == nullptr || entry->get() != &construction) return;
    auto kind = runningByPrototype.find(construction.prototypeId());
    if (kind != runningByPrototype.end()) std::erase(kind->second, &construction);
    forgetPosition(construction);
    // The map entry goes last: it may be what keeps the construction alive, and the steps above
    // still read its kind, position and id.
    running.erase(construction.id);
}

ConstructionList ConstructionManager::getAreaControlableConstructionsOrEmpty(
    const std::string& gameArea) const {
    ConstructionList result;
    const std::vector<std::string>* ids = areaControlableConstructionVMPrototypeIds.findValue(gameArea);
    if (ids == nullptr) return result;
    // Walks the map and not the area's list, so the result comes in running order, whatever the
    // order of the ids.
    for (const auto& [id, construction] : runningConstructionModelMap) {
        if (std::find(ids->begin(), ids->end(), construction->prototypeId()) != ids->end()) {
            result.push_back(construction);
        }
    }
    return result;
}

std::vector<AbstractConstructionPrototype*> ConstructionManager::getAreaShownConstructionPrototypesOrEmpty(
    const std::string& gameArea) {
    std::vector<AbstractConstructionPrototype*> result;
    const std::vector<std::string>* ids =
        areaControlableConstructionPrototypeVMPrototypeIds.findValue(gameArea);
    if (ids == nullptr) return result;
    result.reserve(ids->size());
    // Keeps the order of the area's list. A single id that is not registered makes the whole call
    // throw, since getPrototype does.
    for (const std::string& id : *ids) result.push_back(&gameContext->constructionFactory->getPrototype(id));
    return result;
}

std::shared_ptr<BaseConstruction> ConstructionManager::getConstruction(const std::string& id) const {
    const auto* found = runningConstructionModelMap.findValue(id);
    // An unknown id is an error here, whereas getConstructionAt answers an empty cell with
    // nullptr.
    if (found == nullptr) throw std::runtime_error("getConstruction " + id + " not found");
    return *found;
}

std::shared_ptr<BaseConstruction> ConstructionManager::getConstructionAt(const GridPosition& target) const {
    auto cell = runningAt.find(target);
    if (cell == runningAt.end()) return nullptr;
    // The first in the running map's order, as a walk of the map would find it.
    const std::shared_ptr<BaseConstruction>* first = nullptr;
    std::size_t firstSlot = 0;
    for (const BaseConstruction* construction : cell->second) {
        // A cell entry counts only if the map still holds this very object under its id and the
        // object still claims the cell, as its position may have been changed while it ran.
        auto entry = running.find(construction->id);
        if (entry == running.end() || entry->second.get() != construction ||
            construction->saveData.position != target)
            continue;
        // The cell's list is in order of arrival, so the smallest slot has to be searched for:
        // with slots 8 and 3 the first is taken, then replaced by the one at 3.
        if (first == nullptr || entry.slotIndex() < firstSlot) {
            first = &entry->second;
            firstSlot = entry.slotIndex();
        }
    }
    return first ? *first : nullptr;
}

// The returned list shares ownership, so the caller may walk it and keep its constructions even if
// the map changes meanwhile.
ConstructionList ConstructionManager::getConstructions() const {
    ConstructionList result;
    result.reserve(runningConstructionModelMap.size());
    for (const auto& entry : runningConstructionModelMap) result.push_back(entry.second);
    return result;
}

ConstructionList ConstructionManager::getConstructionsOfPrototype(const std::string& prototypeId) const {
    ConstructionList result;
    // Uses the map and not the index by kind, so that the result comes in running order.
    for (const auto& [id, construction] : runningConstructionModelMap) {
        if (construction->prototypeId() == prototypeId) result.push_back(construction);
    }
    return result;
}

int32_t ConstructionManager::countConstructions(
    const std::function<bool(const BaseConstruction&)>& predicate) const {
    int32_t count = 0;
    for (const auto& entry : runningConstructionModelMap) {
        // A predicate is required here: calling an empty std::function throws
        // std::bad_function_call.
        if (predicate(*entry.second)) ++count;
    }
    return count;
}

int32_t ConstructionManager::countConstructionsOfPrototype(
    const std::string& prototypeId, const std::function<bool(const BaseConstruction&)>& predicate) const {
    auto kind = runningByPrototype.find(prototypeId);
    if (kind == runningByPrototype.end()) return 0;
    // Without a predicate the size of the kind's list is already the answer.
    if (!predicate) return static_cast<int32_t>(kind->second.size());
    int32_t count = 0;
    for (const BaseConstruction* construction : kind->second) {
        if (predicate(*construction)) ++count;
    }
    return count;
}

int32_t ConstructionManager::countConstructionsOfPrototypeAtLevel(const std::string& prototypeId,
                                                                  int32_t minLevel) const {
    auto kind = runningByPrototype.find(prototypeId);
    if (kind == runningByPrototype.end()) return 0;
    int32_t count = 0;
    for (const BaseConstruction* construction : kind->second) {
        // The bound is inclusive: levels 1, 3 and 5 with a minLevel of 3 count as 2.
        if (construction->saveData.level >= minLevel) ++count;
    }
    return count;
}

void ConstructionManager::addToRemoveQueue(std::shared_ptr<BaseConstruction> construction) {
    removeQueue.push_back(std::move(construction));
}

bool ConstructionManager::isWaitingForRemoval(const BaseConstruction& construction) const {
    // Compared by address and not by id, so only this very object counts as waiting.
    return std::any_of(
        removeQueue.begin(), removeQueue.end(),
        [&](const std::shared_ptr<BaseConstruction>& queued) { return queued.get() == &construction; });
}

void ConstructionManager::addToCreateQueue(const std::string& prototypeId, const GridPosition& position) {
    // The construction is made and registered now and only its entry into the map waits, so an
    // unregistered kind throws here and not in the next frame.
    createQueue.push_back(gameContext->constructionFactory->getInstanceOfPrototype(prototypeId, position));
}

void ConstructionManager::loadInstance(const ConstructionSaveData& saveData) {
    if (!saveData.position)
        throw std::invalid_argument("loadInstance: " + saveData.prototypeId + " has no position");
    std::shared_ptr<BaseConstruction> construction =
        gameContext->constructionFactory->getInstanceOfPrototype(saveData.prototypeId, *saveData.position);
    // Replaces the whole record, position included. The modified values were worked out from the
    // fresh record, so they have to be updated again afterwards.
    construction->saveData = saveData;
    construction->updateModifiedValues();
    // Enters the map at once, without the queue and without a collection change notice, so the
    // constructions loaded after it already find it on its cell.
    addRunning(construction);
    TileNodeUtils::updateNeighborsAllStep(*construction, *this);
}

GridPosition ConstructionManager::nearestFreeCell(const GridPosition& from) const {
    const auto taken = [this](const GridPosition& cell) {
        if (runningAt.contains(cell)) return true;
        // Queued constructions count as well, so two requests within one frame do not get the same
        // cell. One that waits for removal still occupies its cell.
        for (const auto& queued : createQueue) {
            if (queued->saveData.position == cell) return true;
        }
        return false;
    };
    // Breadth first over the hex grid: a free cell turns up within the taken ones' border.
    std::deque<GridPosition> waiting{from};
    std::unordered_set<GridPosition> seen{from};
    while (!waiting.empty()) {
        const GridPosition cell = waiting.front();
        waiting.pop_front();
        // Cells are tried in order of steps from the start: the start itself, then its direct
        // neighbours, then theirs, so the first free one is among the nearest.
        if (!taken(cell)) return cell;
        for (TileNeighborDirection direction : TileNodeUtils::values) {
            const GridPosition next = TileNodeUtils::neighborOf(cell, direction);
            // Marked as seen when queued, not when visited, so a cell reached from several sides
            // waits only once.
            if (seen.insert(next).second) waiting.push_back(next);
        }
    }
    return from;
}

bool ConstructionManager::cellTakesAPurchase(const GridPosition& position) const {
    // A cell already waiting for a new construction takes no second one before the next frame.
    for (const auto& queued : createQueue) {
        if (queued->saveData.position == position) return false;
    }
    int32_t standing = 0;
    int32_t overwritable = 0;
    for (const auto& [id, construction] : runningConstructionModelMap) {
        if (construction->saveData.position != position) continue;
        // A cell being vacated takes no purchase until the next frame has applied the removal.
        if (isWaitingForRemoval(*construction)) return false;
        ++standing;
        if (construction->allowPositionOverwrite) ++overwritable;
    }
    // An empty cell qualifies; a single construction qualifies only if it may be overwritten.
    return standing == 0 || overwritable == 1;
}

bool ConstructionManager::canBuyInstanceOfPrototype(const std::string& prototypeId,
                                                    const GridPosition& position) {
    AbstractConstructionPrototype& prototype = gameContext->constructionFactory->getPrototype(prototypeId);
    // A kind without a price, or without modified values in it, counts as not for sale, not as
    // free.
    const bool affordable =
        prototype.buyInstanceCostPack && prototype.buyInstanceCostPack->modifiedValues &&
        gameContext->storageManager->isEnough(*prototype.buyInstanceCostPack->modifiedValues);
    return cellTakesAPurchase(position) && affordable;
}

// Asks the same as canBuyInstanceOfPrototype except whether the store holds the price; a condition
// added to one belongs in the other too.
bool ConstructionManager::canBuyInstanceOfPrototypeButForPrice(const std::string& prototypeId,
                                                               const GridPosition& position) {
    AbstractConstructionPrototype& prototype = gameContext->constructionFactory->getPrototype(prototypeId);
    return prototype.buyInstanceCostPack && prototype.buyInstanceCostPack->modifiedValues &&
           cellTakesAPurchase(position);
}

void ConstructionManager::buyInstanceOfPrototype(const std::string& prototypeId,
                                                 const GridPosition& position) {
    // Looked up before paying, so an unregistered kind throws while the store is still untouched.
    // The cell and the stock are not checked here: the caller asks canBuyInstanceOfPrototype
    // first.
    AbstractConstructionPrototype& prototype = gameContext->constructionFactory->getPrototype(prototypeId);
    gameContext->storageManager->modifyAllResourceNum(
        prototype.buyInstanceCostPack.value().modifiedValues.value(), false);
    for (const auto& [id, construction] : runningConstructionModelMap) {
        // The removal is queued together with the creation below, so both take effect in the same
        // frame and the cell does not stand empty for a frame in between.
        if (construction->saveData.position == position) removeQueue.push_back(construction);
    }
    addToCreateQueue(prototypeId, position);
}

void ConstructionManager::clear() {
    EventManager& events = *gameContext->eventManager;
    // Listeners are unregistered first, while the map and the queues still keep the constructions
    // alive.
    for (const auto& [id, construction] : running) events.unregisterListener(construction.get());
    // These never ran, but the factory registered them when they were made.
    for (const auto& construction : createQueue) events.unregisterListener(construction.get());
    for (const auto& construction : removeQueue) events.unregisterListener(construction.get());
    running.clear();
    runningByPrototype.clear();
    runningAt.clear();
    createQueue.clear();
    removeQueue.clear();
}

void ConstructionManager::copyFrom(const ConstructionManager& live, GameplayCopy& copy) {
    if (!running.empty() || !createQueue.empty() || !removeQueue.empty())
        throw std::logic_error("copyFrom: the manager has constructions already");
    // The live map's own copy keeps every place (free ones too), then each value becomes its copy.
    running = live.running;
    // The indexes, the walk and the queues below ask the same GameplayCopy; they must get the same
    // copy for the same live construction, or their pointers would not match the map.
    for (auto& entry : running) entry.second = copy.construction(entry.second);
    // The copied walk list is judged by this count, so it has to go on from the live map's number
    // for steppingMadeAt to mean the same here.
    running.continueChangeCountOf(live.running);
    // Copied list by list instead of being rebuilt through addRunning, so the order within each
    // list stays that of the live game.
    for (const auto& [kind, members] : live.runningByPrototype) {
        std::vector<BaseConstruction*>& mine = runningByPrototype[kind];
        mine.reserve(members.size());
        for (const BaseConstruction* member : members) mine.push_back(&copy.copied(*member));
    }
    for (const auto& [cell, standing] : live.runningAt) {
        std::vector<BaseConstruction*>& mine = runningAt[cell];
        mine.reserve(standing.size());
        for (const BaseConstruction* member : standing) mine.push_back(&copy.copied(*member));
    }
    levelChanges = live.levelChanges;
    // A walk made for an older map is made anew before the next walk, here as there.
    if (live.steppingMadeAt == live.running.changeCount()) {
        stepping.reserve(live.stepping.size());
        for (const BaseConstruction* member : live.stepping) stepping.push_back(&copy.copied(*member));
        steppingMadeAt = live.steppingMadeAt;
    }
    for (const auto& queued : live.createQueue) createQueue.push_back(copy.construction(queued));
    for (const auto& queued : live.removeQueue) removeQueue.push_back(copy.construction(queued));
    areaControlableConstructionVMPrototypeIds = live.areaControlableConstructionVMPrototypeIds;
    areaControlableConstructionPrototypeVMPrototypeIds =
        live.areaControlableConstructionPrototypeVMPrototypeIds;
}

void ConstructionManager::describeState(std::vector<std::string>& lines) const {
    lines.push_back("constructions running " + std::to_string(running.size()) + ", changed " +
                    std::to_string(running.changeCount()) + " times, levels changed " +
                    std::to_string(levelChanges) + " times");
    // Follows the running order, so two games with the same constructions in another order give
    // their lines in another order too.
    for (const auto& [id, construction] : running) construction->describeState(lines);
    std::string walk = "constructions stepped";
    for (const BaseConstruction* construction : stepping) walk += " " + construction->id;
    if (steppingMadeAt != running.changeCount()) walk += " (to be made again)";
    lines.push_back(walk);
    for (const auto& queued : createQueue) {
        lines.push_back("constructions to create " + queued->id);
        queued->describeState(lines);
    }
    // The id is enough for a construction that is still in the map, as its full state is already
    // among the lines above.
    for (const auto& queued : removeQueue) lines.push_back("constructions to remove " + queued->id);
}

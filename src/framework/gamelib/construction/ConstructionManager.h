#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ConstructionSaveData.h"
#include "gamelib/context/ChildGameConfig.h"
#include "gamelib/grid/TileNode.h"
#include "gamelib/portable/OrderedMap.h"

class AbstractConstructionPrototype;
class GameplayCopy;
class IdleGameplayContext;

using ConstructionList = std::vector<std::shared_ptr<BaseConstruction>>;

// Owns the running constructions. Nothing enters or leaves the running map in the middle of a
// logic frame: creations and removals wait in queues until the next frame step, creations first,
// so a replaced cell is never empty. Every list it returns is new and in running-map order.
class ConstructionManager : public ITileNodeMap<BaseConstruction> {
public:
    explicit ConstructionManager(IdleGameplayContext& gameContext) : gameContext(&gameContext) {}

    void lazyInit(const AreaPrototypeIdMap& areaControlableConstructionVMPrototypeIds,
                  const AreaPrototypeIdMap& areaControlableConstructionPrototypeVMPrototypeIds);
    void onSubLogicFrame();

    ConstructionList getAreaControlableConstructionsOrEmpty(const std::string& gameArea) const;
    std::vector<AbstractConstructionPrototype*> getAreaShownConstructionPrototypesOrEmpty(
        const std::string& gameArea);
    // An id that is not running is an error.
    std::shared_ptr<BaseConstruction> getConstruction(const std::string& id) const;
    std::shared_ptr<BaseConstruction> getConstructionAt(const GridPosition& target) const;
    ConstructionList getConstructions() const;
    ConstructionList getConstructionsOfPrototype(const std::string& prototypeId) const;
    // Counting without building a list, for checks that run every logic frame.
    int32_t countConstructions(const std::function<bool(const BaseConstruction&)>& predicate) const;
    // Walks only the running constructions of one kind; no predicate counts them all.
    int32_t countConstructionsOfPrototype(
        const std::string& prototypeId,
        const std::function<bool(const BaseConstruction&)>& predicate = nullptr) const;
    // The running constructions of one kind standing at minLevel or higher: the achievements' test,
    // made whenever the constructions may have changed, without a call per construction.
    int32_t countConstructionsOfPrototypeAtLevel(const std::string& prototypeId, int32_t minLevel) const;
    // Grows whenever a construction enters or leaves the running map, by any path (loading too), and
    // whenever a running construction's level changes (an upgrade notes it).
    std::uint64_t changeCount() const { return running.changeCount() + levelChanges; }
    void noteLevelChange() { ++levelChanges; }

    void addToRemoveQueue(std::shared_ptr<BaseConstruction> construction);
    // A construction already condemned must not be replaced a second time: two replacements
    // would land on one cell. The checks of upgrade, transformation, destruction and purchase
    // ask this.
    bool isWaitingForRemoval(const BaseConstruction& construction) const;
    void addToCreateQueue(const std::string& prototypeId, const GridPosition& position);
    // Bypasses the queues and raises no collection notice; the record replaces the new one.
    void loadInstance(const ConstructionSaveData& saveData);
    // Another game takes over: every running and queued construction leaves at once, without a
    // collection notice, and stops hearing the event manager.
    void clear();
    // Becomes a copy of the running game's manager for a snapshot: copies of the running and queued
    // constructions, with the running map's places, the cells, the walking order and the change count
    // (levels too) as they are, so the copy enters, leaves, finds and steps constructions as the
    // running one would, and its achievements pass by what the running ones would. Must be empty.
    void copyFrom(const ConstructionManager& live, GameplayCopy& copy);
    // One line per field the manager's future depends on, constructions in running order, then the
    // queues, for comparing two games.
    void describeState(std::vector<std::string>& lines) const;

    // The free cell nearest to `from` (the cell itself first, then ring by ring in neighbour order): no
    // construction stands there or waits to be built there. For buying without choosing a cell.
    GridPosition nearestFreeCell(const GridPosition& from = GridPosition(0, 0)) const;
    bool canBuyInstanceOfPrototype(const std::string& prototypeId, const GridPosition& position);
    // The checks of canBuyInstanceOfPrototype but the store's: whether the price alone stands in the
    // way of the purchase.
    bool canBuyInstanceOfPrototypeButForPrice(const std::string& prototypeId, const GridPosition& position);
    void buyInstanceOfPrototype(const std::string& prototypeId, const GridPosition& position);

    std::shared_ptr<BaseConstruction> getValidNodeOrNull(const GridPosition& position) const override {
        return getConstructionAt(position);
    }

private:
    OrderedMap<std::string, std::shared_ptr<BaseConstruction>> running;

public:
    // The running constructions, owned here; changed only through the queues and loadInstance.
    const OrderedMap<std::string, std::shared_ptr<BaseConstruction>>& runningConstructionModelMap = running;

private:
    void addRunning(const std::shared_ptr<BaseConstruction>& construction);
    // Nothing stands on the cell but one construction that may be overwritten, and nothing waits for it.
    bool cellTakesAPurchase(const GridPosition& position) const;
    void removeRunning(const BaseConstruction& construction);
    void forgetPosition(const BaseConstruction& construction);

    IdleGameplayContext* gameContext;
    // The running constructions grouped by kind, so per-frame checks of one kind do not compare
    // every construction's id. The running map keeps them alive.
    std::unordered_map<std::string, std::vector<BaseConstruction*>> runningByPrototype;
    // The running constructions by the cell they stand on (two for a moment while one replaces the
    // other), so that finding the one on a cell does not walk the whole map: loading an island looks
    // up six neighbours of every construction.
    std::unordered_map<GridPosition, std::vector<BaseConstruction*>> runningAt;
    // The running constructions that have a frame step, in walking order: the frame walk. Made anew
    // before a walk when the running map changed since (it changes only between walks).
    std::vector<BaseConstruction*> stepping;
    std::optional<std::uint64_t> steppingMadeAt;
    ConstructionList removeQueue;
    ConstructionList createQueue;
    std::uint64_t levelChanges = 0;
    AreaPrototypeIdMap areaControlableConstructionVMPrototypeIds;
    AreaPrototypeIdMap areaControlableConstructionPrototypeVMPrototypeIds;
};

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ConstructionSaveData.h"
#include "gamelib/context/ChildGameConfig.h"
#include "gamelib/grid/TileNode.h"
#include "gamelib/portable/OrderedMap.h"

class AbstractConstructionPrototype;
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
    std::vector<AbstractConstructionPrototype*> getAreaShownConstructionPrototypesOrEmpty(const std::string& gameArea);
    // An id that is not running is an error.
    std::shared_ptr<BaseConstruction> getConstruction(const std::string& id) const;
    std::shared_ptr<BaseConstruction> getConstructionAt(const GridPosition& target) const;
    ConstructionList getConstructions() const;
    ConstructionList getConstructionsOfPrototype(const std::string& prototypeId) const;
    // Counting without building a list, for checks that run every logic frame.
    int32_t countConstructions(const std::function<bool(const BaseConstruction&)>& predicate) const;

    void addToRemoveQueue(std::shared_ptr<BaseConstruction> construction);
    void addToCreateQueue(const std::string& prototypeId, const GridPosition& position);
    // Bypasses the queues and raises no collection notice; the record replaces the new one.
    void loadInstance(const ConstructionSaveData& saveData);

    bool canBuyInstanceOfPrototype(const std::string& prototypeId, const GridPosition& position);
    void buyInstanceOfPrototype(const std::string& prototypeId, const GridPosition& position);

    std::shared_ptr<BaseConstruction> getValidNodeOrNull(const GridPosition& position) const override {
        return getConstructionAt(position);
    }

    OrderedMap<std::string, std::shared_ptr<BaseConstruction>> runningConstructionModelMap;

private:
    IdleGameplayContext* gameContext;
    ConstructionList removeQueue;
    ConstructionList createQueue;
    AreaPrototypeIdMap areaControlableConstructionVMPrototypeIds;
    AreaPrototypeIdMap areaControlableConstructionPrototypeVMPrototypeIds;
};

#pragma once

#include <string>
#include <vector>

#include "enginecore/entities/BaseGameEntityFactory.h"
#include "enginecore/entities/GameEntity.h"
#include "gamelib/context/ChildGameConfig.h"
#include "gamelib/event/EventListeners.h"
#include "gamelib/portable/OrderedMap.h"

class IdleGameplayContext;

using GameEntityList = std::vector<GameEntity*>;

// The live decorating entities per construction kind and per resource: brought to their target
// counts on each logic frame's resource change, moved every display frame. The lists hold the
// entities; their scene objects live in the factory's container and are destroyed through here.
class GameEntityManager {
public:
    OrderedMap<std::string, GameEntityList> gameEntitiesOfConstructionPrototypeIds;
    OrderedMap<std::string, GameEntityList> gameEntitiesOfResourceIds;
    AreaPrototypeIdMap areaShowEntityByOwnAmountConstructionPrototypeIds;
    AreaPrototypeIdMap areaShowEntityByOwnAmountResourceIds;
    AreaPrototypeIdMap areaShowEntityByChangeAmountResourceIds;

    void lazyInit(IdleGameplayContext* game, AreaPrototypeIdMap ownAmountConstructionPrototypeIds,
                  AreaPrototypeIdMap ownAmountResourceIds, AreaPrototypeIdMap changeAmountResourceIds);

    void areaEntityCheckByOwnAmount(const std::string& gameArea, BaseGameEntityFactory& factory);
    void areaEntityCheckByChangeAmount(const std::string& gameArea, BaseGameEntityFactory& factory,
                                       const ResourceChangeMap& changeMap);
    void allEntityMoveForFrame();
    void destoryNoNeedDrawConstructionPrototypeIds(
        const std::vector<std::string>& needDrawConstructionPrototypeIds);

    // The area's list in one of the three tables; an area missing from it has none.
    static const std::vector<std::string>& idsOfArea(const AreaPrototypeIdMap& table,
                                                     const std::string& gameArea);

private:
    void checkByOwnAmount(const std::string& id, int target, GameEntityList& list, const char* rule,
                          BaseGameEntityFactory& factory, bool construction);
    void log(const std::string& message) const;
    static void move(GameEntity& entity);

    IdleGameplayContext* game = nullptr;
};

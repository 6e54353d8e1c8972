/*
 * Links the entity lists to the screen at two separate rhythms. A resource change adjusts the
 * counts through the manager, while the display-frame call drops construction kinds foreign to the
 * area, moves the rest and copies state onto scene objects. Both ask the parent for the area anew,
 * so a change of area takes effect at the next call.
 */
#include "enginecore/entities/GameImageDrawer.h"

#include <vector>

#include "engine/scene/SceneObject.h"

void GameImageDrawer::lazyInit(IGameEntityScreen* parent_, BaseGameEntityFactory* gameEntityFactory_) {
    parent = parent_;
    gameEntityFactory = gameEntityFactory_;
}

void GameImageDrawer::onResourceChange(const std::shared_ptr<const ResourceChangeMap>& changeMap,
                                       const ResourceHistoryMap& deltaHistoryMap) {
    (void)deltaHistoryMap;
    const std::string area = parent->currentGameArea();
    GameEntityManager& manager = parent->gameEntityManager();
    manager.areaEntityCheckByOwnAmount(area, *gameEntityFactory);
    // A null change map is treated as an empty one, so the gain rule adds nothing.
    manager.areaEntityCheckByChangeAmount(area, *gameEntityFactory,
                                          changeMap ? *changeMap : ResourceChangeMap{});
}

void GameImageDrawer::allEntitiesMoveForFrameAndDraw() {
    const std::string area = parent->currentGameArea();
    GameEntityManager& manager = parent->gameEntityManager();
    const std::vector<std::string>& drawnKinds =
        GameEntityManager::idsOfArea(manager.areaShowEntityByOwnAmountConstructionPrototypeIds, area);
    // Comes before moving and drawing, so neither step touches entities of a kind that has just
    // been dropped.
    manager.destoryNoNeedDrawConstructionPrototypeIds(drawnKinds);
    manager.allEntityMoveForFrame();

    const auto drawAll = [](const OrderedMap<std::string, GameEntityList>& lists,
                            const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            if (const GameEntityList* list = lists.findValue(id)) {
                for (GameEntity* entity : *list) draw(*entity);
            }
        }
    };
    drawAll(manager.gameEntitiesOfConstructionPrototypeIds, drawnKinds);
    drawAll(manager.gameEntitiesOfResourceIds,
            GameEntityManager::idsOfArea(manager.areaShowEntityByOwnAmountResourceIds, area));
    // An id listed in both resource tables is drawn twice; the second pass copies the same state
    // again and changes nothing.
    drawAll(manager.gameEntitiesOfResourceIds,
            GameEntityManager::idsOfArea(manager.areaShowEntityByChangeAmountResourceIds, area));
}

void GameImageDrawer::draw(GameEntity& entity) {
    if (entity.image != nullptr) {
        entity.image->setSprite(entity.texture);
        entity.image->setEnabled(!entity.hiden);
    }
    if (entity.rectTransform != nullptr) {
        entity.rectTransform->setAnchoredPosition({entity.x, entity.y});
        entity.rectTransform->setSizeDelta(
            {static_cast<float>(entity.drawWidth), static_cast<float>(entity.drawHeight)});
    }
    // Mirroring uses the sign of the x scale, while the size comes from the size delta above. The
    // scale is read first so that its other components are kept; x itself is overwritten with
    // exactly 1 or -1.
    engine::Vec2 scale = entity.sceneObject().localScale();
    scale.x = entity.textureFlipX ? -1.0f : 1.0f;
    entity.sceneObject().setLocalScale(scale);
}

#pragma once

#include <memory>
#include <string>

#include "enginecore/entities/BaseGameEntityFactory.h"
#include "enginecore/entities/GameEntityManager.h"
#include "gamelib/event/EventListeners.h"

// What the image drawer needs of the play screen that carries the entities.
class IGameEntityScreen {
public:
    virtual ~IGameEntityScreen() = default;
    virtual std::string currentGameArea() const = 0;
    virtual GameEntityManager& gameEntityManager() = 0;
};

// Recounts the entities on each logic frame's resource change; moves and draws them once per
// display frame. Drawing only copies entity state onto their scene objects.
class GameImageDrawer : public IOneFrameResourceChangeListener {
public:
    // Neither is owned; both outlive the drawer.
    void lazyInit(IGameEntityScreen* parent, BaseGameEntityFactory* gameEntityFactory);

    void onResourceChange(const std::shared_ptr<const ResourceChangeMap>& changeMap,
                          const ResourceHistoryMap& deltaHistoryMap) override;

    void allEntitiesMoveForFrameAndDraw();

    // Shows one entity as it stands; an entity still hidden is left undrawn.
    static void draw(GameEntity& entity);

private:
    IGameEntityScreen* parent = nullptr;
    BaseGameEntityFactory* gameEntityFactory = nullptr;
};

/*
 * Looks up an entity's image and rectangle once at creation, and passes destruction on to its
 * scene object.
 */
#include "enginecore/entities/GameEntity.h"

void GameEntity::onCreated() {
    rectTransform = getComponent<engine::UiRect>();
    image = getComponent<engine::Image>();
}

void GameEntity::destroyEntity() {
    sceneObject().destroy();
}

#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "enginecore/AbstractTextureManager.h"
#include "enginecore/entities/FailingEntity.h"
#include "enginecore/entities/GameEntity.h"
#include "gamelib/portable/RandomSource.h"

// Makes the decorating entities of a play area by copying its two templates (children
// "_templates/FailingEntity" and "_templates/GameEntity") into the draw container. The concrete
// factory decides how many entities an amount shows and which entity stands at an index; returning
// nullptr ends the filling for one check. The protected building blocks are its layouts.
class BaseGameEntityFactory : public engine::Component {
public:
    static constexpr const char* FAILING_TEMPLATE_PATH = "_templates/FailingEntity";
    static constexpr const char* STABLE_TEMPLATE_PATH = "_templates/GameEntity";

    void onCreated() override;

    virtual int calculateResourceDrawNum(const std::string& resourceId, int64_t logicAmount) = 0;
    virtual int calculateConstructionDrawNum(const std::string& constructionid, int64_t logicAmount,
                                             int maxDrawNum) = 0;
    virtual GameEntity* newResourceEntity(const std::string& resourceId, int index) = 0;
    virtual GameEntity* newConstructionEntity(const std::string& constructionid, int index) = 0;

    // The sprites come from the game's texture manager; neither pointer is owned.
    virtual void postTemplateInitialization(const AbstractTextureManager* textureManager,
                                            engine::SceneObject* drawContaioner);

    // Not owned; must outlive the factory. Without one the factory seeds its own from the system.
    void setRandomSource(RandomSource* source) { randomSource = source; }

protected:
    const double DEFAULT_CONSTRUCTION_WIDTH_SCALE = 2.0;
    const double DEFAULT_CONSTRUCTION_HEIGHT_SCALE = 2.0;
    const double DEFAULT_RESOURCE_WIDTH_SCALE = 1.0;
    const double DEFAULT_RESOURCE_HEIGHT_SCALE = 1.0;
    const int COLUMN_STABLE_FIRST_COL_X = 80;
    const int COLUMN_STABLE_COL_PADDING_X = 90;
    const int COLUMN_STABLE_FIRST_COL_Y = 150;
    const int COLUMN_STABLE_INDEX_PADDING_X = 0;
    const int COLUMN_STABLE_INDEX_PADDING_Y = 30;
    const int ROW_STABLE_FIRST_COL_X = 32;
    const int ROW_STABLE_ROW_PADDING_Y = 100;
    const int ROW_STABLE_FIRST_COL_Y = 50;
    const int ROW_STABLE_INDEX_PADDING_X = 48;
    const int ROW_STABLE_INDEX_PADDING_Y = 0;

    // A resource picture falling from START_Y at a random x and speed, hidden for a random number of
    // frames, removed once it reaches REMOVE_Y (plus its height).
    GameEntity* failingResourcEntity(const std::string& resourceId, int MIN_X, int MAX_X, int START_Y,
                                     int REMOVE_Y, double BASE_FAILING_SPEED,
                                     double FAILING_SPEED_RANDOM_RANGE, int HIDEN_FRAME_RANGE);
    // A construction picture at a random place whose whole picture stays within the bounds.
    GameEntity* randomPositionStableConstructionEntity(const std::string& constructionId, int MIN_X,
                                                       int MAX_X, int MIN_Y, int MAX_Y);
    GameEntity* columnStableConstructionEntity(const std::string& constructionId, int index, int col);
    GameEntity* rowStableConstructionEntity(const std::string& constructionId, int index, int row);
    GameEntity* stableAnyEntity(const engine::SpritePtr& sprite, int x, int y, double WIDTH_SCALE,
                                double HEIGHT_SCALE, const std::string& constructionId);

    const AbstractTextureManager* textureManager = nullptr;

private:
    RandomSource& random();

    FailingEntity* failingEntityTempalte = nullptr;
    GameEntity* stableEntityTempalte = nullptr;
    engine::SceneObject* drawContaioner = nullptr;
    RandomSource* randomSource = nullptr;
    std::shared_ptr<RandomSource> ownRandomSource;
};

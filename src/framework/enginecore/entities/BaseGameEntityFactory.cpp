/*
 * Turns a resource or construction id into a picture entity by copying the falling or the standing
 * template into the draw container and filling in sprite, place and size. The row, column and
 * random layouts only work out a position and leave the copying to stableAnyEntity. Both onCreated
 * and postTemplateInitialization must have run before an entity is made, as they supply the
 * templates, the textures and the container.
 */
#include "enginecore/entities/BaseGameEntityFactory.h"

#include <memory>

#include "engine/scene/Scene.h"

// The template pointers are private and set only here, so a derived factory that overrides this
// must call it too.
void BaseGameEntityFactory::onCreated() {
    failingEntityTempalte = &sceneObject().require(FAILING_TEMPLATE_PATH).requireComponent<FailingEntity>();
    stableEntityTempalte = &sceneObject().require(STABLE_TEMPLATE_PATH).requireComponent<GameEntity>();
}

void BaseGameEntityFactory::postTemplateInitialization(const AbstractTextureManager* textureManager_,
                                                       engine::SceneObject* drawContaioner_) {
    textureManager = textureManager_;
    drawContaioner = drawContaioner_;
}

// A source that was set wins over the factory's own, which is made on first need and then kept, so
// that later draws continue one sequence.
RandomSource& BaseGameEntityFactory::random() {
    if (randomSource != nullptr) {
        return *randomSource;
    }
    if (ownRandomSource == nullptr) {
        ownRandomSource = std::make_shared<RandomSource>(RandomSource::fromSystem());
    }
    return *ownRandomSource;
}

GameEntity* BaseGameEntityFactory::failingResourcEntity(const std::string& resourceId, int MIN_X, int MAX_X,
                                                        int START_Y, int REMOVE_Y, double BASE_FAILING_SPEED,
                                                        double FAILING_SPEED_RANDOM_RANGE,
                                                        int HIDEN_FRAME_RANGE) {
    engine::SpritePtr sprite = textureManager->getResourceEntity(resourceId);
    const int w = sprite->rect().width;
    const int h = sprite->rect().height;
    // The right limit leaves room for the picture: with MAX_X 400 and a width of 32, xMax is 368.
    // With MIN_X 0, a draw of 0.5 then puts x at 184.
    const int xMax = static_cast<int>(MAX_X - DEFAULT_RESOURCE_WIDTH_SCALE * w);
    const int removeY = static_cast<int>(DEFAULT_RESOURCE_HEIGHT_SCALE * h + REMOVE_Y);
    // Drawn in separate statements to fix their order: place, speed, hidden frames. Swapping them
    // or adding a draw between changes what a seeded source produces.
    const double r1 = random().nextDouble();
    const double r2 = random().nextDouble();
    const double r3 = random().nextDouble();
    const int hidenFrames = static_cast<int>(r3 * HIDEN_FRAME_RANGE);

    auto& entity = scene()
                       .instantiate(failingEntityTempalte->sceneObject(), drawContaioner)
                       .requireComponent<FailingEntity>();
    // Must precede frameLogic below, which counts down the hidden frames set here.
    entity.postTemplateInitialization(removeY, hidenFrames);
    entity.texture = sprite;
    entity.x = static_cast<float>(static_cast<int>(r1 * (xMax - MIN_X) + MIN_X));
    entity.y = static_cast<float>(START_Y);
    entity.drawWidth = static_cast<int>(DEFAULT_RESOURCE_WIDTH_SCALE * w);
    entity.drawHeight = static_cast<int>(DEFAULT_RESOURCE_HEIGHT_SCALE * h);
    entity.moveable = true;
    // Negative because falling lowers y until checkRemove finds it at or below removeY. A draw of
    // 0.5 with a range of 2 and a base of 1 gives -2.
    entity.speedY = static_cast<float>(-(r2 * FAILING_SPEED_RANDOM_RANGE + BASE_FAILING_SPEED));
    // Uses up one hidden frame at once and clears the flag when there are none. A count of 3
    // becomes 2 here, and the third later call shows the picture.
    entity.frameLogic();
    return &entity;
}

// Shared last step of the standing layouts. The sprite must not be null, since its rect gives the
// size; scaled sizes are cut to whole numbers, so 15 at a scale of 1.5 becomes 22.
GameEntity* BaseGameEntityFactory::stableAnyEntity(const engine::SpritePtr& sprite, int x, int y,
                                                   double WIDTH_SCALE, double HEIGHT_SCALE,
                                                   const std::string& constructionId) {
    (void)constructionId;
    auto& entity = scene()
                       .instantiate(stableEntityTempalte->sceneObject(), drawContaioner)
                       .requireComponent<GameEntity>();
    entity.texture = sprite;
    entity.x = static_cast<float>(x);
    entity.y = static_cast<float>(y);
    entity.drawWidth = static_cast<int>(sprite->rect().width * WIDTH_SCALE);
    entity.drawHeight = static_cast<int>(sprite->rect().height * HEIGHT_SCALE);
    entity.moveable = false;
    return &entity;
}

GameEntity* BaseGameEntityFactory::randomPositionStableConstructionEntity(const std::string& constructionId,
                                                                          int MIN_X, int MAX_X, int MIN_Y,
                                                                          int MAX_Y) {
    engine::SpritePtr sprite = textureManager->getConstructionEntity(constructionId);
    // The scaled size is taken off the upper bound: a picture 48 wide takes 96, so MAX_X 500 gives
    // 404. The bounds must be at least as large as the scaled picture, or the range turns round
    // and x can fall below MIN_X.
    const int xMax = static_cast<int>(MAX_X - DEFAULT_CONSTRUCTION_WIDTH_SCALE * sprite->rect().width);
    const int yMax = static_cast<int>(MAX_Y - DEFAULT_CONSTRUCTION_HEIGHT_SCALE * sprite->rect().height);
    const double a = random().nextDouble();
    const double b = random().nextDouble();
    const int x = static_cast<int>(MIN_X + a * (xMax - MIN_X));
    const int y = static_cast<int>(MIN_Y + b * (yMax - MIN_Y));
    return stableAnyEntity(sprite, x, y, DEFAULT_CONSTRUCTION_WIDTH_SCALE, DEFAULT_CONSTRUCTION_HEIGHT_SCALE,
                           constructionId);
}

// Stacks entities by index within a column: index 2 in column 1 stands at x = 80 + 90 = 170 and y
// = 150 + 60 = 210.
GameEntity* BaseGameEntityFactory::columnStableConstructionEntity(const std::string& constructionId,
                                                                  int index, int col) {
    return stableAnyEntity(
        textureManager->getConstructionEntity(constructionId),
        COLUMN_STABLE_FIRST_COL_X + COLUMN_STABLE_COL_PADDING_X * col + COLUMN_STABLE_INDEX_PADDING_X * index,
        COLUMN_STABLE_FIRST_COL_Y + COLUMN_STABLE_INDEX_PADDING_Y * index, DEFAULT_CONSTRUCTION_WIDTH_SCALE,
        DEFAULT_CONSTRUCTION_HEIGHT_SCALE, constructionId);
}

// Here index moves along x and row along y: index 3 in row 1 stands at x = 32 + 144 = 176 and y =
// 50 + 100 = 150.
GameEntity* BaseGameEntityFactory::rowStableConstructionEntity(const std::string& constructionId, int index,
                                                               int row) {
    return stableAnyEntity(
        textureManager->getConstructionEntity(constructionId),
        ROW_STABLE_FIRST_COL_X + ROW_STABLE_INDEX_PADDING_X * index,
        ROW_STABLE_FIRST_COL_Y + ROW_STABLE_ROW_PADDING_Y * row + ROW_STABLE_INDEX_PADDING_Y * index,
        DEFAULT_CONSTRUCTION_WIDTH_SCALE, DEFAULT_CONSTRUCTION_HEIGHT_SCALE, constructionId);
}

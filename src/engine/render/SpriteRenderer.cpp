/*
 * Works out the world rectangle a sprite covers and uses it both for drawing and for pointer hits,
 * so the two agree. Drawing maps its two corners through the camera and passes the mirroring on
 * separately, because the rectangle itself keeps a positive size.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool SpriteRenderer::worldBounds(Vec2& min, Vec2& max) const {
    if (sprite_ == nullptr) {
        return false;
    }
    const Vec2 position = sceneObject().worldPosition().xy();
    const Vec2 scale = sceneObject().worldScale();
    // The sign of the scale counts only as a flip, so a negative scale and a set flip cancel out.
    const Vec2 size = sprite_->worldSize().scaled({std::fabs(scale.x), std::fabs(scale.y)});
    // A flip mirrors the picture about the pivot, so the pivot's share of the size swaps sides.
    const bool mirrorX = flipX_ != (scale.x < 0.0f);
    const bool mirrorY = flipY_ != (scale.y < 0.0f);
    const Vec2 pivot = sprite_->pivot();
    // With position 10, width 4 and pivot 0.25, left is 10 - 0.25 * 4 = 9; mirrored it is 10 -
    // 0.75 * 4 = 7.
    const float left = position.x - (mirrorX ? 1.0f - pivot.x : pivot.x) * size.x;
    const float bottom = position.y - (mirrorY ? 1.0f - pivot.y : pivot.y) * size.y;
    min = {left, bottom};
    max = {left + size.x, bottom + size.y};
    return true;
}

void SpriteRenderer::draw(RenderContext& context) const {
    const Camera* camera = context.camera();
    Vec2 min;
    Vec2 max;
    if (camera == nullptr || !worldBounds(min, max)) {
        return;
    }
    const Vec2 screenMin = camera->worldToScreen(min);
    const Vec2 screenMax = camera->worldToScreen(max);
    const Vec2 scale = sceneObject().worldScale();
    context.drawSprite(*sprite_,
                       {screenMin.x, screenMin.y, screenMax.x - screenMin.x, screenMax.y - screenMin.y},
                       colour_, flipX_ != (scale.x < 0.0f), flipY_ != (scale.y < 0.0f));
}

bool SpriteRenderer::containsWorldPoint(Vec2 worldPoint) const {
    Vec2 min;
    Vec2 max;
    return pointerTarget_ && worldBounds(min, max) && worldPoint.x >= min.x && worldPoint.x <= max.x &&
           worldPoint.y >= min.y && worldPoint.y <= max.y;
}

}  // namespace engine

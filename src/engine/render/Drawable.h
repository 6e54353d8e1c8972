#pragma once

#include "engine/scene/Component.h"

namespace engine {

class RenderContext;

// World drawables go through the scene's main camera; screen drawables (the UI canvas) draw in
// screen pixels on top of the world.
enum class DrawPass { World = 0, Screen = 1 };

// A component that draws. The scene draws pass by pass, then by sorting order, then in creation order.
class Drawable : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);

    virtual DrawPass drawPass() const { return DrawPass::World; }
    // Before drawing: may refresh this drawable's own render caches (a text's texture, say), nothing else.
    virtual void prepareDraw(RenderContext& context) { (void)context; }
    // Drawing never changes state: it reads the scene and writes pixels, nothing more.
    virtual void draw(RenderContext& context) const = 0;

protected:
    Drawable() = default;
    Drawable(const Drawable&) = default;

private:
    int sortingOrder_ = 0;
};

}  // namespace engine

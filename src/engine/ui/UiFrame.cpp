/*
 * Works out where an object lies on screen and what it inherits: unit, clip, alpha,
 * interactability and pointer blocking. frameOf climbs to the nearest canvas, or to the scene
 * root, and then applies childFrame once for each step back down. Each step copies the parent's
 * frame, adds the parent's clip, applies the child's own components and lets a layout group on the
 * parent have the last word on the rectangle. No result is stored, so each query costs a walk as
 * long as the object is deep.
 */
#include "engine/ui/UiFrame.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// The child's own share of its frame: its rectangle, scale and group.
UiFrame applyOwn(UiFrame frame, const UiFrame& parentFrame, const SceneObject& object) {
    // An object without a UiRect keeps the rectangle and unit copied from its parent.
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const Component& c = object.component(i);
        if (const auto* rect = dynamic_cast<const UiRect*>(&c)) {
            const Vec2 scale = object.localScale();
            frame.rect = rect->layout(parentFrame.rect, parentFrame.unit, object.localPosition().xy(), scale);
            frame.unit = parentFrame.unit.scaled(scale);
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(&c)) {
            if (group->isEnabled()) {
                // Groups combine downwards: two alphas of 0.5 give 0.25, and a flag turned off
                // above cannot be turned on again below.
                frame.alpha *= group->alpha();
                frame.interactable = frame.interactable && group->interactable();
                frame.blocksPointer = frame.blocksPointer && group->blocksPointer();
            }
        }
    }
    return frame;
}

}  // namespace

// All four edges count as inside, so a point on a shared border is in both rectangles.
bool containsPoint(const ScreenRect& rect, Vec2 point) {
    return point.x >= rect.x && point.x <= rect.x + rect.width && point.y >= rect.y &&
           point.y <= rect.y + rect.height;
}

ScreenRect intersect(const ScreenRect& a, const ScreenRect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give size 0, not a negative one: 0 to 10 against 20 to 30 would
    // be -10 wide.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

bool clipsChildren(const SceneObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const auto* control = dynamic_cast<const UiControl*>(&object.component(i));
        if (control != nullptr && control->isEnabled() && control->clipsChildren()) {
            return true;
        }
    }
    return false;
}

UiFrame childFrame(const UiFrame& parentFrame, const SceneObject& parent, const SceneObject& child) {
    UiFrame frame = parentFrame;
    // The clip is the parent's rectangle and goes to the child; the clipping object itself is cut
    // only by viewports above it. Nested viewports narrow to their overlap.
    if (clipsChildren(parent)) {
        frame.clip = parentFrame.clipped ? intersect(parentFrame.clip, parentFrame.rect) : parentFrame.rect;
        frame.clipped = true;
    }
    frame = applyOwn(frame, parentFrame, child);
    // Must follow applyOwn, because the group is given the rectangle the child worked out for
    // itself and its answer replaces it.
    if (const auto* group = parent.getComponent<LayoutGroup>(); group != nullptr && group->isEnabled()) {
        frame.rect = group->place(parentFrame, child, frame.rect);
    }
    return frame;
}

const Canvas* canvasOf(const SceneObject& object) {
    for (const SceneObject* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* canvas = o->getComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

// The optional out-parameter is passed up the recursion and written where the climb ends: the
// canvas found, or null at a root without one.
UiFrame frameOf(const SceneObject& object, const Canvas** canvas) {
    if (const auto* own = object.getComponent<Canvas>()) {
        if (canvas != nullptr) {
            *canvas = own;
        }
        return own->rootFrame();
    }
    if (const SceneObject* parent = object.parent()) {
        return childFrame(frameOf(*parent, canvas), *parent, object);
    }
    if (canvas != nullptr) {
        *canvas = nullptr;
    }
    // With no canvas above, the root is laid out against the whole screen as if that were its
    // parent.
    UiFrame screen;
    const Vec2 size = object.scene().screenSize();
    screen.rect = {0.0f, 0.0f, size.x, size.y};
    return applyOwn(screen, screen, object);
}

}  // namespace engine

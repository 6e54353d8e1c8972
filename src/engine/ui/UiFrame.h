#pragma once

#include "engine/math/Vec.h"
#include "engine/render/RenderContext.h"

namespace engine {

class Canvas;
class SceneObject;

// Where a UI object lies on screen and what its ancestors hand down: computed from the canvas down the
// tree, each object's rectangle inside its parent's.
struct UiFrame {
    // Logical screen pixels, origin bottom-left, y up.
    ScreenRect rect;
    // Screen pixels per canvas unit along x and y: the canvas scale times the local scales above.
    Vec2 unit{1.0f, 1.0f};
    // Product of the transparency groups from the canvas down, this object's own included.
    float alpha = 1.0f;
    // Whether the groups above let controls here take input.
    bool interactable = true;
    // Whether the groups above let the pointer hit things here.
    bool blocksPointer = true;
    // Drawing and hits are cut to clip (a scroll view's viewport) when clipped.
    bool clipped = false;
    ScreenRect clip;
};

bool containsPoint(const ScreenRect& rect, Vec2 point);
ScreenRect intersect(const ScreenRect& a, const ScreenRect& b);
// The frame of a child, from its parent's frame: its UI rectangle (none: it covers its parent; a layout
// group on the parent places it in its line), local scale and transparency group, and the parent's
// clipping.
UiFrame childFrame(const UiFrame& parentFrame, const SceneObject& parent, const SceneObject& child);
// The frame of any object, walking up to the nearest canvas. Without a canvas above, the object lies in
// a full-screen frame of scale 1 and canvas is left nullptr.
UiFrame frameOf(const SceneObject& object, const Canvas** canvas = nullptr);
// The nearest canvas on the object or above it, or nullptr.
const Canvas* canvasOf(const SceneObject& object);
// Whether the object's components make it cut its children to its rectangle.
bool clipsChildren(const SceneObject& object);

}  // namespace engine

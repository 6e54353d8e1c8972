#pragma once

#include "engine/math/Vec.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Component.h"

namespace engine {

struct UiFrame;

// A UI object's layout rectangle within its parent's, in canvas units (reference pixels):
//  - anchorMin and anchorMax: the part of the parent's rectangle the rectangle is tied to, as shares
//    0..1 of the parent (equal anchors tie it to a point; apart, it stretches with the parent);
//  - sizeDelta: the size added to the anchors' span (the plain size for point anchors);
//  - pivot: the point of the rectangle (0..1) that the anchored position places and scaling keeps still;
//  - the anchored position is the object's local position (x, y): the pivot's offset from the anchor
//    point (the anchors' span taken at the pivot's shares). So moving, gliding and tweening a UI object is
//    moving its local position, and its local scale scales it about the pivot.
// An object without a UiRect covers its parent's rectangle.
class UiRect : public Clonable<UiRect> {
public:
    // Centred on the parent, 100 x 100.
    UiRect() = default;
    // Tied to one point of the parent (anchor), placed by pivot, of the given size.
    UiRect(Vec2 anchor, Vec2 pivot, Vec2 size)
        : anchorMin_(anchor), anchorMax_(anchor), pivot_(pivot), sizeDelta_(size) {}
    UiRect(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta)
        : anchorMin_(anchorMin), anchorMax_(anchorMax), pivot_(pivot), sizeDelta_(sizeDelta) {}

    // Centred in the parent with this size.
    static UiRect centred(Vec2 size) { return UiRect({0.5f, 0.5f}, {0.5f, 0.5f}, size); }
    // Covering the parent's rectangle (see setInsets for margins).
    static UiRect stretch() { return UiRect({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}); }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    // Each of these changes what the pointer hits (see Scene::pointerSceneRevision).
    void setAnchorMin(Vec2 anchor) { change(anchorMin_, anchor); }
    void setAnchorMax(Vec2 anchor) { change(anchorMax_, anchor); }
    void setAnchors(Vec2 anchor) {
        change(anchorMin_, anchor);
        change(anchorMax_, anchor);
    }
    void setPivot(Vec2 pivot) { change(pivot_, pivot); }
    void setSizeDelta(Vec2 size) { change(sizeDelta_, size); }

    // The object's local position x, y.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    // For stretching anchors: margins from the anchors' edges, in canvas units (sets size and position).
    void setInsets(float left, float bottom, float right, float top);

    // The rectangle on screen now, in logical screen pixels (y up).
    ScreenRect screenRect() const;
    // Size in canvas units, stretching included (as the parent is now), before the local scale.
    Vec2 size() const;
    // Whether a screen point (logical pixels, y up, as Input gives it) lies inside the rectangle on screen.
    bool containsScreenPoint(Vec2 screenPoint) const;

    // The rectangle inside a parent's frame, with the object's own local position and scale.
    ScreenRect layout(const ScreenRect& parent, Vec2 unit, Vec2 anchoredPosition, Vec2 scale) const;

private:
    void change(Vec2& field, Vec2 value) {
        if (field == value) return;
        field = value;
        notePointerSceneChange();
    }

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine

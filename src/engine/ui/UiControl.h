#pragma once

#include "engine/math/Vec.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Component.h"

namespace engine {

class Input;
struct UiFrame;

// Where the pointer is, for a control's pointer callbacks; logical screen pixels, y up.
struct UiPointerEvent {
    Vec2 position;
    // Movement since the last callback of the same press.
    Vec2 delta;
    // Where the press began.
    Vec2 pressPosition;
};

// A UI component that takes pointer input: its object's rectangle catches the pointer, and the pointer
// hits on its object and the objects below it (unless a control there takes them first) come to it.
// The scene's UI input (UiSystem) calls these at the pointer step of each display frame, in this order:
// enter and exit as the pointer moves over and off; down on a press; begin-drag (with a first drag at
// once), drag, end-drag while a press moves (to the nearest control above the hit that handles drags; a
// control that was pressed but does not drag then gets its up and no click); up on the release; click when
// released over the control that was pressed; scroll, for a turn of the mouse wheel, to the nearest control
// above the hit that handles scrolling. A press also moves the keyboard focus to the control if it takes
// focus.
class UiControl : public Component {
public:
    ScreenRect screenRect() const;
    // Whether a screen point lies inside its rectangle (and inside any clipping viewport above it).
    bool containsScreenPoint(Vec2 screenPoint) const;

    // Whether the rectangle catches the pointer (on by default).
    virtual bool catchesPointer() const { return true; }
    virtual bool handlesDrag() const { return false; }
    // Whether the mouse wheel over it (or over the objects below it) comes to it.
    virtual bool handlesScroll() const { return false; }
    virtual bool takesFocus() const { return false; }
    // Whether drawing and hits below it are cut to its rectangle (a scroll view's viewport).
    virtual bool clipsChildren() const { return false; }

    // Called by the control's canvas before drawing: may refresh looks and render caches, nothing else.
    virtual void prepareUi(RenderContext& context, const UiFrame& frame) {
        (void)context;
        (void)frame;
    }
    // Called by the canvas after drawing its object's graphics, before its children. Drawing never changes
    // state.
    virtual void drawUi(RenderContext& context, const UiFrame& frame) const {
        (void)context;
        (void)frame;
    }

    // A popup (an open drop-down list) lies above every canvas: it catches the pointer first and is drawn
    // last by the control's canvas. Only the scene's one open popup is asked.
    virtual bool popupContains(Vec2 screenPoint) const {
        (void)screenPoint;
        return false;
    }
    virtual void preparePopup(RenderContext& context) { (void)context; }
    virtual void drawPopup(RenderContext& context) const { (void)context; }

protected:
    friend class Canvas;
    friend class UiSystem;

    UiControl() = default;
    UiControl(const UiControl&) = default;

    virtual void onUiPointerEnter(const UiPointerEvent& event) { (void)event; }
    virtual void onUiPointerExit(const UiPointerEvent& event) { (void)event; }
    virtual void onUiPointerDown(const UiPointerEvent& event) { (void)event; }
    virtual void onUiPointerUp(const UiPointerEvent& event) { (void)event; }
    virtual void onUiClick(const UiPointerEvent& event) { (void)event; }
    virtual void onUiBeginDrag(const UiPointerEvent& event) { (void)event; }
    virtual void onUiDrag(const UiPointerEvent& event) { (void)event; }
    virtual void onUiEndDrag(const UiPointerEvent& event) { (void)event; }
    // The wheel turned this frame while the pointer was over it, in notches (positive away from the user).
    virtual void onUiScroll(float notches) { (void)notches; }
    virtual void onUiFocus() {}
    virtual void onUiBlur() {}
    // Each display frame while it has the focus, after the pointer: keys and typed text.
    virtual void onUiKeyboard(const Input& input) { (void)input; }
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vec.h"
#include "engine/scene/SceneExtension.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Canvas;
class Scene;
class UiControl;

// The UI input of one scene: its canvases, the hit test "which UI element lies under this screen point",
// the pointer's enter / exit / down / up / click / drag events for the controls, and the keyboard focus.
// Made by the scene's first canvas; it answers Input::isPointerOverUi for the scene, so that world input
// (a map, a camera) can ignore the pointer while it is over the UI. A press that began over the UI belongs
// to the UI up to and including the frame of its release, wherever the pointer is by then: a button that
// hides its own panel must not let its click fall through to the world behind it.
//
// The hit: among the canvases the one of highest sorting order (then the one created last) that has
// anything under the point; within it the last object in tree order (children after their parent,
// siblings in order: what is drawn on top) whose rectangle holds the point and that has a graphic marked
// as pointer target or a control that catches the pointer. Objects under a transparency group that does
// not block the pointer, and points outside a clipping viewport, are passed over. An open popup (a
// drop-down list) comes before everything.
class UiSystem : public SceneExtension {
public:
    // How far a press must move (logical pixels) before it counts as a drag: the input's own measure,
    // so that the world and the UI agree on what is a click.
    static constexpr float DRAG_THRESHOLD_PIXELS = Input::DRAG_THRESHOLD_PIXELS;

    explicit UiSystem(Scene& scene);
    ~UiSystem() override;

    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);

    struct Hit {
        // The object hit, or nullptr.
        SceneObject* object = nullptr;
        // The control that gets the hit's events: the nearest one on the object or above it (may be nullptr).
        UiControl* control = nullptr;
    };
    Hit hitTest(Vec2 screenPoint) const;
    // hitTest's answer, tested again only when the point or the scene changed since the last test
    // (see Scene::pointerSceneRevision): the pointer's events and isOverUi ask every frame.
    Hit pointerHit(Vec2 screenPoint);
    bool isOverUi(Vec2 screenPoint) { return pointerHit(screenPoint).object != nullptr; }
    // How many hit tests pointerHit has run.
    std::uint64_t hitTestCount() const { return hitTests_; }
    // Whether the current press (or the one released this frame) began over a UI element.
    bool ownsPress() const { return pressOwned_; }

    UiControl* focused() const;
    // Moves the keyboard focus (blurring the control that had it); nullptr drops it.
    void setFocus(UiControl* control);
    UiControl* openPopup() const;
    void setOpenPopup(UiControl* control);
    UiControl* hovered() const;
    // Lets go of the current press without a click or a drag (a long press that showed a tooltip).
    void cancelPress();

    void onPointerStep() override;

private:
    // A control that knows when its object is gone.
    class ControlRef {
    public:
        UiControl* get() const;
        void set(UiControl* control);

    private:
        UiControl* control_ = nullptr;
        ObjectRef object_;
    };

    bool hitCanvas(const Canvas& canvas, Vec2 point, SceneObject*& hit) const;
    static UiControl* controlOf(SceneObject* object, bool dragging);
    static UiControl* scrollerOn(SceneObject& object);

    Scene& scene_;
    std::vector<Canvas*> canvases_;
    ControlRef hovered_;
    ControlRef focused_;
    ControlRef popup_;
    ControlRef press_;
    ControlRef drag_;
    bool pressActive_ = false;
    bool dragging_ = false;
    bool clickEligible_ = false;
    bool pressOwned_ = false;
    // The owned press was released in the last pointer step; ownership ends at the next one.
    bool ownedPressReleased_ = false;
    Vec2 pressPosition_;
    std::uint64_t hitTests_ = 0;
    // The last hit test of pointerHit: where, at which revision of the scene, and what it found.
    std::optional<std::uint64_t> hitRevision_;
    Vec2 hitPoint_;
    Hit hit_;
};

}  // namespace engine

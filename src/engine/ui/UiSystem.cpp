/*
 * Finds which UI object lies under the pointer and turns the mouse or touch state into control
 * callbacks. onPointerStep drives it: the hit gives the hovered control, a press picks the press,
 * drag and focus targets, and later steps carry them through to the release. Wheel turns and keys
 * follow at the end. Callbacks may disable or destroy controls, so targets are held as ControlRef
 * and mostly asked again through usable before a call.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiGraphic.h"

namespace engine {
namespace {

bool usable(const UiControl* control) {
    return control != nullptr && control->isActiveAndEnabled() && !control->sceneObject().isDestroyPending();
}

bool catches(const SceneObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const Component& c = object.component(i);
        if (!c.isEnabled()) {
            continue;
        }
        if (const auto* graphic = dynamic_cast<const UiGraphic*>(&c)) {
            if (graphic->isPointerTarget()) {
                return true;
            }
        } else if (const auto* control = dynamic_cast<const UiControl*>(&c)) {
            if (control->catchesPointer()) {
                return true;
            }
        }
    }
    return false;
}

// Depth first, with each catch overwriting the last, so the hit ends as the object drawn on top: a
// child beats its parent, and a later sibling beats both. A child is walked even when the point is
// outside its rectangle, as its own children may reach beyond it. Nested canvases are left out
// because hitTest takes each registered canvas by itself.
void walkHits(const SceneObject& object, const UiFrame& frame, Vec2 point, SceneObject*& hit) {
    object.forEachChild([&](SceneObject& child) {
        if (!child.activeInHierarchy() || child.isDestroyPending() ||
            child.getComponent<Canvas>() != nullptr) {
            return;
        }
        const UiFrame childFrameValue = childFrame(frame, object, child);
        if (!childFrameValue.blocksPointer ||
            (childFrameValue.clipped && !containsPoint(childFrameValue.clip, point))) {
            return;
        }
        if (containsPoint(childFrameValue.rect, point) && catches(child)) {
            hit = &child;
        }
        walkHits(child, childFrameValue, point, hit);
    });
}

}  // namespace

// The raw pointer is handed out only while object_ still yields its object.
UiControl* UiSystem::ControlRef::get() const {
    return object_.get() != nullptr ? control_ : nullptr;
}

void UiSystem::ControlRef::set(UiControl* control) {
    control_ = control;
    object_ = control != nullptr ? ObjectRef(control->sceneObject()) : ObjectRef();
}

UiSystem::UiSystem(Scene& scene) : scene_(scene) {
    if (Input* input = scene_.services().input) {
        // A press that began on the UI keeps counting as over it, even after the pointer slides
        // off. The hook captures this, so the destructor has to take it away.
        input->setPointerOverUiHook([this](Vec2 point) { return pressOwned_ || isOverUi(point); });
    }
}

UiSystem::~UiSystem() {
    if (Input* input = scene_.services().input) {
        input->setPointerOverUiHook(nullptr);
    }
}

void UiSystem::addCanvas(Canvas& canvas) {
    // A canvas is listed once. The order of the list matters, as hitTest settles equal sorting
    // orders by it.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
        canvases_.push_back(&canvas);
        scene_.notePointerSceneChange();
    }
}

void UiSystem::removeCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
    scene_.notePointerSceneChange();
}

bool UiSystem::hitCanvas(const Canvas& canvas, Vec2 point, SceneObject*& hit) const {
    const SceneObject& root = canvas.sceneObject();
    const UiFrame frame = canvas.rootFrame();
    if (!frame.blocksPointer) {
        return false;
    }
    hit = nullptr;
    // The root is tried first, so anything caught below it replaces it.
    if (containsPoint(frame.rect, point) && catches(root)) {
        hit = const_cast<SceneObject*>(&root);
    }
    walkHits(root, frame, point, hit);
    return hit != nullptr;
}

UiControl* UiSystem::scrollerOn(SceneObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        auto* control = dynamic_cast<UiControl*>(&object.component(i));
        if (control != nullptr && control->handlesScroll() && usable(control)) return control;
    }
    return nullptr;
}

// Climbs from the hit to the nearest enabled control, or with dragging set to the nearest that
// handles drags. The canvas's own object is still searched before the climb stops. Only isEnabled
// is asked here, so onPointerStep checks the result with usable.
UiControl* UiSystem::controlOf(SceneObject* object, bool dragging) {
    for (SceneObject* o = object; o != nullptr; o = o->parent()) {
        for (std::size_t i = 0; i < o->componentCount(); ++i) {
            auto* control = dynamic_cast<UiControl*>(&o->component(i));
            if (control != nullptr && control->isEnabled() && (!dragging || control->handlesDrag())) {
                return control;
            }
        }
        if (o->getComponent<Canvas>() != nullptr) {
            break;
        }
    }
    return nullptr;
}

UiSystem::Hit UiSystem::hitTest(Vec2 screenPoint) const {
    UiControl* popup = popup_.get();
    if (usable(popup) && popup->popupContains(screenPoint)) {
        return {&popup->sceneObject(), popup};
    }
    const Canvas* bestCanvas = nullptr;
    SceneObject* best = nullptr;
    for (const Canvas* canvas : canvases_) {
        if (!canvas->isActiveAndEnabled() || canvas->sceneObject().isDestroyPending()) {
            continue;
        }
        // The later of equal sorting orders lies on top, as it is drawn later.
        if (bestCanvas != nullptr && canvas->sortingOrder() < bestCanvas->sortingOrder()) {
            continue;
        }
        SceneObject* hit = nullptr;
        if (hitCanvas(*canvas, screenPoint, hit)) {
            bestCanvas = canvas;
            best = hit;
        }
    }
    // The object can be set while the control is null: a plain picture that is a pointer target
    // still blocks what lies beneath it.
    return {best, controlOf(best, false)};
}

UiSystem::Hit UiSystem::pointerHit(Vec2 screenPoint) {
    const std::uint64_t revision = scene_.pointerSceneRevision();
    // The cached hit holds while neither the point nor the scene's revision changes, so whatever
    // alters hits must call notePointerSceneChange, as the canvas and popup setters here do.
    if (hitRevision_ != revision || screenPoint != hitPoint_) {
        hit_ = hitTest(screenPoint);
        ++hitTests_;
        hitRevision_ = revision;
        hitPoint_ = screenPoint;
    }
    return hit_;
}

UiControl* UiSystem::focused() const {
    return focused_.get();
}

UiControl* UiSystem::openPopup() const {
    UiControl* popup = popup_.get();
    return usable(popup) ? popup : nullptr;
}

void UiSystem::setOpenPopup(UiControl* control) {
    popup_.set(control);
    scene_.notePointerSceneChange();
}

UiControl* UiSystem::hovered() const {
    return hovered_.get();
}

// Lets the pressed control go at once, with an up and no click. press_ is emptied before the
// callback, so the release sends no second up. The press itself stays active: a drag can still
// begin, and the UI owns the press until it ends.
void UiSystem::cancelPress() {
    clickEligible_ = false;
    UiControl* pressed = press_.get();
    press_.set(nullptr);
    const Input* input = scene_.services().input;
    if (usable(pressed) && input != nullptr) {
        pressed->onUiPointerUp(UiPointerEvent{input->pointerPosition(), {}, pressPosition_});
    }
}

void UiSystem::setFocus(UiControl* control) {
    UiControl* previous = focused_.get();
    if (previous == control) {
        return;
    }
    // Stored before the callbacks run, because onUiBlur may move the focus again; the check below
    // then spares this control a focus call it no longer deserves.
    focused_.set(control);
    if (previous != nullptr) {
        previous->onUiBlur();
    }
    if (control != nullptr && focused_.get() == control) {
        control->onUiFocus();
    }
}

void UiSystem::onPointerStep() {
    const Input* input = scene_.services().input;
    if (input == nullptr) {
        return;
    }
    // Ownership lasts through the frame of the release and is dropped one step later, so a query
    // about that release still finds the pointer over the UI.
    if (ownedPressReleased_) {
        ownedPressReleased_ = false;
        pressOwned_ = false;
    }
    const Vec2 pointer = input->pointerPosition();
    const Hit hit = pointerHit(pointer);
    UiControl* over = usable(hit.control) ? hit.control : nullptr;
    auto event = [&] { return UiPointerEvent{pointer, input->pointerDelta(), pressPosition_}; };

    // A finger that has been lifted leaves the pointer where it was: nothing stays hovered under it.
    const bool hovering = !input->pointerFromTouch() || input->isMouseButtonHeld(MouseButton::Left) ||
                          input->wasMouseButtonPressed(MouseButton::Left) ||
                          input->wasMouseButtonReleased(MouseButton::Left);
    // The frame of a lift still counts as hovering, so a finger that stays on a control gets its
    // exit one step after the up and click.
    UiControl* hover = hovering ? over : nullptr;
    UiControl* previous = hovered_.get();
    if (hover != previous) {
        hovered_.set(hover);
        if (usable(previous)) {
            previous->onUiPointerExit(event());
        }
        if (hover != nullptr) {
            hover->onUiPointerEnter(event());
        }
    }

    if (input->wasMouseButtonPressed(MouseButton::Left)) {
        pressPosition_ = pointer;
        pressActive_ = true;
        // Owned by the object, not the control, so a press on a picture without a control counts
        // as the UI's too.
        pressOwned_ = hit.object != nullptr;
        dragging_ = false;
        clickEligible_ = true;
        press_.set(over);
        UiControl* dragger = controlOf(hit.object, true);
        drag_.set(usable(dragger) ? dragger : nullptr);
        UiControl* focus = focused_.get();
        // A press on empty space, or on a control that takes no focus, clears the focus. A press
        // on the focused control keeps it.
        if (over != focus) {
            setFocus(over != nullptr && over->takesFocus() ? over : nullptr);
        }
        // Read again from press_, since the focus callbacks just above may have destroyed the
        // control.
        if (UiControl* pressed = press_.get()) {
            pressed->onUiPointerDown(event());
        }
    }

    if (pressActive_) {
        UiControl* dragger = drag_.get();
        const Vec2 moved = pointer - pressPosition_;
        if (!dragging_ && usable(dragger) && !input->isPressGesture() &&
            moved.lengthSquared() > DRAG_THRESHOLD_PIXELS * DRAG_THRESHOLD_PIXELS) {
            dragging_ = true;
            UiControl* pressed = press_.get();
            // When the pressed control is itself the dragger, it keeps the press and can still be
            // clicked on release.
            if (pressed != nullptr && pressed != dragger) {
                // The drag takes the press over: the pressed control is let go without a click.
                press_.set(nullptr);
                clickEligible_ = false;
                if (usable(pressed)) {
                    pressed->onUiPointerUp(event());
                }
            }
            dragger->onUiBeginDrag(event());
            if (usable(dragger)) {
                dragger->onUiDrag(event());
            }
        } else if (dragging_ && usable(dragger) && input->pointerDelta() != Vec2{}) {
            dragger->onUiDrag(event());
        }
    }

    if (pressActive_ && input->wasMouseButtonReleased(MouseButton::Left)) {
        pressActive_ = false;
        ownedPressReleased_ = pressOwned_;
        UiControl* dragger = drag_.get();
        // The order is end-drag, up, click. Both references are emptied before the up, so its
        // handler finds no press left to cancel.
        if (dragging_ && usable(dragger)) {
            dragger->onUiEndDrag(event());
        }
        dragging_ = false;
        drag_.set(nullptr);
        UiControl* pressed = press_.get();
        press_.set(nullptr);
        if (usable(pressed)) {
            pressed->onUiPointerUp(event());
            // Tested afresh after the up callback, so a control that its handlers moved or covered
            // gets no click.
            const Hit release = hitTest(pointer);
            // A pinch's fingers never click; nor does a press that became a list's drag (above).
            if (clickEligible_ && !input->isPressGesture() && release.control == pressed && usable(pressed)) {
                pressed->onUiClick(event());
            }
        }
    }

    const float wheel = input->axis(Input::MOUSE_SCROLL_WHEEL_AXIS);
    if (wheel != 0.0f) {
        // Starts at the hit object rather than its control, so a list scrolls even when the
        // pointer is over a button inside it.
        for (SceneObject* o = hit.object; o != nullptr; o = o->parent()) {
            UiControl* scroller = scrollerOn(*o);
            if (scroller != nullptr) {
                scroller->onUiScroll(wheel / Input::SCROLL_WHEEL_AXIS_PER_NOTCH);
                break;
            }
            if (o->getComponent<Canvas>() != nullptr) break;
        }
    }

    // Focus is read last, so a control focused by this frame's press already gets this frame's
    // keys.
    if (UiControl* focus = focused_.get(); usable(focus)) {
        focus->onUiKeyboard(*input);
    }
}

}  // namespace engine

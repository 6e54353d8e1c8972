/*
 * Once a frame, onFrame compares the hovered control with the one being watched and decides
 * whether its name goes up, stays or goes. A changed control or a new press restarts the wait.
 * Names raised by touch take a separate path that outlives the hover. The plate is active just
 * while shown_ is set, since show and hide change both together.
 */
#include "engine/ui/Tooltip.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

const Tooltip* tooltipOf(const UiControl* control) {
    return control != nullptr ? control->sceneObject().getComponent<Tooltip>() : nullptr;
}

}  // namespace

void TooltipDisplay::onCreated() {
    plate_ = &sceneObject().require(PLATE).requireComponent<UiRect>();
    text_ = &sceneObject().require(TEXT).requireComponent<Text>();
    plate_->sceneObject().setActive(false);
}

const std::string& TooltipDisplay::shownText() const {
    static const std::string none;
    return shown_ != nullptr ? text_->text() : none;
}

void TooltipDisplay::onFrame(double /*deltaSeconds*/) {
    UiSystem& ui = scene().extension<UiSystem>();
    const Input& in = input();
    const double now = time().time();
    const UiControl* hovered = ui.hovered();
    const Tooltip* tooltip = tooltipOf(hovered);
    const bool touch = in.pointerFromTouch();
    const bool held = in.isMouseButtonHeld(MouseButton::Left);

    if (shown_ != nullptr && shownByTouch_) {
        // A name shown by a long press stays a moment after the finger lifts, then goes.
        if (!held && liftedAt_ < 0.0) liftedAt_ = now;
        // With a lift at 10.0 the name goes at 11.5. A new press hides it sooner and falls
        // through, so the wait for the pressed control starts in this same frame.
        if (in.wasMouseButtonPressed(MouseButton::Left) ||
            (liftedAt_ >= 0.0 && now - liftedAt_ >= LINGER_SECONDS)) {
            hide();
        }
        if (shown_ != nullptr) return;
    }
    if (tooltip == nullptr || tooltip->text().empty() || (touch && !held)) {
        watched_ = nullptr;
        hide();
        return;
    }
    // A mouse click on the control whose name is up restarts the wait but leaves the name in
    // place.
    if (hovered != watched_ || in.wasMouseButtonPressed(MouseButton::Left)) {
        watched_ = hovered;
        watchedSince_ = now;
        if (shown_ != hovered) hide();
    }
    if (shown_ == hovered) return;
    if (touch) {
        if (held && now - watchedSince_ >= LONG_PRESS_SECONDS) {
            show(*hovered, *tooltip);
            shownByTouch_ = true;
            liftedAt_ = -1.0;
            ui.cancelPress();
        }
    } else if (now - watchedSince_ >= HOVER_SECONDS) {
        show(*hovered, *tooltip);
        shownByTouch_ = false;
    }
}

void TooltipDisplay::show(const UiControl& control, const Tooltip& tooltip) {
    shown_ = &control;
    text_->setText(tooltip.text());
    text_->setFontSize(fontSize * textScale);
    text_->setWraps(false);
    const Vec2 screen = scene().services().screenSize;
    // Capping the width at the screen's keeps the clamp below valid: its lower bound can't pass
    // its upper one.
    const float width = std::min(text_->measureWidth() + 2.0f * PADDING_X, screen.x);
    const float height = fontSize * textScale * 1.4f + 2.0f * PADDING_Y;
    const ScreenRect rect = control.screenRect();
    const float x = std::clamp(rect.x + rect.width / 2.0f, width / 2.0f, screen.x - width / 2.0f);
    // At size 17 and scale 1 the height is 33.8, so on a screen 720 high a control whose top is at
    // 680 fits (719.8) and one at 690 gets its name below.
    const bool above = rect.y + rect.height + GAP + height <= screen.y;
    plate_->setAnchors({0.0f, 0.0f});
    plate_->setPivot({0.5f, above ? 0.0f : 1.0f});
    plate_->setSizeDelta({width, height});
    plate_->setAnchoredPosition({x, above ? rect.y + rect.height + GAP : rect.y - GAP});
    plate_->sceneObject().setActive(true);
}

void TooltipDisplay::hide() {
    if (shown_ == nullptr) return;
    shown_ = nullptr;
    plate_->sceneObject().setActive(false);
}

}  // namespace engine

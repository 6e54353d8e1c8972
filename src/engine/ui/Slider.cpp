/*
 * Holds a number within a range and keeps it in step with the anchors of a fill and a handle.
 * Changes to the value, from code or pointer, end in set(), which clamps, stores, moves the parts
 * and then runs the actions. Pointer input gets there by turning a screen x into a share of the
 * track's width.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiRect.h"

namespace engine {

// A reversed range collapses onto its minimum: 5 and 2 become 5 to 5.
Slider::Slider(float minValue, float maxValue, float value, bool wholeNumbers)
    : min_(minValue), max_(std::max(minValue, maxValue)), wholeNumbers_(wholeNumbers) {
    value_ = clampValue(value);
}

float Slider::clampValue(float value) const {
    float result = std::clamp(value, min_, max_);
    if (wholeNumbers_) {
        // Rounding can leave a fractional range, so the result is held to the whole numbers inside
        // it: in 0.2 to 2.6, 2.6 rounds to 3 and comes back to 2.
        result = std::clamp(std::round(result), std::ceil(min_), std::floor(max_));
    }
    return result;
}

void Slider::setRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = std::max(minValue, maxValue);
    set(value_, true);
    placeParts();
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    set(value_, true);
}

void Slider::setValue(float value) {
    set(value, true);
}

void Slider::setValueWithoutNotify(float value) {
    set(value, false);
}

float Slider::normalizedValue() const {
    // An empty range gives 0 instead of dividing by zero.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::setNormalizedValue(float share) {
    setValue(min_ + std::clamp(share, 0.0f, 1.0f) * (max_ - min_));
}

void Slider::set(float value, bool notify) {
    const float next = clampValue(value);
    const bool changed = next != value_;
    // Stored and shown before the actions run, so an action that reads the slider sees the new
    // value, and one that sets the same value again does not start another round.
    value_ = next;
    placeParts();
    if (changed && notify) {
        onValueChanged_.invoke(value_);
    }
}

void Slider::setFillRect(UiRect* fill) {
    fill_ = fill;
    placeParts();
}

void Slider::setHandleRect(UiRect* handle) {
    handle_ = handle;
    placeParts();
}

void Slider::placeParts() {
    const float share = normalizedValue();
    if (fill_ != nullptr) {
        // Only the x anchors follow the value; the y anchors keep what the layout gave them.
        fill_->setAnchorMin({0.0f, fill_->anchorMin().y});
        fill_->setAnchorMax({share, fill_->anchorMax().y});
    }
    if (handle_ != nullptr) {
        handle_->setAnchorMin({share, handle_->anchorMin().y});
        handle_->setAnchorMax({share, handle_->anchorMax().y});
    }
}

void Slider::onCreated() {
    placeParts();
}

void Slider::onCloned(const CloneMap& map) {
    Selectable::onCloned(map);
    fill_ = map.remap(fill_);
    handle_ = map.remap(handle_);
}

ScreenRect Slider::trackRect() const {
    // The parent is measured, not the part itself, because the part moves with the value.
    const UiRect* part = handle_ != nullptr ? handle_ : fill_;
    if (part != nullptr && part->sceneObject().parent() != nullptr) {
        return frameOf(*part->sceneObject().parent()).rect;
    }
    return screenRect();
}

void Slider::followPointer(Vec2 point) {
    const ScreenRect track = trackRect();
    if (track.width <= 0.0f) {
        return;
    }
    setNormalizedValue((point.x - grabOffset_ - track.x) / track.width);
}

void Slider::onUiPointerDown(const UiPointerEvent& event) {
    Selectable::onUiPointerDown(event);
    if (!isInteractable()) {
        return;
    }
    grabOffset_ = 0.0f;
    if (handle_ != nullptr) {
        const UiFrame frame = frameOf(handle_->sceneObject());
        if (containsPoint(frame.rect, event.position)) {
            // With a handle from x 100 to 120, a press at 114 stores 4; followPointer takes it off
            // again, so the value stays put until the pointer moves.
            grabOffset_ = event.position.x - (frame.rect.x + frame.rect.width * 0.5f);
        }
    }
    followPointer(event.position);
}

void Slider::onUiDrag(const UiPointerEvent& event) {
    // Asked again on each drag, since the slider may be disabled in mid-press.
    if (isInteractable()) {
        followPointer(event.position);
    }
}

}  // namespace engine

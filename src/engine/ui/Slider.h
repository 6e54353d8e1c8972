#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class UiRect;

// A horizontal slider: a value in [minValue, maxValue] that the player sets by pressing on the slider
// (the value jumps to the pointer) and dragging it; each change of the value runs the value-changed
// actions once, with the new value. Setting the value from code runs them too (when it changes), and
// setValueWithoutNotify does not. The fill rectangle, if any, stretches from the left to the value; the
// handle rectangle, if any, sits at the value; both are moved through their anchors. The track that the
// pointer maps onto is the handle's parent (else the fill's parent, else the slider itself).
class Slider : public Clonable<Slider, Selectable> {
public:
    Slider() = default;
    Slider(float minValue, float maxValue, float value = 0.0f, bool wholeNumbers = false);

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // The value stays within the new range (clamped, actions run if it moves).
    void setRange(float minValue, float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);

    float value() const { return value_; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // The value as a share 0..1 of the range.
    float normalizedValue() const;
    void setNormalizedValue(float share);

    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    UiRect* fillRect() const { return fill_; }
    void setFillRect(UiRect* fill);
    UiRect* handleRect() const { return handle_; }
    void setHandleRect(UiRect* handle);

    bool handlesDrag() const override { return true; }

protected:
    void onCreated() override;
    void onCloned(const CloneMap& map) override;
    void onUiPointerDown(const UiPointerEvent& event) override;
    void onUiDrag(const UiPointerEvent& event) override;

private:
    void set(float value, bool notify);
    float clampValue(float value) const;
    void placeParts();
    ScreenRect trackRect() const;
    void followPointer(Vec2 point);

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    UiRect* fill_ = nullptr;
    UiRect* handle_ = nullptr;
    // Pointer x minus the handle's centre when the press began on the handle (so it does not jump).
    float grabOffset_ = 0.0f;
    UiEvent<float> onValueChanged_;
};

}  // namespace engine

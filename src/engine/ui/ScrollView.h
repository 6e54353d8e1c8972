#pragma once

#include "engine/ui/UiControl.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class UiRect;

// A horizontal scroll view: its rectangle is the viewport that clips its children, and dragging on it
// (anywhere over it, its items included) moves its content object sideways with the pointer. The drag
// begin, drag and drag end are events of their own, for code that snaps the content page by page.
// With clamping on (the default) a drag cannot pull the content's edges inside the viewport; the
// content is free to be moved by code (a tween) either way. A button inside the view that the player
// starts dragging is not clicked. The mouse wheel over the view scrolls it too (vertically if it scrolls
// vertically, else sideways), SCROLL_PIXELS_PER_NOTCH a notch, within the same clamping; a wheel
// turned away from the user brings the top (or the left end) into view.
class ScrollView : public Clonable<ScrollView, UiControl> {
public:
    static constexpr float SCROLL_PIXELS_PER_NOTCH = 40.0f;

    ScrollView() = default;

    UiRect* content() const { return content_; }
    void setContent(UiRect* content) { content_ = content; }
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool horizontal) { horizontal_ = horizontal; }
    bool vertical() const { return vertical_; }
    void setVertical(bool vertical) { vertical_ = vertical; }
    bool clamped() const { return clamped_; }
    void setClamped(bool clamped) { clamped_ = clamped; }
    bool clipping() const { return clipping_; }
    void setClipping(bool clipping) {
        clipping_ = clipping;
        notePointerSceneChange();
    }
    bool isDragging() const { return dragging_; }

    UiEvent<const UiPointerEvent&>& onBeginDrag() { return onBeginDrag_; }
    UiEvent<const UiPointerEvent&>& onDrag() { return onDrag_; }
    UiEvent<const UiPointerEvent&>& onEndDrag() { return onEndDrag_; }

    bool handlesDrag() const override { return true; }
    bool handlesScroll() const override { return horizontal_ || vertical_; }
    bool clipsChildren() const override { return clipping_; }

protected:
    void onCloned(const CloneMap& map) override;
    void onUiBeginDrag(const UiPointerEvent& event) override;
    void onUiDrag(const UiPointerEvent& event) override;
    void onUiEndDrag(const UiPointerEvent& event) override;
    void onUiScroll(float notches) override;

private:
    void moveContent(Vec2 pointer);

    UiRect* content_ = nullptr;
    bool horizontal_ = true;
    bool vertical_ = false;
    bool clamped_ = true;
    bool clipping_ = true;
    bool dragging_ = false;
    Vec2 contentStart_;
    UiEvent<const UiPointerEvent&> onBeginDrag_;
    UiEvent<const UiPointerEvent&> onDrag_;
    UiEvent<const UiPointerEvent&> onEndDrag_;
};

}  // namespace engine

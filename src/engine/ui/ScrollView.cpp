#include "engine/ui/ScrollView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// How far (in screen pixels) to shift a span [low, high] so that it covers [viewLow, viewHigh]; a span
// narrower than the view keeps its low edge on the view's.
float coverShift(float low, float high, float viewLow, float viewHigh) {
    if (high - low <= viewHigh - viewLow) {
        return viewLow - low;
    }
    if (low > viewLow) {
        return viewLow - low;
    }
    if (high < viewHigh) {
        return viewHigh - high;
    }
    return 0.0f;
}

}  // namespace

void ScrollView::onCloned(const CloneMap& map) {
    content_ = map.remap(content_);
}

void ScrollView::onUiBeginDrag(const UiPointerEvent& event) {
    dragging_ = true;
    if (content_ != nullptr) {
        contentStart_ = content_->anchoredPosition();
    }
    onBeginDrag_.invoke(event);
}

void ScrollView::onUiDrag(const UiPointerEvent& event) {
    moveContent(event.position - event.pressPosition);
    onDrag_.invoke(event);
}

void ScrollView::onUiEndDrag(const UiPointerEvent& event) {
    dragging_ = false;
    onEndDrag_.invoke(event);
}

void ScrollView::onUiScroll(float notches) {
    if (content_ == nullptr || dragging_) {
        return;
    }
    // The wheel moves the content as a drag of that many pixels would: forwards pulls it down (or right).
    const float pixels = -notches * SCROLL_PIXELS_PER_NOTCH;
    contentStart_ = content_->anchoredPosition();
    moveContent(vertical_ ? Vec2{0.0f, pixels} : Vec2{-pixels, 0.0f});
}

void ScrollView::moveContent(Vec2 pointerMoved) {
    if (content_ == nullptr) {
        return;
    }
    SceneObject& object = content_->sceneObject();
    const SceneObject* parent = object.parent();
    const Vec2 unit = parent != nullptr ? frameOf(*parent).unit : Vec2{1.0f, 1.0f};
    Vec2 position = contentStart_;
    if (horizontal_ && unit.x != 0.0f) {
        position.x += pointerMoved.x / unit.x;
    }
    if (vertical_ && unit.y != 0.0f) {
        position.y += pointerMoved.y / unit.y;
    }
    content_->setAnchoredPosition(position);
    if (!clamped_) {
        return;
    }
    const ScreenRect view = screenRect();
    const ScreenRect rect = content_->screenRect();
    if (horizontal_ && unit.x != 0.0f) {
        position.x += coverShift(rect.x, rect.x + rect.width, view.x, view.x + view.width) / unit.x;
    }
    if (vertical_ && unit.y != 0.0f) {
        // Content hangs from the view's top edge when it is shorter.
        const float shift = rect.height <= view.height
                                ? (view.y + view.height) - (rect.y + rect.height)
                                : coverShift(rect.y, rect.y + rect.height, view.y, view.y + view.height);
        position.y += shift / unit.y;
    }
    content_->setAnchoredPosition(position);
}

}  // namespace engine

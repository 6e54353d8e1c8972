/*
 * Turns each finished drag into a step of one item: the start of the drag is remembered, its end
 * gives the direction, and the content is tweened by one item's length. The distance dragged does
 * not matter, only its sign.
 */
#include "panels/SlideScrollView.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTween.h"

void SlideScrollView::onCreated() {
    auto& view = requireComponent<engine::ScrollView>();
    contentTrans = view.content();
    // One step is a cell plus its gap: 300 and 20 give 320, so going from item 1 to 2 moves the
    // content from x = 0 to -320.
    moveOneItemLength = static_cast<float>(cellLength + spaceing);
    if (contentTrans != nullptr) currentContentLocalPos = contentTrans->sceneObject().localPosition();
    currenIndex = 1;
    view.onBeginDrag().addListener(
        [this](const engine::UiPointerEvent& event) { beginMousePositionX = event.position.x; });
    view.onEndDrag().addListener([this](const engine::UiPointerEvent& event) { endDrag(event.position.x); });
}

void SlideScrollView::endDrag(float pointerX) {
    endMousePositionX = pointerX;
    float offset = 0.0f;
    if (beginMousePositionX - endMousePositionX > 0.0f) {
        // The index counts from 1, so the last item is totalItemNum and nothing lies beyond it.
        if (currenIndex >= totalItemNum) return;
        currenIndex += 1;
        offset = -moveOneItemLength;
    } else {
        if (currenIndex < 2) return;
        currenIndex -= 1;
        offset = moveOneItemLength;
    }
    if (contentTrans == nullptr) return;
    engine::startAnchoredPositionTween(*this, *contentTrans,
                                       {currentContentLocalPos.x + offset, currentContentLocalPos.y},
                                       SNAP_SECONDS, engine::Ease::InOutQuint);
    // Moved to the target at once, so a drag that ends during the tween steps from where the
    // content will rest, not from where it is.
    currentContentLocalPos.x += offset;
}

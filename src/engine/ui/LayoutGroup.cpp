/*
 * Computes a child's place by walking all its siblings again on each call, so no layout state is
 * stored and changes in size, order or activity show at the next call. Lengths are in screen
 * pixels; spacing and padding are scaled from canvas units.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiRect.h"

namespace engine {

bool LayoutGroup::takesPlace(const SceneObject& child) {
    return child.activeSelf() && !child.isDestroyPending();
}

// Only the size of the layout result is used. A child without a UiRect counts as long as the whole
// group.
float LayoutGroup::lengthOf(const UiFrame& groupFrame, const SceneObject& child) const {
    const UiRect* rect = child.getComponent<UiRect>();
    const ScreenRect own =
        rect != nullptr ? rect->layout(groupFrame.rect, groupFrame.unit, {0.0f, 0.0f}, child.localScale())
                        : groupFrame.rect;
    return direction_ == Direction::Horizontal ? own.width : own.height;
}

ScreenRect LayoutGroup::place(const UiFrame& groupFrame, const SceneObject& child,
                              const ScreenRect& ownRect) const {
    const bool horizontal = direction_ == Direction::Horizontal;
    const float unit = horizontal ? groupFrame.unit.x : groupFrame.unit.y;
    const float gap = spacing_ * unit;
    float cursor = 0.0f;
    float childStart = 0.0f;
    int placed = 0;
    sceneObject().forEachChild([&](SceneObject& sibling) {
        // The child asked about is counted even when inactive, so it still gets a position.
        if (!takesPlace(sibling) && &sibling != &child) return;
        if (placed > 0) cursor += gap;
        if (&sibling == &child) childStart = cursor;
        cursor += lengthOf(groupFrame, sibling);
        ++placed;
    });
    const float total = cursor;
    const float before = childStart;
    const float groupLength = horizontal ? groupFrame.rect.width : groupFrame.rect.height;
    // Padding has no effect when centred. Children of 50, 30 and 20 with gaps of 10 total 120; in
    // a group of 200 the line starts at 40 and the second child at 40 + 60 = 100.
    const float start = alignment_ == Alignment::Center ? (groupLength - total) / 2.0f : padding_ * unit;
    ScreenRect out = ownRect;
    if (horizontal) {
        out.x = groupFrame.rect.x + start + before;
        out.y = groupFrame.rect.y + (groupFrame.rect.height - ownRect.height) / 2.0f;
    } else {
        // Screen y grows upwards, so a column runs down from the group's top edge, and the child's
        // height is subtracted to reach its lower edge.
        out.y = groupFrame.rect.y + groupFrame.rect.height - start - before - ownRect.height;
        out.x = groupFrame.rect.x + (groupFrame.rect.width - ownRect.width) / 2.0f;
    }
    return out;
}

}  // namespace engine

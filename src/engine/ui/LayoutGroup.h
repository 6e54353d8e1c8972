#pragma once

#include "engine/render/RenderContext.h"
#include "engine/scene/Component.h"

namespace engine {

struct UiFrame;
class SceneObject;

// Lines up the children of its object in a row or a column, in child order, by their sizes: a
// child's own position is ignored while the group is enabled. Inactive children and children
// waiting for destruction take no place. Across the line, children are centred.
class LayoutGroup : public Clonable<LayoutGroup> {
public:
    enum class Direction { Horizontal, Vertical };
    // Where the line starts: at the leading edge (left, or top) after the padding, or centred.
    enum class Alignment { Start, Center };

    LayoutGroup() = default;
    LayoutGroup(Direction direction, float spacing, float padding = 0.0f,
                Alignment alignment = Alignment::Start)
        : direction_(direction), alignment_(alignment), spacing_(spacing), padding_(padding) {}

    Direction direction() const { return direction_; }
    Alignment alignment() const { return alignment_; }
    float spacing() const { return spacing_; }
    float padding() const { return padding_; }

    // The rectangle of child (one of this object's children) in the line, given the group's frame and
    // the rectangle the child would take on its own, which gives its size.
    ScreenRect place(const UiFrame& groupFrame, const SceneObject& child, const ScreenRect& ownRect) const;

private:
    // The child's length along the line, in screen pixels.
    float lengthOf(const UiFrame& groupFrame, const SceneObject& child) const;
    static bool takesPlace(const SceneObject& child);

    Direction direction_ = Direction::Vertical;
    Alignment alignment_ = Alignment::Start;
    float spacing_ = 0.0f;
    float padding_ = 0.0f;
};

}  // namespace engine

#pragma once

#include "engine/math/Vec.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Component.h"

namespace engine {

struct UiFrame;

// Something a canvas draws in its object's rectangle: an image or a text. Graphics are drawn by their
// canvas in tree order (parents before children, siblings in order), so later ones lie on top.
class UiGraphic : public Component {
public:
    Colour colour() const { return colour_; }
    void setColour(Colour colour) { colour_ = colour; }
    // When set, the graphic's rectangle catches the pointer (the hit goes to the nearest control on its
    // object or above it) and counts as "pointer over UI".
    bool isPointerTarget() const { return pointerTarget_; }
    void setPointerTarget(bool target) {
        if (target == pointerTarget_) return;
        pointerTarget_ = target;
        notePointerSceneChange();
    }

    // A look a control lays over the colour (its hover, pressed and disabled tints). Render state only:
    // set while a frame is prepared for drawing.
    Colour stateTint() const { return stateTint_; }
    void setStateTint(Colour tint) { stateTint_ = tint; }

    ScreenRect screenRect() const;

    // Before drawing: may refresh this graphic's render caches (a text's texture), nothing else.
    virtual void prepareUi(RenderContext& context, const UiFrame& frame) {
        (void)context;
        (void)frame;
    }
    // Drawing never changes state.
    virtual void drawUi(RenderContext& context, const UiFrame& frame) const = 0;

protected:
    UiGraphic(Colour colour, bool pointerTarget) : colour_(colour), pointerTarget_(pointerTarget) {}
    UiGraphic(const UiGraphic&) = default;

    // The colour times the state tint, its alpha times the groups' alpha.
    Colour drawColour(const UiFrame& frame) const;

private:
    Colour colour_;
    bool pointerTarget_;
    Colour stateTint_ = Colour::white();
};

}  // namespace engine

#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/UiControl.h"

namespace engine {

class UiGraphic;

// Tints laid over a control's target graphic in each of its looks.
struct ColourStates {
    Colour normal = Colour::white();
    Colour highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Colour pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Colour disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// Pictures shown instead of the target image's own in a look; an empty one keeps the image's own.
struct SpriteStates {
    SpritePtr highlighted;
    SpritePtr pressed;
    SpritePtr disabled;
};

enum class SelectableLook : std::uint8_t { Normal, Highlighted, Pressed, Disabled };

// A control with an interactable state and looks: normal, highlighted while the pointer is over it,
// pressed while held down over it, disabled (dimmed) while it, or a transparency group above it, is not
// interactable. A control that is not interactable ignores its input. The looks tint its target graphic
// (the first graphic on its own object unless set otherwise), and with sprite states swap its picture.
class Selectable : public UiControl {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    // Its own state and every transparency group above it.
    bool isInteractable() const;

    UiGraphic* targetGraphic() const;
    void setTargetGraphic(UiGraphic* graphic);
    const ColourStates& colours() const { return colours_; }
    void setColours(const ColourStates& colours) { colours_ = colours; }
    void setSpriteStates(SpriteStates sprites) { sprites_ = std::move(sprites); }

    SelectableLook look() const;
    bool isHovered() const { return hovered_; }
    bool isPressed() const { return pressed_; }

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    void onCloned(const CloneMap& map) override;
    void onUiPointerEnter(const UiPointerEvent& event) override;
    void onUiPointerExit(const UiPointerEvent& event) override;
    void onUiPointerDown(const UiPointerEvent& event) override;
    void onUiPointerUp(const UiPointerEvent& event) override;
    void prepareUi(RenderContext& context, const UiFrame& frame) override;

private:
    SelectableLook lookFor(bool groupsInteractable) const;

    bool interactable_ = true;
    UiGraphic* target_ = nullptr;
    bool targetSet_ = false;
    ColourStates colours_;
    SpriteStates sprites_;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine

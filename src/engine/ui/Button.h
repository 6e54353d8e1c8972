#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

// A button: clicking it runs its click actions, unless it is not interactable (then it is drawn dimmed
// and ignores clicks). Its label is the first text on its object or below it, usually a child "label".
//
//   ui.child("okButton", [&](ObjectBuilder& b) {
//       b.at(0, -100).with<UiRect>(UiRect::centred({200, 60})).with<Image>(buttonSprite).with<Button>()
//        .child("label", [](ObjectBuilder& l) { l.with<UiRect>(UiRect::stretch()).with<Text>("OK", 28); });
//   });
//   scene.require("Canvas/okButton").requireComponent<Button>().onClick().addListener([&] { ... });
class Button : public Clonable<Button, Selectable> {
public:
    Button() = default;

    UiEvent<>& onClick() { return onClick_; }
    // Runs the click actions as a click would (nothing when not interactable).
    void click();

    // The label, or nullptr.
    Text* label() const;
    // Sets the label's text; a button without a label is an error naming it.
    void setLabel(std::string text);

protected:
    void onUiClick(const UiPointerEvent& event) override;

private:
    UiEvent<> onClick_;
};

}  // namespace engine

#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class ObjectBuilder;
class Text;
}  // namespace engine

// A button with a text label: its own image and button, and the text of its child "label".
// The owner sets the label and the click actions.
class TextButton : public engine::Clonable<TextButton> {
public:
    static inline const char* LABEL_CHILD = "label";
    static inline const char* ROUNDED_BACKGROUND = "button2_rounded_CC.9";

    engine::Text* label() const { return label_; }
    engine::Image* background() const { return background_; }
    engine::Button* button() const { return button_; }

protected:
    void onCreated() override;
    // Gives the button the rounded background; nothing calls it by itself.
    virtual void postAwake();

private:
    engine::Text* label_ = nullptr;
    engine::Image* background_ = nullptr;
    engine::Button* button_ = nullptr;
};

// Gives a button object with a "label" child its text-button component: a game's own kind of
// TextButton, or TextButton itself (addTextButton). The framework's boards and screens read it as a
// TextButton, whichever kind it is.
using TextButtonMaker = void (*)(engine::ObjectBuilder& button);
void addTextButton(engine::ObjectBuilder& button);

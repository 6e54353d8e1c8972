#pragma once

#include <string>

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"
#include "enginecore/BoardContext.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The modal board shown for a notification text. It fills its texts; its screen shows it, pauses the
// logic clock meanwhile, and hides it (resuming the clock) when the button is pressed.
class NotificationMaskBoard : public engine::Component, public BoardSetUp {
public:
    static inline const char* LABEL_CHILD = "label";
    static inline const char* BUTTON_CHILD = "button";
    static inline const char* BUTTON_TEXT_PATH = "button/text";
    static inline const char* BACKGROUND_CHILD = "background";
    // The same in every language.
    static inline const char* BUTTON_TEXT = "OK";

    // The button asks the context's screen to hide the board.
    void postTemplateInitialization(const BoardContext& context);
    void setData(const std::string& data);

protected:
    void onCreated() override;
    void onFirstFrame() override { requireSetUp("NotificationMaskBoard"); }
    // Boards may be set up while hidden, before their onCreated has run.
    void lookUpChildren();

private:
    bool childrenFound = false;
    // The one click action; a second set-up replaces it rather than adding another.
    std::optional<engine::UiEvent<>::ActionId> clickAction;
    engine::Text* label = nullptr;
    engine::Button* button = nullptr;
    engine::Text* buttonText = nullptr;
    engine::Image* background = nullptr;
};

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"
#include "enginecore/BoardContext.h"
#include "gamelib/context/Language.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class AbstractAchievement;
class TextButton;

// The modal board shown on an achievement unlock. It fills its texts; its screen shows it, pauses the
// logic clock meanwhile, and hides it (resuming the clock) when the back button is pressed.
class AchievementMaskBoard : public engine::Component, public BoardSetUp {
public:
    static inline const char* CONGRATULATION_LABEL_CHILD = "congratulationLabel";
    static inline const char* BUTTON_CHILD = "button";
    static inline const char* BACKGROUND_CHILD = "background";
    static constexpr int BACK_TEXT_INDEX = 2;
    // Achievement text BACK_TEXT_INDEX, or "OK" for a list too short to have one.
    static std::string backText(const std::vector<std::string>& texts);

    // The back text in the context's language; the back button asks the context's screen to hide it.
    void postTemplateInitialization(const BoardContext& context);
    void setAchievementPrototype(const AbstractAchievement& prototype);

protected:
    void onCreated() override;
    void onFirstFrame() override { requireSetUp("AchievementMaskBoard"); }
    // Boards may be set up while hidden, before their onCreated has run.
    void lookUpChildren();

private:
    bool childrenFound = false;
    // The one click action; a second set-up replaces it rather than adding another.
    std::optional<engine::UiEvent<>::ActionId> clickAction;
    engine::Text* congratulationLabel = nullptr;
    TextButton* backTextButton = nullptr;
    engine::Image* background = nullptr;
};

#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"
#include "gamelib/context/Language.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class AbstractAchievement;
class AbstractTextureManager;
class IAchievementUnlockCallback;
class IGameDictionary;
class TextButton;

// The modal board shown on an achievement unlock. It fills its texts; its owner shows it, pauses the
// logic clock meanwhile, and hides it when the back button is pressed.
class AchievementMaskBoard : public engine::Component {
public:
    static inline const char* CONGRATULATION_LABEL_CHILD = "congratulationLabel";
    static inline const char* BUTTON_CHILD = "button";
    static inline const char* BACKGROUND_CHILD = "background";
    static constexpr int BACK_TEXT_INDEX = 2;

    // logicFramePause, when given, is the owner's pause flag: the back button clears it before
    // asking the owner to hide the board, so the clock never stays paused behind a closed board.
    void postTemplateInitialization(const AbstractTextureManager& textureManager, IGameDictionary& dictionary,
                                    Language language, IAchievementUnlockCallback& parent,
                                    bool* logicFramePause = nullptr);
    void setAchievementPrototype(const AbstractAchievement& prototype);

protected:
    void onCreated() override;
    // Boards may be set up while hidden, before their onCreated has run.
    void lookUpChildren();

private:
    bool childrenFound = false;
    IAchievementUnlockCallback* parent = nullptr;
    bool* logicFramePause = nullptr;
    // The one click action; a second set-up replaces it rather than adding another.
    std::optional<engine::UiEvent<>::ActionId> clickAction;
    engine::Text* congratulationLabel = nullptr;
    TextButton* backTextButton = nullptr;
    engine::Image* background = nullptr;
};

/*
 * Fills the achievement board's texts and picture and connects its back button to the screen's
 * hide service. Set-up and the choice of an achievement may come before or after creation, since
 * each first makes sure the children are found. The board never hides itself: a click only asks
 * the services in the stored context.
 */
#include "enginecore/boards/AchievementMaskBoard.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "enginecore/AbstractTextureManager.h"
#include "enginecore/TextButton.h"
#include "gamelib/achievement/AbstractAchievement.h"
#include "gamelib/context/IGameDictionary.h"
#include "gamelib/event/EventListeners.h"

void AchievementMaskBoard::onCreated() {
    lookUpChildren();
}

void AchievementMaskBoard::lookUpChildren() {
    if (childrenFound) {
        return;
    }
    auto& self = sceneObject();
    congratulationLabel = &self.require(CONGRATULATION_LABEL_CHILD).requireComponent<engine::Text>();
    backTextButton = &self.require(BUTTON_CHILD).requireComponent<TextButton>();
    background = &self.require(BACKGROUND_CHILD).requireComponent<engine::Image>();
    childrenFound = true;
}

void AchievementMaskBoard::postTemplateInitialization(const BoardContext& boardContext) {
    lookUpChildren();
    // Stored before anything below calls context().
    storeContext(boardContext);
    background->setSprite(context().textures().achievementMaskBoardTexture);
    // Through the objects, not the button's own look-ups, which wait until the board is first shown.
    engine::SceneObject& buttonObject = backTextButton->sceneObject();
    buttonObject.require(TextButton::LABEL_CHILD)
        .requireComponent<engine::Text>()
        .setText(backText(context().gameDictionary().getAchievementTexts(context().language)));
    engine::Button& backButton = buttonObject.requireComponent<engine::Button>();
    // Without the removal, a board set up twice would ask to be hidden twice for one click.
    if (clickAction) {
        backButton.onClick().removeListener(*clickAction);
    }
    clickAction =
        backButton.onClick().addListener([this] { context().services().hideAchievementMaskBoard(); });
}

std::string AchievementMaskBoard::backText(const std::vector<std::string>& texts) {
    // With three texts the last, index 2, is used; with two the result is "OK".
    return static_cast<std::size_t>(BACK_TEXT_INDEX) < texts.size() ? texts[BACK_TEXT_INDEX] : "OK";
}

void AchievementMaskBoard::setAchievementPrototype(const AbstractAchievement& prototype) {
    // Needs only the label, not the context, so it also works before set-up.
    lookUpChildren();
    congratulationLabel->setText(prototype.congratulationText);
}

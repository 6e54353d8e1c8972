/*
 * Wires the notification board to its context: set-up stores the context, paints the background,
 * captions the button and hooks its click, while setData only writes the message. Either call may
 * come first, since both look up the children themselves.
 */
#include "enginecore/boards/NotificationMaskBoard.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "enginecore/AbstractTextureManager.h"
#include "gamelib/context/IGameDictionary.h"

void NotificationMaskBoard::onCreated() {
    lookUpChildren();
}

void NotificationMaskBoard::lookUpChildren() {
    if (childrenFound) {
        return;
    }
    auto& self = sceneObject();
    label = &self.require(LABEL_CHILD).requireComponent<engine::Text>();
    button = &self.require(BUTTON_CHILD).requireComponent<engine::Button>();
    buttonText = &self.require(BUTTON_TEXT_PATH).requireComponent<engine::Text>();
    background = &self.require(BACKGROUND_CHILD).requireComponent<engine::Image>();
    childrenFound = true;
}

void NotificationMaskBoard::postTemplateInitialization(const BoardContext& boardContext) {
    lookUpChildren();
    storeContext(boardContext);
    background->setSprite(context().textures().achievementMaskBoardTexture);
    buttonText->setText(BUTTON_TEXT);
    // Without this removal, a board set up twice would ask the screen to hide it twice for one
    // press.
    if (clickAction) {
        button->onClick().removeListener(*clickAction);
    }
    clickAction = button->onClick().addListener([this] { context().services().hideNotificationMaskBoard(); });
}

void NotificationMaskBoard::setData(const std::string& data) {
    lookUpChildren();
    label->setText(data);
}

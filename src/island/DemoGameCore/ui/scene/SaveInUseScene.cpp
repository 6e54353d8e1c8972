/*
 * Builds a screen that stands by itself: a camera with a plain background colour, and a canvas
 * holding a picture, a thin shade and a board with the message and one button. The builder joins
 * the given lines into the message and attaches a small component to the button, which sets the
 * label and the click action on its first frame.
 */
#include "DemoGameCore/ui/scene/SaveInUseScene.h"

#include "DemoGameCore/logic/SaveInUseTexts.h"
#include "DemoGameCore/ui/scene/UiKit.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace {

using uikit::centred;

// The one thing to do here: quit.
class SaveInUseQuit : public engine::Component {
protected:
    void onFirstFrame() override {
        engine::Button& button = requireComponent<engine::Button>();
        sceneObject()
            .require(TextButton::LABEL_CHILD)
            .requireComponent<engine::Text>()
            .setText(SaveInUseTexts::quitLabelInEveryLanguage());
        button.onClick().addListener([this] { platform().quit(); });
    }
};

}  // namespace

void buildSaveInUseScene(engine::SceneBuilder& s, const std::vector<std::string>& lines) {
    engine::Resources& r = s.resources();
    std::string message;
    // The lines "A" and "B" become "A", a blank line, then "B". No separator goes before the first
    // line, and an empty list leaves the message empty.
    for (const std::string& line : lines) message += (message.empty() ? "" : "\n\n") + line;
    s.object("Main Camera").add<engine::Camera>().setBackgroundColour(uikit::colourOf(assets::SEA_COLOR));
    s.object(SaveInUseScene::SCREEN, [&](engine::ObjectBuilder& screen) {
        screen.with<engine::Canvas>();
        uikit::image(screen, "background", centred(1024, 768), uikit::sprite(r, assets::AREAS_1));
        uikit::mask(screen, "mask", r, 0.35f);
        screen.child("board", [&](engine::ObjectBuilder& board) {
            uikit::place(board, centred(780, 360));
            board.with<engine::Image>(uikit::sprite(r, assets::UI_PANEL));
            uikit::text(board, "message", centred(580, 200, 0, 45), 24);
            board.object().require("message").requireComponent<engine::Text>().setText(message);
            uikit::button(board, "buttonQuit", centred(240, 60, 0, -115),
                          uikit::sprite(r, assets::UI_BUTTON_RED), 24, false);
            // The component requires a Button and a label child on its own object, so it is added
            // only after uikit::button has made both.
            board.object().require("buttonQuit").addComponent<SaveInUseQuit>();
        });
    });
}

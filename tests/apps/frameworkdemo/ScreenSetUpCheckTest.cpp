/*
 * Provokes the error a screen raises when its first frame arrives before
 * postComponentInitialization was called. Each test builds a scene with a camera, a canvas and the
 * child nodes of one screen, and leaves out just that call. The fixture then steps one frame and
 * hands back the text of the exception. Both tests compare the whole message, so a change to its
 * wording, or to the parameter names it lists, has to be made here too.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "DemoGameCore/DemoIdleGame.h"
#include "DemoGameCore/logic/RootSaveData.h"
#include "engine/EngineTestFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "enginecore/BackgroundVM.h"
#include "enginecore/TextButton.h"
#include "enginecore/boards/BoardAuthoring.h"
#include "enginecore/screens/BaseIdleMenuScreen.h"
#include "enginecore/screens/BaseIdlePlayScreen.h"

namespace {

// Screens whose owner forgot postComponentInitialization.
class ForgottenPlayScreen : public BaseIdlePlayScreen<DemoIdleGame, RootSaveData> {
protected:
    // Both hooks stay empty: the test is about the frame ending in the exception, not about
    // anything the screen would fill in.
    void lazyInitUiRootContext() override {}
    void lazyInitBackUiAndPopupUiContent() override {}
};
class ForgottenMenuScreen : public BaseIdleMenuScreen<DemoIdleGame, RootSaveData> {};

class ScreenSetUpCheck : public enginetest::EngineTest {
protected:
    // Runs one frame and turns a std::logic_error into its text. A frame that passes gives "no
    // error", so the comparison fails with a readable difference. An exception of another type is
    // not caught here and fails the test through gtest.
    std::string firstFrameError() {
        try {
            step();
        } catch (const std::logic_error& e) {
            // The text is copied into the returned string, since what() points into an exception
            // that is gone after the handler.
            return e.what();
        }
        return "no error";
    }
};

TEST_F(ScreenSetUpCheck, APlayScreenShownWithoutItsGameNamesTheMissingCall) {
    scene("Play", [](engine::SceneBuilder& s) {
        s.object("camera").add<engine::Camera>();
        s.object("ForgottenPlayScreen", [](engine::ObjectBuilder& screen) {
            screen.with<engine::Canvas>();
            // The three board lambdas below hold this by reference, so they have to run before the
            // enclosing lambda returns.
            const BoardArt art{};
            screen.child("_popupRoot", [&](engine::ObjectBuilder& popups) {
                popups.with<engine::UiRect>(engine::UiRect::stretch());
                popups.child("PopupInfoBoardVM",
                             [&](engine::ObjectBuilder& b) { buildPopupInfoBoard(b, art); });
                popups.child("AchievementMaskBoard",
                             [&](engine::ObjectBuilder& b) { buildAchievementMaskBoard(b, art); });
                popups.child("NotificationMaskBoard",
                             [&](engine::ObjectBuilder& b) { buildNotificationMaskBoard(b, art); });
            });
            screen.child("_uiRoot").with<engine::UiRect>(engine::UiRect::stretch());
            screen.child("_templates").inactive();
            screen.child("_audioSource").with<engine::AudioSource>();
            screen.with<ForgottenPlayScreen>();
        });
    });
    // The literals join into one line. The scene object and the class share the name at its start,
    // so keep the two alike when renaming.
    EXPECT_EQ(
        firstFrameError(),
        "ForgottenPlayScreen: postComponentInitialization(game, startArea, LOGIC_FRAME_PER_SECOND) was not "
        "called before the screen's first frame");
}

TEST_F(ScreenSetUpCheck, AMenuScreenShownWithoutItsGameNamesTheMissingCall) {
    scene("Menu", [](engine::SceneBuilder& s) {
        s.object("camera").add<engine::Camera>();
        s.object("ForgottenMenuScreen", [](engine::ObjectBuilder& screen) {
            screen.with<engine::Canvas>();
            screen.child("_uiRoot", [](engine::ObjectBuilder& ui) {
                ui.with<engine::UiRect>(engine::UiRect::stretch());
                ui.child("title")
                    .with<engine::UiRect>(engine::UiRect::stretch())
                    .with<engine::Text>("", 20.0f);
                // Both buttons get the same build: rectangle, image and button first, then the
                // label child, and TextButton last, once the parts beside it and below it are
                // there.
                for (const char* name : {"buttonContinueGame", "buttonNewGame"}) {
                    ui.child(name, [](engine::ObjectBuilder& button) {
                        button.with<engine::UiRect>(engine::UiRect::centred({100, 40}))
                            .with<engine::Image>()
                            .with<engine::Button>();
                        button.child("label")
                            .with<engine::UiRect>(engine::UiRect::stretch())
                            .with<engine::Text>("", 20.0f);
                        button.with<TextButton>();
                    });
                }
            });
            screen.child("_audioSource").with<engine::AudioSource>();
            screen.child("ScreenBackgroundVM", [](engine::ObjectBuilder& background) {
                background.with<engine::UiRect>(engine::UiRect::stretch()).with<IdleScreenBackgroundVM>();
                background.child("BackgroundVM")
                    .with<engine::UiRect>(engine::UiRect::stretch())
                    .with<engine::Image>()
                    .with<BackgroundVM>();
            });
            screen.with<ForgottenMenuScreen>();
        });
    });
    // The menu's call takes the game and two click listeners instead of a start area and frame
    // rate, so its message differs from the play screen's after the class name.
    EXPECT_EQ(firstFrameError(),
              "ForgottenMenuScreen: postComponentInitialization(game, buttonContinueGameInputListener, "
              "buttonNewGameInputListener) was not called before the screen's first frame");
}

}  // namespace

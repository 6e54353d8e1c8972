/*
 * Lays out the menu scene: a camera with a plain background colour and one canvas object that
 * holds everything else. Children are built from back to front, first the background, then the
 * title, buttons and language row, and last the popup root with the stage board and the catch-up
 * board. Names shared with DemoMenuScreen and the view models come from their constants, so layout
 * and lookup stay in step. Both popups start hidden.
 */
#include "DemoGameCore/ui/scene/MenuScene.h"

#include "DemoGameCore/ui/offline/CatchUpBoard.h"
#include "DemoGameCore/ui/scene/UiKit.h"
#include "DemoGameCore/ui/screen/DemoMenuScreen.h"
#include "DemoGameCore/ui/sub/StageSelectMaskBoardVM.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "enginecore/BackgroundVM.h"

namespace {

using uikit::centred;

// The root fills the screen and is inactive until the board is called for. Its mask is built first
// and so lies behind the panel and the Back button.
void buildStageBoard(engine::ObjectBuilder& popupRoot, engine::Resources& r) {
    popupRoot.child(DemoMenuScreen::STAGE_BOARD, [&](engine::ObjectBuilder& board) {
        board.inactive().with<engine::UiRect>(engine::UiRect::stretch()).with<StageSelectMaskBoardVM>();
        uikit::mask(board, "mask", r);
        board.child("board", [&](engine::ObjectBuilder& panel) {
            uikit::place(panel, centred(720, 380, 0, 20));
            panel.with<engine::Image>(uikit::sprite(r, assets::UI_PANEL));
            panel.child("childrenRoot", [&](engine::ObjectBuilder& children) {
                children.with<engine::UiRect>(engine::UiRect::stretch());
                for (int i = 0; i < 3; ++i) {
                    // The stages stand at x -230, 0 and 230; at 200 wide, that leaves gaps of 30.
                    const float x = -230.0f + 230.0f * static_cast<float>(i);
                    // The names count from 1 but the thumbnails from 0, so "stage1Board" shows
                    // thumbnail 0.
                    children.child(
                        "stage" + std::to_string(i + 1) + "Board", [&](engine::ObjectBuilder& stage) {
                            uikit::place(stage, centred(200, 280, x, 0));
                            uikit::image(
                                stage, "thumbnail", centred(180, 150, 0, 40),
                                uikit::sprite(r, assets::UI_STAGE_THUMBNAILS[static_cast<std::size_t>(i)]));
                            uikit::button(stage, "textButton", centred(170, 56, 0, -90),
                                          uikit::sprite(r, assets::UI_BUTTON_GREEN), 24);
                        });
                }
            });
        });
        // A child of the full-screen root, not of the panel. The panel's lower edge is at 20 - 190
        // = -170 and the button's top at -220 + 28 = -192, so it sits just below the panel.
        uikit::button(board, StageSelectMaskBoardVM::BACK_BUTTON, centred(200, 56, 0, -220),
                      uikit::sprite(r, assets::UI_BUTTON_ORANGE), 24);
    });
}

}  // namespace

void buildMenuScene(engine::SceneBuilder& s, DemoIdleGameContainer& container) {
    engine::Resources& r = s.resources();
    s.object("Main Camera").add<engine::Camera>().setBackgroundColour(uikit::colourOf(assets::SEA_COLOR));
    s.object("DemoMenuScreen", [&](engine::ObjectBuilder& screen) {
        screen.with<engine::Canvas>();
        screen.child(DemoMenuScreen::AUDIO_SOURCE,
                     [](engine::ObjectBuilder& o) { o.with<engine::AudioSource>(); });
        screen.child(DemoMenuScreen::SCREEN_BACKGROUND, [&](engine::ObjectBuilder& background) {
            background.with<engine::UiRect>(engine::UiRect::stretch()).with<IdleScreenBackgroundVM>();
            // The picture hangs under the name that IdleScreenBackgroundVM gives for it and
            // carries a BackgroundVM of its own.
            background.child(IdleScreenBackgroundVM::BACKGROUND_CHILD, [&](engine::ObjectBuilder& picture) {
                picture.with<engine::UiRect>(engine::UiRect::stretch())
                    .with<engine::Image>(uikit::sprite(r, assets::AREAS_1))
                    .with<BackgroundVM>();
            });
        });
        screen.child(DemoMenuScreen::UI_ROOT, [&](engine::ObjectBuilder& ui) {
            ui.with<engine::UiRect>(engine::UiRect::stretch());
            uikit::image(ui, "titlePicture", centred(560, 180, 0, 210), uikit::sprite(r, assets::UI_TITLE));
            uikit::text(ui, DemoMenuScreen::TITLE, centred(900, 60, 0, 90), 40, assets::TEXT_LIGHT_COLOR);
            uikit::button(ui, DemoMenuScreen::BUTTON_CONTINUE, centred(280, 64, 0, 0),
                          uikit::sprite(r, assets::UI_BUTTON_BLUE), 28);
            uikit::button(ui, DemoMenuScreen::BUTTON_NEW_GAME, centred(280, 64, 0, -90),
                          uikit::sprite(r, assets::UI_BUTTON_GREEN), 28);
            uikit::text(ui, DemoMenuScreen::LANGUAGE_LABEL, centred(160, 40, -220, -230), 24,
                        assets::TEXT_LIGHT_COLOR);
            // The two buttons are 150 wide and centred at -60 and 110, so 20 lies between them and
            // the label ends 5 before the first. A third language would need the row laid out
            // anew.
            uikit::button(ui, DemoMenuScreen::LANGUAGE_BUTTONS[0], centred(150, 48, -60, -230),
                          uikit::sprite(r, assets::UI_BUTTON_ORANGE), 22);
            uikit::button(ui, DemoMenuScreen::LANGUAGE_BUTTONS[1], centred(150, 48, 110, -230),
                          uikit::sprite(r, assets::UI_BUTTON_ORANGE), 22);
            uikit::text(ui, DemoMenuScreen::LANGUAGE_HINT, centred(600, 36, 0, -290), 22,
                        assets::TEXT_LIGHT_COLOR);
        });
        // Built after the UI root, so an open popup and its mask cover the title and the buttons.
        screen.child(DemoMenuScreen::POPUP_ROOT, [&](engine::ObjectBuilder& popups) {
            popups.with<engine::UiRect>(engine::UiRect::stretch());
            buildStageBoard(popups, r);
            CatchUpBoard::build(popups, r);
        });
        // Added last, when the children it has names for already stand under the object.
        screen.with<DemoMenuScreen>(container);
    });
}

/*
 * Builds the object tree of the menu scene: a camera, and one canvas object holding an audio
 * source, the background, the menu's controls and the popup boards. The two helpers make boards
 * that start hidden and are laid in the popup root, which comes after the controls and so covers
 * them when a board is shown. Texts are placed without wording, under names taken from
 * DemoMenuScreen. That component goes on the canvas object last, after the children carrying those
 * names, and receives the game container.
 */
#include "DemoGameCore/ui/scene/MenuScene.h"

#include <string>
#include <utility>
#include <vector>

#include "DemoGameCore/ui/offline/CatchUpBoard.h"
#include "DemoGameCore/ui/scene/KeysPageScene.h"
#include "DemoGameCore/ui/scene/SettingsPageScene.h"
#include "DemoGameCore/ui/scene/UiKit.h"
#include "DemoGameCore/ui/screen/DemoMenuScreen.h"
#include "DemoGameCore/ui/sub/StageSelectMaskBoardVM.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "enginecore/BackgroundVM.h"

namespace {

using uikit::centred;

// The language row of the menu, and the stage board's Back button to its right.
constexpr float MENU_LANGUAGE_Y = -230.0f;
// The Back button is 180 wide, so it spans 210 to 390. The second language button ends at 110 + 75
// = 185, which leaves 25 between them; widening either one or moving the row's buttons has to keep
// that gap.
constexpr float MENU_BACK_X = 300.0f;

// Adds the hidden board for choosing a stage. The shade comes first, then the panel with its three
// columns, then the Back button, so the panel and the button lie over the shade and stay usable.
void buildStageBoard(engine::ObjectBuilder& popupRoot, engine::Resources& r) {
    popupRoot.child(DemoMenuScreen::STAGE_BOARD, [&](engine::ObjectBuilder& board) {
        board.inactive().with<engine::UiRect>(engine::UiRect::stretch()).with<StageSelectMaskBoardVM>();
        uikit::mask(board, "mask", r);
        board.child("board", [&](engine::ObjectBuilder& panel) {
            // Three columns on the paper of the stretched panel picture, one a stage.
            uikit::place(panel, centred(820, 420, 0, 10));
            panel.with<engine::Image>(uikit::sprite(r, assets::UI_PANEL));
            panel.child("childrenRoot", [&](engine::ObjectBuilder& children) {
                children.with<engine::UiRect>(engine::UiRect::stretch());
                for (int i = 0; i < 3; ++i) {
                    // The columns stand 204 apart around the middle: i = 0 gives -204, 1 gives 0
                    // and 2 gives 204. Each is 200 wide, so 4 remains between neighbours. A fourth
                    // stage would need a new start value as well as a higher loop limit.
                    const float x = -204.0f + 204.0f * static_cast<float>(i);
                    // Object names count from 1 (stage1Board to stage3Board) while the thumbnail
                    // array is indexed from 0, so the third column takes thumbnail 2.
                    children.child(
                        "stage" + std::to_string(i + 1) + "Board", [&](engine::ObjectBuilder& stage) {
                            uikit::place(stage, centred(200, 280, x, 0));
                            uikit::image(
                                stage, "thumbnail", centred(180, 150, 0, 40),
                                uikit::sprite(r, assets::UI_STAGE_THUMBNAILS[static_cast<std::size_t>(i)]));
                            // The y axis points up: the thumbnail's lower edge is at 40 - 75 = -35
                            // and the button's upper edge at -95 + 28 = -67, both inside the
                            // column's range of -140 to 140.
                            uikit::button(stage, "textButton", centred(170, 56, 0, -95),
                                          uikit::sprite(r, assets::UI_BUTTON_GREEN), 24);
                        });
                }
            });
        });
        // Beside the menu's language row, which stays in sight under the shade.
        uikit::button(board, StageSelectMaskBoardVM::BACK_BUTTON,
                      centred(180, 48, MENU_BACK_X, MENU_LANGUAGE_Y),
                      uikit::sprite(r, assets::UI_BUTTON_ORANGE), 24);
    });
}

// A board over a shade with a wrapped message and its buttons (name, x) along the bottom.
void buildMessageBoard(engine::ObjectBuilder& popupRoot, const char* name,
                       const std::vector<std::pair<const char*, float>>& buttons, engine::Resources& r) {
    // The board's name is the handle for showing it later; until then it is inactive together with
    // its shade and buttons.
    popupRoot.child(name, [&](engine::ObjectBuilder& board) {
        board.inactive().with<engine::UiRect>(engine::UiRect::stretch());
        uikit::mask(board, "mask", r);
        board.child("board", [&](engine::ObjectBuilder& panel) {
            // The message over the buttons, both on the paper of the stretched panel picture.
            constexpr float WIDTH = 780.0f;
            constexpr float HEIGHT = 420.0f;
            constexpr float BUTTON_HEIGHT = 52.0f;
            // The layout is worked out from the bottom up: the buttons sit on the lower edge of
            // the usable paper, and the message gets the height that is left. Changed insets or
            // sizes therefore move both together. With insets of 40 at top and bottom, top is 170,
            // buttonY is -210 + 40 + 26 = -144 and messageBottom is -144 + 26 + 8 = -110, so the
            // message is 280 high, centred at y = 30.
            const uikit::Insets paper = uikit::panelPaper(WIDTH, HEIGHT);
            const float top = HEIGHT / 2 - paper.top;
            const float buttonY = -HEIGHT / 2 + paper.bottom + BUTTON_HEIGHT / 2;
            const float messageBottom = buttonY + BUTTON_HEIGHT / 2 + 8;
            uikit::place(panel, centred(WIDTH, HEIGHT, 0, 0));
            panel.with<engine::Image>(uikit::sprite(r, assets::UI_PANEL));
            uikit::text(
                panel, DemoMenuScreen::BOARD_MESSAGE,
                centred(WIDTH - paper.left - paper.right, top - messageBottom, 0, (top + messageBottom) / 2),
                22);
            for (const auto& [buttonName, x] : buttons) {
                // The name is wrapped in a std::string so that its characters are compared, not
                // two pointers. Cancel gets the orange picture and any other name the green one.
                // Two buttons at -130 and 130, each 200 wide, leave 60 between them.
                uikit::button(panel, buttonName, centred(200, BUTTON_HEIGHT, x, buttonY),
                              uikit::sprite(r, std::string(buttonName) == DemoMenuScreen::BOARD_CANCEL
                                                   ? assets::UI_BUTTON_ORANGE
                                                   : assets::UI_BUTTON_GREEN),
                              24);
            }
        });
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
        // The first visible child, so the controls and popups are drawn over it. The picture is a
        // separate child under the name that IdleScreenBackgroundVM declares for it.
        screen.child(DemoMenuScreen::SCREEN_BACKGROUND, [&](engine::ObjectBuilder& background) {
            background.with<engine::UiRect>(engine::UiRect::stretch()).with<IdleScreenBackgroundVM>();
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
            // The heights leave room down the column: Continue ends at -32, New Game covers -58 to
            // -122, Quit -140 to -192, and the language row starts at -206.
            uikit::button(ui, DemoMenuScreen::BUTTON_CONTINUE, centred(280, 64, 0, 0),
                          uikit::sprite(r, assets::UI_BUTTON_BLUE), 28);
            uikit::button(ui, DemoMenuScreen::BUTTON_NEW_GAME, centred(280, 64, 0, -90),
                          uikit::sprite(r, assets::UI_BUTTON_GREEN), 28);
            uikit::button(ui, DemoMenuScreen::BUTTON_QUIT, centred(200, 52, 0, -166),
                          uikit::sprite(r, assets::UI_BUTTON_RED), 24);
            uikit::text(ui, DemoMenuScreen::LANGUAGE_LABEL, centred(160, 40, -220, MENU_LANGUAGE_Y), 24,
                        assets::TEXT_LIGHT_COLOR);
            uikit::button(ui, DemoMenuScreen::LANGUAGE_BUTTONS[0], centred(150, 48, -60, MENU_LANGUAGE_Y),
                          uikit::sprite(r, assets::UI_BUTTON_ORANGE), 22);
            uikit::button(ui, DemoMenuScreen::LANGUAGE_BUTTONS[1], centred(150, 48, 110, MENU_LANGUAGE_Y),
                          uikit::sprite(r, assets::UI_BUTTON_ORANGE), 22);
            uikit::text(ui, DemoMenuScreen::LANGUAGE_HINT, centred(600, 36, 0, -290), 22,
                        assets::TEXT_LIGHT_COLOR);
            ui.child(DemoMenuScreen::SETTINGS_BUTTON, [&](engine::ObjectBuilder& gear) {
                uikit::place(gear, uikit::topRight(64, 64, 16, 16));
                gear.with<engine::Image>(uikit::sprite(r, assets::UI_ICON_SETTINGS)).with<engine::Button>();
            });
            uikit::text(ui, DemoMenuScreen::SETTINGS_NOTICE, centred(900, 36, 0, -340), 20,
                        assets::TEXT_LIGHT_COLOR);
        });
        screen.child(DemoMenuScreen::POPUP_ROOT, [&](engine::ObjectBuilder& popups) {
            popups.with<engine::UiRect>(engine::UiRect::stretch());
            buildStageBoard(popups, r);
            buildMessageBoard(
                popups, DemoMenuScreen::NEW_GAME_BOARD,
                {{DemoMenuScreen::BOARD_START, -130.0f}, {DemoMenuScreen::BOARD_CANCEL, 130.0f}}, r);
            // The three pages share one shade and one parent, so hiding this board hides whichever
            // page is open. The keys and access pages start hidden and wait to be opened from the
            // settings page.
            popups.child(DemoMenuScreen::SETTINGS_BOARD, [&](engine::ObjectBuilder& board) {
                board.inactive().with<engine::UiRect>(engine::UiRect::stretch());
                uikit::mask(board, "mask", r);
                buildSettingsPage(board, r, DemoMenuScreen::SETTINGS_PAGE);
                buildKeysPage(board, r, DemoMenuScreen::KEYS_PAGE);
                buildAccessPage(board, r, DemoMenuScreen::ACCESS_PAGE);
            });
            CatchUpBoard::build(popups, r);
            buildMessageBoard(popups, DemoMenuScreen::SAVE_NOTICE_BOARD, {{DemoMenuScreen::BOARD_OK, 0.0f}},
                              r);
        });
        // Added after the children, so that the named objects it works with are already in the
        // tree.
        screen.with<DemoMenuScreen>(container);
    });
}

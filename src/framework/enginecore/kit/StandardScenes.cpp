/*
 * Builds the menu scene and the play scene as object trees from the game's StandardLayout,
 * pictures and blueprint. Both public builders ask the source for the game, let screenObject make
 * the camera, music source and background, and add the rest through a callback, with the screen
 * component put on after the children. The child names are constants that the screens look up
 * later, so a name changed on one side only breaks the lookup. Texts get their place, size and
 * colour here, while the screens set the wording of the title, the buttons and the status line.
 */
#include "enginecore/kit/StandardScenes.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "enginecore/BackgroundVM.h"
#include "enginecore/PlayerSettingsPage.h"
#include "enginecore/SceneKit.h"
#include "enginecore/boards/BoardAuthoring.h"
#include "enginecore/controls/ControlAuthoring.h"
#include "enginecore/kit/StandardScreens.h"

using engine::ObjectBuilder;
using engine::UiRect;
using scenekit::centred;

namespace {

// The camera, the screen's object with its canvas, music source and background; the rest is fill's.
void screenObject(engine::SceneBuilder& s, const std::string& name, StandardGame& game,
                  const std::function<void(ObjectBuilder&)>& fill) {
    const StandardLayout& layout = game.blueprint().layout;
    s.object("Main Camera").add<engine::Camera>().setBackgroundColour(scenekit::colourOf(layout.sky));
    s.object(name, [&](ObjectBuilder& screen) {
        screen.with<engine::Canvas>();
        // The menu is built with this name too, though BaseIdleMenuScreen looks its music source
        // up by an AUDIO_SOURCE constant of its own, so the two constants must hold the same name.
        screen.child(BaseIdlePlayScreen<StandardGame, StandardSave>::AUDIO_SOURCE,
                     [](ObjectBuilder& o) { o.with<engine::AudioSource>(); });
        // Shared with the menu in the same way: BaseIdleMenuScreen::SCREEN_BACKGROUND has to stay
        // equal to the play screen's constant.
        screen.child(StandardPlayScreen::SCREEN_BACKGROUND, [&](ObjectBuilder& background) {
            background.with<UiRect>(UiRect::stretch()).with<IdleScreenBackgroundVM>();
            background.child(IdleScreenBackgroundVM::BACKGROUND_CHILD, [&](ObjectBuilder& picture) {
                picture.with<UiRect>(UiRect::stretch())
                    .with<engine::Image>(
                        game.textureManager().getBackgroundTexture(game.blueprint().content.area))
                    .with<BackgroundVM>();
            });
        });
        // Runs last, so what fill adds follows the music source and the background among the
        // children, and a screen component added by it finds both in place.
        fill(screen);
    });
}

// The list of languages with its label and the restart hint under it.
void languageBoard(ObjectBuilder& parent, StandardGame& game) {
    const StandardLayout& layout = game.blueprint().layout;
    const engine::Colour ink = scenekit::colourOf(layout.ink);
    // The places inside the board follow from its size. With the default 360 by 110 the label is
    // 120 wide around x -90 (-150 to -30), the select box 160 wide around x 60 (-20 to 140), both
    // at y 55 - 37 = 18, and the hint is 320 wide at y -30.
    const engine::Vec2 size = layout.languageBoard.size;
    parent.child(StandardMenuScreen::LANGUAGE_BOARD, [&](ObjectBuilder& board) {
        scenekit::place(board, layout.languageBoard);
        board.with<engine::Image>(game.textureManager().defaultBoardNinePatchTexture);
        scenekit::text(board, StandardLanguageBoard::LABEL,
                       centred(size.x / 3, 36, -size.x / 4, size.y / 2 - 37), 22, ink);
        board.child(StandardLanguageBoard::SELECT_BOX, [&](ObjectBuilder& box) {
            scenekit::place(box, centred(size.x * 4 / 9, 40, size.x / 6, size.y / 2 - 37));
            box.with<engine::Image>(game.pictures().buttonTexture());
            // Made with add rather than with, because the component itself is needed for the two
            // settings below.
            auto& dropdown = box.add<engine::Dropdown>();
            dropdown.setRowHeight(36.0f);
            box.child("label").with<UiRect>(UiRect::stretch()).with<engine::Text>("", 20.0f, ink);
            // The dropdown is given a pointer to the label's Text, so the label child has to be
            // made before this call.
            dropdown.setCaptionText(&box.object().require("label").requireComponent<engine::Text>());
        });
        scenekit::text(board, StandardLanguageBoard::RESTART_HINT_LABEL,
                       centred(size.x - 40, 30, 0, -size.y * 3 / 11), 18, ink);
        // Goes on once the label, the select box and the hint it names are in place.
        board.with<StandardLanguageBoard>();
    });
}

// The settings page over the menu: a title, a row each for the volumes, the languages and the number
// notation, and the return button with the language hint beside it. Starts hidden.
void settingsPage(ObjectBuilder& parent, StandardGame& game, engine::Resources& resources) {
    using Page = PlayerSettingsPage;
    const StandardLayout& layout = game.blueprint().layout;
    const engine::Colour ink = scenekit::colourOf(layout.ink);
    const engine::Vec2 size = layout.settingsPage.size;
    const engine::SpritePtr button = game.pictures().buttonTexture();
    const float rowHeight = 44;
    // With the default page of 560 by 440 a row is 512 wide. The control gets 60 percent of it,
    // 307.2, around x 256 - 153.6 = 102.4, so it fills the row from -51.2 to its right end at 256,
    // and the label has the 204.8 to the left of it.
    const float rowWidth = size.x - 48;
    const float controlWidth = rowWidth * 0.6f;
    const float controlX = rowWidth / 2 - controlWidth / 2;
    // Keeps what follows the last slash of a path: "a/b" gives "b". Without a slash rfind returns
    // npos, and npos + 1 wraps round to 0, so the whole name is kept.
    auto leaf = [](std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); };
    auto row = [&](ObjectBuilder& page, std::string_view name, int index,
                   const std::function<void(ObjectBuilder&)>& control) {
        page.child(std::string(name), [&](ObjectBuilder& r) {
            // Rows step down by 52.8, the row height and a fifth of it as a gap, from 220 - 100 =
            // 120 on the default page: rows 0 to 3 are centred at 120, 67.2, 14.4 and -38.4.
            scenekit::place(r, centred(rowWidth, rowHeight, 0, size.y / 2 - 100 - rowHeight * 1.2f * index));
            scenekit::text(r, std::string(Page::ROW_LABEL),
                           centred(rowWidth - controlWidth, rowHeight, -controlWidth / 2, 0), 20, ink,
                           engine::TextAlign::MiddleLeft);
            control(r);
        });
    };
    // Buttons side by side in the control's part of a row.
    auto choices = [&](ObjectBuilder& r, const std::vector<std::string>& names) {
        // The control's width is shared evenly. Two names get 153.6 each, with centres at 25.6 and
        // 179.2, and each button is 6 narrower than its share to leave a gap. More names make
        // narrower buttons; an empty list adds none.
        const float width = controlWidth / static_cast<float>(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            scenekit::button(r, names[i],
                             centred(width - 6, rowHeight - 4,
                                     controlX - controlWidth / 2 + width * (static_cast<float>(i) + 0.5f), 0),
                             button, 18, ink);
        }
    };
    const engine::SpritePtr white = scenekit::whiteSprite(resources);
    parent.child(StandardMenuScreen::SETTINGS_PAGE, [&](ObjectBuilder& page) {
        // The page starts hidden, and the menu's settings button shows it through open().
        page.inactive();
        scenekit::place(page, layout.settingsPage);
        page.with<engine::Image>(game.textureManager().defaultBoardNinePatchTexture);
        scenekit::text(page, std::string(Page::TITLE), centred(rowWidth, 40, 0, size.y / 2 - 44), 28, ink);
        const int sliders[] = {0, 1};
        for (const int index : sliders) {
            // One index picks the slider, its row and the row's place: 0 is music, 1 is effects.
            // The language and number rows below go on with 2 and 3, so a new row needs an index
            // of its own.
            const std::string_view path = index == 0 ? Page::MUSIC_SLIDER : Page::EFFECT_SLIDER;
            // The callback holds path by reference, and path lives for one pass of the loop, so
            // the callback has to run before row returns.
            row(page, index == 0 ? Page::MUSIC_ROW : Page::EFFECT_ROW, index, [&](ObjectBuilder& r) {
                scenekit::slider(r, leaf(path), centred(controlWidth - 30, 14, controlX, 0), white, button,
                                 button, 30);
            });
        }
        std::vector<std::string> languages;
        // Button names are cut from the page's own paths instead of being written out here, so
        // builder and page have one source for them. The buttons stand in the order of entries().
        for (const LanguageEntry& language : game.blueprint().content.languages().entries())
            languages.push_back(leaf(Page::languageButton(language)));
        row(page, Page::LANGUAGE_ROW, 2, [&](ObjectBuilder& r) { choices(r, languages); });
        row(page, Page::NUMBERS_ROW, 3, [&](ObjectBuilder& r) {
            choices(r, {leaf(Page::NUMBER_BUTTONS[0]), leaf(Page::NUMBER_BUTTONS[1])});
        });
        // The bottom line is 44 above the page's lower edge, at y -176 by default. There the
        // return button spans -256 to -106 and the hint, 342 wide around x 85, spans -86 to 256,
        // which leaves 20 between them.
        const float bottomY = -size.y / 2 + 44;
        scenekit::button(page, std::string(Page::RETURN_BUTTON),
                         centred(150, 44, -rowWidth / 2 + 75, bottomY), button, 20, ink);
        scenekit::text(page, std::string(Page::LANGUAGE_HINT), centred(rowWidth - 170, 40, 85, bottomY), 16,
                       ink, engine::TextAlign::MiddleRight);
        // Added after the rows, the button and the hint it works with. On and off share one
        // sprite, so the grey offColour is what sets the off state apart here.
        auto& controller = page.add<PlayerSettingsPage>();
        controller.onSprite = button;
        controller.offSprite = button;
        controller.offColour = engine::Colour(0.6f, 0.6f, 0.6f, 1.0f);
    });
}

}  // namespace

// The source is called here for the layout and the pictures, then handed on to the kit's screen,
// which calls it again in onCreated. A given addScreen replaces that screen, so it has to put a
// screen component on the object itself.
void buildStandardMenuScene(engine::SceneBuilder& s, StandardGameSource source, ScreenAdder addScreen) {
    StandardGame& game = source();
    const StandardLayout& layout = game.blueprint().layout;
    const engine::Colour ink = scenekit::colourOf(layout.ink);
    screenObject(s, layout.menuObject, game, [&](ObjectBuilder& screen) {
        screen.child(StandardMenuScreen::UI_ROOT, [&](ObjectBuilder& ui) {
            ui.with<UiRect>(UiRect::stretch());
            // The logo is optional: without a texture no object is made, and the other places do
            // not move up.
            if (game.pictures().logoTexture())
                scenekit::image(ui, "logo", layout.logo, game.pictures().logoTexture());
            scenekit::text(ui, StandardMenuScreen::TITLE, layout.title, layout.titleSize,
                           scenekit::colourOf(layout.titleInk));
            scenekit::button(ui, StandardMenuScreen::BUTTON_CONTINUE, layout.continueButton,
                             game.pictures().buttonTexture(), layout.menuButtonTextSize, ink);
            scenekit::button(ui, StandardMenuScreen::BUTTON_NEW_GAME, layout.newGameButton,
                             game.pictures().buttonTexture(), layout.menuButtonTextSize, ink);
            // With a single language there is nothing to choose, so the board is left out;
            // StandardMenuScreen looks it up with find and accepts that it is absent.
            if (game.blueprint().content.languages().entries().size() > 1) languageBoard(ui, game);
            // The text size is exitTextSize, shared with the play scene's exit button, so changing
            // that field alters both.
            scenekit::button(ui, StandardMenuScreen::SETTINGS_BUTTON, layout.settingsButton,
                             game.pictures().buttonTexture(), layout.exitTextSize, ink);
            settingsPage(ui, game, s.resources());
        });
        // The component comes after the children because the screen's onCreated requires several
        // of them by name.
        if (addScreen) {
            addScreen(screen);
        } else {
            screen.with<StandardMenuScreen>(source, layout.playScene);
        }
    });
}

void buildStandardPlayScene(engine::SceneBuilder& s, StandardGameSource source, ScreenAdder addScreen) {
    StandardGame& game = source();
    const StandardLayout& layout = game.blueprint().layout;
    // One pair of pictures, the board's and the button's, is shared by all the boards of this
    // scene.
    const BoardArt art{game.textureManager().defaultBoardNinePatchTexture, game.pictures().buttonTexture()};
    const engine::Colour ink = scenekit::colourOf(layout.ink);
    screenObject(s, layout.playObject, game, [&](ObjectBuilder& screen) {
        screen.child(StandardPlayScreen::UI_ROOT, [&](ObjectBuilder& ui) {
            ui.with<UiRect>(UiRect::stretch());
            ui.child(StandardPlayScreen::STORAGE_BOARD, [&](ObjectBuilder& board) {
                buildStorageInfoBoard(board, art);
                // The position is set after the builder has run, so the layout has the last word
                // on it. The boards below follow the same order.
                board.at(layout.storage.x, layout.storage.y);
            });
            ui.child(StandardPlayScreen::CONSTRUCTION_BOARD, [&](ObjectBuilder& board) {
                buildConstructionControlBoard(board, art);
                board.at(layout.constructions.x, layout.constructions.y);
            });
            ui.child(StandardPlayScreen::PROTOTYPE_BOARD, [&](ObjectBuilder& board) {
                // Whichever builder runs, the object must end up with a
                // FixedConstructionPrototypeControlBoardVM, since StandardPlayScreen::onCreated
                // requires that component under this one name.
                if (layout.typedCells) {
                    buildConstructionPrototypeControlBoard(board, art);
                } else {
                    buildFreeCellPrototypeControlBoard(board, art);
                }
                board.at(layout.kinds.x, layout.kinds.y);
            });
            ui.child(StandardPlayScreen::AREA_BOARD, [&](ObjectBuilder& board) {
                buildGameAreaControlBoard(board, art);
                board.at(layout.areas.x, layout.areas.y);
            });
            scenekit::button(ui, StandardPlayScreen::EXIT_BUTTON, layout.exitButton, art.button,
                             layout.exitTextSize, ink);
            // The line also tells how far a continued game's catch-up is.
            if (game.blueprint().statusText || game.blueprint().offline.enabled)
                scenekit::text(ui, StandardPlayScreen::STATUS_LINE, layout.statusLine, layout.statusTextSize,
                               ink);
        });
        // Popups have a root of their own, added after the UI root and stretched over the whole
        // screen like it.
        screen.child(StandardPlayScreen::POPUP_ROOT, [&](ObjectBuilder& popups) {
            popups.with<UiRect>(UiRect::stretch());
            popups.child(StandardPlayScreen::POPUP_INFO_BOARD, [&](ObjectBuilder& board) {
                buildPopupInfoBoard(board, art);
                board.at(layout.popup.x, layout.popup.y);
            });
            // The shade stands between the guide popup and the two mask boards in the order of
            // children; keep it there when adding a popup.
            scenekit::mask(popups, StandardPlayScreen::MODAL_SHADE, s.resources());
            popups.child(StandardPlayScreen::ACHIEVEMENT_BOARD,
                         [&](ObjectBuilder& board) { buildAchievementMaskBoard(board, art); });
            popups.child(StandardPlayScreen::NOTIFICATION_BOARD,
                         [&](ObjectBuilder& board) { buildNotificationMaskBoard(board, art); });
        });
        // An inactive holder, so that whatever is kept under it stays hidden.
        screen.child(StandardPlayScreen::TEMPLATES).inactive().with<UiRect>(UiRect::stretch());
        // The kit's screen requires the background, the four boards and the exit button in
        // onCreated, so it goes on after all of them.
        if (addScreen) {
            addScreen(screen);
        } else {
            screen.with<StandardPlayScreen>(source);
        }
    });
}

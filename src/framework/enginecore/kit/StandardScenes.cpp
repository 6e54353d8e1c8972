#include "enginecore/kit/StandardScenes.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "enginecore/BackgroundVM.h"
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
        screen.child(BaseIdlePlayScreen<StandardGame, StandardSave>::AUDIO_SOURCE,
                     [](ObjectBuilder& o) { o.with<engine::AudioSource>(); });
        screen.child(StandardPlayScreen::SCREEN_BACKGROUND, [&](ObjectBuilder& background) {
            background.with<UiRect>(UiRect::stretch()).with<IdleScreenBackgroundVM>();
            background.child(IdleScreenBackgroundVM::BACKGROUND_CHILD, [&](ObjectBuilder& picture) {
                picture.with<UiRect>(UiRect::stretch())
                    .with<engine::Image>(
                        game.textureManager().getBackgroundTexture(game.blueprint().content.area))
                    .with<BackgroundVM>();
            });
        });
        fill(screen);
    });
}

// The list of languages with its label and the restart hint under it.
void languageBoard(ObjectBuilder& parent, StandardGame& game) {
    const StandardLayout& layout = game.blueprint().layout;
    const engine::Colour ink = scenekit::colourOf(layout.ink);
    const engine::Vec2 size = layout.languageBoard.size;
    parent.child(StandardMenuScreen::LANGUAGE_BOARD, [&](ObjectBuilder& board) {
        scenekit::place(board, layout.languageBoard);
        board.with<engine::Image>(game.textureManager().defaultBoardNinePatchTexture);
        scenekit::text(board, StandardLanguageBoard::LABEL,
                       centred(size.x / 3, 36, -size.x / 4, size.y / 2 - 37), 22, ink);
        board.child(StandardLanguageBoard::SELECT_BOX, [&](ObjectBuilder& box) {
            scenekit::place(box, centred(size.x * 4 / 9, 40, size.x / 6, size.y / 2 - 37));
            box.with<engine::Image>(game.pictures().buttonTexture());
            auto& dropdown = box.add<engine::Dropdown>();
            dropdown.setRowHeight(36.0f);
            box.child("label").with<UiRect>(UiRect::stretch()).with<engine::Text>("", 20.0f, ink);
            dropdown.setCaptionText(&box.object().require("label").requireComponent<engine::Text>());
        });
        scenekit::text(board, StandardLanguageBoard::RESTART_HINT_LABEL,
                       centred(size.x - 40, 30, 0, -size.y * 3 / 11), 18, ink);
        board.with<StandardLanguageBoard>();
    });
}

}  // namespace

void buildStandardMenuScene(engine::SceneBuilder& s, StandardGameSource source, ScreenAdder addScreen) {
    StandardGame& game = source();
    const StandardLayout& layout = game.blueprint().layout;
    const engine::Colour ink = scenekit::colourOf(layout.ink);
    screenObject(s, layout.menuObject, game, [&](ObjectBuilder& screen) {
        screen.child(StandardMenuScreen::UI_ROOT, [&](ObjectBuilder& ui) {
            ui.with<UiRect>(UiRect::stretch());
            if (game.pictures().logoTexture())
                scenekit::image(ui, "logo", layout.logo, game.pictures().logoTexture());
            scenekit::text(ui, StandardMenuScreen::TITLE, layout.title, layout.titleSize,
                           scenekit::colourOf(layout.titleInk));
            scenekit::button(ui, StandardMenuScreen::BUTTON_CONTINUE, layout.continueButton,
                             game.pictures().buttonTexture(), layout.menuButtonTextSize, ink);
            scenekit::button(ui, StandardMenuScreen::BUTTON_NEW_GAME, layout.newGameButton,
                             game.pictures().buttonTexture(), layout.menuButtonTextSize, ink);
            if (game.blueprint().content.languages().entries().size() > 1) languageBoard(ui, game);
        });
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
    const BoardArt art{game.textureManager().defaultBoardNinePatchTexture, game.pictures().buttonTexture()};
    const engine::Colour ink = scenekit::colourOf(layout.ink);
    screenObject(s, layout.playObject, game, [&](ObjectBuilder& screen) {
        screen.child(StandardPlayScreen::UI_ROOT, [&](ObjectBuilder& ui) {
            ui.with<UiRect>(UiRect::stretch());
            ui.child(StandardPlayScreen::STORAGE_BOARD, [&](ObjectBuilder& board) {
                buildStorageInfoBoard(board, art);
                board.at(layout.storage.x, layout.storage.y);
            });
            ui.child(StandardPlayScreen::CONSTRUCTION_BOARD, [&](ObjectBuilder& board) {
                buildConstructionControlBoard(board, art);
                board.at(layout.constructions.x, layout.constructions.y);
            });
            ui.child(StandardPlayScreen::PROTOTYPE_BOARD, [&](ObjectBuilder& board) {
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
            if (game.blueprint().statusText)
                scenekit::text(ui, StandardPlayScreen::STATUS_LINE, layout.statusLine, layout.statusTextSize,
                               ink);
        });
        screen.child(StandardPlayScreen::POPUP_ROOT, [&](ObjectBuilder& popups) {
            popups.with<UiRect>(UiRect::stretch());
            popups.child(StandardPlayScreen::POPUP_INFO_BOARD, [&](ObjectBuilder& board) {
                buildPopupInfoBoard(board, art);
                board.at(layout.popup.x, layout.popup.y);
            });
            scenekit::mask(popups, StandardPlayScreen::MODAL_SHADE, s.resources());
            popups.child(StandardPlayScreen::ACHIEVEMENT_BOARD,
                         [&](ObjectBuilder& board) { buildAchievementMaskBoard(board, art); });
            popups.child(StandardPlayScreen::NOTIFICATION_BOARD,
                         [&](ObjectBuilder& board) { buildNotificationMaskBoard(board, art); });
        });
        screen.child(StandardPlayScreen::TEMPLATES).inactive().with<UiRect>(UiRect::stretch());
        if (addScreen) {
            addScreen(screen);
        } else {
            screen.with<StandardPlayScreen>(source);
        }
    });
}

#include "beegarden/BeeGardenScenes.h"

#include "beegarden/BeeGardenIds.h"
#include "beegarden/BeeGardenScreens.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "enginecore/BackgroundVM.h"
#include "enginecore/SceneKit.h"
#include "enginecore/boards/BoardAuthoring.h"
#include "enginecore/controls/ControlAuthoring.h"

using engine::ObjectBuilder;
using engine::UiRect;
using scenekit::centred;

namespace {

const engine::Colour INK = scenekit::colourOf(0x4a2c0a);
const engine::Colour TITLE = scenekit::colourOf(0x7a430a);
constexpr unsigned SKY = 0x9fd6f0;

struct Look {
    engine::SpritePtr panel;
    engine::SpritePtr button;
    engine::SpritePtr meadow;
};

Look lookOf(BeeGardenContainer& container, engine::Resources& r) {
    const AbstractTextureManager& textures = container.Game().textureManager();
    return Look{textures.defaultBoardNinePatchTexture, r.sprite(garden::ART + "button"),
                textures.getBackgroundTexture(garden::MEADOW)};
}

// The camera, the screen's object with its canvas, music source and background; the rest is the caller's.
void screenObject(engine::SceneBuilder& s, const std::string& name, const Look& look,
                  const std::function<void(ObjectBuilder&)>& fill) {
    s.object("Main Camera").add<engine::Camera>().setBackgroundColour(scenekit::colourOf(SKY));
    s.object(name, [&](ObjectBuilder& screen) {
        screen.with<engine::Canvas>();
        screen.child("_audioSource", [](ObjectBuilder& o) { o.with<engine::AudioSource>(); });
        screen.child("ScreenBackgroundVM", [&](ObjectBuilder& background) {
            background.with<UiRect>(UiRect::stretch()).with<IdleScreenBackgroundVM>();
            background.child(IdleScreenBackgroundVM::BACKGROUND_CHILD, [&](ObjectBuilder& picture) {
                picture.with<UiRect>(UiRect::stretch()).with<engine::Image>(look.meadow).with<BackgroundVM>();
            });
        });
        fill(screen);
    });
}

void languageBoard(ObjectBuilder& parent, const Look& look) {
    parent.child(BeeGardenMenuScreen::LANGUAGE_BOARD, [&](ObjectBuilder& board) {
        scenekit::place(board, centred(360, 110, 0, -200));
        board.with<engine::Image>(look.panel);
        scenekit::text(board, BeeGardenLanguageBoard::LABEL, centred(120, 36, -90, 18), 22, INK);
        board.child(BeeGardenLanguageBoard::SELECT_BOX, [&](ObjectBuilder& box) {
            scenekit::place(box, centred(160, 40, 60, 18));
            box.with<engine::Image>(look.button);
            auto& dropdown = box.add<engine::Dropdown>();
            dropdown.setRowHeight(36.0f);
            box.child("label").with<UiRect>(UiRect::stretch()).with<engine::Text>("", 20.0f, INK);
            dropdown.setCaptionText(&box.object().require("label").requireComponent<engine::Text>());
        });
        scenekit::text(board, BeeGardenLanguageBoard::RESTART_HINT_LABEL, centred(320, 30, 0, -30), 18, INK);
        board.with<BeeGardenLanguageBoard>();
    });
}

}  // namespace

void buildBeeGardenMenuScene(engine::SceneBuilder& s, BeeGardenContainer& container) {
    const Look look = lookOf(container, s.resources());
    screenObject(s, "BeeGardenMenuScreen", look, [&](ObjectBuilder& screen) {
        screen.child(BeeGardenMenuScreen::UI_ROOT, [&](ObjectBuilder& ui) {
            ui.with<UiRect>(UiRect::stretch());
            scenekit::image(ui, "logo", centred(128, 128, 0, 230), s.resources().sprite(garden::ART + "bee"));
            scenekit::text(ui, BeeGardenMenuScreen::TITLE, centred(900, 64, 0, 130), 48, TITLE);
            scenekit::button(ui, BeeGardenMenuScreen::BUTTON_CONTINUE, centred(280, 64, 0, 30), look.button,
                             28, INK);
            scenekit::button(ui, BeeGardenMenuScreen::BUTTON_NEW_GAME, centred(280, 64, 0, -60), look.button,
                             28, INK);
            languageBoard(ui, look);
        });
        screen.with<BeeGardenMenuScreen>(container);
    });
}

void buildBeeGardenPlayScene(engine::SceneBuilder& s, BeeGardenContainer& container) {
    engine::Resources& r = s.resources();
    const Look look = lookOf(container, r);
    const BoardArt art{look.panel, look.button};
    screenObject(s, "BeeGardenPlayScreen", look, [&](ObjectBuilder& screen) {
        screen.child(BeeGardenPlayScreen::UI_ROOT, [&](ObjectBuilder& ui) {
            ui.with<UiRect>(UiRect::stretch());
            ui.child(BeeGardenPlayScreen::STORAGE_BOARD, [&](ObjectBuilder& board) {
                buildStorageInfoBoard(board, art);
                board.at(0, 350);
            });
            ui.child(BeeGardenPlayScreen::CONSTRUCTION_BOARD, [&](ObjectBuilder& board) {
                buildConstructionControlBoard(board, art);
                board.at(-315, -10);
            });
            ui.child(BeeGardenPlayScreen::PROTOTYPE_BOARD, [&](ObjectBuilder& board) {
                buildConstructionPrototypeControlBoard(board, art);
                board.at(350, 110);
            });
            ui.child(BeeGardenPlayScreen::AREA_BOARD, [&](ObjectBuilder& board) {
                buildGameAreaControlBoard(board, art);
                board.at(0, -350);
            });
            scenekit::button(ui, BeeGardenPlayScreen::EXIT_BUTTON, centred(180, 48, 410, -350), look.button,
                             22, INK);
        });
        screen.child(BeeGardenPlayScreen::POPUP_ROOT, [&](ObjectBuilder& popups) {
            popups.with<UiRect>(UiRect::stretch());
            popups.child(BeeGardenPlayScreen::POPUP_INFO_BOARD, [&](ObjectBuilder& board) {
                buildPopupInfoBoard(board, art);
                board.at(40, -30);
            });
            scenekit::mask(popups, BeeGardenPlayScreen::MODAL_SHADE, r);
            popups.child(BeeGardenPlayScreen::ACHIEVEMENT_BOARD,
                         [&](ObjectBuilder& board) { buildAchievementMaskBoard(board, art); });
            popups.child(BeeGardenPlayScreen::NOTIFICATION_BOARD,
                         [&](ObjectBuilder& board) { buildNotificationMaskBoard(board, art); });
        });
        screen.child(BeeGardenPlayScreen::TEMPLATES).inactive().with<UiRect>(UiRect::stretch());
        screen.with<BeeGardenPlayScreen>(container);
    });
}

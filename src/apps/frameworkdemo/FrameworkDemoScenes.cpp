/*
 * Builds the menu scene and the play scene as trees of named objects. The names are constants of
 * the two screen classes, whose onCreated looks the same objects up, so a child renamed or left
 * out here breaks that lookup. Both scenes take their sprites from lookOf and share the backdrop,
 * and the helpers in the unnamed namespace each lay out one part. Screen components are attached
 * after the children they depend on.
 */
#include "frameworkdemo/FrameworkDemoScenes.h"

#include <string>
#include <vector>

#include "DemoGameCore/DemoIdleGameContainer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "enginecore/BackgroundVM.h"
#include "enginecore/SceneKit.h"
#include "enginecore/TextButton.h"
#include "enginecore/boards/BoardAuthoring.h"
#include "enginecore/controls/ControlAuthoring.h"
#include "enginecore/entities/FailingEntity.h"
#include "enginecore/entities/GameEntity.h"
#include "frameworkdemo/FrameworkDemoConstructionBoard.h"
#include "frameworkdemo/FrameworkDemoEntityFactory.h"
#include "frameworkdemo/FrameworkDemoLanguageBoard.h"
#include "frameworkdemo/FrameworkDemoMenuScreen.h"
#include "frameworkdemo/FrameworkDemoPlayScreen.h"

using engine::ObjectBuilder;
using engine::UiRect;
using scenekit::centred;

namespace {

constexpr unsigned BACKDROP_COLOUR = 0x4a9fc6;
constexpr unsigned TITLE_COLOUR = 0xfff8ea;
constexpr unsigned LABEL_COLOUR = 0x3b2a1e;

// The demo's pictures: the game's own board sprite and the framework's text button background.
struct DemoLook {
    // The sprites are gathered once per scene and passed down by reference, so the helpers need
    // neither the container nor the texture manager.
    engine::SpritePtr panel;
    engine::SpritePtr button;
    engine::SpritePtr background;
};

DemoLook lookOf(DemoIdleGameContainer& container, engine::Resources& r) {
    // Two of the sprites come from the game's texture manager, so building either scene reaches
    // for container.Game().
    const AbstractTextureManager& textures = container.Game().textureManager();
    return DemoLook{textures.defaultBoardNinePatchTexture, r.sprite(TextButton::ROUNDED_BACKGROUND),
                    textures.getBackgroundTexture("")};
}

// Narrows the look to the two sprites the kit's board builders take.
BoardArt boardArt(const DemoLook& look) {
    return BoardArt{look.panel, look.button};
}

// Used by both scenes. The outer object carries the screen's view model and the inner one the
// picture with its own BackgroundVM; both stretch, so the picture follows the size of the screen.
void screenBackground(ObjectBuilder& screen, const DemoLook& look) {
    screen.child("ScreenBackgroundVM", [&](ObjectBuilder& background) {
        background.with<UiRect>(UiRect::stretch()).with<IdleScreenBackgroundVM>();
        background.child(IdleScreenBackgroundVM::BACKGROUND_CHILD, [&](ObjectBuilder& picture) {
            picture.with<UiRect>(UiRect::stretch()).with<engine::Image>(look.background).with<BackgroundVM>();
        });
    });
}

// The arguments of centred are width, height and offset from the middle. The label is 120 wide at
// -80 and spans -140 to -20; the box is 150 wide at 60 and spans -15 to 135. That leaves a gap of
// 5 and fits the 340 wide panel, which reaches from -170 to 170.
void languageBoard(ObjectBuilder& parent, const scenekit::Place& where, const DemoLook& look) {
    const engine::Colour ink = scenekit::colourOf(LABEL_COLOUR);
    parent.child(FrameworkDemoMenuScreen::LANGUAGE_BOARD, [&](ObjectBuilder& board) {
        scenekit::place(board, where);
        board.with<engine::Image>(look.panel);
        scenekit::text(board, FrameworkDemoLanguageBoard::LABEL, centred(120, 36, -80, 18), 22, ink);
        board.child(FrameworkDemoLanguageBoard::SELECT_BOX, [&](ObjectBuilder& box) {
            scenekit::place(box, centred(150, 40, 60, 18));
            box.with<engine::Image>(look.button);
            auto& dropdown = box.add<engine::Dropdown>();
            dropdown.setRowHeight(36.0f);
            box.child("label")
                .with<UiRect>(UiRect::stretch())
                .with<engine::Text>("", 20.0f, engine::Colour::black());
            // The label child must already exist here, since require looks it up by name to give
            // the dropdown its caption text.
            dropdown.setCaptionText(&box.object().require("label").requireComponent<engine::Text>());
        });
        scenekit::text(board, FrameworkDemoLanguageBoard::RESTART_HINT_LABEL, centred(300, 30, 0, -30), 18,
                       ink);
        // Attached last, once the label, the select box and the hint that carry its child names
        // are in place.
        board.with<FrameworkDemoLanguageBoard>();
    });
}

// Templates of the entities, under the screen's "_templates": anchored at the container's
// bottom-left corner, so entity coordinates are the container's.
void entityTemplates(ObjectBuilder& templates) {
    // Gives both templates the same rectangle and an image without a sprite; the sprite is chosen
    // for the entity later. The callbacks below capture this local by reference, so they depend on
    // child running them before the function returns.
    const auto entity = [](ObjectBuilder& e) {
        e.with<UiRect>(UiRect({0.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f})).with<engine::Image>();
    };
    templates.child("FailingEntity", [&](ObjectBuilder& e) {
        entity(e);
        e.with<FailingEntity>();
    });
    templates.child("GameEntity", [&](ObjectBuilder& e) {
        entity(e);
        e.with<GameEntity>();
    });
}

// The info board is built first, then the shade, then the two mask boards, so the shade falls
// between them in child order. The names come from the play screen class, through which the base's
// popups are reached.
void popupBoards(ObjectBuilder& popups, engine::Resources& r, const BoardArt& art) {
    popups.with<UiRect>(UiRect::stretch());
    popups.child(FrameworkDemoPlayScreen::POPUP_INFO_BOARD, [&](ObjectBuilder& board) {
        buildPopupInfoBoard(board, art);
        // The builder gives the board its shape, and at only moves it to this screen's place for
        // it.
        board.at(24, 40);
    });
    scenekit::mask(popups, FrameworkDemoPlayScreen::MODAL_SHADE, r);
    popups.child(FrameworkDemoPlayScreen::ACHIEVEMENT_BOARD,
                 [&](ObjectBuilder& board) { buildAchievementMaskBoard(board, art); });
    popups.child(FrameworkDemoPlayScreen::NOTIFICATION_BOARD,
                 [&](ObjectBuilder& board) { buildNotificationMaskBoard(board, art); });
}

// Places the boards around the middle, which the entity container fills: stock at the top,
// constructions on the left, kinds to build on the right, areas and the exit button at the bottom.
// The container is 400 wide and centred, so it reaches 200 to either side.
void fixedBoards(ObjectBuilder& ui, const DemoLook& look, const BoardArt& art) {
    ui.with<UiRect>(UiRect::stretch());
    ui.child(FrameworkDemoPlayScreen::STORAGE_BOARD, [&](ObjectBuilder& board) {
        buildStorageInfoBoard(board, art);
        board.at(0, 350);
    });
    ui.child(FrameworkDemoPlayScreen::CONSTRUCTION_BOARD, [&](ObjectBuilder& board) {
        // Only the children come from the kit here, because the next statement attaches the demo's
        // own board component with its sorted list. The other boards use builders that need no
        // component added.
        buildConstructionControlBoardChildren(board, art);
        board.with<FrameworkDemoConstructionBoard>().at(-315, -10);
    });
    ui.child(FrameworkDemoPlayScreen::PROTOTYPE_BOARD, [&](ObjectBuilder& board) {
        buildConstructionPrototypeControlBoard(board, art);
        board.at(350, 110);
    });
    ui.child(FrameworkDemoPlayScreen::AREA_BOARD, [&](ObjectBuilder& board) {
        buildGameAreaControlBoard(board, art);
        board.at(0, -350);
    });
    scenekit::button(ui, FrameworkDemoPlayScreen::EXIT_BUTTON, centred(180, 48, 410, -350), look.button, 22,
                     scenekit::colourOf(LABEL_COLOUR));
}

}  // namespace

// Lays out the title, the two start buttons and the language board in one column. Continue is 64
// high at 40 and spans 8 to 72; New Game at -50 spans -82 to -18, so 26 units lie between them.
void buildFrameworkMenuScene(engine::SceneBuilder& s, DemoIdleGameContainer& container) {
    engine::Resources& r = s.resources();
    const DemoLook look = lookOf(container, r);
    const engine::Colour ink = scenekit::colourOf(LABEL_COLOUR);
    s.object("Main Camera").add<engine::Camera>().setBackgroundColour(scenekit::colourOf(BACKDROP_COLOUR));
    s.object("FrameworkDemoMenuScreen", [&](ObjectBuilder& screen) {
        screen.with<engine::Canvas>();
        screen.child(FrameworkDemoMenuScreen::AUDIO_SOURCE,
                     [](ObjectBuilder& o) { o.with<engine::AudioSource>(); });
        screenBackground(screen, look);
        screen.child(FrameworkDemoMenuScreen::UI_ROOT, [&](ObjectBuilder& ui) {
            ui.with<UiRect>(UiRect::stretch());
            scenekit::text(ui, FrameworkDemoMenuScreen::TITLE, centred(900, 60, 0, 160), 40,
                           scenekit::colourOf(TITLE_COLOUR));
            scenekit::button(ui, FrameworkDemoMenuScreen::BUTTON_CONTINUE, centred(280, 64, 0, 40),
                             look.button, 28, ink);
            scenekit::button(ui, FrameworkDemoMenuScreen::BUTTON_NEW_GAME, centred(280, 64, 0, -50),
                             look.button, 28, ink);
            languageBoard(ui, centred(340, 110, 0, -210), look);
        });
        // The screen comes after its children because its onCreated requires the language board
        // under the UI root.
        screen.with<FrameworkDemoMenuScreen>(container);
    });
}

// Mirrors the menu scene and adds the entity container, the popups and the templates. The
// callbacks capture look and art by reference, so they must run before this function returns.
void buildFrameworkPlayScene(engine::SceneBuilder& s, DemoIdleGameContainer& container) {
    engine::Resources& r = s.resources();
    const DemoLook look = lookOf(container, r);
    const BoardArt art = boardArt(look);
    s.object("Main Camera").add<engine::Camera>().setBackgroundColour(scenekit::colourOf(BACKDROP_COLOUR));
    s.object("FrameworkDemoPlayScreen", [&](ObjectBuilder& screen) {
        screen.with<engine::Canvas>();
        screen.child(FrameworkDemoPlayScreen::AUDIO_SOURCE,
                     [](ObjectBuilder& o) { o.with<engine::AudioSource>(); });
        screenBackground(screen, look);
        screen.child(FrameworkDemoPlayScreen::ENTITY_CONTAINER, [&](ObjectBuilder& entities) {
            // The size comes from the factory's constants, which also limit where coins fall. The
            // wood pile fits inside as well: its last log stands at x = 352 and y = 202 in a
            // container of 400 by 600.
            scenekit::place(entities, centred(FrameworkDemoEntityFactory::CONTAINER_WIDTH,
                                              FrameworkDemoEntityFactory::CONTAINER_HEIGHT, 0, -10));
        });
        screen.child(FrameworkDemoPlayScreen::UI_ROOT,
                     [&](ObjectBuilder& ui) { fixedBoards(ui, look, art); });
        screen.child(FrameworkDemoPlayScreen::POPUP_ROOT,
                     [&](ObjectBuilder& popups) { popupBoards(popups, r, art); });
        screen.child(FrameworkDemoPlayScreen::TEMPLATES, [&](ObjectBuilder& templates) {
            // The templates are patterns for making entities, not entities on show, so their
            // parent stays inactive.
            templates.inactive().with<UiRect>(UiRect::stretch());
            entityTemplates(templates);
        });
        // The factory sits on the same object as the screen, whose onCreated asks its own object
        // for it; keep it ahead of the screen.
        screen.with<FrameworkDemoEntityFactory>();
        screen.with<FrameworkDemoPlayScreen>(container);
    });
}

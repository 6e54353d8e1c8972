/*
 * Builds the object trees of the demo's menu scene and play scene in code, from cameras and
 * backgrounds to boards, buttons and entity templates. The two public functions lay out a scene
 * and leave the larger subtrees to the helpers above them. Child names mostly come from constants
 * of the screen and board classes, which FrameworkDemoPlayScreen.cpp uses again to find the
 * objects. In both scenes the screen component is added last, when the children it looks for are
 * already in place.
 */
#include "frameworkdemo/FrameworkDemoScenes.h"

#include <string>
#include <vector>

#include "DemoGameCore/ui/scene/UiKit.h"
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
using uikit::centred;

namespace {

// Looked up once for the play scene and passed to every board builder, so its boards share one
// panel and one button picture.
BoardArt boardArt(engine::Resources& r) {
    return BoardArt{uikit::sprite(r, assets::UI_PANEL), uikit::sprite(r, assets::UI_BUTTON_GREEN)};
}

void screenBackground(ObjectBuilder& screen, engine::Resources& r) {
    // The name is written out here, while the play screen searches by its SCREEN_BACKGROUND
    // constant; the two must keep leading to the same object. The parent carries the component the
    // screen talks to, and the child carries the picture itself.
    screen.child("ScreenBackgroundVM", [&](ObjectBuilder& background) {
        background.with<UiRect>(UiRect::stretch()).with<IdleScreenBackgroundVM>();
        background.child(IdleScreenBackgroundVM::BACKGROUND_CHILD, [&](ObjectBuilder& picture) {
            picture.with<UiRect>(UiRect::stretch())
                .with<engine::Image>(uikit::sprite(r, assets::AREAS_1))
                .with<BackgroundVM>();
        });
    });
}

void languageBoard(ObjectBuilder& parent, const uikit::Place& where, engine::Resources& r) {
    parent.child(FrameworkDemoMenuScreen::LANGUAGE_BOARD, [&](ObjectBuilder& board) {
        uikit::place(board, where);
        board.with<engine::Image>(uikit::sprite(r, assets::UI_PANEL));
        // Label and select box share a row: 120 wide around -80 the label ends at -20, and 150
        // wide around 60 the box begins at -15, which leaves a gap of 5.
        uikit::text(board, FrameworkDemoLanguageBoard::LABEL, centred(120, 36, -80, 18), 22);
        board.child(FrameworkDemoLanguageBoard::SELECT_BOX, [&](ObjectBuilder& box) {
            uikit::place(box, centred(150, 40, 60, 18));
            box.with<engine::Image>(uikit::sprite(r, assets::UI_BUTTON_ORANGE));
            auto& dropdown = box.add<engine::Dropdown>();
            dropdown.setRowHeight(36.0f);
            // The caption starts empty. It must exist before the dropdown is pointed at it below,
            // and the lookup there uses this same name.
            box.child("label")
                .with<UiRect>(UiRect::stretch())
                .with<engine::Text>("", 20.0f, engine::Colour::black());
            dropdown.setCaptionText(&box.object().require("label").requireComponent<engine::Text>());
        });
        uikit::text(board, FrameworkDemoLanguageBoard::RESTART_HINT_LABEL, centred(300, 30, 0, -30), 18);
        // Added once the label, the select box and the hint exist, since these are the children
        // named by its own constants.
        board.with<FrameworkDemoLanguageBoard>();
    });
}

// Templates of the entities, under the screen's "_templates": anchored at the container's
// bottom-left corner, so entity coordinates are the container's.
void entityTemplates(ObjectBuilder& templates) {
    // The part both templates share: a rect anchored at the corner and an image with no sprite
    // yet. Each template then adds its own entity component.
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

void popupBoards(ObjectBuilder& popups, engine::Resources& r, const BoardArt& art) {
    popups.with<UiRect>(UiRect::stretch());
    popups.child(FrameworkDemoPlayScreen::POPUP_INFO_BOARD, [&](ObjectBuilder& board) {
        // The builder fills the board before at() moves it, so the position chosen by this scene
        // is the last one set. The boards in fixedBoards follow the same order.
        buildPopupInfoBoard(board, art);
        board.at(24, 40);
    });
    // The place of this line matters: the shade comes after the info board and before the two mask
    // boards in child order, so that it can cover the first and stay behind the others.
    uikit::mask(popups, FrameworkDemoPlayScreen::MODAL_SHADE, r);
    popups.child(FrameworkDemoPlayScreen::ACHIEVEMENT_BOARD,
                 [&](ObjectBuilder& board) { buildAchievementMaskBoard(board, art); });
    popups.child(FrameworkDemoPlayScreen::NOTIFICATION_BOARD,
                 [&](ObjectBuilder& board) { buildNotificationMaskBoard(board, art); });
}

void fixedBoards(ObjectBuilder& ui, engine::Resources& r, const BoardArt& art) {
    ui.with<UiRect>(UiRect::stretch());
    ui.child(FrameworkDemoPlayScreen::STORAGE_BOARD, [&](ObjectBuilder& board) {
        buildStorageInfoBoard(board, art);
        board.at(0, 350);
    });
    ui.child(FrameworkDemoPlayScreen::CONSTRUCTION_BOARD, [&](ObjectBuilder& board) {
        // Unlike its neighbours, this builder adds only the children; the component is the demo's
        // own and is attached here. The play screen asks for it as a
        // FixedConstructionControlBoardVM, so it has to remain one.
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
    // Level with the area board at -350 but moved to the right: 180 wide around 410, it spans 320
    // to 500.
    uikit::button(ui, FrameworkDemoPlayScreen::EXIT_BUTTON, centred(180, 48, 410, -350),
                  uikit::sprite(r, assets::UI_BUTTON_ORANGE), 22);
}

}  // namespace

// The menu scene has no popup root, entity container or templates; those belong to the play scene
// alone.
void buildFrameworkMenuScene(engine::SceneBuilder& s, DemoIdleGameContainer& container) {
    engine::Resources& r = s.resources();
    s.object("Main Camera").add<engine::Camera>().setBackgroundColour(uikit::colourOf(assets::SEA_COLOR));
    s.object("FrameworkDemoMenuScreen", [&](ObjectBuilder& screen) {
        screen.with<engine::Canvas>();
        screen.child(FrameworkDemoMenuScreen::AUDIO_SOURCE,
                     [](ObjectBuilder& o) { o.with<engine::AudioSource>(); });
        screenBackground(screen, r);
        screen.child(FrameworkDemoMenuScreen::UI_ROOT, [&](ObjectBuilder& ui) {
            ui.with<UiRect>(UiRect::stretch());
            uikit::text(ui, FrameworkDemoMenuScreen::TITLE, centred(900, 60, 0, 160), 40,
                        assets::TEXT_LIGHT_COLOR);
            // The column is spaced by hand: 64 high around 40, this button spans 8 to 72, and the
            // next one, around -50, spans -82 to -18, leaving 26 between them. The language board
            // below begins at -155. A taller button needs the others moved.
            uikit::button(ui, FrameworkDemoMenuScreen::BUTTON_CONTINUE, centred(280, 64, 0, 40),
                          uikit::sprite(r, assets::UI_BUTTON_BLUE), 28);
            uikit::button(ui, FrameworkDemoMenuScreen::BUTTON_NEW_GAME, centred(280, 64, 0, -50),
                          uikit::sprite(r, assets::UI_BUTTON_GREEN), 28);
            languageBoard(ui, centred(340, 110, 0, -210), r);
        });
        // The container is the same one the play scene receives, since main.cpp passes one
        // reference to both builders, so the two screens work with the same game.
        screen.with<FrameworkDemoMenuScreen>(container);
    });
}

void buildFrameworkPlayScene(engine::SceneBuilder& s, DemoIdleGameContainer& container) {
    engine::Resources& r = s.resources();
    // The nested lambdas capture this local and `r` by reference, so they may only run while this
    // function is running; none of them should be stored for later.
    const BoardArt art = boardArt(r);
    s.object("Main Camera").add<engine::Camera>().setBackgroundColour(uikit::colourOf(assets::SEA_COLOR));
    s.object("FrameworkDemoPlayScreen", [&](ObjectBuilder& screen) {
        screen.with<engine::Canvas>();
        screen.child(FrameworkDemoPlayScreen::AUDIO_SOURCE,
                     [](ObjectBuilder& o) { o.with<engine::AudioSource>(); });
        screenBackground(screen, r);
        // Sized by the factory's own constants, so that the area entities are placed in and the
        // coordinates the factory works with stay the same. It is added after the background and
        // before the boards, which keeps it between them in child order.
        screen.child(FrameworkDemoPlayScreen::ENTITY_CONTAINER, [&](ObjectBuilder& entities) {
            uikit::place(entities, centred(FrameworkDemoEntityFactory::CONTAINER_WIDTH,
                                           FrameworkDemoEntityFactory::CONTAINER_HEIGHT, 0, -10));
        });
        screen.child(FrameworkDemoPlayScreen::UI_ROOT, [&](ObjectBuilder& ui) { fixedBoards(ui, r, art); });
        screen.child(FrameworkDemoPlayScreen::POPUP_ROOT,
                     [&](ObjectBuilder& popups) { popupBoards(popups, r, art); });
        screen.child(FrameworkDemoPlayScreen::TEMPLATES, [&](ObjectBuilder& templates) {
            // The whole group is inactive, so the templates serve as patterns and do not take part
            // in the scene as entities themselves.
            templates.inactive().with<UiRect>(UiRect::stretch());
            entityTemplates(templates);
        });
        // Goes on before the screen component, because the screen's onCreated requires a factory
        // on this same object.
        screen.with<FrameworkDemoEntityFactory>();
        screen.with<FrameworkDemoPlayScreen>(container);
    });
}

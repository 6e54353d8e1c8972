/*
 * Builds the play scene in two passes: first the tree of named objects, then the links between
 * them. The build functions create the map, the canvas panels and the hotkeys object; wirePanels
 * then finds them by path and stores pointers and callbacks on the screen, the audio manager, the
 * system menu, its pages and the hotkeys. Because the lookups go by name, an object renamed in a
 * builder must be renamed in the wiring too. applyAccess ends the wiring and runs again whenever
 * the access page reports a choice, so text sizes change during play. The links point into the
 * scene and the game, which must both outlive their use.
 */
#include "DemoGameCore/ui/scene/PlayScene.h"

#include <algorithm>

#include "DemoGameCore/DemoIdleGameContainer.h"
#include "DemoGameCore/ui/offline/AwayBoard.h"
#include "DemoGameCore/ui/offline/StatisticsBoard.h"
#include "DemoGameCore/ui/scene/KeysPageScene.h"
#include "DemoGameCore/ui/scene/SettingsPageScene.h"
#include "DemoGameCore/ui/scene/UiKit.h"
#include "DemoGameCore/ui/screen/DemoPlayScreen.h"
#include "DemoGameCore/ui/screen/PlayHotkeys.h"
#include "Map/CameraController.h"
#include "Map/IslandMapArt.h"
#include "Map/IslandMapScene.h"
#include "Map/MapController.h"
#include "NewUI/board/BoardManager.h"
#include "NewUI/board/ConstructionBoardPanel.h"
#include "NewUI/quest/QuestManager.h"
#include "NewUI/quest/QuestScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tooltip.h"
#include "engine/ui/UiRect.h"
#include "panels/AccessPage.h"
#include "panels/AudioManager.h"
#include "panels/ControlNames.h"
#include "panels/KeysPage.h"
#include "panels/NotificationBoardController.h"
#include "panels/PanelArt.h"
#include "panels/PanelScenes.h"
#include "panels/SettingsPage.h"
#include "panels/SmallPanels.h"
#include "panels/StatusBarController.h"
#include "panels/StockManager.h"
#include "panels/SystemMenuController.h"
#include "panels/TutorialController.h"

namespace {

using uikit::centred;
using uikit::topRight;

// The names under the canvas, which tests and the system menu look up.
constexpr const char* CANVAS = "Canvas";
constexpr const char* AUDIO_PANEL = "AudioPanel";
constexpr const char* SYSTEM_MENU = "SystemMenu";
constexpr const char* SETTINGS_PAGE = "SettingsPage";
constexpr const char* SAVE_NOTICE = "SaveText";
constexpr const char* TOOLTIPS = "Tooltips";
constexpr const char* KEYS_PAGE = "KeysPage";
constexpr const char* ACCESS_PAGE = "AccessPage";
constexpr const char* HOTKEYS = "PlayHotkeys";
// The click of a cell: the sample the effect slider plays when let go.
constexpr int SETTINGS_EFFECT_SAMPLE = 2;

// Adds a child that is picture and button in one. It returns the parent, not the new button, so a
// chained call adds a sibling. With an empty tooltip no Tooltip component is added, as for the
// audio board's return button.
engine::ObjectBuilder& iconButton(engine::ObjectBuilder& parent, const std::string& name,
                                  const uikit::Place& where, engine::SpritePtr icon,
                                  std::string_view tooltip = {}) {
    parent.child(name, [&](engine::ObjectBuilder& o) {
        uikit::place(o, where);
        o.with<engine::Image>(std::move(icon)).with<engine::Button>();
        if (!tooltip.empty()) o.with<engine::Tooltip>(std::string(tooltip));
    });
    return parent;
}

// The names of the picture buttons, over everything else, so that no panel covers them.
void buildTooltips(engine::ObjectBuilder& canvas, engine::Resources& r) {
    // The plate and its text are made before TooltipDisplay is added to the root. The plate is no
    // pointer target: it can appear over a button without taking the pointer away from it. The
    // text is empty here and the plate's 100 by 30 is a starting size.
    canvas.child(TOOLTIPS, [&](engine::ObjectBuilder& root) {
        root.with<engine::UiRect>(engine::UiRect::stretch());
        root.child(std::string(engine::TooltipDisplay::PLATE), [&](engine::ObjectBuilder& plate) {
            plate.with<engine::UiRect>(engine::UiRect({0, 0}, {0.5f, 0}, {100, 30}))
                .add<engine::Image>(uikit::sprite(r, assets::UI_PANEL_DARK))
                .setPointerTarget(false);
            plate.child("Text", [&](engine::ObjectBuilder& t) {
                t.with<engine::UiRect>(engine::UiRect::stretch())
                    .with<engine::Text>("", 17.0f, uikit::colourOf(assets::TEXT_LIGHT_COLOR));
            });
        });
        root.with<engine::TooltipDisplay>();
    });
}

void buildSlider(engine::ObjectBuilder& parent, const std::string& name, const uikit::Place& where,
                 engine::Resources& r) {
    uikit::slider(parent, name, where, r);
}

// Sibling order matters: shade, then sound button, then the settings board. AudioManager is added
// last, and wirePanels fills in its pointers afterwards.
void buildAudioPanel(engine::ObjectBuilder& canvas, engine::Resources& r, const panels::ControlNames& names) {
    canvas.child(AUDIO_PANEL, [&](engine::ObjectBuilder& panel) {
        panel.with<engine::UiRect>(engine::UiRect::stretch());
        // Music and effects have a source each, so that their volumes can differ and the music can
        // loop while single effects play.
        panel.child("musicPlayer", [](engine::ObjectBuilder& o) { o.with<engine::AudioSource>(); });
        panel.child("audioPlayer", [](engine::ObjectBuilder& o) { o.with<engine::AudioSource>(); });
        panel.child("maskObject", [&](engine::ObjectBuilder& m) {
            m.inactive()
                .with<engine::UiRect>(engine::UiRect::stretch())
                .with<engine::Image>(uikit::sprite(r, assets::UI_MASK), engine::Colour(1, 1, 1, 0.55f));
        });
        // Above its own mask, so that it closes what it opened.
        iconButton(panel, "audioSetBtn", topRight(64, 64, 96, 16), uikit::sprite(r, assets::UI_ICON_SOUND),
                   names.sound);
        // The board starts inactive, yet wirePanels must still find the sliders and the button
        // inside it by path.
        panel.child("settingBoard", [&](engine::ObjectBuilder& board) {
            board.inactive();
            // On the 460 by 300 board the two rows are 62 apart, which leaves 10 between the 52
            // high icons. A row runs from -128 - 26 = -154 to 34 + 110 = 144, close to centred.
            uikit::place(board, centred(460, 300));
            board.with<engine::Image>(uikit::sprite(r, assets::UI_PANEL));
            // Icon and slider rows and the return button, on the paper of the stretched panel picture.
            uikit::image(board, "musicIcon", centred(52, 52, -128, 56),
                         uikit::sprite(r, assets::UI_ICON_MUSIC));
            buildSlider(board, "musicSlider", centred(220, 24, 34, 56), r);
            uikit::image(board, "soundIcon", centred(52, 52, -128, -6),
                         uikit::sprite(r, assets::UI_ICON_SOUND));
            buildSlider(board, "audioSlider", centred(220, 24, 34, -6), r);
            iconButton(board, "returnBtn", centred(52, 52, 0, -72), uikit::sprite(r, assets::UI_ICON_BACK));
        });
        panel.with<AudioManager>();
    });
}

// Builds the pause button, the in-game menu and the pages reached from it under one object, with
// SystemMenuController on it to drive them. TitleImage and ingameMenu are built active, unlike the
// shade; wirePanels switches them off.
void buildSystemMenu(engine::ObjectBuilder& canvas, engine::Resources& r, const panels::ControlNames& names) {
    canvas.child(SYSTEM_MENU, [&](engine::ObjectBuilder& menu) {
        menu.with<engine::UiRect>(engine::UiRect::stretch());
        menu.child("ScreenMask", [&](engine::ObjectBuilder& m) {
            m.inactive()
                .with<engine::UiRect>(engine::UiRect::stretch())
                .with<engine::Image>(uikit::sprite(r, assets::UI_MASK), engine::Colour(1, 1, 1, 0.55f));
        });
        // Above the mask: it closes the menu again.
        iconButton(menu, "PauseBtn", topRight(64, 64, 16, 16), uikit::sprite(r, assets::UI_ICON_PAUSE),
                   names.menu);
        uikit::image(menu, "TitleImage", centred(420, 135, 0, 250), uikit::sprite(r, assets::UI_TITLE));
        menu.child("ingameMenu", [&](engine::ObjectBuilder& board) {
            // The board reaches up to -20 + 190 = 170 and the title picture down to 250 - 67.5 =
            // 182.5, so they stay 12.5 apart.
            uikit::place(board, centred(360, 380, 0, -20));
            board.with<engine::Image>(uikit::sprite(r, assets::UI_PANEL));
            // Three across the paper of the stretched panel picture, two under them.
            iconButton(board, "continueBtn", centred(72, 72, -92, 90), uikit::sprite(r, assets::UI_ICON_BACK),
                       names.back);
            iconButton(board, "SettingBtn", centred(72, 72, 0, 90),
                       uikit::sprite(r, assets::UI_ICON_SETTINGS), names.settings);
            iconButton(board, "BackMenuBtn", centred(72, 72, 92, 90), uikit::sprite(r, assets::UI_ICON_MENU),
                       names.mainMenu);
            iconButton(board, "SaveBtn", centred(72, 72, -60, -40), uikit::sprite(r, assets::UI_ICON_SAVE),
                       names.save);
            iconButton(board, "ExitGameBtn", centred(72, 72, 60, -40), uikit::sprite(r, assets::UI_ICON_EXIT),
                       names.saveAndExit);
        });
        // The pages come after the in-game menu and so lie over it when shown. The keys and access
        // pages start hidden; openSubPage is what the wiring uses to show them.
        buildSettingsPage(menu, r, SETTINGS_PAGE);
        buildKeysPage(menu, r, KEYS_PAGE);
        buildAccessPage(menu, r, ACCESS_PAGE);
        menu.with<SystemMenuController>();
    });
}

// The save notice, in a row of its own over the map, between the quest panel and the construction
// board, just above the government's and the organization's notices: they never cover each other. It
// lies under the popups, which shade it like the rest of the game. The plate keeps it readable on any
// cell; the system menu sizes it to the notice.
void buildSaveNotice(engine::ObjectBuilder& canvas, engine::Resources& r) {
    canvas.child(SAVE_NOTICE, [&](engine::ObjectBuilder& notice) {
        // Anchor and pivot are at the bottom middle, so the notice stays centred and its lower
        // edge stays put when the plate is resized or scaled. applyTextSize relies on this when it
        // stacks the notice by its bottom edge.
        notice.at(0, SystemMenuController::SAVE_NOTICE_BOTTOM)
            .with<engine::UiRect>(engine::UiRect({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f},
                                                 {SystemMenuController::SAVE_NOTICE_MAX_WIDTH, 40}))
            .add<engine::Image>(uikit::sprite(r, assets::UI_PANEL_DARK))
            .setPointerTarget(false);
        notice.child("Text", [&](engine::ObjectBuilder& t) {
            t.with<engine::UiRect>(engine::UiRect::stretch());
            // The insets can be set only once the UiRect is on the object, hence a second step
            // after the stretch. They keep the text off the plate's edges by the padding at the
            // sides and 4 above and below.
            t.object().requireComponent<engine::UiRect>().setInsets(
                SystemMenuController::SAVE_NOTICE_PADDING, 4, SystemMenuController::SAVE_NOTICE_PADDING, 4);
            t.with<engine::Text>("", SystemMenuController::SAVE_NOTICE_FONT_SIZE,
                                 uikit::colourOf(assets::TEXT_LIGHT_COLOR));
        });
    });
}

// Bottom-left margins of the quest panel and its height at a scale of 1 (NewUI's quest scene); the
// notices' row and their places in it (panels' popup scenes).
constexpr float QUEST_PANEL_LEFT = 8.0f;
// These figures repeat layout set elsewhere and must stay equal to it: applyTextSize writes the
// notices' place and size even at a scale of 1, so a stale copy here would move them in the normal
// layout as well.
constexpr float QUEST_PANEL_BOTTOM = 8.0f;
constexpr float QUEST_PANEL_HEIGHT = 104.0f;
constexpr engine::Vec2 NOTICES_AT{336.0f, 8.0f};
constexpr engine::Vec2 NOTICES_SIZE{640.0f, 92.0f};
constexpr float NOTICE_WIDTH = 316.0f;
// One notice plus a gap: 316 + 8 = 324. Two of them side by side fill the row exactly, 324 + 316 =
// 640.
constexpr float NOTICE_STEP = 324.0f;
constexpr float PANEL_GAP = 8.0f;
// The large popups grow no more than the screen holds between the top corner buttons and the same
// margin at the bottom.
constexpr float TOP_BUTTONS_MARGIN = 84.0f;

// The player's text size: the panels that carry the quest, notice, tooltip and board texts are drawn
// larger, so that their texts grow and still fit their plates. The quest panel keeps its corner; the
// notices, when larger, stand one above the other over it, and the save notice above the middle.
// The construction boards fill the height between the corner buttons already: their texts grow
// within their places, and the boards' forecast sections rise clear of the larger quest panel.
void applyTextSize(engine::Scene& scene, float scale) {
    // Scales and positions are set outright, not multiplied onto the present ones, so this can run
    // again for each new choice, and going back to 1 restores the normal layout.
    engine::SceneObject& canvas = scene.require(CANVAS);
    const engine::Vec2 screen = scene.services().screenSize;
    // Chooses between the side-by-side layout and the stacked one. A scale of exactly 1 keeps the
    // normal places.
    const bool larger = scale > 1.0f;
    canvas.require("Quests/QuestPanel").setLocalScale({scale, scale});
    for (const char* popup : {"Quests/AchievementBoard", "Quests/QuestListBoard/Panel"}) {
        engine::SceneObject& board = canvas.require(popup);
        const engine::Vec2 size = board.requireComponent<engine::UiRect>().size();
        // The largest scale at which the popup still keeps the margin on all four sides. On a 1280
        // by 720 screen 1112 by 552 is left, so a popup of 600 by 460 gets min(1.85, 1.2) = 1.2.
        const float fits = std::min((screen.x - 2 * TOP_BUTTONS_MARGIN) / size.x,
                                    (screen.y - 2 * TOP_BUTTONS_MARGIN) / size.y);
        // The popup takes the player's scale up to that limit: 1.5 asked and 1.2 fitting gives
        // 1.2. The lower bound of 1 matters for a popup taller than the space: 600 high gives 552
        // / 600 = 0.92, and it then stays at its normal size instead of shrinking.
        const float s = std::min(scale, std::max(1.0f, fits));
        board.setLocalScale({s, s});
    }

    engine::SceneObject& notices = canvas.require(panels::NOTIFICATIONS_OBJECT);
    auto& row = notices.requireComponent<engine::UiRect>();
    // When larger, the row starts above the scaled quest panel: at 1.5 that is 8 + 156 + 8 = 172.
    const float noticesBottom =
        larger ? QUEST_PANEL_BOTTOM + QUEST_PANEL_HEIGHT * scale + PANEL_GAP : NOTICES_AT.y;
    // Stacked, the row is one notice wide and two high, 316 by 184. These are unscaled sizes,
    // since the object's own scale enlarges them.
    const engine::Vec2 rowSize = larger ? engine::Vec2{NOTICE_WIDTH, 2 * NOTICES_SIZE.y} : NOTICES_SIZE;
    row.setSizeDelta(rowSize);
    notices.setLocalPosition({larger ? QUEST_PANEL_LEFT : NOTICES_AT.x, noticesBottom, 0.0f});
    notices.setLocalScale({scale, scale});
    const char* const noticeNames[] = {"GovernmentNotification", "OrganizationNotification"};
    for (int i = 0; i < 2; ++i) {
        const float x = larger ? 0.0f : NOTICE_STEP * static_cast<float>(i);
        // In the stacked row the heights are measured from its middle: the government's notice
        // goes to 46 and the organization's to -46, each centred in its half of the 184.
        const float y = larger ? (i == 0 ? 1.0f : -1.0f) * NOTICES_SIZE.y / 2 : 0.0f;
        notices.require(noticeNames[i]).setLocalPosition({x, y, 0.0f});
    }

    engine::SceneObject& saveNotice = canvas.require(SAVE_NOTICE);
    // The row's height must be scaled here, because rowSize is not: at 1.5 the save notice starts
    // at 172 + 276 + 8 = 456. It uses noticesBottom from above, so the notices have to be placed
    // first.
    const float saveBottom =
        larger ? noticesBottom + rowSize.y * scale + PANEL_GAP : SystemMenuController::SAVE_NOTICE_BOTTOM;
    saveNotice.setLocalPosition({0.0f, saveBottom, 0.0f});
    saveNotice.setLocalScale({scale, scale});

    canvas.require(TOOLTIPS).requireComponent<engine::TooltipDisplay>().textScale = scale;

    auto& boards = canvas.require(NewUI::CONSTRUCTION_BOARDS_NAME).requireComponent<BoardManager>();
    boards.setTextScale(scale);
    // The forecast sections must begin above the top of the scaled quest panel. At 1.5 that line
    // is at 172, so boards starting at 100 would need a lift of 72. The lower bound of 0 keeps
    // boards that already start higher from being pushed down.
    const float questTop = QUEST_PANEL_BOTTOM + QUEST_PANEL_HEIGHT * scale + PANEL_GAP;
    boards.setForecastLift(larger ? std::max(0.0f, questTop - NewUI::CONSTRUCTION_BOARDS_BOTTOM) : 0.0f);
}

// What follows the player's access choices: the text size now, the rest as they act.
void applyAccess(engine::Scene& scene, DemoIdleGame& game) {
    // The panels below keep this address and read the choices when they need them, so the game
    // must keep one AccessChoices object in place for as long as the scene lives. The text size is
    // different: it is applied once per call, and a change needs another call.
    const AccessChoices& access = game.accessChoices();
    applyTextSize(scene, access.textScale());
    engine::SceneObject& canvas = scene.require(CANVAS);
    canvas.require(panels::STATUS_BARS_OBJECT).requireComponent<StatusBarController>().access = &access;
    canvas.require(panels::NOTIFICATIONS_OBJECT).requireComponent<NotificationBoardController>().access =
        &access;
    canvas.require(SYSTEM_MENU).requireComponent<SystemMenuController>().access = &access;
    // Both titles take the same pointer as the panels. The paths belong to the team board and the
    // quest panel, which must be built before this runs.
    for (const char* bobbing : {"Team/TeamBoard/Panel/Title", "Quests/AchievementBoard/Trophy"}) {
        canvas.require(bobbing).requireComponent<FloatingTitle>().access = &access;
    }
    // Capturing a reference by reference binds to the game's object, not to the local name, so the
    // function stays valid after this one returns. It reads the setting at each call.
    scene.require("IslandMap").requireComponent<Map::CameraController>().reducedMotion = [&access] {
        return access.reducedMotion;
    };
}

// The keys page and the access page of the system menu: the game's keys and access settings.
void wireKeysAndAccess(SystemMenuController& menu, DemoIdleGame& game, Language language) {
    // Needs menu.keysPage and menu.accessPage to be set already, as both are dereferenced here.
    // The callbacks hold the menu and the game by reference.
    KeysPage::Link keys;
    keys.language = language;
    // The return type is written out because a lambda would otherwise return a copy of the key
    // map; this way the page reads the game's own map, including later rebinds.
    keys.keys = [&game]() -> const engine::KeyMap& { return game.keys(); };
    // The result of the rebind goes back to the page, which can then tell what became of the
    // request.
    keys.rebind = [&game](std::string_view action, engine::Key key) { return game.rebindKey(action, key); };
    keys.resetKeys = [&game] { game.resetKeys(); };
    keys.closed = [&menu] { menu.subPageClosed(); };
    menu.keysPage->requireComponent<KeysPage>().postTemplateInitialization(std::move(keys));

    AccessPage::Link access;
    access.language = language;
    // With no return type given, this hands the page a copy. What the page changes in it reaches
    // the game through choose alone.
    access.choices = [&game] { return game.accessChoices(); };
    // Store first, then apply: applyAccess reads the choices back from the game, so the other
    // order would lay out the panels with the old text size.
    access.choose = [&game, &menu](const AccessChoices& chosen) {
        game.setAccessChoices(chosen);
        applyAccess(menu.scene(), game);
    };
    access.closed = [&menu] { menu.subPageClosed(); };
    menu.accessPage->requireComponent<AccessPage>().postTemplateInitialization(std::move(access));
}

// The scene's elements are set on the panels here, as a scene editor would.
void wirePanels(engine::Scene& scene, engine::Resources& r, DemoPlayScreen& screen, DemoIdleGame& game) {
    // Runs after the whole canvas is built, since the lookups below expect their objects to exist,
    // active or not.
    engine::SceneObject& canvas = scene.require(CANVAS);

    engine::SceneObject& audioObject = canvas.require(AUDIO_PANEL);
    AudioManager& audio = audioObject.requireComponent<AudioManager>();
    audio.musicPlayer = &audioObject.require("musicPlayer").requireComponent<engine::AudioSource>();
    audio.audioPlayer = &audioObject.require("audioPlayer").requireComponent<engine::AudioSource>();
    audio.audioSetBtn = &audioObject.require("audioSetBtn").requireComponent<engine::Button>();
    audio.maskObject = &audioObject.require("maskObject");
    audio.settingBoard = &audioObject.require("settingBoard");
    audio.returnBtn = &audioObject.require("settingBoard/returnBtn").requireComponent<engine::Button>();
    audio.musicSlider = &audioObject.require("settingBoard/musicSlider").requireComponent<engine::Slider>();
    audio.audioSlider = &audioObject.require("settingBoard/audioSlider").requireComponent<engine::Slider>();
    for (const assets::SoundAsset& track : assets::CARBON_MUSIC) {
        audio.music.push_back(r.audioClip(assets::resourceName(track.path)));
    }
    // The list has 22 entries, 0 to 21, and a number without a sound gets a null entry. Skipping
    // it would shift the later ones, and the position would no longer equal the effect number.
    // Whoever plays an entry has to allow for null.
    for (int i = 0; i <= 21; ++i) {
        const assets::SoundAsset* effect = assets::soundEffect(i);
        audio.audios.push_back(effect ? r.audioClip(assets::resourceName(effect->path)) : nullptr);
    }
    // The music source alone is set to loop. The volumes are starting values; the settings page
    // changes them through the callbacks given to it below.
    audio.musicPlayer->setLoop(true);
    audio.musicPlayer->setVolume(0.6f);
    audio.audioPlayer->setVolume(0.8f);
    screen.audioManager = &audio;

    engine::SceneObject& menuObject = canvas.require(SYSTEM_MENU);
    SystemMenuController& menu = menuObject.requireComponent<SystemMenuController>();
    // Paths here are relative to the system menu's object, not to the canvas.
    auto buttonAt = [&](const char* path) {
        return &menuObject.require(path).requireComponent<engine::Button>();
    };
    menu.PauseBtn = buttonAt("PauseBtn");
    menu.ingameMenu = &menuObject.require("ingameMenu");
    menu.continueBtn = buttonAt("ingameMenu/continueBtn");
    menu.SettingBtn = buttonAt("ingameMenu/SettingBtn");
    menu.BackMenuBtn = buttonAt("ingameMenu/BackMenuBtn");
    menu.ExitGameBtn = buttonAt("ingameMenu/ExitGameBtn");
    menu.settingsPage = &menuObject.require(SETTINGS_PAGE);
    // Despite its name this is the return button of the settings page; the audio panel has its
    // own, set as audio.returnBtn above.
    menu.AudioReturnBtn =
        &menu.settingsPage->require(SettingsPage::RETURN_BUTTON).requireComponent<engine::Button>();
    menu.SaveBtn = buttonAt("ingameMenu/SaveBtn");
    menu.SaveText = &canvas.require(SAVE_NOTICE);
    menu.ScreenMask = &menuObject.require("ScreenMask");
    menu.TitleImage = &menuObject.require("TitleImage");
    // These three are built active and are hidden here, so the game starts with the menu closed
    // and no notice in sight. The shade is already inactive from its builder.
    menu.ingameMenu->setActive(false);
    menu.TitleImage->setActive(false);
    menu.SaveText->setActive(false);
    screen.systemMenuController = &menu;

    // The audio manager and the settings page share this one store, so both work on the same
    // settings.
    audio.settings = &game.playerSettings();
    SettingsPage::Link link;
    link.store = &game.playerSettings();
    link.language = game.idleGameplayExport().language.value_or(Language::EN);
    // Evaluated each time the page asks: the language chosen for the next start comes first, then
    // the language of this run, then English when neither is set.
    link.nextStartLanguage = [&game] {
        const IdleGameplayExport& gameplay = game.idleGameplayExport();
        return gameplay.languageForNextStart.value_or(gameplay.language.value_or(Language::EN));
    };
    // The running language is left alone, because the panels' texts were already built in it.
    // Saving at once keeps the choice even if the player leaves without saving.
    link.chooseLanguage = [&game](Language chosen) {
        game.idleGameplayExport().languageForNextStart = chosen;
        game.saveGame();
    };
    link.musicVolumeChanged = [&audio](float v) { audio.setMusicVolume(v); };
    link.effectVolumeChanged = [&audio](float v) { audio.setEffectVolume(v); };
    link.effectSample = [&audio] { audio.AudioPlay(SETTINGS_EFFECT_SAMPLE); };
    link.originalQuestTexts = [&game] { return game.originalQuestTexts(); };
    link.chooseQuestTexts = [&game](bool original) { game.setOriginalQuestTexts(original); };
    // Must be set before wireKeysAndAccess, which dereferences both pointers straight away. The
    // two callbacks below read them only when called.
    menu.keysPage = &menuObject.require(KEYS_PAGE);
    menu.accessPage = &menuObject.require(ACCESS_PAGE);
    link.openKeys = [&menu] { menu.openSubPage(*menu.keysPage, true); };
    link.openAccess = [&menu] { menu.openSubPage(*menu.accessPage, true); };
    // Copied out before the next line moves the link away; the keys and access pages need the same
    // language.
    const Language runLanguage = link.language;
    menu.settingsPage->requireComponent<SettingsPage>().postTemplateInitialization(std::move(link));
    wireKeysAndAccess(menu, game, runLanguage);

    screen.mapController = &scene.require("IslandMap").requireComponent<Map::MapController>();
    // The camera keeps a pointer to the current settings, not a copy, so that object must stay at
    // its address while the scene runs.
    scene.require("IslandMap").requireComponent<Map::CameraController>().playerSettings =
        &game.playerSettings().current();
    // The names from here on must match the objects their builders make; applyTextSize and
    // applyAccess find some of the same panels through shared constants.
    screen.boardManager = &canvas.require("ConstructionBoards").requireComponent<BoardManager>();
    screen.statusBarController = &canvas.require("StatusBars").requireComponent<StatusBarController>();
    screen.stockManager = &canvas.require("Stock").requireComponent<StockManager>();
    screen.notificationBoardController =
        &canvas.require("Notifications").requireComponent<NotificationBoardController>();
    screen.questManager = &canvas.require("Quests").requireComponent<NewUI::QuestManager>();
    screen.tutorialController = &canvas.require("Tutorial").requireComponent<TutorialController>();
    screen.awayBoard = &canvas.require(AwayBoard::NAME).requireComponent<AwayBoard>();
    screen.statisticsBoard = &canvas.require(StatisticsBoard::NAME).requireComponent<StatisticsBoard>();
    // The flag is false here and true in the settings page's two callbacks: the tutorial opens the
    // keys page directly, without the settings page behind it.
    screen.tutorialController->openKeys = [&menu] { menu.openSubPage(*menu.keysPage, false); };

    // The hotkeys object lies outside the canvas, so it is looked up in the scene. It gets the
    // same keys page as the menu, which is why this follows the menu's wiring.
    PlayHotkeys& hotkeys = scene.require(HOTKEYS).requireComponent<PlayHotkeys>();
    hotkeys.screen = &screen;
    hotkeys.game = &game;
    hotkeys.camera = &scene.require("IslandMap").requireComponent<Map::CameraController>();
    hotkeys.keysPage = &menu.keysPage->requireComponent<KeysPage>();
    hotkeys.team = &canvas.require(panels::TEAM_OBJECT).requireComponent<TeamShowController>();
    // Last, so that the saved text size and access choices are in effect from the start, without
    // waiting for a change on the access page.
    applyAccess(scene, game);
}

}  // namespace

// Creates the objects in the order of their lifetime and drawing, and wires them at the end. The
// language and the stage are read once here, so a change to either shows in a newly built scene.
void buildPlayScene(engine::SceneBuilder& s, DemoIdleGameContainer& container) {
    engine::Resources& r = s.resources();
    // A game without a stored language runs in English. wirePanels uses the same fallback, so the
    // panels and the pages agree.
    const Language language = container.Game().idleGameplayExport().language.value_or(Language::EN);
    // The screen's object comes first: it is destroyed first, while the panels still exist.
    DemoPlayScreen* screen = nullptr;
    // The builder function runs during this call, which sets screen; wirePanels dereferences it at
    // the end.
    s.object("DemoPlayScreen", [&](engine::ObjectBuilder& o) {
        o.child("_audioSource", [](engine::ObjectBuilder& a) { a.with<engine::AudioSource>(); });
        screen = &o.add<DemoPlayScreen>(container);
    });
    const Map::IslandMapArt art = Map::loadIslandMapArt(r, container.Game().idleGameplayExport().stageId);
    s.object("IslandMap", [&](engine::ObjectBuilder& o) { Map::buildIslandMap(o, art); });
    const panels::PanelArt panelArt = panels::loadPanelArt(r, language);
    s.object(CANVAS, [&](engine::ObjectBuilder& canvas) {
        canvas.with<engine::Canvas>();
        // Later panels lie over earlier ones: the always-visible panels first, popups after, and
        // the system menu, whose mask covers everything, last.
        NewUI::buildConstructionBoards(canvas, NewUI::loadBoardArt(r));
        panels::buildStatusBars(canvas, panelArt);
        panels::buildStock(canvas, panelArt);
        panels::buildNotifications(canvas, panelArt, language);
        buildSaveNotice(canvas, r);
        NewUI::buildQuestPanel(canvas, panelArt, language);
        panels::buildTutorial(canvas, panelArt, language);
        panels::buildTeamBoard(canvas, panelArt, language);
        StatisticsBoard::build(canvas, r);
        const panels::ControlNames& names = panels::ControlNames::of(language);
        buildAudioPanel(canvas, r, names);
        buildSystemMenu(canvas, r, names);
        // Built after the system menu and so drawn over it and its shade; the tooltips follow and
        // lie over both.
        AwayBoard::build(canvas, r);
        buildTooltips(canvas, r);
    });
    s.object(HOTKEYS).with<PlayHotkeys>();
    // By now the map, the canvas and the hotkeys object all exist, as the lookups by name require.
    wirePanels(s.scene(), r, *screen, container.Game());
}

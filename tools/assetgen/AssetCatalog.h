#pragma once

// Every file the asset generator writes under the assets folder (${PROJECT_BINARY_DIR}/assets in a build),
// with the layout facts the game needs to cut and place them. The generator draws exactly these files and
// checks each result against its entry, so the numbers here are the truth about the shipped pictures.
//
// Conventions (the same as the engine's sprites):
// - paths are relative to the assets folder, '/' between folders, with the file extension; the engine's
//   resource look-up also finds them without it (resourceName()).
// - pivots are normalised, (0, 0) the bottom-left corner of a cell or picture, y going up.
// - sheets are cut into equal cells; animation frames run left to right along the bottom row.
// - a nine-slice border (in pixels, the same on all four sides) keeps the corners unscaled.
//
// Header-only and free of SDL, so game code can include it as "assetgen/AssetCatalog.h".

#include <array>
#include <string_view>

namespace assets {

// ---- Scales -------------------------------------------------------------------------------------------

// The map: a cell is a pointy-top hexagon of circumradius 0.5 world units, so 128 pixels per unit make
// the hexagon 128 px high and 110.85 px wide; rows sit 96 px and columns 110.85 px apart.
inline constexpr float CELL_PIXELS_PER_UNIT = 128.0f;
inline constexpr int HEX_CIRCUMRADIUS_PIXELS = 64;
// The island backgrounds are soft and large; half the cell resolution is plenty.
inline constexpr float ISLAND_PIXELS_PER_UNIT = 64.0f;
// Panels and icons are drawn in screen pixels for a 1024 x 768 window; 100 is the engine's default.
inline constexpr float UI_PIXELS_PER_UNIT = 100.0f;

// Every cell picture (ground, forest stages, factory frames) is 128 x 160: the hexagon fills the bottom
// 128 rows, centred, and the 32 rows above it leave room for tree tops and chimney smoke, which reach
// over the cell behind. Draw cells with higher rows first so that this overlap looks right.
inline constexpr int CELL_SPRITE_WIDTH = 128;
inline constexpr int CELL_SPRITE_HEIGHT = 160;
// The hexagon's centre: half-way across, 64 px above the bottom edge.
inline constexpr float CELL_PIVOT_X = 0.5f;
inline constexpr float CELL_PIVOT_Y = 64.0f / 160.0f;

inline constexpr int AUDIO_SAMPLE_RATE = 22050;

// ---- Entry types --------------------------------------------------------------------------------------

struct ImageAsset {
    std::string_view path;
    int width = 0;
    int height = 0;
    // Equal to width and height for a single picture.
    int cellWidth = 0;
    int cellHeight = 0;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    float pixelsPerUnit = UI_PIXELS_PER_UNIT;
    // Nine-slice border in pixels; 0 when the picture is not meant to be sliced.
    int border = 0;

    constexpr int columns() const { return width / cellWidth; }
    constexpr int rows() const { return height / cellHeight; }
    constexpr bool isSheet() const { return cellWidth != width || cellHeight != height; }
};

// 16-bit PCM mono WAV for effects; OGG Vorbis (mono, the same rate) for music, which is long.
struct SoundAsset {
    std::string_view path;
    int sampleRate = AUDIO_SAMPLE_RATE;
    int frames = 0;
    // A loop ends where it begins: playing it over and over gives no click.
    bool loop = false;

    constexpr double seconds() const { return static_cast<double>(frames) / sampleRate; }
};

// The file name without its last extension: the name the engine's resource look-up takes.
constexpr std::string_view resourceName(std::string_view path) {
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

namespace detail {
constexpr ImageAsset picture(std::string_view path, int width, int height, float ppu = UI_PIXELS_PER_UNIT) {
    return {path, width, height, width, height, 0.5f, 0.5f, ppu, 0};
}
constexpr ImageAsset sheet(std::string_view path, int width, int height, int cellWidth, int cellHeight,
                           float ppu = UI_PIXELS_PER_UNIT) {
    return {path, width, height, cellWidth, cellHeight, 0.5f, 0.5f, ppu, 0};
}
constexpr ImageAsset nineSlice(std::string_view path, int width, int height, int border) {
    return {path, width, height, width, height, 0.5f, 0.5f, UI_PIXELS_PER_UNIT, border};
}
constexpr ImageAsset cellPicture(std::string_view path) {
    return {path,
            CELL_SPRITE_WIDTH,
            CELL_SPRITE_HEIGHT,
            CELL_SPRITE_WIDTH,
            CELL_SPRITE_HEIGHT,
            CELL_PIVOT_X,
            CELL_PIVOT_Y,
            CELL_PIXELS_PER_UNIT,
            0};
}
constexpr int effectFrames(double seconds) {
    return static_cast<int>(seconds * AUDIO_SAMPLE_RATE + 0.5);
}
// Music lengths are whole bars of 4 beats at a tempo whose beat is a whole number of samples.
constexpr int musicFrames(int beatsPerMinute, int bars) {
    return (60 * AUDIO_SAMPLE_RATE % beatsPerMinute == 0)
               ? bars * 4 * (60 * AUDIO_SAMPLE_RATE / beatsPerMinute)
               : -1;
}
}  // namespace detail

// ---- Texture manager pictures ---------------------------------------------------------------------------

// Background of the achievement and notification boards: a letter on parchment, middle left plain.
inline constexpr ImageAsset LETTER = detail::picture("game/letter.png", 512, 384);
// The title picture with the island emblem.
inline constexpr ImageAsset MENU = detail::picture("game/menu.png", 512, 256);
// Background of the framework's boards and nodes.
inline constexpr ImageAsset BOARD = detail::nineSlice("game/board.png", 96, 96, 32);
// 4 x 2 icons of 16 px. Bottom row (row 0): default, coin, wood, carbon; top row: leaf, water, gear, star.
inline constexpr ImageAsset RESOURCE_ICONS = detail::sheet("game/resourceIcons.png", 64, 32, 16, 16);
inline constexpr ImageAsset COIN = detail::picture("game/COIN.png", 64, 64);
inline constexpr ImageAsset WOOD = detail::picture("game/WOOD.png", 64, 64);
inline constexpr ImageAsset CARBON = detail::picture("game/CARBON.png", 64, 64);
// One row of six 32 px entities: default, coin, leaf, wood, carbon, water drop.
inline constexpr ImageAsset RESOURCE_ENTITIES = detail::sheet("game/resourceEntities.png", 192, 32, 32, 32);
inline constexpr ImageAsset SMALL_TREE = detail::picture("game/SMALL_TREE.png", 64, 64);
inline constexpr ImageAsset SMALL_FACTORY = detail::picture("game/SMALL_FACTORY.png", 64, 64);
// 2 x 3 area buttons of 100 x 50. Row 2 (top): the island area's long and short button; row 1: the same
// pressed; row 0: the same greyed out.
inline constexpr ImageAsset GAME_AREA_ICONS = detail::sheet("game/gameAreaIcons.png", 200, 150, 100, 50);
// Default screen background: sky, sea and a distant island.
inline constexpr ImageAsset AREAS_0 = detail::picture("game/areas_0.png", 512, 384);
// The island area's screen background: open sea seen from above.
inline constexpr ImageAsset AREAS_1 = detail::picture("game/areas_1.png", 512, 384);
// The text buttons' background, named as the text button asks for it (at the assets root).
inline constexpr ImageAsset TEXT_BUTTON = detail::nineSlice("button2_rounded_CC.9.png", 96, 48, 20);

// ---- Map ------------------------------------------------------------------------------------------------

// "game/CellIcons" in listing (file name) order. Entry 0 is plain grass, which the map does not use.
inline constexpr std::array<ImageAsset, 7> CELL_ICONS = {
    detail::cellPicture("game/CellIcons/0_grass.png"),
    detail::cellPicture("game/CellIcons/1_construction_land.png"),
    detail::cellPicture("game/CellIcons/2_rubbish.png"),
    detail::cellPicture("game/CellIcons/3_desert.png"),
    detail::cellPicture("game/CellIcons/4_lake.png"),
    detail::cellPicture("game/CellIcons/5_forest_stage1.png"),
    detail::cellPicture("game/CellIcons/6_forest_stage4.png"),
};
inline constexpr std::string_view CELL_ICONS_FOLDER = "game/CellIcons";
inline constexpr ImageAsset FOREST_GROW_TREE2 = detail::cellPicture("game/ForestGrow/tree2.png");
inline constexpr ImageAsset FOREST_GROW_TREE3 = detail::cellPicture("game/ForestGrow/tree3.png");

// Factory animations: FACTORY_FRAME_COUNT frames of one cell picture each, left to right, looping at
// FACTORY_FRAMES_PER_SECOND; the smoke rises seamlessly from the last frame into the first.
inline constexpr int FACTORY_FRAME_COUNT = 6;
inline constexpr float FACTORY_FRAMES_PER_SECOND = 8.0f;
namespace detail {
constexpr ImageAsset factorySheet(std::string_view path) {
    return {path,
            CELL_SPRITE_WIDTH * FACTORY_FRAME_COUNT,
            CELL_SPRITE_HEIGHT,
            CELL_SPRITE_WIDTH,
            CELL_SPRITE_HEIGHT,
            CELL_PIVOT_X,
            CELL_PIVOT_Y,
            CELL_PIXELS_PER_UNIT,
            0};
}
}  // namespace detail
inline constexpr ImageAsset FACTORY_SMALL = detail::factorySheet("game/Factory/small.png");
inline constexpr ImageAsset FACTORY_MEDIUM = detail::factorySheet("game/Factory/medium.png");
inline constexpr ImageAsset FACTORY_BIG = detail::factorySheet("game/Factory/big.png");

// The selection mark, centred on the cell's position.
inline constexpr ImageAsset FOCUS_CIRCLE = {"game/FocusCircle.png", 144, 144, 144, 144, 0.5f, 0.5f,
                                            CELL_PIXELS_PER_UNIT,   0};

// Island backgrounds, one per stage. Each covers the same world rectangle around the board; its pivot is
// the stage's island position, so placing the picture's pivot at islandPos lines the drawn land up with
// the cells. The land follows the stage's starter map; beyond it the water fades out into SEA_COLOR.
inline constexpr float ISLAND_WORLD_LEFT = -6.75f;
inline constexpr float ISLAND_WORLD_BOTTOM = -5.25f;
inline constexpr float ISLAND_WORLD_WIDTH = 14.0f;
inline constexpr float ISLAND_WORLD_HEIGHT = 10.5f;

struct IslandPicture {
    std::string_view stageId;
    float islandPosX;
    float islandPosY;
    ImageAsset image;
};

namespace detail {
constexpr IslandPicture island(std::string_view stageId, std::string_view path, float posX, float posY) {
    return {stageId,
            posX,
            posY,
            {path, static_cast<int>(ISLAND_WORLD_WIDTH * ISLAND_PIXELS_PER_UNIT),
             static_cast<int>(ISLAND_WORLD_HEIGHT * ISLAND_PIXELS_PER_UNIT),
             static_cast<int>(ISLAND_WORLD_WIDTH * ISLAND_PIXELS_PER_UNIT),
             static_cast<int>(ISLAND_WORLD_HEIGHT * ISLAND_PIXELS_PER_UNIT),
             (posX - ISLAND_WORLD_LEFT) / ISLAND_WORLD_WIDTH,
             (posY - ISLAND_WORLD_BOTTOM) / ISLAND_WORLD_HEIGHT, ISLAND_PIXELS_PER_UNIT, 0}};
}
}  // namespace detail

inline constexpr std::array<IslandPicture, 3> ISLANDS = {
    detail::island("STAGEID_1", "game/Island/stage_1.png", 0.3f, -1.4f),
    detail::island("STAGEID_2", "game/Island/stage_2.png", 0.0f, -0.85f),
    detail::island("STAGEID_3", "game/Island/stage_3.png", 0.0f, -1.4f),
};

// The island picture of a stage; any other stage id gets stage 1's, as the map places it.
constexpr const IslandPicture& islandFor(std::string_view stageId) {
    for (const auto& picture : ISLANDS) {
        if (picture.stageId == stageId) return picture;
    }
    return ISLANDS[0];
}

// ---- Panels ---------------------------------------------------------------------------------------------

// Boards: cream paper in a wooden frame, and a translucent dark plate for the always-visible panels.
inline constexpr ImageAsset UI_PANEL = detail::nineSlice("game/ui/panel.png", 128, 128, 40);
inline constexpr ImageAsset UI_PANEL_DARK = detail::nineSlice("game/ui/panel_dark.png", 96, 96, 28);
// Black at 55 % opacity, stretched over the screen behind popups.
inline constexpr ImageAsset UI_MASK = detail::picture("game/ui/mask.png", 8, 8);

// Text buttons, sliced; grey is the disabled look.
inline constexpr ImageAsset UI_BUTTON_GREEN = detail::nineSlice("game/ui/button_green.png", 128, 56, 24);
inline constexpr ImageAsset UI_BUTTON_ORANGE = detail::nineSlice("game/ui/button_orange.png", 128, 56, 24);
inline constexpr ImageAsset UI_BUTTON_RED = detail::nineSlice("game/ui/button_red.png", 128, 56, 24);
inline constexpr ImageAsset UI_BUTTON_BLUE = detail::nineSlice("game/ui/button_blue.png", 128, 56, 24);
inline constexpr ImageAsset UI_BUTTON_GRAY = detail::nineSlice("game/ui/button_gray.png", 128, 56, 24);

// Round icon buttons, 80 x 80.
inline constexpr ImageAsset UI_ICON_PAUSE = detail::picture("game/ui/icon_pause.png", 80, 80);
inline constexpr ImageAsset UI_ICON_SETTINGS = detail::picture("game/ui/icon_settings.png", 80, 80);
inline constexpr ImageAsset UI_ICON_SOUND = detail::picture("game/ui/icon_sound.png", 80, 80);
inline constexpr ImageAsset UI_ICON_MUSIC = detail::picture("game/ui/icon_music.png", 80, 80);
inline constexpr ImageAsset UI_ICON_HELP = detail::picture("game/ui/icon_help.png", 80, 80);
inline constexpr ImageAsset UI_ICON_CLOSE = detail::picture("game/ui/icon_close.png", 80, 80);
inline constexpr ImageAsset UI_ICON_BACK = detail::picture("game/ui/icon_back.png", 80, 80);
inline constexpr ImageAsset UI_ICON_SAVE = detail::picture("game/ui/icon_save.png", 80, 80);
inline constexpr ImageAsset UI_ICON_EXIT = detail::picture("game/ui/icon_exit.png", 80, 80);
inline constexpr ImageAsset UI_ICON_UPGRADE = detail::picture("game/ui/icon_upgrade.png", 80, 80);
inline constexpr ImageAsset UI_ICON_TRANSFORM = detail::picture("game/ui/icon_transform.png", 80, 80);
inline constexpr ImageAsset UI_ICON_DESTROY = detail::picture("game/ui/icon_destroy.png", 80, 80);
inline constexpr ImageAsset UI_ICON_CUT = detail::picture("game/ui/icon_cut.png", 80, 80);
inline constexpr ImageAsset UI_ICON_CLEAN = detail::picture("game/ui/icon_clean.png", 80, 80);
inline constexpr ImageAsset UI_ICON_TEAM = detail::picture("game/ui/icon_team.png", 80, 80);
inline constexpr ImageAsset UI_ICON_QUEST = detail::picture("game/ui/icon_quest.png", 80, 80);
inline constexpr ImageAsset UI_ICON_MENU = detail::picture("game/ui/icon_menu.png", 80, 80);

// Carbon bar: a trough and one fill per carbon stage 0 (green), 1 (amber), 2 (red), with their icons.
inline constexpr ImageAsset UI_CARBON_BAR_BACK =
    detail::nineSlice("game/ui/carbon_bar_back.png", 440, 44, 20);
inline constexpr std::array<ImageAsset, 3> UI_CARBON_BARS = {
    detail::picture("game/ui/carbon_bar_0.png", 400, 24),
    detail::picture("game/ui/carbon_bar_1.png", 400, 24),
    detail::picture("game/ui/carbon_bar_2.png", 400, 24),
};
inline constexpr std::array<ImageAsset, 3> UI_CARBON_ICONS = {
    detail::picture("game/ui/carbon_icon_0.png", 72, 72),
    detail::picture("game/ui/carbon_icon_1.png", 72, 72),
    detail::picture("game/ui/carbon_icon_2.png", 72, 72),
};
// Government and environmental organization bars: a trough, the "Line" fills and their icons.
inline constexpr ImageAsset UI_RATE_BAR_BACK = detail::nineSlice("game/ui/rate_bar_back.png", 240, 32, 14);
inline constexpr ImageAsset UI_GOVERNMENT_BAR_LINE =
    detail::picture("game/ui/government_bar_line.png", 220, 16);
inline constexpr ImageAsset UI_ORGANIZATION_BAR_LINE =
    detail::picture("game/ui/organization_bar_line.png", 220, 16);
inline constexpr ImageAsset UI_GOVERNMENT_ICON = detail::picture("game/ui/government_icon.png", 64, 64);
inline constexpr ImageAsset UI_ORGANIZATION_ICON = detail::picture("game/ui/organization_icon.png", 64, 64);
// Sliders (volumes, proficiency): track, fill and knob.
inline constexpr ImageAsset UI_SLIDER_TRACK = detail::nineSlice("game/ui/slider_track.png", 240, 20, 9);
inline constexpr ImageAsset UI_SLIDER_FILL = detail::nineSlice("game/ui/slider_fill.png", 240, 20, 9);
inline constexpr ImageAsset UI_SLIDER_KNOB = detail::picture("game/ui/slider_knob.png", 40, 40);
// The achievement board's cup and the two notices (icon at the left, text room at the right).
inline constexpr ImageAsset UI_TROPHY = detail::picture("game/ui/trophy.png", 128, 128);
inline constexpr ImageAsset UI_NOTICE_GOVERNMENT = detail::picture("game/ui/notice_government.png", 400, 110);
inline constexpr ImageAsset UI_NOTICE_ORGANIZATION =
    detail::picture("game/ui/notice_organization.png", 400, 110);
// The in-game menu's title picture (both languages on it).
inline constexpr ImageAsset UI_TITLE = detail::picture("game/ui/title.png", 560, 180);
// Stage selection: a small map of each stage's starter island.
inline constexpr std::array<ImageAsset, 3> UI_STAGE_THUMBNAILS = {
    detail::picture("game/ui/stage_1.png", 240, 160),
    detail::picture("game/ui/stage_2.png", 240, 160),
    detail::picture("game/ui/stage_3.png", 240, 160),
};

// ---- Tutorial -------------------------------------------------------------------------------------------

// Sections: pages 0-1 the island and its cells, 2 the controls, 3 carbon, 4-5 the two actors, quests and
// saving. The phone page replaces page 2 on Android (touch controls).
inline constexpr int TUTORIAL_PAGE_COUNT = 6;
inline constexpr int TUTORIAL_PAGE_WIDTH = 800;
inline constexpr int TUTORIAL_PAGE_HEIGHT = 520;
namespace detail {
constexpr ImageAsset page(std::string_view path) {
    return picture(path, TUTORIAL_PAGE_WIDTH, TUTORIAL_PAGE_HEIGHT);
}
}  // namespace detail
inline constexpr std::array<ImageAsset, TUTORIAL_PAGE_COUNT> TUTORIAL_PAGES_CN = {
    detail::page("game/Tutorial/CN/page_0.png"), detail::page("game/Tutorial/CN/page_1.png"),
    detail::page("game/Tutorial/CN/page_2.png"), detail::page("game/Tutorial/CN/page_3.png"),
    detail::page("game/Tutorial/CN/page_4.png"), detail::page("game/Tutorial/CN/page_5.png"),
};
inline constexpr std::array<ImageAsset, TUTORIAL_PAGE_COUNT> TUTORIAL_PAGES_EN = {
    detail::page("game/Tutorial/EN/page_0.png"), detail::page("game/Tutorial/EN/page_1.png"),
    detail::page("game/Tutorial/EN/page_2.png"), detail::page("game/Tutorial/EN/page_3.png"),
    detail::page("game/Tutorial/EN/page_4.png"), detail::page("game/Tutorial/EN/page_5.png"),
};
inline constexpr ImageAsset TUTORIAL_PHONE_PAGE_CN = detail::page("game/Tutorial/CN/page_2_phone.png");
inline constexpr ImageAsset TUTORIAL_PHONE_PAGE_EN = detail::page("game/Tutorial/EN/page_2_phone.png");

// ---- The program's icon --------------------------------------------------------------------------------

// Square, drawn at each size: the desktop's icon theme sizes and the installed web app's 192 and 512.
// Not loaded by the game: the package and the browser build take them from here.
inline constexpr std::array<ImageAsset, 5> APP_ICONS = {
    detail::picture("icons/verdalo-48.png", 48, 48),    detail::picture("icons/verdalo-128.png", 128, 128),
    detail::picture("icons/verdalo-192.png", 192, 192), detail::picture("icons/verdalo-256.png", 256, 256),
    detail::picture("icons/verdalo-512.png", 512, 512),
};
inline constexpr std::string_view APP_ICONS_FOLDER = "icons";

// ---- Audio ----------------------------------------------------------------------------------------------

// The configuration's screen music, loaded as "game/" + "audio/Loop-Menu" and "audio/relax".
inline constexpr SoundAsset MENU_MUSIC = {"game/audio/Loop-Menu.ogg", AUDIO_SAMPLE_RATE,
                                          detail::musicFrames(100, 10), true};
inline constexpr SoundAsset PLAY_MUSIC = {"game/audio/relax.ogg", AUDIO_SAMPLE_RATE,
                                          detail::musicFrames(70, 8), true};
// The audio panel's tracks by carbon stage: calm, uneasy, tense.
inline constexpr std::array<SoundAsset, 3> CARBON_MUSIC = {
    SoundAsset{"game/audio/music/carbon_stage_0.ogg", AUDIO_SAMPLE_RATE, detail::musicFrames(84, 10), true},
    SoundAsset{"game/audio/music/carbon_stage_1.ogg", AUDIO_SAMPLE_RATE, detail::musicFrames(90, 12), true},
    SoundAsset{"game/audio/music/carbon_stage_2.ogg", AUDIO_SAMPLE_RATE, detail::musicFrames(105, 12), true},
};

struct SoundEffect {
    int number;
    SoundAsset sound;
};

// The audio panel's effects by number (its list has gaps: 3 to 9 and 12 are not used).
inline constexpr std::array<SoundEffect, 13> SOUND_EFFECTS = {{
    {1, {"game/audio/sfx/effect_01.wav", AUDIO_SAMPLE_RATE, detail::effectFrames(0.40), false}},   // jump
    {2, {"game/audio/sfx/effect_02.wav", AUDIO_SAMPLE_RATE, detail::effectFrames(0.20), false}},   // page
    {10, {"game/audio/sfx/effect_10.wav", AUDIO_SAMPLE_RATE, detail::effectFrames(0.75), false}},  // org
    {11, {"game/audio/sfx/effect_11.wav", AUDIO_SAMPLE_RATE, detail::effectFrames(0.80), false}},  // gov
    {13, {"game/audio/sfx/effect_13.wav", AUDIO_SAMPLE_RATE, detail::effectFrames(0.40), false}},  // forest
    {14, {"game/audio/sfx/effect_14.wav", AUDIO_SAMPLE_RATE, detail::effectFrames(0.30), false}},  // small f.
    {15, {"game/audio/sfx/effect_15.wav", AUDIO_SAMPLE_RATE, detail::effectFrames(0.35), false}},  // lake
    {16, {"game/audio/sfx/effect_16.wav", AUDIO_SAMPLE_RATE, detail::effectFrames(0.45), false}},  // desert
    {17, {"game/audio/sfx/effect_17.wav", AUDIO_SAMPLE_RATE, detail::effectFrames(0.25), false}},  // land
    {18, {"game/audio/sfx/effect_18.wav", AUDIO_SAMPLE_RATE, detail::effectFrames(0.40), false}},  // rubbish
    {19, {"game/audio/sfx/effect_19.wav", AUDIO_SAMPLE_RATE, detail::effectFrames(0.45), false}},  // mid f.
    {20, {"game/audio/sfx/effect_20.wav", AUDIO_SAMPLE_RATE, detail::effectFrames(0.65), false}},  // big f.
    {21, {"game/audio/sfx/effect_21.wav", AUDIO_SAMPLE_RATE, detail::effectFrames(1.20), false}},  // quest
}};

// The effect of a number, or nullptr for a number the list does not use.
constexpr const SoundAsset* soundEffect(int number) {
    for (const auto& effect : SOUND_EFFECTS) {
        if (effect.number == number) return &effect.sound;
    }
    return nullptr;
}

// ---- Font and colours -----------------------------------------------------------------------------------

// Copied by the build from Debian's fonts-wqy-microhei (Chinese and Latin); not drawn by the generator.
inline constexpr std::string_view FONT_FILE = "fonts/wqy-microhei.ttc";
// The browser build ships this cut-down copy of the font (only the characters the game shows) in
// place of FONT_FILE; the game takes it first when it is there.
inline constexpr std::string_view BROWSER_FONT_FILE = "fonts/wqy-microhei-subset.ttf";

// 0xRRGGBB colours of the palette the pictures are drawn in, for the scenes' texts and clear colour.
inline constexpr unsigned SEA_COLOR = 0x4a9fc6;
inline constexpr unsigned TEXT_DARK_COLOR = 0x4a3527;
inline constexpr unsigned TEXT_LIGHT_COLOR = 0xfff8ea;
inline constexpr unsigned GAIN_COLOR = 0x4f9e3f;
inline constexpr unsigned LOSS_COLOR = 0xc8463a;

// ---- The whole manifest ---------------------------------------------------------------------------------

inline constexpr std::array ALL_IMAGES = {
    LETTER,
    MENU,
    BOARD,
    RESOURCE_ICONS,
    COIN,
    WOOD,
    CARBON,
    RESOURCE_ENTITIES,
    SMALL_TREE,
    SMALL_FACTORY,
    GAME_AREA_ICONS,
    AREAS_0,
    AREAS_1,
    TEXT_BUTTON,
    CELL_ICONS[0],
    CELL_ICONS[1],
    CELL_ICONS[2],
    CELL_ICONS[3],
    CELL_ICONS[4],
    CELL_ICONS[5],
    CELL_ICONS[6],
    FOREST_GROW_TREE2,
    FOREST_GROW_TREE3,
    FACTORY_SMALL,
    FACTORY_MEDIUM,
    FACTORY_BIG,
    FOCUS_CIRCLE,
    ISLANDS[0].image,
    ISLANDS[1].image,
    ISLANDS[2].image,
    UI_PANEL,
    UI_PANEL_DARK,
    UI_MASK,
    UI_BUTTON_GREEN,
    UI_BUTTON_ORANGE,
    UI_BUTTON_RED,
    UI_BUTTON_BLUE,
    UI_BUTTON_GRAY,
    UI_ICON_PAUSE,
    UI_ICON_SETTINGS,
    UI_ICON_SOUND,
    UI_ICON_MUSIC,
    UI_ICON_HELP,
    UI_ICON_CLOSE,
    UI_ICON_BACK,
    UI_ICON_SAVE,
    UI_ICON_EXIT,
    UI_ICON_UPGRADE,
    UI_ICON_TRANSFORM,
    UI_ICON_DESTROY,
    UI_ICON_CUT,
    UI_ICON_CLEAN,
    UI_ICON_TEAM,
    UI_ICON_QUEST,
    UI_ICON_MENU,
    UI_CARBON_BAR_BACK,
    UI_CARBON_BARS[0],
    UI_CARBON_BARS[1],
    UI_CARBON_BARS[2],
    UI_CARBON_ICONS[0],
    UI_CARBON_ICONS[1],
    UI_CARBON_ICONS[2],
    UI_RATE_BAR_BACK,
    UI_GOVERNMENT_BAR_LINE,
    UI_ORGANIZATION_BAR_LINE,
    UI_GOVERNMENT_ICON,
    UI_ORGANIZATION_ICON,
    UI_SLIDER_TRACK,
    UI_SLIDER_FILL,
    UI_SLIDER_KNOB,
    UI_TROPHY,
    UI_NOTICE_GOVERNMENT,
    UI_NOTICE_ORGANIZATION,
    UI_TITLE,
    UI_STAGE_THUMBNAILS[0],
    UI_STAGE_THUMBNAILS[1],
    UI_STAGE_THUMBNAILS[2],
    TUTORIAL_PAGES_CN[0],
    TUTORIAL_PAGES_CN[1],
    TUTORIAL_PAGES_CN[2],
    TUTORIAL_PAGES_CN[3],
    TUTORIAL_PAGES_CN[4],
    TUTORIAL_PAGES_CN[5],
    TUTORIAL_PHONE_PAGE_CN,
    TUTORIAL_PAGES_EN[0],
    TUTORIAL_PAGES_EN[1],
    TUTORIAL_PAGES_EN[2],
    TUTORIAL_PAGES_EN[3],
    TUTORIAL_PAGES_EN[4],
    TUTORIAL_PAGES_EN[5],
    TUTORIAL_PHONE_PAGE_EN,
    APP_ICONS[0],
    APP_ICONS[1],
    APP_ICONS[2],
    APP_ICONS[3],
    APP_ICONS[4],
};

inline constexpr std::array ALL_SOUNDS = {
    MENU_MUSIC,
    PLAY_MUSIC,
    CARBON_MUSIC[0],
    CARBON_MUSIC[1],
    CARBON_MUSIC[2],
    SOUND_EFFECTS[0].sound,
    SOUND_EFFECTS[1].sound,
    SOUND_EFFECTS[2].sound,
    SOUND_EFFECTS[3].sound,
    SOUND_EFFECTS[4].sound,
    SOUND_EFFECTS[5].sound,
    SOUND_EFFECTS[6].sound,
    SOUND_EFFECTS[7].sound,
    SOUND_EFFECTS[8].sound,
    SOUND_EFFECTS[9].sound,
    SOUND_EFFECTS[10].sound,
    SOUND_EFFECTS[11].sound,
    SOUND_EFFECTS[12].sound,
};

}  // namespace assets

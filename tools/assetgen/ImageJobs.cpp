/*
 * Builds the table that maps an image's asset path to a deferred drawing job. Nothing is painted
 * while the table is filled: a job holds a callable that returns a finished canvas when it is run
 * later, plus a flag telling whether it uses the shared font renderer. Small helpers wrap the
 * common shapes of job, and one function registers them all, taking paths and most sizes from the
 * catalog. Since the jobs run after that function has returned, they may refer to catalog entries
 * and the renderer, but must copy loop counters and local colours.
 */
#include <string_view>

#include "assetgen/AssetCatalog.h"
#include "assetgen/Generator.h"
#include "assetgen/art/CellArt.h"
#include "assetgen/art/IconArt.h"
#include "assetgen/art/IslandArt.h"
#include "assetgen/art/TutorialArt.h"
#include "assetgen/art/UiArt.h"
#include "assetgen/raster/Palette.h"
#include "assetgen/raster/TextRenderer.h"

namespace assetgen {

namespace {

namespace pal = palette;
using icons::Glyph;

// Marks the job as not using text, so it suits only drawings that never touch the font renderer;
// those that do are built by hand with the flag set to true.
ImageJob plain(std::function<Canvas()> draw) {
    return {std::move(draw), false};
}

// The 80 is fixed here and not read from the catalog, so a new icon size there must be matched
// here, or generating the file fails on the size mismatch.
ImageJob roundIcon(Glyph g) {
    return plain([g] { return icons::roundButton(80, g); });
}

// The asset is captured by reference and read when the job runs, so pass a catalog entry or
// something else that lives as long as the job, never a local copy. The box starts at 0, 0 and
// carries the width alone; the height only sizes the canvas.
ImageJob sized(const assets::ImageAsset& a, void (*draw)(Canvas&, icons::Box)) {
    return plain([&a, draw] {
        Canvas c(a.width, a.height);
        draw(c, {0, 0, static_cast<float>(a.width)});
        return c;
    });
}

}  // namespace

// The renderer must outlive the returned map, because the text jobs keep a pointer to it.
std::map<std::string_view, ImageJob> imageJobs(const TextRenderer& text) {
    using namespace assets;
    // Assignment through the index operator means that a path registered twice silently keeps the
    // later job. The keys are views, so the catalog's path strings must outlive the map.
    std::map<std::string_view, ImageJob> jobs;
    const TextRenderer* t = &text;

    // Catalog constants live at namespace scope, so these lambdas can name them without capturing
    // anything.
    jobs[LETTER.path] = plain([] { return ui::letter(LETTER.width, LETTER.height); });
    jobs[MENU.path] = {[t] { return ui::menuPicture(*t, MENU.width, MENU.height); }, true};
    jobs[BOARD.path] = plain([] { return ui::board(BOARD.width, BOARD.height, BOARD.border); });
    // The sheet functions take no size, so their own layout has to agree with the catalog entry.
    jobs[RESOURCE_ICONS.path] = plain(ui::resourceIconSheet);
    jobs[COIN.path] = sized(COIN, icons::coin);
    jobs[WOOD.path] = sized(WOOD, icons::wood);
    jobs[CARBON.path] = sized(CARBON, icons::carbon);
    jobs[RESOURCE_ENTITIES.path] = plain(ui::resourceEntitySheet);
    jobs[SMALL_TREE.path] = sized(SMALL_TREE, icons::smallTree);
    jobs[SMALL_FACTORY.path] = sized(SMALL_FACTORY, icons::smallFactory);
    jobs[GAME_AREA_ICONS.path] = plain(ui::gameAreaSheet);
    jobs[AREAS_0.path] = plain([] { return ui::skyBackground(AREAS_0.width, AREAS_0.height); });
    jobs[AREAS_1.path] = plain([] { return ui::seaBackground(AREAS_1.width, AREAS_1.height); });
    jobs[TEXT_BUTTON.path] =
        plain([] { return ui::button(TEXT_BUTTON.width, TEXT_BUTTON.height, pal::PAPER_DARK); });

    jobs[CELL_ICONS[0].path] = plain(cells::grass);
    jobs[CELL_ICONS[1].path] = plain(cells::constructionLand);
    jobs[CELL_ICONS[2].path] = plain(cells::rubbish);
    jobs[CELL_ICONS[3].path] = plain(cells::desert);
    jobs[CELL_ICONS[4].path] = plain(cells::lake);
    jobs[CELL_ICONS[5].path] = plain([] { return cells::forest(1); });
    // The growth values 1 to 4 are split: 1 and 4 belong to the cell list, while 2 and 3 go to
    // separate assets.
    jobs[CELL_ICONS[6].path] = plain([] { return cells::forest(4); });
    jobs[FOREST_GROW_TREE2.path] = plain([] { return cells::forest(2); });
    jobs[FOREST_GROW_TREE3.path] = plain([] { return cells::forest(3); });
    jobs[FACTORY_SMALL.path] =
        plain([] { return cells::factorySheet(cells::FactorySize::SMALL, FACTORY_FRAME_COUNT); });
    jobs[FACTORY_MEDIUM.path] =
        plain([] { return cells::factorySheet(cells::FactorySize::MEDIUM, FACTORY_FRAME_COUNT); });
    jobs[FACTORY_BIG.path] =
        plain([] { return cells::factorySheet(cells::FactorySize::BIG, FACTORY_FRAME_COUNT); });
    jobs[FOCUS_CIRCLE.path] = plain([] { return cells::focusCircle(FOCUS_CIRCLE.width); });
    // Stages count from 1 but the arrays from 0, so stage 3 uses index 2. The stage is captured by
    // value because the counter is gone when the job runs; the thumbnail reference is bound to the
    // array element and stays valid.
    for (int stage = 1; stage <= 3; ++stage) {
        jobs[ISLANDS[static_cast<std::size_t>(stage - 1)].image.path] =
            plain([stage] { return island::background(stage); });
        const auto& thumb = UI_STAGE_THUMBNAILS[static_cast<std::size_t>(stage - 1)];
        jobs[thumb.path] =
            plain([stage, &thumb] { return island::thumbnail(stage, thumb.width, thumb.height); });
    }

    jobs[UI_PANEL.path] = plain([] { return ui::panel(UI_PANEL.width, UI_PANEL.height, UI_PANEL.border); });
    jobs[UI_PANEL_DARK.path] =
        plain([] { return ui::darkPanel(UI_PANEL_DARK.width, UI_PANEL_DARK.height, UI_PANEL_DARK.border); });
    jobs[UI_MASK.path] = plain([] { return ui::mask(UI_MASK.width, UI_MASK.height); });
    const std::pair<const ImageAsset*, Color> buttons[] = {{&UI_BUTTON_GREEN, pal::GREEN_UI},
                                                           {&UI_BUTTON_ORANGE, pal::ORANGE_UI},
                                                           {&UI_BUTTON_RED, pal::RED_UI},
                                                           {&UI_BUTTON_BLUE, pal::BLUE_UI},
                                                           {&UI_BUTTON_GRAY, pal::GRAY_UI}};
    // The table of buttons is local, so the asset pointer and the colour are copied into the job;
    // references into it would dangle after the return.
    for (const auto& [asset, colour] : buttons) {
        jobs[asset->path] =
            // Structured bindings are captured through names of their own (C++20 leaves capturing
            // them directly to the compiler; clang 14 refuses it).
            plain([a = asset, c = colour] { return ui::button(a->width, a->height, c); });
    }
    jobs[UI_ICON_PAUSE.path] = roundIcon(Glyph::PAUSE);
    jobs[UI_ICON_SETTINGS.path] = roundIcon(Glyph::SETTINGS);
    jobs[UI_ICON_SOUND.path] = roundIcon(Glyph::SOUND);
    jobs[UI_ICON_MUSIC.path] = roundIcon(Glyph::MUSIC);
    jobs[UI_ICON_HELP.path] = roundIcon(Glyph::HELP);
    jobs[UI_ICON_CLOSE.path] = roundIcon(Glyph::CLOSE);
    jobs[UI_ICON_BACK.path] = roundIcon(Glyph::BACK);
    jobs[UI_ICON_SAVE.path] = roundIcon(Glyph::SAVE);
    // Save and exit, beside the main menu's house: a red face and the power sign, so that the two
    // differ in colour and in shape.
    jobs[UI_ICON_EXIT.path] = plain([] {
        return icons::roundButton(80, Glyph::POWER, pal::RED_UI, shade(pal::RED_UI, -0.1f), pal::TEXT_LIGHT);
    });
    jobs[UI_ICON_UPGRADE.path] = roundIcon(Glyph::UPGRADE);
    jobs[UI_ICON_TRANSFORM.path] = roundIcon(Glyph::TRANSFORM);
    jobs[UI_ICON_DESTROY.path] = roundIcon(Glyph::DESTROY);
    jobs[UI_ICON_CUT.path] = roundIcon(Glyph::CUT);
    jobs[UI_ICON_CLEAN.path] = roundIcon(Glyph::CLEAN);
    jobs[UI_ICON_TEAM.path] = roundIcon(Glyph::TEAM);
    jobs[UI_ICON_QUEST.path] = roundIcon(Glyph::QUEST);
    jobs[UI_ICON_MENU.path] = roundIcon(Glyph::HOME);

    jobs[UI_CARBON_BAR_BACK.path] =
        plain([] { return ui::barTrough(UI_CARBON_BAR_BACK.width, UI_CARBON_BAR_BACK.height); });
    const Color stageColours[] = {pal::GREEN_UI, pal::AMBER_UI, pal::RED_UI};
    // Here the stage passed on counts from 0, unlike the island stages: 0 is green, 1 amber and 2
    // red. The colour is copied out of the local array, while the bar and icon refer to catalog
    // entries.
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& bar = UI_CARBON_BARS[i];
        const Color colour = stageColours[i];
        jobs[bar.path] = plain([&bar, colour] { return ui::barFill(bar.width, bar.height, colour); });
        const auto& icon = UI_CARBON_ICONS[i];
        const int stage = static_cast<int>(i);
        jobs[icon.path] = plain([&icon, stage] {
            Canvas c(icon.width, icon.height);
            icons::carbonStage(c, {0, 0, static_cast<float>(icon.width)}, stage);
            return c;
        });
    }
    jobs[UI_RATE_BAR_BACK.path] =
        plain([] { return ui::barTrough(UI_RATE_BAR_BACK.width, UI_RATE_BAR_BACK.height); });
    jobs[UI_GOVERNMENT_BAR_LINE.path] = plain([] {
        return ui::barFill(UI_GOVERNMENT_BAR_LINE.width, UI_GOVERNMENT_BAR_LINE.height, pal::BLUE_UI);
    });
    jobs[UI_ORGANIZATION_BAR_LINE.path] = plain([] {
        return ui::barFill(UI_ORGANIZATION_BAR_LINE.width, UI_ORGANIZATION_BAR_LINE.height, pal::GREEN_UI);
    });
    jobs[UI_GOVERNMENT_ICON.path] = sized(UI_GOVERNMENT_ICON, icons::governmentBuilding);
    jobs[UI_ORGANIZATION_ICON.path] = sized(UI_ORGANIZATION_ICON, icons::earthLeaf);
    jobs[UI_SLIDER_TRACK.path] =
        plain([] { return ui::barTrough(UI_SLIDER_TRACK.width, UI_SLIDER_TRACK.height); });
    jobs[UI_SLIDER_FILL.path] =
        plain([] { return ui::barFill(UI_SLIDER_FILL.width, UI_SLIDER_FILL.height, pal::GREEN_UI); });
    jobs[UI_SLIDER_KNOB.path] = plain([] { return ui::sliderKnob(UI_SLIDER_KNOB.width); });
    jobs[UI_TROPHY.path] = sized(UI_TROPHY, icons::trophy);
    jobs[UI_NOTICE_GOVERNMENT.path] =
        plain([] { return ui::notice(UI_NOTICE_GOVERNMENT.width, UI_NOTICE_GOVERNMENT.height, true); });
    jobs[UI_NOTICE_ORGANIZATION.path] =
        plain([] { return ui::notice(UI_NOTICE_ORGANIZATION.width, UI_NOTICE_ORGANIZATION.height, false); });
    jobs[UI_TITLE.path] = {[t] { return ui::titleLogo(*t, UI_TITLE.width, UI_TITLE.height); }, true};

    // Both language lists need at least as many entries as the page count. The drawing function
    // receives the page number counted from 0.
    for (int i = 0; i < TUTORIAL_PAGE_COUNT; ++i) {
        const auto index = static_cast<std::size_t>(i);
        jobs[TUTORIAL_PAGES_CN[index].path] = {
            [t, i] { return tutorial::page(*t, tutorial::PageLanguage::CN, i, false); }, true};
        jobs[TUTORIAL_PAGES_EN[index].path] = {
            [t, i] { return tutorial::page(*t, tutorial::PageLanguage::EN, i, false); }, true};
    }
    // Page number 2 is the third page, drawn with the last argument true where the loop above
    // passes false.
    jobs[TUTORIAL_PHONE_PAGE_CN.path] = {
        [t] { return tutorial::page(*t, tutorial::PageLanguage::CN, 2, true); }, true};
    jobs[TUTORIAL_PHONE_PAGE_EN.path] = {
        [t] { return tutorial::page(*t, tutorial::PageLanguage::EN, 2, true); }, true};
    // The reference matters: a by-value loop variable would leave the job pointing at a destroyed
    // copy.
    for (const auto& icon : APP_ICONS) {
        jobs[icon.path] = sized(icon, icons::appIcon);
    }
    return jobs;
}

}  // namespace assetgen

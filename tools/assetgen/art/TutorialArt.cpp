/*
 * Paints the tutorial's pages, a picture on the left with bullet text beside it, or a grid of
 * cells with captions. The entry point checks the page number, lays out the paper panel and the
 * title band, hands the canvas to one page function and finally adds the footer hint. The page
 * functions place things at fixed pixel positions on the page, while paragraphs report where they
 * end so that the text after them moves down. Texts are kept as Chinese and English pairs, and the
 * language is picked at the moment of drawing.
 */
#include "assetgen/art/TutorialArt.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "assetgen/AssetCatalog.h"
#include "assetgen/art/CellArt.h"
#include "assetgen/art/IconArt.h"
#include "assetgen/art/Painting.h"
#include "assetgen/art/UiArt.h"
#include "assetgen/raster/TextRenderer.h"

namespace assetgen::tutorial {

namespace {

using namespace painting;
namespace pal = palette;

// Float copies of the catalog's page size, so that positions can be computed without casts.
constexpr float W = static_cast<float>(assets::TUTORIAL_PAGE_WIDTH);
constexpr float H = static_cast<float>(assets::TUTORIAL_PAGE_HEIGHT);
constexpr int BODY = 22;
// The title band: at least this wide either side of the middle, the title this far from its ends,
// the band this far from the page's sides.
constexpr float BANNER_MIN_HALF_WIDTH = 260.0f;
constexpr float BANNER_PADDING = 30.0f;
constexpr float BANNER_MARGIN = 48.0f;

// Holds bare pointers and owns nothing, so it must be given strings that outlive it; the texts
// here are literals, which last as long as the program. Any language other than CN yields the
// English text.
struct Words {
    const char* cn;
    const char* en;
    const char* in(PageLanguage l) const { return l == PageLanguage::CN ? cn : en; }
};

// The values are matched to TextStyle's fields by position, so reordering those fields would
// silently change the look. The page function replaces the colour, outline and shadow before use.
TextStyle titleStyle() {
    return {34, pal::TEXT_DARK, true, Align::CENTRE, 0.0f, pal::WHITE, pal::WHITE.withAlpha(0.7f), 2.0f};
}
TextStyle bodyStyle(int size = BODY) {
    return {size, pal::TEXT_DARK, false, Align::LEFT, 0.0f, pal::WHITE, rgb(0, 0.0f), 0};
}

// Draws the items downwards and returns the y for whatever comes next, which includes the 12 px
// gap after the last item; an empty list returns y unchanged.
float bullets(Canvas& c, const TextRenderer& text, const std::vector<Words>& items, PageLanguage l, float x,
              float y, int width, int size = BODY) {
    for (const auto& item : items) {
        icons::leaf(c, {x, y + 4, 20});
        // The text is indented by 30 px to clear the 20 px leaf, and the width shrinks by the same
        // amount, so the right edge stays at x + width. With x 300 and width 440 the lines run
        // from 330 to 740.
        y = text.drawParagraph(c, item.in(l), x + 30, y, width - 30, bodyStyle(size), 1.3f) + 12;
    }
    return y;
}

void footer(Canvas& c, const TextRenderer& text, PageLanguage l, bool phone) {
    const Words hint = phone ? Words{"轻触页面翻页", "Tap the page to turn it"}
                             : Words{"点击页面翻页", "Click the page to turn it"};
    TextStyle style = bodyStyle(17);
    style.color = pal::TEXT_DARK.withAlpha(0.6f);
    // Right alignment makes hints of different lengths end at the same distance from the page's
    // side.
    style.align = Align::RIGHT;
    text.draw(c, hint.in(l), W - 56, H - 58, style);
}

// (cx, cy) is the centre of the hexagon, not of the picture: in a 128 x 160 cell it lies at (64,
// 96). At scale 1.05 a cell centred on (150, 230) has its top left corner at (82.8, 129.2).
void cellPicture(Canvas& c, const Canvas& cell, float cx, float cy, float scale) {
    c.draw(cell, cx - 64 * scale, cy - 96 * scale, scale);
}

void keyCap(Canvas& c, const TextRenderer& text, float x, float y, const char* label) {
    const Shape cap = shape::roundedRect(x, y, x + 34, y + 34, 7);
    // A darker copy 3 px lower, painted first, shows under the cap as the key's side.
    c.fill(shape::translate(cap, 0, 3), shade(pal::PAPER_DARK, -0.25f));
    c.fillOutlined(cap, paint::linear({0, y}, pal::WHITE, {0, y + 34}, pal::PAPER_DARK),
                   rimOf(pal::PAPER_DARK), 1.5f);
    TextStyle style = bodyStyle(18);
    style.bold = true;
    style.align = Align::CENTRE;
    text.draw(c, label, x + 17, y + 5, style);
}

void mouse(Canvas& c, float x, float y) {
    const Shape body = shape::roundedRect(x, y, x + 56, y + 84, 27);
    c.fill(shape::translate(body, 2, 4), pal::SHADOW, 3.0f);
    c.fillOutlined(body, paint::linear({x, y}, pal::WHITE, {x + 56, y + 84}, pal::PAPER_DARK),
                   rimOf(pal::GRAY_UI), 2.0f);
    // Marks the left button, the one the text beside it speaks of. The square-cornered rectangle
    // is cut with the body shrunk by 2 px, so the green follows the rounded corner and stays off
    // the rim.
    c.fill(shape::intersect(shape::roundedRect(x + 2, y + 2, x + 28, y + 34, 0), shape::offset(body, -2.0f)),
           pal::GREEN_UI.withAlpha(0.8f));
    c.fill(shape::capsule({x + 28, y + 2}, {x + 28, y + 34}, 1.0f), rimOf(pal::GRAY_UI));
    c.fill(shape::capsule({x + 2, y + 34}, {x + 54, y + 34}, 1.0f), rimOf(pal::GRAY_UI));
    // The wheel is centred on the line between the buttons at x + 28 and painted last to cover it.
    c.fill(shape::roundedRect(x + 24, y + 12, x + 32, y + 26, 4), pal::TEXT_DARK);
}

void fingerTip(Canvas& c, float x, float y) {
    c.fill(shape::ring(x, y, 20, 1.5f), pal::BLUE_UI.withAlpha(0.35f));
    c.fill(shape::ring(x, y, 13, 1.5f), pal::BLUE_UI.withAlpha(0.6f));
    c.fillOutlined(shape::circle(x, y, 8.5f), paint::solid(rgb(0xf6cfae)), rimOf(rgb(0xd9a07a)), 1.5f);
}

// The two points must differ, because the direction is found by dividing by their distance.
void arrow(Canvas& c, Point from, Point to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float len = std::hypot(dx, dy);
    const float ux = dx / len;
    const float uy = dy / len;
    c.fill(shape::capsule(from, to, 2.2f), pal::TEXT_DARK);
    // The head's tip lies 6 px beyond the end point; its other corners lie 6 px behind that point
    // and 6 px to either side, found by turning the direction by 90 degrees. An arrow from (0, 0)
    // to (10, 0) gets corners at (16, 0), (4, 6) and (4, -6), so the drawing is longer than the
    // given line.
    c.fill(shape::offset(shape::polygon({{to.x + ux * 6, to.y + uy * 6},
                                         {to.x - ux * 6 - uy * 6, to.y - uy * 6 + ux * 6},
                                         {to.x - ux * 6 + uy * 6, to.y - uy * 6 - ux * 6}}),
                         1.0f),
           pal::TEXT_DARK);
}

// A phone with a few cells on its screen and a tap on one of them; below it, a pinch.
void phoneControls(Canvas& c) {
    const Shape body = shape::roundedRect(88, 104, 212, 316, 18);
    c.fill(shape::translate(body, 3, 5), pal::SHADOW, 4.0f);
    c.fillOutlined(body, paint::linear({88, 0}, rgb(0x4a5560), {212, 0}, rgb(0x2f373f)), rgb(0x22282e), 2.0f);
    const Shape screen = shape::roundedRect(97, 122, 203, 296, 6);
    c.fill(screen, pal::SEA);
    const Canvas cells[] = {cells::forest(4), cells::constructionLand(), cells::lake(),
                            cells::factoryFrame(cells::FactorySize::SMALL, 0, 6)};
    // Cell centres, matched to the pictures above by index. At scale 0.36 a hexagon is about 40 px
    // wide, so centres 44 px apart leave a narrow gap, and the cells above and below sit halfway
    // between the two in the middle row.
    const Point at[] = {{128, 190}, {172, 190}, {150, 228}, {150, 152}};
    // The cells go onto a layer of their own, as large as the page, so they can be clipped without
    // erasing what is already on the page, and so both canvases share one set of coordinates.
    Canvas onScreen(W, H);
    for (int i = 0; i < 4; ++i) onScreen.draw(cells[i], at[i].x - 64 * 0.36f, at[i].y - 96 * 0.36f, 0.36f);
    // A distance below zero means inside the screen; outside it the layer becomes fully
    // transparent, so no cell spills over the phone's frame.
    onScreen.multiplyAlpha([&](float x, float y) { return screen.distance(x, y) < 0 ? 1.0f : 0.0f; });
    c.draw(onScreen, 0, 0);
    // Two pixels below the centre of the construction land cell, the second entry above.
    fingerTip(c, 172, 192);
    c.fill(shape::roundedRect(136, 110, 164, 114, 2), rgb(0x1c2126));
    // Pinch: two fingertips moving apart.
    fingerTip(c, 130, 418);
    fingerTip(c, 190, 380);
    // Both fingertips and both arrows mirror each other around (160, 399), and the arrows point
    // away from it. Moving one side means moving the other.
    arrow(c, {118, 426}, {96, 440});
    arrow(c, {202, 372}, {224, 358});
}

void page0(Canvas& c, const TextRenderer& text, PageLanguage l) {
    // The cell at the back comes first, so that trees standing on the front row can overlap its
    // lower part. The centres are 120 px apart across and 105 px down, slightly more than the
    // hexagons need at this scale, which leaves a thin gap.
    cellPicture(c, cells::factoryFrame(cells::FactorySize::SMALL, 0, assets::FACTORY_FRAME_COUNT), 150, 230,
                1.05f);
    cellPicture(c, cells::forest(4), 210, 335, 1.05f);
    cellPicture(c, cells::lake(), 90, 335, 1.05f);
    bullets(c, text,
            {{"把堆满垃圾的小岛建设成绿色而富饶的家园。",
              "Turn a littered island into a green and prosperous home."},
             {"工厂赚取金钱，却会排放二氧化碳；森林吸收二氧化碳，并产出木头。",
              "Factories earn coins but blow carbon into the air. Forests take carbon in and grow wood."},
             {"建设、升级并平衡两者，别让碳排放条变红。",
              "Build, upgrade and balance the two, and keep the carbon bar out of the red."}},
            l, 300, 128, 440);
}

void page1(Canvas& c, const TextRenderer& text, PageLanguage l) {
    struct Entry {
        Canvas picture;
        Words name;
        Words note;
    };
    // Filled with push_back inside a lambda called on the spot, because a braced initializer list
    // would have to copy its elements, pictures included. The result can still be const.
    const std::vector<Entry> entries = [] {
        std::vector<Entry> e;
        e.push_back({cells::constructionLand(),
                     {"建设用地", "Construction land"},
                     {"可以建造森林或工厂。", "Build a forest or a factory here."}});
        e.push_back({cells::rubbish(),
                     {"垃圾堆", "Wasteland"},
                     {"清理后变为建设用地。", "Clear it to get construction land."}});
        e.push_back({cells::desert(),
                     {"沙漠", "Desert"},
                     {"相邻的森林会慢慢改造它。", "Forests beside it slowly reclaim it."}});
        e.push_back({cells::lake(),
                     {"湖", "Lake"},
                     {"帮助周围的建筑；工厂多了会干涸。", "Helps its neighbours; factories dry it up."}});
        e.push_back({cells::forest(4),
                     {"森林", "Forest"},
                     {"吸收二氧化碳，产出木头。", "Takes in carbon, grows wood."}});
        e.push_back({cells::factoryFrame(cells::FactorySize::SMALL, 0, assets::FACTORY_FRAME_COUNT),
                     {"工厂", "Factory"},
                     {"产出金钱和二氧化碳。", "Makes coins and carbon."}});
        return e;
    }();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Three entries to a row: the remainder gives the column and the quotient the row. Entry 4
        // lands in column 1 of row 1, at (288, 274).
        const float colX = 52.0f + static_cast<float>(i % 3) * 236.0f;
        const float rowY = 108.0f + static_cast<float>(i / 3) * 166.0f;
        cellPicture(c, entries[i].picture, colX + 38, rowY + 78, 0.62f);
        TextStyle name = bodyStyle(20);
        name.bold = true;
        // A name may wrap onto a second line within its 150 px, so the note starts 6 px below
        // wherever the name really ended.
        const float below =
            text.drawParagraph(c, entries[i].name.in(l), colX + 82, rowY + 22, 150, name, 1.1f);
        text.drawParagraph(c, entries[i].note.in(l), colX + 82, below + 6, 150, bodyStyle(16), 1.25f);
    }
}

// The phone version is complete in itself and returns early. Its text is set at 24 instead of the
// usual 22, and it explains touches where the other version explains mouse and keys.
void page2(Canvas& c, const TextRenderer& text, PageLanguage l, bool phone) {
    if (phone) {
        phoneControls(c);
        bullets(c, text,
                {{"轻触地块打开它的面板；轻触空白海面关闭面板。",
                  "Tap a cell to open its board; tap the open sea to close it."},
                 {"双击地块，镜头会移动到它上方。", "Double-tap a cell to move the view onto it."},
                 {"单指拖动来移动视野。", "Drag with one finger to look around."},
                 {"双指捏合来缩放。", "Pinch with two fingers to zoom in and out."}},
                l, 270, 120, 470, 24);
        return;
    }
    mouse(c, 110, 120);
    // Top left corner of the key block. Keys are 34 px wide and placed 42 px apart, which leaves 8
    // px between them; W stands directly above S.
    const float kx = 78;
    const float ky = 260;
    keyCap(c, text, kx + 42, ky, "W");
    keyCap(c, text, kx, ky + 42, "A");
    keyCap(c, text, kx + 42, ky + 42, "S");
    keyCap(c, text, kx + 84, ky + 42, "D");
    bullets(c, text,
            {{"单击地块打开它的面板；单击空白海面关闭面板。",
              "Click a cell to open its board; click the open sea to close it."},
             {"双击地块，镜头会移动到它上方。", "Double-click a cell to move the view onto it."},
             {"按住鼠标左键拖动，或使用 W A S D 和方向键移动视野。",
              "Drag with the left mouse button, or use W A S D and the arrow keys, to look around."},
             {"滚动鼠标滚轮来缩放。", "Turn the mouse wheel to zoom in and out."}},
            l, 270, 120, 470);
}

void page3(Canvas& c, const TextRenderer& text, PageLanguage l) {
    // Colours, labels and fill levels are matched by index, and the same index is the stage given
    // to carbonStage, so the order must stay low, rising, high.
    const Color colours[] = {pal::GREEN_UI, pal::AMBER_UI, pal::RED_UI};
    const Words labels[] = {{"低", "Low"}, {"升高", "Rising"}, {"高", "High"}};
    for (int i = 0; i < 3; ++i) {
        const float y = 122.0f + static_cast<float>(i) * 62.0f;
        icons::carbonStage(c, {64, y, 48}, i);
        const Canvas trough = ui::barTrough(180, 30);
        c.draw(trough, 122, y + 9);
        const float fractions[] = {0.35f, 0.7f, 0.97f};
        // The fill is inset by 6 px on all sides of the 180 x 30 trough, hence at most 168 wide
        // and 18 high and placed at (128, y + 15). The cast drops the fraction: 0.35 of 168 is
        // 58.8 and gives 58 px.
        const Canvas fill = ui::barFill(static_cast<int>(168 * fractions[i]), 18, colours[i]);
        c.draw(fill, 128, y + 15);
        TextStyle label = bodyStyle(17);
        label.bold = true;
        text.draw(c, labels[i].in(l), 312, y + 12, label);
    }
    bullets(
        c, text,
        {{"顶部的碳排放条显示岛上的二氧化碳总量，它的颜色和音乐会随之变化。",
          "The carbon bar at the top shows how much carbon hangs over the island; its colour and the music "
          "change as it rises."},
         {"工厂与工厂相邻、森林与森林相邻时效率提升更快，湖泊对两者都有帮助。",
          "Factories work up faster beside factories, forests beside forests, and both beside lakes."},
         {"效率满时工厂可以升级，满级后还能改建成更大的工厂。",
          "At full efficiency a factory can be upgraded, and at its top level turned into a bigger one."}},
        l, 390, 120, 350, 20);
}

void page4(Canvas& c, const TextRenderer& text, PageLanguage l) {
    // The pale disc goes under the icon and shares its centre: a 100 px box at (100, 140) has its
    // middle at (150, 190).
    c.fill(shape::circle(150, 190, 62), pal::WHITE.withAlpha(0.7f));
    icons::governmentBuilding(c, {100, 140, 100});
    c.fill(shape::circle(150, 352, 62), pal::WHITE.withAlpha(0.7f));
    icons::earthLeaf(c, {100, 302, 100});
    bullets(c, text,
            {{"政府会定期检查小岛：碳排放低时奖励金钱，碳排放高时处以罚款。",
              "The government checks on the island from time to time: it rewards low carbon with coins and "
              "fines high carbon."},
             {"碳排放过高时，环保组织会关停一座工厂，直到它重新恢复效率。",
              "When carbon is very high, the environmental organization shuts a factory down until it works "
              "up again."},
             {"它们的进度条显示下一次行动还有多久。", "Their bars show how soon each of them acts next."}},
            l, 270, 128, 470);
}

void page5(Canvas& c, const TextRenderer& text, PageLanguage l) {
    icons::trophy(c, {80, 130, 130});
    const Canvas save = icons::roundButton(80, icons::Glyph::SAVE);
    // An 80 px button at x 105 and the 130 px trophy at x 80 are both centred on x 145.
    c.draw(save, 105, 300);
    bullets(
        c, text,
        {{"任务面板显示你的下一个目标，每完成一个都会获得金钱，并讲述小岛的一段故事。",
          "The quest panel shows your next goal. Each one you reach pays coins and tells a little of the "
          "island's story."},
         {"游戏每十秒自动保存一次；也可以随时在菜单中保存，或保存并退出。",
          "The game saves itself every ten seconds. The menu lets you save at any time, or save and exit."},
         {"点击面板外的地方即可关闭教程。祝你好运！",
          "Click outside this board to close the tutorial. Good luck!"}},
        l, 270, 128, 470);
}

// Looked up by page number, so there must be as many titles as the catalog has pages, in the order
// of the switch in page().
const Words TITLES[] = {
    {"欢迎来到绿岛", "Welcome to Verdalo Island"},
    {"岛上的地块", "The cells of the island"},
    {"操作方式", "Controls"},
    {"碳排放", "Carbon"},
    {"政府与环保组织", "Government and environmentalists"},
    {"任务与存档", "Quests and saving"},
};

}  // namespace

Canvas page(const TextRenderer& text, PageLanguage language, int index, bool phone) {
    // Has to come before the title lookup, which reads the array without a check of its own.
    if (index < 0 || index >= assets::TUTORIAL_PAGE_COUNT)
        throw std::invalid_argument("no tutorial page " + std::to_string(index));
    Canvas c = ui::panel(assets::TUTORIAL_PAGE_WIDTH, assets::TUTORIAL_PAGE_HEIGHT, 40);
    TextStyle title = titleStyle();
    title.color = pal::TEXT_LIGHT;
    title.outlineWidth = 2.0f;
    title.outline = rimOf(pal::GREEN_UI);
    title.shadow = rgb(0, 0.0f);
    // The band holds its title with room to spare: it grows with a long title up to the page's
    // paper, and a title longer still is drawn smaller.
    const char* titleText = TITLES[index].in(language);
    // The room left for the text once margin and padding are taken off both sides: the page width
    // less 156 px.
    const float widest = W - 2 * (BANNER_MARGIN + BANNER_PADDING);
    // Shrinks the title a step at a time from 34 and measures again after each step; it stops at
    // size 20 at the latest.
    while (title.size > 20 && static_cast<float>(text.lineWidth(titleText, title.size, title.bold)) > widest)
        --title.size;
    // Computed after the shrinking, so it uses the final size. A title 300 px wide would need 150
    // + 30 = 180 and gets the minimum of 260; one 500 px wide gets 280.
    const float halfWidth = std::max(
        BANNER_MIN_HALF_WIDTH,
        static_cast<float>(text.lineWidth(titleText, title.size, title.bold)) * 0.5f + BANNER_PADDING);
    const Shape band = shape::roundedRect(W * 0.5f - halfWidth, 28, W * 0.5f + halfWidth, 82, 27);
    c.fill(shape::translate(band, 0, 3), pal::SHADOW.withAlpha(0.3f), 3.0f);
    softFill(c, band, pal::GREEN_UI, 2.0f, 0.2f);
    // A smaller title is moved down by half of the size it lost, which keeps it in the middle of
    // the band: at size 28 it starts at y 37 instead of 34.
    text.draw(c, titleText, W * 0.5f, 34 + (34 - static_cast<float>(title.size)) * 0.5f, title);
    switch (index) {
        case 0:
            page0(c, text, language);
            break;
        case 1:
            page1(c, text, language);
            break;
        case 2:
            page2(c, text, language, phone);
            break;
        case 3:
            page3(c, text, language);
            break;
        case 4:
            page4(c, text, language);
            break;
        // With the range checked above, this is page 5. A page added to the catalog would end up
        // here too until it has a case of its own.
        default:
            page5(c, text, language);
            break;
    }
    footer(c, text, language, phone);
    return c;
}

}  // namespace assetgen::tutorial

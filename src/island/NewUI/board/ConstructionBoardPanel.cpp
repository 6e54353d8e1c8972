/*
 * Builds the panel of construction boards in code, as a tree of scene objects under the canvas.
 * loadBoardArt gathers the sprites, and buildConstructionBoards passes them on to one layout
 * function per board. Those functions place pictures, texts, amounts, buttons and gauges through
 * small helpers that take a centre measured from the parent's top-left corner, while the template
 * `board` puts the frame, heading, forecast section and controller around them. Most children are
 * named by constants of the controllers and sections, so a name is changed there and not here.
 */
#include "NewUI/board/ConstructionBoardPanel.h"

#include <string>

#include "NewUI/board/BoardController.h"
#include "NewUI/board/BoardManager.h"
#include "NewUI/board/BoardWidgets.h"
#include "NewUI/board/BulkToggle.h"
#include "NewUI/board/DesertController.h"
#include "NewUI/board/FactoryController.h"
#include "NewUI/board/ForecastSection.h"
#include "NewUI/board/ForestController.h"
#include "NewUI/board/IdleFieldController.h"
#include "NewUI/board/LakeController.h"
#include "NewUI/board/VerginController.h"
#include "assetgen/AssetCatalog.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineChart.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace NewUI {
namespace {

using engine::Colour;
using engine::ObjectBuilder;
using engine::SpritePtr;
using engine::TextAlign;
using engine::UiRect;
using engine::Vec2;

// Reads the colour as 0xRRGGBB: 0x4a3527 gives 74/255 red, 53/255 green and 39/255 blue, the alpha
// being left to Colour's default.
constexpr Colour rgb(unsigned hex) {
    return Colour(static_cast<float>((hex >> 16) & 0xff) / 255.0f,
                  static_cast<float>((hex >> 8) & 0xff) / 255.0f, static_cast<float>(hex & 0xff) / 255.0f);
}
constexpr Colour TEXT_DARK = rgb(assets::TEXT_DARK_COLOR);
constexpr Colour TEXT_LIGHT = rgb(assets::TEXT_LIGHT_COLOR);
constexpr Colour GAIN = rgb(assets::GAIN_COLOR);
constexpr Colour LOSS = rgb(assets::LOSS_COLOR);
// Only the heading and the bulk toggle take their centre from this width. The other x positions on
// the boards are plain numbers, so a change of the width does not move them.
constexpr float BOARD_WIDTH = CONSTRUCTION_BOARDS_SIZE.x;
// The lines under the buttons, from the board's top: their two lines end above the frame.
constexpr float REASON_Y = 482.0f;

SpritePtr picture(engine::Resources& resources, const assets::ImageAsset& asset) {
    return engine::Sprite::whole(resources.texture(assets::resourceName(asset.path)));
}

// The first cell of a sheet (the bottom-left one), pivot in its centre.
SpritePtr firstCell(engine::Resources& resources, const assets::ImageAsset& sheet) {
    // The cell is measured on the loaded texture, so a sheet loaded at another resolution is still
    // cut by its columns and rows: 512 pixels with 4 columns give cells 128 wide. Both sizes are
    // read before the texture's pointer is moved into the sprite.
    auto texture = resources.texture(assets::resourceName(sheet.path));
    const int width = texture->width() / sheet.columns();
    const int height = texture->height() / sheet.rows();
    return std::make_shared<const engine::Sprite>(std::move(texture), engine::PixelRect{0, 0, width, height});
}

// A rectangle placed by its centre, measured from the board's top-left corner (y down).
UiRect placed(Vec2 size) {
    // The anchor is the parent's top-left corner and the pivot the rectangle's middle. The y axis
    // points up, which is why the helpers hand over -cy for a distance counted down from the top.
    return UiRect({0.0f, 1.0f}, {0.5f, 0.5f}, size);
}

// The picture is no pointer target, so it does not catch a click meant for something beneath it.
void image(ObjectBuilder& board, const std::string& name, float cx, float cy, Vec2 size,
           const SpritePtr& sprite) {
    board.child(name)
        .at(cx, -cy)
        .with<UiRect>(placed(size))
        .add<engine::Image>(sprite)
        .setPointerTarget(false);
}

// The size is more than room to draw in: BoardTextSize fits an enlarged text to this rectangle's
// width. It also takes the font size it finds on the text as the built size to scale from.
void text(ObjectBuilder& board, const std::string& name, float cx, float cy, Vec2 size, float fontSize,
          Colour colour = TEXT_DARK, TextAlign align = TextAlign::MiddleCenter, std::string initial = {}) {
    board.child(name)
        .at(cx, -cy)
        .with<UiRect>(placed(size))
        .with<engine::Text>(std::move(initial), fontSize, colour, align);
}

// An icon with a number to its right.
void amount(ObjectBuilder& board, const std::string& iconName, const std::string& textName, float cx,
            float cy, const SpritePtr& icon, Colour colour) {
    // Only the factory's two cost icons come with names of their own. The others are named after
    // their text, as its name with "Icon" added, which keeps the names apart on one board.
    if (iconName.empty()) {
        image(board, textName + "Icon", cx - 40.0f, cy, {30, 30}, icon);
    } else {
        image(board, iconName, cx - 40.0f, cy, {30, 30}, icon);
    }
    // From just right of the icon to the column's right end, inside the frame's paper.
    board.child(textName, [&](ObjectBuilder& t) {
        // The box spans cx - 18 to cx + 72 and the icon ends at cx - 25, which leaves 7 units
        // between them. In a column at 230 the text may thus run to 302. The mark below is a child
        // of the text because markAffordable looks for it there; it starts hidden, so amounts that
        // are not prices do not show it.
        t.at(cx + 27.0f, -cy)
            .with<UiRect>(placed({90, 30}))
            .with<engine::Text>("0", AMOUNT_FONT_SIZE, colour, TextAlign::MiddleLeft);
        // Left of the icon: a price the player cannot pay, told by more than its colour.
        t.child(std::string(SHORT_MARK_NAME))
            .inactive()
            .at(-88.0f, 0.0f)
            .with<UiRect>(UiRect::centred({14, 30}))
            .with<engine::Text>("!", AMOUNT_FONT_SIZE, SHORT_COLOUR);
    });
}

// The label starts empty and is written later, for the bulk buttons by BulkToggle::show. The
// default font size serves the tall action buttons; the small switches of the toggle and the
// forecast pass 14.
void button(ObjectBuilder& board, const std::string& name, float cx, float cy, Vec2 size,
            const SpritePtr& sprite, const BoardArt& art, float fontSize = 20.0f) {
    board.child(name, [&](ObjectBuilder& b) {
        b.at(cx, -cy).with<UiRect>(placed(size)).with<engine::Image>(sprite);
        auto& control = b.add<engine::Button>();
        control.setSpriteStates(engine::SpriteStates{nullptr, nullptr, art.buttonGray});
        engine::ColourStates colours;
        // Close to white, because the gray sprite already tells that the button is disabled.
        colours.disabled = Colour(0.92f, 0.92f, 0.92f, 1.0f);
        control.setColours(colours);
        b.child("label").with<UiRect>(UiRect::stretch()).with<engine::Text>("", fontSize, TEXT_LIGHT);
    });
}

// The line under a button that tells why it is disabled: small, wrapping onto a second line.
void reasonLine(ObjectBuilder& board, std::string_view buttonName, float cx, float cy, float width) {
    // The name is the button's own with the suffix, so the line can be found from the button's
    // name. The action buttons end at 438 + 26 = 464, and this box, 34 high around 482, takes 465
    // to 499: moving either one means checking the other.
    board.child(std::string(buttonName) + std::string(BoardController::REASON_SUFFIX))
        .at(cx, -cy)
        .with<UiRect>(placed({width, 34}))
        .add<engine::Text>("", REASON_FONT_SIZE, LOSS)
        .setWraps(true);
}

// A 0..100 gauge that the player reads but does not drag.
void gauge(ObjectBuilder& board, const std::string& name, float cx, float cy, const BoardArt& art) {
    board.child(name, [&](ObjectBuilder& s) {
        s.at(cx, -cy).with<UiRect>(placed({240, 20})).with<engine::Image>(art.sliderTrack);
        auto& slider = s.add<engine::Slider>(0.0f, 100.0f, 0.0f, true);
        // This puts the slider in its disabled state for good, so the disabled colour is set to
        // white below to keep the gauge from looking dimmed. Its value comes from code, as through
        // setSliderValue.
        slider.setInteractable(false);
        engine::ColourStates colours;
        colours.disabled = Colour::white();
        slider.setColours(colours);
        auto& fill =
            s.child("fillArea").with<UiRect>(UiRect::stretch()).child("fill").add<UiRect>(UiRect::stretch());
        fill.sceneObject().addComponent<engine::Image>(art.sliderFill).setPointerTarget(false);
        // The knob is anchored at the left end, halfway up. At 28 it is taller than the track of
        // 20 and stands out 4 above and below it.
        auto& handle = s.child("handleArea")
                           .with<UiRect>(UiRect::stretch())
                           .child("handle")
                           .add<UiRect>(UiRect({0.0f, 0.5f}, {0.5f, 0.5f}, {28, 28}));
        handle.sceneObject().addComponent<engine::Image>(art.sliderKnob).setPointerTarget(false);
        // The slider is given the fill and the knob only now, since both are built as its own
        // descendants and have to exist first.
        slider.setFillRect(&fill);
        slider.setHandleRect(&handle);
    });
}

// The cream board with its wooden frame, as nine parts under one child drawn first.
void frame(ObjectBuilder& board, const NineSliceArt& art) {
    // Cuts the texture into three columns and three rows, so that the corners keep their size
    // while the edges and the middle stretch with the board. Since the parts follow the parent's
    // rectangle, the same function serves boards and the forecast section, whatever their size.
    board.child("frame", [&](ObjectBuilder& f) {
        f.with<UiRect>(UiRect::stretch());
        const int w = art.texture->width();
        const int h = art.texture->height();
        const int b = art.border;
        // The cut is in texture pixels but the layout in units: a border of 40 pixels at 0.5 units
        // per pixel is drawn 20 wide.
        const float edge = static_cast<float>(b) * art.unitsPerPixel;
        // Columns and rows of the cut: left/bottom border, middle, right/top border.
        const int xs[3] = {0, b, w - b};
        // A texture 100 wide with a border of 20 is cut into 20, 60 and 20. The border has to be
        // less than half the texture's width and height, or nothing is left for the middle.
        const int ws[3] = {b, w - 2 * b, b};
        const int ys[3] = {0, b, h - b};
        const int hs[3] = {b, h - 2 * b, b};
        // Row 0 is the bottom one, in the texture as on the board, so part0 is the bottom-left
        // corner and part8 the top-right one.
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                auto sprite = std::make_shared<const engine::Sprite>(
                    art.texture, engine::PixelRect{xs[column], ys[row], ws[column], hs[row]});
                // A border column or row has both anchors on the same side, so its size is fixed.
                // The middle one is anchored to both sides and stretches.
                const float ax[3] = {0.0f, 0.0f, 1.0f};
                const float bx[3] = {0.0f, 1.0f, 1.0f};
                const float px[3] = {0.0f, 0.5f, 1.0f};
                const Vec2 anchorMin{ax[column], ax[row]};
                const Vec2 anchorMax{bx[column], bx[row]};
                const Vec2 pivot{px[column], px[row]};
                // For a fixed part this is the size itself, for a stretched one the difference
                // from the parent's size: with an edge of 20, the middle of a board 320 wide
                // becomes 320 - 40 = 280.
                const Vec2 sizeDelta{column == 1 ? -2.0f * edge : edge, row == 1 ? -2.0f * edge : edge};
                f.child("part" + std::to_string(row * 3 + column))
                    .with<UiRect>(UiRect(anchorMin, anchorMax, pivot, sizeDelta))
                    .with<engine::Image>(std::move(sprite));
            }
        }
    });
}

// The "Forecast" section, beside the board on its left, resting on the same line: the heading and the
// switch of 10 minutes and an hour, the legend, the charts of coins, wood and carbon with their
// amounts at the end, the events ahead and a status line. Everything lies on the frame's paper, which
// leaves 16 units at the sides, 19 at the top and 15 at the bottom.
void forecastSection(ObjectBuilder& board, const BoardArt& art) {
    using F = ForecastSection;
    board.child(std::string(F::NAME), [&](ObjectBuilder& s) {
        // The section's bottom-right corner hangs on the board's bottom-left one, with a gap of 8.
        // As a child of the board it is shown and hidden together with it.
        s.at(-8, 0).with<UiRect>(UiRect({0.0f, 0.0f}, {1.0f, 0.0f}, FORECAST_SECTION_SIZE));
        frame(s, art.panel);
        // The heading runs from 22 to 150, the two switches from 163 to 223 and from 225 to 281. A
        // longer heading has only 13 units to grow before it meets the first switch.
        text(s, std::string(F::TITLE_NAME), 86, 38, {128, 30}, 22, TEXT_DARK, TextAlign::MiddleLeft);
        button(s, std::string(F::TEN_MINUTES_NAME), 193, 38, {60, 28}, art.buttonBlue, art, 14);
        button(s, std::string(F::HOUR_NAME), 253, 38, {56, 28}, art.buttonBlue, art, 14);
        s.child("forecastAsIsSwatch")
            .at(30, -64)
            .with<UiRect>(placed({16, 4}))
            .add<engine::Image>(nullptr, FORECAST_AS_IS_COLOUR)
            .setPointerTarget(false);
        text(s, std::string(F::LEGEND_AS_IS_NAME), 88, 64, {92, 20}, F::LINE_FONT_SIZE, TEXT_DARK,
             TextAlign::MiddleLeft);
        s.child(std::string(F::WITH_SWATCH_NAME))
            .at(146, -64)
            .with<UiRect>(placed({16, 4}))
            .add<engine::Image>(nullptr, FORECAST_WITH_COLOUR)
            .setPointerTarget(false);
        text(s, std::string(F::LEGEND_WITH_NAME), 219, 64, {122, 20}, F::LINE_FONT_SIZE, FORECAST_WITH_COLOUR,
             TextAlign::MiddleLeft);
        // The index ties the icon to the chart and the two amounts under it, so this order has to
        // follow that of CHART_NAMES.
        const SpritePtr icons[F::CHARTS] = {art.coin, art.wood, art.carbon};
        for (std::size_t i = 0; i < F::CHARTS; ++i) {
            // Three columns of 88 across the paper, 2 apart.
            const float cx = 60.0f + 90.0f * static_cast<float>(i);
            // The centres come to 60, 150 and 240, so the columns take 16 to 104, 106 to 194 and
            // 196 to 284.
            image(s, "forecastIcon" + std::to_string(i), cx, 88, {22, 22}, icons[i]);
            s.child(std::string(F::CHART_NAMES[i]))
                .at(cx, -128)
                .with<UiRect>(placed({84, 56}))
                .add<engine::LineChart>()
                .setPointerTarget(false);
            // The chart ends at 156. The two amounts follow at 158 to 174 and 174 to 190, each in
            // the colour of its legend swatch.
            text(s, std::string(F::AS_IS_VALUE_NAMES[i]), cx, 166, {88, 16}, F::VALUE_FONT_SIZE,
                 FORECAST_AS_IS_COLOUR);
            text(s, std::string(F::WITH_VALUE_NAMES[i]), cx, 182, {88, 16}, F::VALUE_FONT_SIZE,
                 FORECAST_WITH_COLOUR);
        }
        // Line i ends at 218 + 20 * i and the status line begins at 279, so there is room for four
        // lines: the fourth ends at 278, a fifth would run into the status.
        for (std::size_t i = 0; i < F::EVENT_LINES; ++i) {
            text(s, std::string(F::EVENT_NAMES[i]), 150, 208 + 20.0f * static_cast<float>(i), {264, 20},
                 F::LINE_FONT_SIZE, TEXT_DARK, TextAlign::MiddleLeft);
        }
        text(s, std::string(F::STATUS_NAME), 150, 288, {264, 18}, F::VALUE_FONT_SIZE, FORECAST_AS_IS_COLOUR,
             TextAlign::MiddleLeft);
    });
}

// The "×1 / ×10 / Max" toggle over a board's action buttons.
void bulkToggle(ObjectBuilder& board, float cy, const BoardArt& art) {
    // Three columns of 56 make up the 168 units. The buttons, 54 wide, sit at 28, 84 and 140,
    // counted from the toggle's own corner, which leaves 2 between them. BulkToggle::find requires
    // each of these names once the toggle's object is there.
    board.child(std::string(BulkToggle::NAME), [&](ObjectBuilder& t) {
        t.at(BOARD_WIDTH / 2, -cy).with<UiRect>(placed({168, 24}));
        for (std::size_t i = 0; i < BulkToggle::BUTTON_NAMES.size(); ++i) {
            button(t, std::string(BulkToggle::BUTTON_NAMES[i]), 28.0f + 56.0f * static_cast<float>(i), 12,
                   {54, 24}, art.buttonBlue, art, 14);
        }
    });
}

// A board's object, hidden until the panel shows it, with its frame and heading.
template <class Controller>
void board(ObjectBuilder& panel, int boardId, const BoardArt& art,
           const std::function<void(ObjectBuilder&)>& fill) {
    // The id is the index into BOARD_NAMES, so it must be one of BoardManager's board constants
    // within that array.
    panel.child(std::string(BoardManager::BOARD_NAMES[static_cast<std::size_t>(boardId)]),
                [&](ObjectBuilder& b) {
                    b.inactive().with<UiRect>(UiRect::stretch());
                    frame(b, art.panel);
                    text(b, std::string(BoardController::TITLE_NAME), BOARD_WIDTH / 2, 48, {260, 40}, 28);
                    fill(b);
                    forecastSection(b, art);
                    // The controller comes last, when the children it works with are already in
                    // place.
                    b.with<Controller>();
                });
}

constexpr Vec2 CELL_PICTURE{96, 120};

void factoryBoard(ObjectBuilder& b, const BoardArt& art) {
    using F = FactoryController;
    // The stage pictures lie on top of each other in one place, so showing one means hiding the
    // others. There must be a stage name for each picture in the art.
    for (std::size_t i = 0; i < art.factories.size(); ++i) {
        image(b, std::string(F::STAGE_IMAGE_NAMES[i]), 92, 128, CELL_PICTURE, art.factories[i]);
    }
    text(b, std::string(F::LEVEL_CAPTION_NAME), 222, 104, {140, 28}, 18);
    text(b, std::string(F::LEVEL_NAME), 222, 138, {140, 40}, 34, TEXT_DARK, TextAlign::MiddleCenter, "1");
    // The rows sit a little closer than the forest's, to leave the bulk toggle a row of its own
    // between the costs and the buttons.
    text(b, std::string(F::OUTPUT_CAPTION_NAME), 160, 202, {280, 26}, 18);
    // The left column is output 1 and the right one output 0, so the places run against the
    // indices. Carbon is drawn in the loss colour here, while the forest's board shows it as a
    // gain.
    amount(b, "", std::string(F::OUTPUT1_NAME), 90, 234, art.coin, GAIN);
    amount(b, "", std::string(F::OUTPUT0_NAME), 230, 234, art.carbon, LOSS);
    text(b, std::string(F::PROFICIENCY_CAPTION_NAME), 160, 270, {280, 26}, 18);
    gauge(b, std::string(F::PROFICIENCY_NAME), 160, 298, art);
    text(b, std::string(F::COST_CAPTION_NAME), 160, 332, {280, 26}, 18);
    amount(b, std::string(F::MONEY_COST_IMAGE_NAME), std::string(F::MONEY_COST_NAME), 90, 364, art.coin,
           TEXT_DARK);
    amount(b, std::string(F::WOOD_COST_IMAGE_NAME), std::string(F::WOOD_COST_NAME), 230, 364, art.wood,
           TEXT_DARK);
    // The toggle takes 384 to 408, between the costs, which end at 379, and the buttons, which
    // begin at 412.
    bulkToggle(b, 396, art);
    // The update and transfer buttons share one rectangle, as do their reason lines below, so only
    // one of the two may be shown at a time.
    button(b, std::string(F::UPDATE_BTN_NAME), 92, 438, {148, 52}, art.buttonGreen, art);
    button(b, std::string(F::TRANSFER_BTN_NAME), 92, 438, {148, 52}, art.buttonBlue, art);
    button(b, std::string(F::DESTROY_BTN_NAME), 236, 438, {120, 52}, art.buttonRed, art);
    reasonLine(b, F::UPDATE_BTN_NAME, 92, REASON_Y, 148);
    reasonLine(b, F::TRANSFER_BTN_NAME, 92, REASON_Y, 148);
    // Wider than its button, it takes 170 to 302 and so keeps 4 units from the line on its left,
    // which ends at 166.
    reasonLine(b, F::DESTROY_BTN_NAME, 236, REASON_Y, 132);
}

void forestBoard(ObjectBuilder& b, const BoardArt& art) {
    using F = ForestController;
    image(b, "picture", 160, 130, CELL_PICTURE, art.forest);
    text(b, std::string(F::INPUT_CAPTION_NAME), 90, 208, {140, 26}, 18);
    text(b, std::string(F::OUTPUT_CAPTION_NAME), 230, 208, {140, 26}, 18);
    // Carbon is what the forest takes in, so it stands under the input caption and in the gain
    // colour.
    amount(b, "", std::string(F::INPUT_NAME), 90, 242, art.carbon, GAIN);
    amount(b, "", std::string(F::OUTPUT_NAME), 230, 242, art.wood, GAIN);
    text(b, std::string(F::PROFICIENCY_CAPTION_NAME), 160, 284, {280, 26}, 18);
    gauge(b, std::string(F::PROFICIENCY_NAME), 160, 314, art);
    text(b, std::string(F::CUT_CAPTION_NAME), 160, 356, {280, 26}, 18);
    amount(b, "", std::string(F::CUT_OUTPUT_NAME), 150, 390, art.wood, GAIN);
    button(b, std::string(F::CUT_BTN_NAME), 160, 438, {160, 52}, art.buttonOrange, art);
    // With a single button on the board its reason can use nearly the full width, from 30 to 290.
    reasonLine(b, F::CUT_BTN_NAME, 160, REASON_Y, 260);
}

void idleFieldBoard(ObjectBuilder& b, const BoardArt& art) {
    using F = IdleFieldController;
    image(b, "picture", 160, 118, {80, 100}, art.constructionLand);
    text(b, std::string(F::FOREST_NAME_NAME), 86, 190, {140, 28}, 20);
    text(b, std::string(F::FACTORY_NAME_NAME), 234, 190, {140, 28}, 20);
    image(b, "forestIcon", 86, 236, {56, 56}, art.smallTreeIcon);
    image(b, "factoryIcon", 234, 236, {56, 56}, art.smallFactoryIcon);
    text(b, std::string(F::FOREST_COST_CAPTION_NAME), 86, 284, {140, 24}, 16);
    text(b, std::string(F::FACTORY_COST_CAPTION_NAME), 234, 284, {140, 24}, 16);
    amount(b, "", std::string(F::FOREST_COST_NAME), 86, 318, art.coin, TEXT_DARK);
    // The wood cost, numbered 1, stands in the upper row and the coins below it. The upper row is
    // also that of the forest's only cost.
    amount(b, "", std::string(F::FACTORY_COST1_NAME), 234, 318, art.wood, TEXT_DARK);
    amount(b, "", std::string(F::FACTORY_COST_NAME), 234, 352, art.coin, TEXT_DARK);
    bulkToggle(b, 392, art);
    button(b, std::string(F::FOREST_BTN_NAME), 86, 438, {132, 52}, art.buttonGreen, art);
    button(b, std::string(F::FACTORY_BTN_NAME), 234, 438, {132, 52}, art.buttonGreen, art);
    // 140 wide: the paper ends 16 in from the board's sides.
    reasonLine(b, F::FOREST_BTN_NAME, 86, REASON_Y, 140);
    // The two lines take 16 to 156 and 164 to 304, with 8 units between them.
    reasonLine(b, F::FACTORY_BTN_NAME, 234, REASON_Y, 140);
}

void verginBoard(ObjectBuilder& b, const BoardArt& art) {
    using F = VerginController;
    image(b, "picture", 160, 140, CELL_PICTURE, art.rubbish);
    text(b, std::string(F::COST_CAPTION_NAME), 160, 236, {280, 26}, 18);
    amount(b, "", std::string(F::CLEAN_COST_NAME), 150, 272, art.coin, TEXT_DARK);
    // At the same height as on the idle field's board, so the toggle does not jump when the player
    // goes from one to the other.
    bulkToggle(b, 392, art);
    button(b, std::string(F::CLEAN_BTN_NAME), 160, 438, {160, 52}, art.buttonOrange, art);
    reasonLine(b, F::CLEAN_BTN_NAME, 160, REASON_Y, 260);
}

// Caption on the left, number on the right.
void countRow(ObjectBuilder& b, std::string_view caption, std::string_view value, float cy) {
    // The caption takes 20 to 200 and the number 210 to 290. The number is aligned to the right,
    // so the digits of several rows stand under each other.
    text(b, std::string(caption), 110, cy, {180, 30}, 20, TEXT_DARK, TextAlign::MiddleLeft);
    text(b, std::string(value), 250, cy, {80, 30}, 24, TEXT_DARK, TextAlign::MiddleRight, "0");
}

void lakeBoard(ObjectBuilder& b, const BoardArt& art) {
    using F = LakeController;
    image(b, "picture", 160, 140, CELL_PICTURE, art.lake);
    countRow(b, F::FOREST_CAPTION_NAME, F::FOREST_COUNT_NAME, 230);
    countRow(b, F::FACTORY_CAPTION_NAME, F::FACTORY_COUNT_NAME, 266);
    text(b, std::string(F::PROFICIENCY_CAPTION_NAME), 160, 314, {280, 26}, 18);
    gauge(b, std::string(F::PROFICIENCY_NAME), 160, 344, art);
    // Built by hand because the text helper does not turn on wrapping. This board has no action
    // buttons, so the hint may take their place, from 385 to 455.
    b.child(std::string(F::HINT_NAME))
        .at(160, -420)
        .with<UiRect>(placed({260, 70}))
        .add<engine::Text>("", 16.0f, TEXT_DARK)
        .setWraps(true);
}

void desertBoard(ObjectBuilder& b, const BoardArt& art) {
    using F = DesertController;
    image(b, "picture", 160, 140, CELL_PICTURE, art.desert);
    countRow(b, F::FOREST_CAPTION_NAME, F::FOREST_COUNT_NAME, 240);
    text(b, std::string(F::PROFICIENCY_CAPTION_NAME), 160, 300, {280, 26}, 18);
    gauge(b, std::string(F::PROFICIENCY_NAME), 160, 330, art);
    // The same place and size as the lake's hint; the two are to be changed together if they
    // should stay alike.
    b.child(std::string(F::HINT_NAME))
        .at(160, -420)
        .with<UiRect>(placed({260, 70}))
        .add<engine::Text>("", 16.0f, TEXT_DARK)
        .setWraps(true);
}

}  // namespace

BoardArt loadBoardArt(engine::Resources& resources) {
    BoardArt art;
    art.panel.texture = resources.texture(assets::resourceName(assets::UI_PANEL.path));
    // Lets a panel texture of another resolution draw a border of the same width. If the catalogue
    // says 320 wide with a border of 20 and the texture has 640 pixels, a pixel is 0.5 units and
    // the border 40 pixels, which the frame turns back into 20 units.
    art.panel.unitsPerPixel =
        static_cast<float>(assets::UI_PANEL.width) / static_cast<float>(art.panel.texture->width());
    // Needs unitsPerPixel from the step above. The result is cut down to whole pixels, since the
    // parts are cut out at whole pixels.
    art.panel.border =
        static_cast<int>(static_cast<float>(assets::UI_PANEL.border) / art.panel.unitsPerPixel);
    art.buttonGreen = picture(resources, assets::UI_BUTTON_GREEN);
    art.buttonBlue = picture(resources, assets::UI_BUTTON_BLUE);
    art.buttonRed = picture(resources, assets::UI_BUTTON_RED);
    art.buttonOrange = picture(resources, assets::UI_BUTTON_ORANGE);
    art.buttonGray = picture(resources, assets::UI_BUTTON_GRAY);
    art.sliderTrack = picture(resources, assets::UI_SLIDER_TRACK);
    art.sliderFill = picture(resources, assets::UI_SLIDER_FILL);
    art.sliderKnob = picture(resources, assets::UI_SLIDER_KNOB);
    art.coin = picture(resources, assets::COIN);
    art.wood = picture(resources, assets::WOOD);
    art.carbon = picture(resources, assets::CARBON);
    art.smallTreeIcon = picture(resources, assets::SMALL_TREE);
    art.smallFactoryIcon = picture(resources, assets::SMALL_FACTORY);
    // Small, medium, big: the order in which the factory's board pairs them with its stage names.
    // These are sheets of several cells, so only the first cell is taken.
    art.factories = {firstCell(resources, assets::FACTORY_SMALL),
                     firstCell(resources, assets::FACTORY_MEDIUM), firstCell(resources, assets::FACTORY_BIG)};
    // The indices rest on the order of assets::CELL_ICONS. Reordering that table would swap the
    // boards' pictures without any error.
    art.constructionLand = picture(resources, assets::CELL_ICONS[1]);
    art.rubbish = picture(resources, assets::CELL_ICONS[2]);
    art.desert = picture(resources, assets::CELL_ICONS[3]);
    art.lake = picture(resources, assets::CELL_ICONS[4]);
    art.forest = picture(resources, assets::CELL_ICONS[6]);
    return art;
}

// Adds the panel at the canvas's bottom-right corner, raised by CONSTRUCTION_BOARDS_BOTTOM. The
// boards stretch over the same rectangle and start hidden, so they take turns in one place.
void buildConstructionBoards(engine::ObjectBuilder& canvas, const BoardArt& art) {
    canvas.child(std::string(CONSTRUCTION_BOARDS_NAME), [&](ObjectBuilder& panel) {
        panel.at(0, CONSTRUCTION_BOARDS_BOTTOM)
            .with<UiRect>(UiRect({1.0f, 0.0f}, {1.0f, 0.0f}, CONSTRUCTION_BOARDS_SIZE));
        // The first name gets a bare object without frame or controller, so that it too stands for
        // an object under the panel.
        panel.child(std::string(BoardManager::BOARD_NAMES[0])).inactive().with<UiRect>(UiRect::stretch());
        board<ForestController>(panel, BoardManager::FOREST_BOARD, art,
                                [&](ObjectBuilder& b) { forestBoard(b, art); });
        board<FactoryController>(panel, BoardManager::FACTORY_BOARD, art,
                                 [&](ObjectBuilder& b) { factoryBoard(b, art); });
        board<IdleFieldController>(panel, BoardManager::IDLE_FIELD_BOARD, art,
                                   [&](ObjectBuilder& b) { idleFieldBoard(b, art); });
        board<VerginController>(panel, BoardManager::VERGIN_BOARD, art,
                                [&](ObjectBuilder& b) { verginBoard(b, art); });
        board<LakeController>(panel, BoardManager::LAKE_BOARD, art,
                              [&](ObjectBuilder& b) { lakeBoard(b, art); });
        board<DesertController>(panel, BoardManager::DESERT_BOARD, art,
                                [&](ObjectBuilder& b) { desertBoard(b, art); });
        // Added after the boards, so that they are already there when the manager is made.
        auto& manager = panel.add<BoardManager>();
        manager.boardPrintPos = engine::Vec3{0.0f, 0.0f, 0.0f};
        // The birth position is an offset from the print position, so the line above has to come
        // first.
        manager.boardBirthPos = manager.boardPrintPos + BOARD_BIRTH_OFFSET;
    });
}

}  // namespace NewUI

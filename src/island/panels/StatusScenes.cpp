/*
 * Builds the object trees of two plates stacked in the canvas's top-left corner, the status bars
 * above and the stock rows below. Sprites come from the given art, while most object names come
 * from constants of StatusBarController and StockManager or must match their path constants,
 * because the controllers find their children by name. Each builder creates the children first and
 * adds the controller to the root last, handing it the sprites or colours it needs. Words and
 * readout plates start inactive and their texts empty, to be filled at run time.
 */
#include <string>

#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "panels/BarReadout.h"
#include "panels/PanelScenes.h"
#include "panels/StatusBarController.h"
#include "panels/StockManager.h"

namespace panels {
namespace {

using engine::ObjectBuilder;
using engine::UiRect;

// Tied to the parent's top-left corner, placed by its own top-left corner.
UiRect topLeft(float width, float height) {
    // The y axis points up, so 1 is the top edge and a child moves down into its parent with a
    // negative y, such as the -52 of the rate bars.
    return UiRect({0.0f, 1.0f}, {0.0f, 1.0f}, {width, height});
}
// Tied to the middle of the parent's left edge, placed by its own.
UiRect leftMiddle(float width, float height) {
    // With y 0 the pieces of a row share one centre line whatever their heights, so a 26 high icon
    // and a 10 high line need no offsets of their own.
    return UiRect({0.0f, 0.5f}, {0.0f, 0.5f}, {width, height});
}

constexpr float PANEL_WIDTH = 340.0f;
// Holds the carbon row from 6 to 48 below the top and the rate bars from 52 to 80, leaving 6 at
// the bottom. The stock plate is offset by the same value, so changing it moves that plate too.
constexpr float STATUS_HEIGHT = 86.0f;
constexpr float STOCK_HEIGHT = 42.0f;
// Starting at 56 the fill ends at 314, which leaves 10 units of the trough (46 to 324) free at
// each end.
constexpr float CARBON_FILL_WIDTH = 258.0f;
constexpr float STOCK_ROW_WIDTH = 156.0f;

// A light word with a dark shadow: it reads on every fill colour and on the dark trough.
void shadowedWord(ObjectBuilder& word, float size) {
    // The word's own text is the shadow and its child is the face, so whoever sets the word must
    // write both texts or the two will differ.
    word.add<engine::Text>("", size, TEXT_DARK, engine::TextAlign::MiddleRight);
    word.child(std::string(StatusBarController::STATE_WORD_FACE_NAME), [&](ObjectBuilder& face) {
        // The face fills the word's rectangle but sits one unit left and up, which lets the shadow
        // show at the lower right.
        face.at(-1, 1).with<UiRect>(UiRect::stretch());
        face.add<engine::Text>("", size, TEXT_LIGHT, engine::TextAlign::MiddleRight);
    });
}

// The two rate bars differ only in their sprites and place. The line spans 34 to 152 inside a back
// of 30 to 156, a rim of 4 on each side.
void rateBar(ObjectBuilder& bar, const engine::SpritePtr& icon, const engine::SpritePtr& line,
             const engine::SpritePtr& back) {
    bar.child("Icon", [&](ObjectBuilder& o) {
        o.at(0, 0).with<UiRect>(leftMiddle(26, 26)).with<engine::Image>(icon);
    });
    bar.child("Back", [&](ObjectBuilder& o) {
        o.at(30, 0).with<UiRect>(leftMiddle(126, 18)).with<engine::Image>(back);
    });
    bar.child(std::string(StatusBarController::LINE_NAME), [&](ObjectBuilder& o) {
        o.at(34, 0).with<UiRect>(leftMiddle(118, 10)).with<engine::Image>(line);
    });
    // The share in words, shown in the colour-blind-safe look.
    bar.child(std::string(StatusBarController::STATE_WORD_NAME), [&](ObjectBuilder& o) {
        // Ends at 152 like the line, so the right-aligned word stops where a full line does.
        o.inactive().at(30, 0).with<UiRect>(leftMiddle(122, 26));
        shadowedWord(o, 14.0f);
    });
}

}  // namespace

void buildStatusBars(ObjectBuilder& canvas, const PanelArt& art) {
    canvas.child(STATUS_BARS_OBJECT, [&](ObjectBuilder& root) {
        root.at(0, 0).with<UiRect>(topLeft(PANEL_WIDTH, STATUS_HEIGHT)).with<engine::Image>(art.panelDark);
        root.child("CarbonBar", [&](ObjectBuilder& carbon) {
            // BarReadout sits on the whole row rather than on the fill, so the icon and the empty
            // part of the trough belong to the hover area as well.
            carbon.at(8, -6).with<UiRect>(topLeft(324, 42)).with<BarReadout>();
            carbon.child("Back", [&](ObjectBuilder& o) {
                o.at(46, 0).with<UiRect>(leftMiddle(278, 30)).with<engine::Image>(art.carbonBarBack);
            });
            carbon.child("Fill", [&](ObjectBuilder& fill) {
                fill.at(56, 0).with<UiRect>(leftMiddle(CARBON_FILL_WIDTH, 16));
                for (std::size_t i = 0; i < 3; ++i) {
                    // The names become Bar0 to Bar2 and must stay in step with CARBON_BAR_PATHS.
                    fill.child("Bar" + std::to_string(i), [&](ObjectBuilder& bar) {
                        bar.at(0, 0).with<UiRect>(leftMiddle(CARBON_FILL_WIDTH, 16));
                        // Filled from the right and slid left by the unfilled part: the bar grows out
                        // of the trough's left end showing the picture's rounded tip.
                        bar.add<engine::Image>(art.carbonBars[i]).setFillOrigin(engine::FillOrigin::Right);
                        // Only the first stage's bar starts visible, matching the controller's
                        // initial carbonNowState of 0 and the first icon set below.
                        if (i != 0) bar.inactive();
                    });
                }
            });
            carbon.child(std::string(StatusBarController::STATE_WORD_NAME), [&](ObjectBuilder& o) {
                // Four units narrower than the fill, so the right-aligned word ends at 310, just
                // inside the bar's right end.
                o.inactive().at(56, 0).with<UiRect>(leftMiddle(CARBON_FILL_WIDTH - 4, 30));
                shadowedWord(o, 15.0f);
            });
            carbon.child("StateIcon", [&](ObjectBuilder& o) {
                o.at(0, 0).with<UiRect>(leftMiddle(42, 42)).with<engine::Image>(art.carbonIcons[0]);
            });
        });
        root.child(std::string(StatusBarController::GOVERNMENT_BAR_PATH), [&](ObjectBuilder& bar) {
            bar.at(10, -52).with<UiRect>(topLeft(158, 28)).with<BarReadout>();
            rateBar(bar, art.governmentIcon, art.governmentLine, art.rateBarBack);
        });
        root.child(std::string(StatusBarController::ENVIRONMENTAL_BAR_PATH), [&](ObjectBuilder& bar) {
            // The first rate bar ends at 10 + 158 = 168, so this one leaves a gap of 6 and ends at
            // 332, inside the 340 wide plate.
            bar.at(174, -52).with<UiRect>(topLeft(158, 28)).with<BarReadout>();
            rateBar(bar, art.organizationIcon, art.organizationLine, art.rateBarBack);
        });
        root.child(std::string(StatusBarController::READOUT_PATH), [&](ObjectBuilder& plate) {
            // The plate stands 4 units right of the panel. Its size here is only a start, since it
            // is fitted to its text when shown, and it is no pointer target so that it cannot take
            // the hover from what lies under it.
            plate.inactive()
                .at(PANEL_WIDTH + 4, StatusBarController::READOUT_CARBON_Y)
                .with<UiRect>(topLeft(300, 38))
                .add<engine::Image>(art.panelDark)
                .setPointerTarget(false);
            plate.child(std::string(StatusBarController::READOUT_TEXT_NAME), [&](ObjectBuilder& t) {
                t.with<UiRect>(UiRect::stretch());
                t.add<engine::Text>("", 16.0f, TEXT_LIGHT, engine::TextAlign::MiddleLeft);
            });
        });
        // Added after the children, so that they exist when the controller looks them up by path.
        auto& controller = root.add<StatusBarController>();
        controller.carbonStateIconsSprite = art.carbonIcons;
        controller.carbonBarDividingLines = StatusBarController::SCENE_DIVIDING_LINES;
    });
}

void buildStock(ObjectBuilder& canvas, const PanelArt& art) {
    canvas.child(STOCK_OBJECT, [&](ObjectBuilder& root) {
        // The top edge lies exactly at the lower edge of the status plate.
        root.at(0, -STATUS_HEIGHT)
            .with<UiRect>(topLeft(PANEL_WIDTH, STOCK_HEIGHT))
            .with<engine::Image>(art.panelDark);
        // Two rows side by side on the plate, inside its rim.
        const auto row = [&](const char* name, float x, const engine::SpritePtr& icon) {
            root.child(name, [&](ObjectBuilder& r) {
                r.at(x, 0).with<UiRect>(leftMiddle(STOCK_ROW_WIDTH, 34)).with<BarReadout>();
                r.child("Icon", [&](ObjectBuilder& o) {
                    o.at(0, 0).with<UiRect>(leftMiddle(30, 30)).with<engine::Image>(icon);
                });
                r.child("Amount", [&](ObjectBuilder& o) {
                    o.at(34, 0).with<UiRect>(leftMiddle(74, 30));
                    // One line only: StockManager measures the text and sets the rectangle to that
                    // width, and a wrapped amount would break the row.
                    o.add<engine::Text>("0", 20.0f, TEXT_LIGHT, engine::TextAlign::MiddleLeft)
                        .setWraps(false);
                });
                r.child("Change", [&](ObjectBuilder& o) {
                    // A starting place only, as StockManager moves the change right behind the
                    // drawn amount.
                    o.at(106, 0).with<UiRect>(leftMiddle(58, 30));
                    o.add<engine::Text>("", 16.0f, GAIN, engine::TextAlign::MiddleLeft).setWraps(false);
                });
            });
        };
        row("Money", 8, art.coin);
        // The second row starts at 8 + 156 + 6 = 170 and ends at 326.
        row("Wood", 8 + STOCK_ROW_WIDTH + 6, art.wood);
        root.child(std::string(StockManager::READOUT_PATH), [&](ObjectBuilder& plate) {
            plate.inactive()
                .at(PANEL_WIDTH + 4, 0)
                .with<UiRect>(topLeft(300, 38))
                .add<engine::Image>(art.panelDark)
                .setPointerTarget(false);
            plate.child(std::string(StockManager::READOUT_TEXT_NAME), [&](ObjectBuilder& t) {
                t.with<UiRect>(UiRect::stretch());
                t.add<engine::Text>("", 16.0f, TEXT_LIGHT, engine::TextAlign::MiddleLeft);
            });
        });
        auto& stock = root.add<StockManager>();
        // Lighter than the palette's gain and loss colours: they sit on the dark plate.
        stock.addColor = GAIN_LIGHT;
        stock.minusColor = LOSS_LIGHT;
    });
}

}  // namespace panels

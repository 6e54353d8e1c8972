/*
 * Lays out two boards on the paper area of the panel picture: a message board with its answer
 * buttons, and a paged list of rows with a restore button each. Both builders first turn the
 * panel's insets into four edges, then work inwards from those edges, so a change of panel size or
 * insets moves everything with it. Child names are cut from the path constants of the controller
 * classes, which ties the tree built here to the paths those classes declare. Each controller is
 * added to its root after the children exist.
 */
#include "DemoGameCore/ui/scene/SaveTransferScene.h"

#include "DemoGameCore/ui/scene/UiKit.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "panels/EarlierIslandsBoard.h"
#include "panels/SaveTransferBoard.h"

namespace {

using uikit::centred;

// Returns the last part of a slash-separated path, as a child is made under one name:
// "panel/title" gives "title". Without a slash, rfind returns npos and npos + 1 wraps to 0, so the
// whole text comes back.
std::string leaf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

// The paper of a panel of this size, as its four edges from the panel's centre.
struct Paper {
    float left, right, top, bottom;
};
// Insets are distances inwards from each side, while the result is in coordinates with y up, so
// top comes out above bottom. With a width of 700 and a left inset of 30, left would be -350 + 30
// = -320.
Paper paperOf(float width, float height) {
    const uikit::Insets in = uikit::panelPaper(width, height);
    return {-width / 2 + in.left, width / 2 - in.right, height / 2 - in.top, -height / 2 + in.bottom};
}

}  // namespace

void buildSaveTransferBoard(engine::ObjectBuilder& parent, engine::Resources& r, const std::string& name) {
    constexpr float WIDTH = 700.0f;
    constexpr float HEIGHT = 500.0f;
    constexpr float TITLE_HEIGHT = 40.0f;
    constexpr float BUTTON_WIDTH = 210.0f;
    constexpr float BUTTON_HEIGHT = 52.0f;
    const Paper paper = paperOf(WIDTH, HEIGHT);
    const float paperWidth = paper.right - paper.left;
    // Half the button's height above the paper's lower edge, so the buttons stand exactly on that
    // edge.
    const float buttonY = paper.bottom + BUTTON_HEIGHT / 2;
    const float messageTop = paper.top - TITLE_HEIGHT - 6;
    // The message fills what the title and buttons leave: it starts 46 below the paper's top (40 +
    // 6) and ends 60 above its bottom (52 + 8).
    const float messageBottom = buttonY + BUTTON_HEIGHT / 2 + 8;
    parent.child(name, [&](engine::ObjectBuilder& root) {
        root.with<engine::UiRect>(engine::UiRect::stretch());
        root.child(std::string(SaveTransferBoard::BOARD), [&](engine::ObjectBuilder& board) {
            // Only this inner board is hidden. The root above it stays active, and with it the
            // controller added below.
            board.inactive().with<engine::UiRect>(engine::UiRect::stretch());
            uikit::mask(board, "mask", r);
            board.child("panel", [&](engine::ObjectBuilder& panel) {
                uikit::place(panel, centred(WIDTH, HEIGHT));
                panel.with<engine::Image>(uikit::sprite(r, assets::UI_PANEL));
                uikit::text(panel, leaf(SaveTransferBoard::TITLE),
                            centred(paperWidth, TITLE_HEIGHT, 0, paper.top - TITLE_HEIGHT / 2), 28);
                uikit::text(
                    panel, leaf(SaveTransferBoard::MESSAGE),
                    centred(paperWidth - 8, messageTop - messageBottom, 0, (messageTop + messageBottom) / 2),
                    20);
                // Confirm and cancel are centred at -117 and +117 (105 + 12), which leaves a gap
                // of 24 between them.
                uikit::button(panel, leaf(SaveTransferBoard::CONFIRM_BUTTON),
                              centred(BUTTON_WIDTH, BUTTON_HEIGHT, -BUTTON_WIDTH / 2 - 12, buttonY),
                              uikit::sprite(r, assets::UI_BUTTON_GREEN), 22, false);
                uikit::button(panel, leaf(SaveTransferBoard::CANCEL_BUTTON),
                              centred(BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_WIDTH / 2 + 12, buttonY),
                              uikit::sprite(r, assets::UI_BUTTON_ORANGE), 22, false);
                // OK spans -105 to 105 on the same line and so overlaps 93 units of each button of
                // the pair. The line has room for the pair or for OK, not for both at once.
                uikit::button(panel, leaf(SaveTransferBoard::OK_BUTTON),
                              centred(BUTTON_WIDTH, BUTTON_HEIGHT, 0, buttonY),
                              uikit::sprite(r, assets::UI_BUTTON_GREEN), 22, false);
            });
        });
        root.add<SaveTransferBoard>();
    });
}

void buildEarlierIslandsBoard(engine::ObjectBuilder& parent, engine::Resources& r, const std::string& name) {
    using Board = EarlierIslandsBoard;
    constexpr float WIDTH = 840.0f;
    constexpr float HEIGHT = 600.0f;
    constexpr float TITLE_HEIGHT = 40.0f;
    constexpr float ROW_HEIGHT = 60.0f;
    constexpr float ROW_STEP = 68.0f;
    constexpr float RESTORE_WIDTH = 150.0f;
    constexpr float BOTTOM_HEIGHT = 44.0f;
    constexpr float BACK_WIDTH = 160.0f;
    constexpr float STEP_WIDTH = 56.0f;
    constexpr float PAGE_WIDTH = 80.0f;
    const Paper paper = paperOf(WIDTH, HEIGHT);
    const float paperWidth = paper.right - paper.left;
    // The rows hang down from here, 68 units for each one. If Board::ROWS or ROW_STEP grows, the
    // last row must still end above the bottom line, which takes the lowest 44 units of the paper.
    const float rowsTop = paper.top - TITLE_HEIGHT - 6;
    const float bottomY = paper.bottom + BOTTOM_HEIGHT / 2;
    // The restore button and a gap of 12 are taken off the row, so a long text wraps or ends
    // before it reaches the button.
    const float textWidth = paperWidth - RESTORE_WIDTH - 12;
    parent.child(name, [&](engine::ObjectBuilder& root) {
        // Here the root itself starts hidden, so whoever opens the list has to activate the object
        // that carries the controller.
        root.inactive().with<engine::UiRect>(engine::UiRect::stretch());
        uikit::mask(root, "mask", r);
        root.child("panel", [&](engine::ObjectBuilder& panel) {
            uikit::place(panel, centred(WIDTH, HEIGHT));
            panel.with<engine::Image>(uikit::sprite(r, assets::UI_PANEL));
            uikit::text(panel, leaf(Board::TITLE),
                        centred(paperWidth, TITLE_HEIGHT, 0, paper.top - TITLE_HEIGHT / 2), 28);
            const float rowsHeight = ROW_STEP * static_cast<float>(Board::ROWS);
            // The text for an empty list covers the same area as the rows, so the two are
            // alternatives.
            uikit::text(panel, leaf(Board::EMPTY),
                        centred(paperWidth - 40, rowsHeight, 0, rowsTop - rowsHeight / 2), 20);
            panel.child("rows", [&](engine::ObjectBuilder& rows) {
                rows.with<engine::UiRect>(engine::UiRect::stretch());
                for (std::size_t i = 0; i < Board::ROWS; ++i) {
                    // Row centres: row 0 lies 30 below rowsTop, row 1 lies 98 below and row 2 lies
                    // 166 below. With a height of 60 and a step of 68, a gap of 8 stays between
                    // rows.
                    const float y = rowsTop - ROW_HEIGHT / 2 - ROW_STEP * static_cast<float>(i);
                    rows.child(leaf(Board::ROW_PREFIX) + std::to_string(i), [&](engine::ObjectBuilder& row) {
                        // The middle of the paper is 0 only when the left and right insets are
                        // equal, so it is worked out here.
                        uikit::place(row, centred(paperWidth, ROW_HEIGHT, (paper.left + paper.right) / 2, y));
                        uikit::text(row, std::string(Board::ROW_TEXT),
                                    centred(textWidth, ROW_HEIGHT, -paperWidth / 2 + textWidth / 2, 0), 17,
                                    assets::TEXT_DARK_COLOR, engine::TextAlign::MiddleLeft);
                        uikit::button(row, std::string(Board::ROW_BUTTON),
                                      centred(RESTORE_WIDTH, 44, paperWidth / 2 - RESTORE_WIDTH / 2, 0),
                                      uikit::sprite(r, assets::UI_BUTTON_GREEN), 20, false);
                    });
                }
            });
            uikit::button(panel, leaf(Board::BACK_BUTTON),
                          centred(BACK_WIDTH, BOTTOM_HEIGHT, paper.left + BACK_WIDTH / 2, bottomY),
                          uikit::sprite(r, assets::UI_BUTTON_ORANGE), 20, false);
            // The pager is placed from the right edge leftwards with gaps of 4: next is centred 28
            // from the edge, the page text 100 and previous 172. The group therefore takes 200
            // units, and the back button takes 160 from the left edge.
            const float nextX = paper.right - STEP_WIDTH / 2;
            const float pageX = nextX - STEP_WIDTH / 2 - 4 - PAGE_WIDTH / 2;
            const float previousX = pageX - PAGE_WIDTH / 2 - 4 - STEP_WIDTH / 2;
            uikit::button(panel, leaf(Board::PREVIOUS_BUTTON),
                          centred(STEP_WIDTH, BOTTOM_HEIGHT, previousX, bottomY),
                          uikit::sprite(r, assets::UI_BUTTON_BLUE), 22, false);
            uikit::text(panel, leaf(Board::PAGE), centred(PAGE_WIDTH, BOTTOM_HEIGHT, pageX, bottomY), 20);
            uikit::button(panel, leaf(Board::NEXT_BUTTON), centred(STEP_WIDTH, BOTTOM_HEIGHT, nextX, bottomY),
                          uikit::sprite(r, assets::UI_BUTTON_BLUE), 22, false);
        });
        root.add<EarlierIslandsBoard>();
    });
}

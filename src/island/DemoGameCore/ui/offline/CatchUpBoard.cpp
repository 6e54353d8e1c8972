/*
 * Lays out and drives the progress board shown during the catch-up. build creates it hidden, show
 * sets the text and resets the bar, and setProgress then moves the bar while counting its calls.
 */
#include "DemoGameCore/ui/offline/CatchUpBoard.h"

#include "DemoGameCore/ui/offline/OfflineTexts.h"
#include "DemoGameCore/ui/scene/UiKit.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

void CatchUpBoard::build(engine::ObjectBuilder& popupRoot, engine::Resources& r) {
    popupRoot.child(NAME, [&](engine::ObjectBuilder& root) {
        root.inactive().with<engine::UiRect>(engine::UiRect::stretch()).with<CatchUpBoard>();
        uikit::mask(root, "mask", r);
        root.child("board", [&](engine::ObjectBuilder& board) {
            // The text and the bar on the paper of the stretched panel picture, one above the other.
            constexpr float WIDTH = 640.0f;
            constexpr float HEIGHT = 220.0f;
            const uikit::Insets paper = uikit::panelPaper(WIDTH, HEIGHT);
            const float paperWidth = WIDTH - paper.left - paper.right;
            // The middle of the paper relative to the middle of the board: with borders of 30
            // below and 20 above it lies 5 higher. The text and the bar are placed 26 above and
            // below it.
            const float middle = (paper.bottom - paper.top) / 2;
            uikit::place(board, uikit::centred(WIDTH, HEIGHT));
            board.with<engine::Image>(uikit::sprite(r, assets::UI_PANEL));
            uikit::text(board, "text", uikit::centred(paperWidth, 40, 0, middle + 26), 26);
            board.child("bar", [&](engine::ObjectBuilder& bar) {
                uikit::place(bar, uikit::centred(paperWidth - 16, 26, 0, middle - 26));
                bar.with<engine::Image>(uikit::sprite(r, assets::UI_RATE_BAR_BACK));
                bar.child("fill", [&](engine::ObjectBuilder& fill) {
                    // The fill is 12 narrower and 10 lower than the bar, which leaves a rim of 6
                    // at the sides and 5 at top and bottom.
                    uikit::place(fill, uikit::centred(paperWidth - 28, 16));
                    fill.with<engine::Image>(nullptr, uikit::colourOf(0x3FA34D));
                });
            });
        });
    });
}

void CatchUpBoard::show(Language language, int64_t awaySeconds) {
    // Activates the board and starts a new count, so the same board can be shown repeatedly.
    sceneObject().setActive(true);
    sceneObject().require(TEXT).requireComponent<engine::Text>().setText(
        offlinetexts::catchingUp(language, awaySeconds));
    updates_ = 0;
    // Goes through setProgress after the counter is cleared, so updates() is already 1 when show
    // returns.
    setProgress(0.0f);
}

void CatchUpBoard::setProgress(float fraction) {
    // The fraction is passed on unchanged; callers keep it between 0 and 1.
    sceneObject().require(BAR_FILL).requireComponent<engine::Image>().setFillAmount(fraction);
    ++updates_;
}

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
            uikit::place(board, uikit::centred(620, 200));
            board.with<engine::Image>(uikit::sprite(r, assets::UI_PANEL));
            uikit::text(board, "text", uikit::centred(560, 50, 0, 40), 28);
            board.child("bar", [&](engine::ObjectBuilder& bar) {
                uikit::place(bar, uikit::centred(520, 28, 0, -35));
                bar.with<engine::Image>(uikit::sprite(r, assets::UI_RATE_BAR_BACK));
                bar.child("fill", [&](engine::ObjectBuilder& fill) {
                    uikit::place(fill, uikit::centred(508, 18));
                    fill.with<engine::Image>(nullptr, uikit::colourOf(0x3FA34D));
                });
            });
        });
    });
}

void CatchUpBoard::show(Language language, int64_t awaySeconds) {
    sceneObject().setActive(true);
    sceneObject().require(TEXT).requireComponent<engine::Text>().setText(
        offlinetexts::catchingUp(language, awaySeconds));
    updates_ = 0;
    setProgress(0.0f);
}

void CatchUpBoard::setProgress(float fraction) {
    sceneObject().require(BAR_FILL).requireComponent<engine::Image>().setFillAmount(fraction);
    ++updates_;
}

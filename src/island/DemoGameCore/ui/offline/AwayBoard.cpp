#include "DemoGameCore/ui/offline/AwayBoard.h"

#include "DemoGameCore/ui/offline/OfflineTexts.h"
#include "DemoGameCore/ui/scene/UiKit.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "offline/OfflineCatchUp.h"

void AwayBoard::build(engine::ObjectBuilder& canvas, engine::Resources& r) {
    canvas.child(NAME, [&](engine::ObjectBuilder& root) {
        root.inactive().with<engine::UiRect>(engine::UiRect::stretch()).with<AwayBoard>();
        uikit::mask(root, "mask", r);
        root.child("board", [&](engine::ObjectBuilder& board) {
            uikit::place(board, uikit::centred(620, 460));
            board.with<engine::Image>(uikit::sprite(r, assets::UI_PANEL));
            uikit::text(board, "title", uikit::centred(560, 50, 0, 180), 32);
            uikit::text(board, "body", uikit::centred(540, 300, 0, 10), 22, assets::TEXT_DARK_COLOR,
                        engine::TextAlign::MiddleLeft);
            uikit::button(board, "okButton", uikit::centred(180, 56, 0, -175),
                          uikit::sprite(r, assets::UI_BUTTON_GREEN), 26, false);
        });
    });
}

void AwayBoard::show(const AwayReport& report, Language language, NumberNotation notation,
                     std::function<void()> ok) {
    engine::SceneObject& self = sceneObject();
    onOk = std::move(ok);
    self.setActive(true);
    self.require(TITLE).requireComponent<engine::Text>().setText(offlinetexts::awayTitle(language));
    self.require(BODY).requireComponent<engine::Text>().setText(
        offlinetexts::awayBody(language, report, notation));
    engine::Button& button = self.require(OK_BUTTON).requireComponent<engine::Button>();
    button.setLabel(offlinetexts::ok(language));
    if (!wired) {
        wired = true;
        button.onClick().addListener([this] {
            sceneObject().setActive(false);
            if (auto done = std::move(onOk)) done();
        });
    }
}

bool AwayBoard::isShown() const {
    return sceneObject().activeSelf();
}

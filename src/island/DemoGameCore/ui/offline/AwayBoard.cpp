/*
 * Lays out and runs the board that reports what happened while the player was away. build creates
 * it hidden under the canvas, show fills in the texts and makes it visible, and the OK button
 * hides it again and then runs the callback of the latest show. The object paths in the header
 * must match the child names given in build, since show finds its parts through them.
 */
#include "DemoGameCore/ui/offline/AwayBoard.h"

#include "DemoGameCore/ui/offline/OfflineTexts.h"
#include "DemoGameCore/ui/scene/UiKit.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "offline/OfflineCatchUp.h"
#include "panels/TextFit.h"

void AwayBoard::build(engine::ObjectBuilder& canvas, engine::Resources& r) {
    canvas.child(NAME, [&](engine::ObjectBuilder& root) {
        root.inactive().with<engine::UiRect>(engine::UiRect::stretch()).with<AwayBoard>();
        uikit::mask(root, "mask", r);
        root.child("board", [&](engine::ObjectBuilder& board) {
            // Everything on the paper of the stretched panel picture: the title at its top, the OK
            // button at its bottom, the report between them.
            constexpr float WIDTH = 640.0f;
            constexpr float HEIGHT = 520.0f;
            constexpr float TITLE_HEIGHT = 40.0f;
            constexpr float BUTTON_HEIGHT = 46.0f;
            const uikit::Insets paper = uikit::panelPaper(WIDTH, HEIGHT);
            const float paperWidth = WIDTH - paper.left - paper.right;
            // Positions are measured from the centre of the board with y upwards, so the edges lie
            // at plus and minus half the height, moved inwards by the border of the panel.
            const float top = HEIGHT / 2 - paper.top;
            const float bottom = -HEIGHT / 2 + paper.bottom;
            uikit::place(board, uikit::centred(WIDTH, HEIGHT));
            board.with<engine::Image>(uikit::sprite(r, assets::UI_PANEL));
            uikit::text(board, "title", uikit::centred(paperWidth, TITLE_HEIGHT, 0, top - TITLE_HEIGHT / 2),
                        28);
            // The body takes what is left between title and button, with gaps of 4 and 6; changing
            // a height above resizes it automatically.
            const float bodyTop = top - TITLE_HEIGHT - 4;
            const float bodyBottom = bottom + BUTTON_HEIGHT + 6;
            uikit::text(board, "body",
                        uikit::centred(paperWidth, bodyTop - bodyBottom, 0, (bodyTop + bodyBottom) / 2), 18,
                        assets::TEXT_DARK_COLOR, engine::TextAlign::MiddleLeft);
            uikit::button(board, "okButton",
                          uikit::centred(170, BUTTON_HEIGHT, 0, bottom + BUTTON_HEIGHT / 2),
                          uikit::sprite(r, assets::UI_BUTTON_GREEN), 24, false);
        });
    });
}

void AwayBoard::show(const AwayReport& report, Language language, NumberNotation notation,
                     std::function<void()> ok) {
    engine::SceneObject& self = sceneObject();
    onOk = std::move(ok);
    self.setActive(true);
    self.require(TITLE).requireComponent<engine::Text>().setText(offlinetexts::awayTitle(language));
    // A long report (every quest unlocked) is drawn smaller rather than past the paper.
    engine::Text& body = self.require(BODY).requireComponent<engine::Text>();
    // The authored size is kept from the first show only. Reading it again later could pick up a
    // size already shrunk for a long report, and the text would never grow back.
    if (bodyFontSize == 0.0f) bodyFontSize = body.fontSize();
    body.setText(offlinetexts::awayBody(language, report, notation));
    // Has to follow setText, because the fit depends on the new text.
    panels::shrinkToFit(body, bodyFontSize);
    engine::Button& button = self.require(OK_BUTTON).requireComponent<engine::Button>();
    button.setLabel(offlinetexts::ok(language));
    // The listener is added once for the life of the board; adding it on every show would run it
    // several times per click.
    if (!wired) {
        wired = true;
        button.onClick().addListener([this] {
            sceneObject().setActive(false);
            // The callback is moved into a local before it runs, so it may call show again and
            // store a new one without destroying the function being executed. An empty callback
            // just closes the board.
            if (auto done = std::move(onOk)) done();
        });
    }
}

bool AwayBoard::isShown() const {
    return sceneObject().activeSelf();
}

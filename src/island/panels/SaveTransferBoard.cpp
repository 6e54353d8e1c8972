/*
 * Shows one child board in two forms, a message with a single button or a question with two, by
 * choosing which buttons are active. The elements are looked up once, on the first show or close,
 * and the click listeners are attached then, so later calls don't add them again. A question's
 * pending action waits in `confirmed` until confirming takes it or closing or a new message drops
 * it.
 */
#include "panels/SaveTransferBoard.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "panels/TextFit.h"

void SaveTransferBoard::find() {
    if (found) return;
    engine::SceneObject& root = sceneObject();
    board = &root.require(BOARD);
    title = &root.require(TITLE).requireComponent<engine::Text>();
    message = &root.require(MESSAGE).requireComponent<engine::Text>();
    // Read before any text is fitted, so each fit starts from the original size and not from an
    // already shrunk one.
    messageFontSize = message->fontSize();
    confirmButton = &root.require(CONFIRM_BUTTON).requireComponent<engine::Button>();
    cancelButton = &root.require(CANCEL_BUTTON).requireComponent<engine::Button>();
    confirmButton->onClick().addListener([this] {
        // Moved out first because close() clears `confirmed`. It runs last, so a question shown by
        // the action keeps its own callback.
        std::function<void()> action = std::move(confirmed);
        confirmed = nullptr;
        close();
        if (action) action();
    });
    cancelButton->onClick().addListener([this] { close(); });
    okButton = &root.require(OK_BUTTON).requireComponent<engine::Button>();
    okButton->onClick().addListener([this] { close(); });
    found = true;
}

void SaveTransferBoard::show(const std::string& titleText, const std::string& text) {
    find();
    title->setText(titleText);
    message->setText(text);
    // A long path or every line of a preview at once may take more than the board holds.
    panels::shrinkToFit(*message, messageFontSize);
    board->setActive(true);
}

void SaveTransferBoard::showMessage(const std::string& titleText, const std::string& text,
                                    const std::string& okLabel) {
    show(titleText, text);
    confirmed = nullptr;
    okButton->setLabel(okLabel);
    okButton->sceneObject().setActive(true);
    confirmButton->sceneObject().setActive(false);
    cancelButton->sceneObject().setActive(false);
}

void SaveTransferBoard::showQuestion(const std::string& titleText, const std::string& text,
                                     const std::string& confirmLabel, const std::string& cancelLabel,
                                     std::function<void()> whenConfirmed) {
    show(titleText, text);
    confirmed = std::move(whenConfirmed);
    confirmButton->setLabel(confirmLabel);
    cancelButton->setLabel(cancelLabel);
    okButton->sceneObject().setActive(false);
    confirmButton->sceneObject().setActive(true);
    cancelButton->sceneObject().setActive(true);
}

void SaveTransferBoard::close() {
    find();
    confirmed = nullptr;
    board->setActive(false);
}

bool SaveTransferBoard::isShown() const {
    // `board` is null until the first find(), which counts as not shown.
    return board != nullptr && board->activeSelf();
}

void SaveTransferBoard::onFrame(double /*deltaSeconds*/) {
    if (onDrop) {
        for (const engine::Platform::Drop& drop : platform().takeDrops()) onDrop(drop);
    }
    // Checked after the drops, so a board that onDrop has just shown already holds this back in
    // the same frame.
    if (whenIdle && !isShown()) whenIdle();
}

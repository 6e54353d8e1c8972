#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/Platform.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The board of saves that travel, the same in the menu and in the play scene: a message with one
// button, or a question (an island to import or to go back to, shown before it is taken; the
// browser's notice with Export beside it) with its confirm and cancel buttons. Its own object stays
// active while the board (a child) is hidden, so that what is dropped on the window reaches the
// game at any time.
class SaveTransferBoard : public engine::Component {
public:
    static constexpr std::string_view BOARD = "board";
    static constexpr std::string_view TITLE = "board/panel/title";
    static constexpr std::string_view MESSAGE = "board/panel/message";
    static constexpr std::string_view CONFIRM_BUTTON = "board/panel/confirmButton";
    static constexpr std::string_view CANCEL_BUTTON = "board/panel/cancelButton";
    // A message's one button, in the middle.
    static constexpr std::string_view OK_BUTTON = "board/panel/okButton";

    // One button, which closes the board.
    void showMessage(const std::string& title, const std::string& text, const std::string& okLabel);
    // Confirm closes the board and then runs `confirmed` (which may show the board again); cancel closes it.
    void showQuestion(const std::string& title, const std::string& text, const std::string& confirmLabel,
                      const std::string& cancelLabel, std::function<void()> confirmed);
    void close();
    bool isShown() const;

    // What was dropped on the window (in the browser also chosen or pasted in the page), each frame.
    std::function<void(const engine::Platform::Drop&)> onDrop;
    // Each frame while no board is shown.
    std::function<void()> whenIdle;

protected:
    void onFrame(double deltaSeconds) override;

private:
    void find();
    void show(const std::string& title, const std::string& text);

    bool found = false;
    engine::SceneObject* board = nullptr;
    engine::Text* title = nullptr;
    engine::Text* message = nullptr;
    engine::Button* confirmButton = nullptr;
    engine::Button* cancelButton = nullptr;
    engine::Button* okButton = nullptr;
    float messageFontSize = 0.0f;
    std::function<void()> confirmed;
};

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"

union SDL_Event;

namespace engine {

enum class Key : std::uint8_t {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    // The digit keys of the main keyboard.
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Up,
    Down,
    Left,
    Right,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    Delete,
    Home,
    End,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    F11,
    // Added after the first set: the order above stays as it was.
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F12,
    Minus,
    Equals,
    KeypadMinus,
    KeypadPlus,
    Comma,
    Period,
    Slash,
    Semicolon,
    Apostrophe,
    LeftBracket,
    RightBracket,
    Backslash,
    Grave,
    Insert,
    PageUp,
    PageDown,
    LeftAlt,
    RightAlt,
    Count,
};

enum class MouseButton : std::uint8_t { Left = 0, Right = 1, Middle = 2 };

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    std::int64_t fingerId = 0;
    // Logical screen pixels, origin bottom-left, y up (as the pointer).
    Vec2 position;
    // Movement during this display frame.
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Keyboard, mouse and touch state for the current display frame, filled from the platform's events
// before the frame's callbacks run. "Pressed" and "released" mean during this frame.
//
// Touches come only from finger events. The platform also turns a touch into mouse events (so mouse
// button 0 is held while a finger touches, as games expect on phones); those are marked by
// pointerFromTouch() and never produce touches, and a real mouse never produces touches either.
class Input {
public:
    static constexpr std::string_view MOUSE_SCROLL_WHEEL_AXIS = "Mouse ScrollWheel";
    // Axis value per wheel notch; positive when the wheel turns away from the user.
    static constexpr float SCROLL_WHEEL_AXIS_PER_NOTCH = 0.1f;
    static constexpr std::size_t MAX_TOUCHES = 10;
    // How far (logical pixels) a press may move and still be a click; past it the press is a drag only.
    static constexpr float DRAG_THRESHOLD_PIXELS = 8.0f;

    bool isKeyHeld(Key key) const { return keys_[index(key)].held; }
    bool wasKeyPressed(Key key) const { return keys_[index(key)].pressed; }
    bool wasKeyReleased(Key key) const { return keys_[index(key)].released; }

    bool isMouseButtonHeld(MouseButton button) const { return buttons_[index(button)].held; }
    bool wasMouseButtonPressed(MouseButton button) const { return buttons_[index(button)].pressed; }
    bool wasMouseButtonReleased(MouseButton button) const { return buttons_[index(button)].released; }

    // Logical screen pixels, origin at the bottom-left corner, y up.
    Vec2 pointerPosition() const { return pointer_; }
    Vec2 pointerDelta() const { return pointerDelta_; }
    // Whether the last pointer event came from a touch rather than a mouse.
    bool pointerFromTouch() const { return pointerFromTouch_; }

    // The value of a named axis this frame; an unknown name is an error that names it.
    float axis(std::string_view name) const;

    // The current press of mouse button 0 (or the one released this frame): where it began, whether it
    // has moved past DRAG_THRESHOLD_PIXELS from there (a drag), and whether a second finger touched
    // while it was held (a gesture such as a pinch). Both stay set until the next press. A press that
    // is neither may click; a drag or a gesture never does.
    Vec2 pressStartPosition() const { return pressStart_; }
    bool isPressDrag() const { return pressDrag_; }
    bool isPressGesture() const { return pressGesture_; }
    bool pressMayClick() const { return !pressDrag_ && !pressGesture_; }
    // Whether either shift, control or alt key is held.
    bool isShiftHeld() const { return isKeyHeld(Key::LeftShift) || isKeyHeld(Key::RightShift); }
    bool isControlHeld() const { return isKeyHeld(Key::LeftControl) || isKeyHeld(Key::RightControl); }
    bool isAltHeld() const { return isKeyHeld(Key::LeftAlt) || isKeyHeld(Key::RightAlt); }

    std::size_t touchCount() const { return touches_.size(); }
    const Touch& touch(std::size_t index) const { return touches_.at(index); }

    // Text typed this frame (UTF-8), for input fields.
    const std::string& textInput() const { return text_; }

    // What was typed this frame in the order it came: text (key Unknown) and key presses, repeats of
    // a held key included. An input field applies these one after another, so that a Backspace and
    // a letter typed within one frame edit in the order they were typed.
    struct TypingStep {
        Key key = Key::Unknown;
        std::string text;
    };
    const std::vector<TypingStep>& typing() const { return typing_; }

    // Whether the pointer is over a UI element, or the current press belongs to the UI (it began over one;
    // up to and including the frame of its release); answered by the hook the UI layer installs (false
    // without one). The application removes the hook when the scene changes.
    bool isPointerOverUi() const { return overUi_ ? overUi_(pointer_) : false; }
    void setPointerOverUiHook(std::function<bool(Vec2 screenPoint)> hook) { overUi_ = std::move(hook); }

    // Fed by the application.
    explicit Input(Vec2 screenSize);
    void beginFrame();
    void handleEvent(const SDL_Event& event);

private:
    struct ButtonState {
        bool held = false;
        bool pressed = false;
        bool released = false;
    };

    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t index(MouseButton button) { return static_cast<std::size_t>(button); }
    static void press(ButtonState& state);
    static void release(ButtonState& state);
    Vec2 fromLogical(float x, float y) const { return {x, screenSize_.y - y}; }
    Touch* findTouch(std::int64_t fingerId);
    void notePressMovement();

    Vec2 screenSize_;
    std::array<ButtonState, static_cast<std::size_t>(Key::Count)> keys_{};
    std::array<ButtonState, 3> buttons_{};
    Vec2 pointer_;
    Vec2 pointerDelta_;
    bool pointerFromTouch_ = false;
    Vec2 pressStart_;
    bool pressDrag_ = false;
    bool pressGesture_ = false;
    float wheelNotches_ = 0.0f;
    std::vector<Touch> touches_;
    std::string text_;
    std::vector<TypingStep> typing_;
    std::function<bool(Vec2)> overUi_;
};

}  // namespace engine

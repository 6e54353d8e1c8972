/*
 * Folds a stream of SDL events into state that game code can poll for one frame. beginFrame must
 * run before the frame's events: it drops what lasted one frame, while held keys, the pointer
 * position and live touches carry over. handleEvent then updates keys, buttons, pointer, wheel,
 * text and touches in arrival order. Mouse and finger events meet in the press state, where
 * movement marks a drag and a second touch marks a gesture.
 */
#include "engine/input/Input.h"

#include "engine/input/SdlKeys.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// SDL numbers buttons 1 (left), 2 (middle), 3 (right); the engine 0 (left), 1 (right), 2 (middle).
int buttonIndexOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            // Other buttons, such as side buttons, are not tracked; their events still move the
            // pointer before being dropped.
            return -1;
    }
}

}  // namespace

Input::Input(Vec2 screenSize) : screenSize_(screenSize) {
    touches_.reserve(MAX_TOUCHES);
    text_.reserve(64);
    typing_.reserve(16);
}

// Key repeats arrive as further down events, so pressed is set only when the key was up. Release
// leaves pressed alone, so a tap within one frame shows both flags.
void Input::press(ButtonState& state) {
    if (!state.held) {
        state.pressed = true;
    }
    state.held = true;
}

// A release without a known press reports nothing, for instance when focus loss already let the
// key go.
void Input::release(ButtonState& state) {
    if (state.held) {
        state.released = true;
    }
    state.held = false;
}

float Input::axis(std::string_view name) const {
    if (name == MOUSE_SCROLL_WHEEL_AXIS) {
        // Two notches within a frame give 2 * 0.1 = 0.2.
        return wheelNotches_ * SCROLL_WHEEL_AXIS_PER_NOTCH;
    }
    throw std::invalid_argument("Input axis \"" + std::string(name) + "\" is not set up");
}

void Input::beginFrame() {
    for (auto& k : keys_) {
        k.pressed = k.released = false;
    }
    for (auto& b : buttons_) {
        b.pressed = b.released = false;
    }
    pointerDelta_ = {};
    wheelNotches_ = 0.0f;
    text_.clear();
    typing_.clear();
    // A finished touch stays in the list for the rest of its frame so that callers can see it end,
    // and goes here.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::notePressMovement() {
    // Movement counts while the left button is held or was released this frame; plain hovering
    // must not mark a drag.
    if (!buttons_[index(MouseButton::Left)].held && !buttons_[index(MouseButton::Left)].released) return;
    // Squares are compared to save a root. A move of (6, 6) gives 72 > 64 and is a drag; exactly 8
    // pixels is not. Moving back does not clear the flag.
    if ((pointer_ - pressStart_).lengthSquared() > DRAG_THRESHOLD_PIXELS * DRAG_THRESHOLD_PIXELS) {
        pressDrag_ = true;
    }
}

// The pointer is good only until touches_ next gains or loses an element.
Touch* Input::findTouch(std::int64_t fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

void Input::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key key = keyFromSdl(event.key.keysym.sym);
            if (key == Key::Unknown) {
                break;
            }
            if (event.type == SDL_KEYDOWN) {
                press(keys_[index(key)]);
                typing_.push_back({key, {}});
            } else {
                release(keys_[index(key)]);
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            pointer_ = fromLogical(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            // Adds up all motions of the frame; y is negated because SDL counts it downwards.
            pointerDelta_ +=
                Vec2{static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)};
            pointerFromTouch_ = event.motion.which == SDL_TOUCH_MOUSEID;
            notePressMovement();
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            pointer_ = fromLogical(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            pointerFromTouch_ = event.button.which == SDL_TOUCH_MOUSEID;
            const int button = buttonIndexOf(event.button.button);
            if (button < 0) {
                break;
            }
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                // A repeated down event while held must not move the start point or clear the
                // drag.
                if (button == 0 && !buttons_[0].held) {
                    pressStart_ = pointer_;
                    pressDrag_ = false;
                    // Fingers already down when the pointer's press comes make it part of a gesture.
                    pressGesture_ = touches_.size() >= 2;
                }
                press(buttons_[static_cast<std::size_t>(button)]);
            } else {
                // The release may be the first event to lie past the threshold, so its position is
                // tested too.
                if (button == 0) notePressMovement();
                release(buttons_[static_cast<std::size_t>(button)]);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            const float notches = event.wheel.preciseY;
            // A flipped wheel reports reversed values, and negating them restores the usual sign.
            wheelNotches_ += event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
            break;
        }
        case SDL_TEXTINPUT:
            text_ += event.text.text;
            typing_.push_back({Key::Unknown, event.text.text});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The renderer has already mapped finger coordinates onto the logical screen, 0 to 1.
            const Vec2 position{event.tfinger.x * screenSize_.x, (1.0f - event.tfinger.y) * screenSize_.y};
            const auto id = static_cast<std::int64_t>(event.tfinger.fingerId);
            Touch* touch = findTouch(id);
            if (event.type == SDL_FINGERDOWN) {
                // A repeated down for a known finger adds nothing. A finger beyond MAX_TOUCHES is
                // not stored, so its later events find no touch and are skipped.
                if (touch == nullptr && touches_.size() < MAX_TOUCHES) {
                    touches_.push_back(Touch{id, position, {}, TouchPhase::Began});
                }
                if (touches_.size() >= 2) pressGesture_ = true;
                break;
            }
            if (touch == nullptr) {
                break;
            }
            // Several moves in one frame add up, while position keeps the latest.
            touch->deltaPosition += position - touch->position;
            touch->position = position;
            if (event.type == SDL_FINGERUP) {
                touch->phase = TouchPhase::Ended;
            } else if (touch->phase != TouchPhase::Began) {
                // A touch that began this frame keeps Began when it moves, so the start is not
                // hidden from callers.
                touch->phase = TouchPhase::Moved;
            }
            break;
        }
        case SDL_WINDOWEVENT:
            // Keys let go while another window has the focus would otherwise stay held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Going through release also sets the released flag, so callers see the keys go
                // up. Mouse buttons are left as they are.
                for (auto& k : keys_) {
                    release(k);
                }
            }
            break;
        default:
            break;
    }
}

}  // namespace engine

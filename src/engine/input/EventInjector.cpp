/*
 * Builds SDL events by hand and pushes them onto SDL's own queue, so that injected input takes the
 * same road as real input until Input::handleEvent reads it. Public calls reduce to a few private
 * builders, which fill a zeroed event, convert the point to window pixels and hand it to push.
 * Pointer calls queue a motion before the button event, and finger calls queue the finger event
 * before the mouse events derived from it. State kept between calls is the last pointer point, the
 * count of fingers down and the finger that drives the pointer. A failed push throws, and events
 * queued earlier in the same call stay queued.
 */
#include "engine/input/EventInjector.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/input/SdlKeys.h"

namespace engine {
namespace {

// Input tells fingers apart by fingerId alone, so one device id serves for every injected finger.
constexpr SDL_TouchID INJECTED_TOUCH_DEVICE = 1;

// SDL_PushEvent gives 1 when queued, 0 when an event filter dropped the event and a negative
// number on error. Only the last throws, so a filtered event passes silently.
void push(SDL_Event& event) {
    if (SDL_PushEvent(&event) < 0) {
        throw std::runtime_error(std::string("Input event could not be queued: ") + SDL_GetError());
    }
}

// The numbers differ between the two sides (Right is 1 here but 3 in SDL), so a plain cast would
// press the wrong button.
Uint8 sdlButtonOf(MouseButton button) {
    switch (button) {
        case MouseButton::Left:
            return SDL_BUTTON_LEFT;
        case MouseButton::Right:
            return SDL_BUTTON_RIGHT;
        case MouseButton::Middle:
            return SDL_BUTTON_MIDDLE;
    }
    return SDL_BUTTON_LEFT;
}

}  // namespace

// Flips y first, because SDL counts down from the top: on a screen 768 high, y 700 becomes 68. The
// step to window pixels is needed because a renderer with a logical size maps mouse events back to
// logical units as they are pushed; logical values put in directly would be scaled a second time.
void EventInjector::toWindow(Vec2 screenPoint, int& x, int& y) const {
    const float logicalY = application_->screenSize().y - screenPoint.y;
    int windowX = 0;
    int windowY = 0;
    SDL_RenderLogicalToWindow(application_->sdlRenderer(), screenPoint.x, logicalY, &windowX, &windowY);
    x = windowX;
    y = windowY;
}

// Queues a move and remembers the point for the next one. The first move has no earlier point, so
// its relative movement stays 0.
void EventInjector::motion(Vec2 screenPoint, bool fromTouch) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(application_->sdlWindow());
    event.motion.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
    toWindow(screenPoint, event.motion.x, event.motion.y);
    if (haveLast_) {
        int lastX = 0;
        int lastY = 0;
        // Both ends are converted and then subtracted, so rounding does not build up: window x of
        // 10, 13 and 17 gives steps of 3 and 4, which add up to the full 7.
        toWindow(last_, lastX, lastY);
        event.motion.xrel = event.motion.x - lastX;
        event.motion.yrel = event.motion.y - lastY;
    }
    last_ = screenPoint;
    haveLast_ = true;
    push(event);
}

// Leaves last_ alone, so callers queue a motion to the same point first; otherwise the next
// relative movement would start from an old place.
void EventInjector::mouseButton(bool down, Vec2 screenPoint, MouseButton button, bool fromTouch) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SDL_GetWindowID(application_->sdlWindow());
    event.button.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
    event.button.button = sdlButtonOf(button);
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    toWindow(screenPoint, event.button.x, event.button.y);
    push(event);
}

void EventInjector::pointerMove(Vec2 screenPoint) {
    motion(screenPoint, false);
}

void EventInjector::mouseDown(Vec2 screenPoint, MouseButton button) {
    motion(screenPoint, false);
    mouseButton(true, screenPoint, button, false);
}

void EventInjector::mouseUp(Vec2 screenPoint, MouseButton button) {
    motion(screenPoint, false);
    mouseButton(false, screenPoint, button, false);
}

void EventInjector::click(Vec2 screenPoint, MouseButton button) {
    mouseDown(screenPoint, button);
    // The pointer is already at the point after mouseDown, so the release needs no second motion.
    mouseButton(false, screenPoint, button, false);
}

void EventInjector::wheel(float notches) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = SDL_GetWindowID(application_->sdlWindow());
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    // Input reads preciseY, which keeps fractions. The whole-number field is rounded with halves
    // away from zero: 0.4 gives 0 and 1.5 gives 2.
    event.wheel.preciseY = notches;
    event.wheel.y = static_cast<Sint32>(std::lround(notches));
    push(event);
}

// Input looks at the keycode; the scancode is derived from it through the current keyboard layout.
// Key::Unknown becomes SDLK_UNKNOWN, which Input ignores.
void EventInjector::key(bool down, Key k) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = SDL_GetWindowID(application_->sdlWindow());
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sdlKeycodeOf(k);
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    push(event);
}

void EventInjector::keyDown(Key k) {
    key(true, k);
}
void EventInjector::keyUp(Key k) {
    key(false, k);
}

void EventInjector::keyPress(Key k) {
    // When both events are read in one frame, Input reports the key as pressed and released but
    // not held.
    key(true, k);
    key(false, k);
}

void EventInjector::text(std::string_view utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SDL_GetWindowID(application_->sdlWindow());
    // The limit counts UTF-8 bytes, not characters, and one byte must stay free for the
    // terminator. The zeroed event supplies that terminator, since copy writes none.
    if (utf8.size() >= sizeof(event.text.text)) {
        throw std::invalid_argument("Injected text is too long for one event");
    }
    utf8.copy(event.text.text, utf8.size());
    push(event);
}

// Turns the point into a fraction of the window: pixel 256 in a window 1024 wide gives 0.25.
void EventInjector::finger(std::uint32_t type, std::int64_t fingerId, Vec2 screenPoint) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = INJECTED_TOUCH_DEVICE;
    event.tfinger.fingerId = static_cast<SDL_FingerID>(fingerId);
    event.tfinger.windowID = SDL_GetWindowID(application_->sdlWindow());
    event.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    // Finger coordinates run from 0 to 1 across the window.
    int x = 0;
    int y = 0;
    toWindow(screenPoint, x, y);
    // Starting at 1 keeps the divisions below defined if SDL writes no size.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(application_->sdlWindow(), &width, &height);
    event.tfinger.x = static_cast<float>(x) / static_cast<float>(width);
    event.tfinger.y = static_cast<float>(y) / static_cast<float>(height);
    push(event);
}

void EventInjector::fingerDown(std::int64_t fingerId, Vec2 screenPoint) {
    finger(SDL_FINGERDOWN, fingerId, screenPoint);
    // The pointer follows a finger that lands when no other is down. Its finger event is queued
    // first, so Input already holds that touch when the mouse press arrives.
    if (fingersDown_++ == 0) {
        emulatingFinger_ = fingerId;
        motion(screenPoint, true);
        mouseButton(true, screenPoint, MouseButton::Left, true);
    }
}

void EventInjector::fingerMove(std::int64_t fingerId, Vec2 screenPoint) {
    finger(SDL_FINGERMOTION, fingerId, screenPoint);
    if (fingerId == emulatingFinger_) {
        motion(screenPoint, true);
    }
}

void EventInjector::fingerUp(std::int64_t fingerId, Vec2 screenPoint) {
    finger(SDL_FINGERUP, fingerId, screenPoint);
    // The count stops at zero, so an extra release cannot make it negative and keep the next first
    // finger from driving the pointer.
    if (fingersDown_ > 0) {
        --fingersDown_;
    }
    if (fingerId == emulatingFinger_) {
        // No remaining finger takes over. With fingers 1 and 2 down, lifting 1 releases the
        // button, and a finger 3 landing while 2 is still down sends finger events only.
        emulatingFinger_ = -1;
        motion(screenPoint, true);
        mouseButton(false, screenPoint, MouseButton::Left, true);
    }
}

void EventInjector::quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    push(event);
}

namespace {
// SDL hands the text to the application, which frees it with SDL_free.
void drop(std::uint32_t type, std::string_view value) {
    SDL_Event event{};
    event.type = type;
    char* copy = static_cast<char*>(SDL_malloc(value.size() + 1));
    if (copy == nullptr) throw std::runtime_error("Drop event could not be made: out of memory");
    std::copy(value.begin(), value.end(), copy);
    copy[value.size()] = '\0';
    event.drop.file = copy;
    // Does not use push, because the copy must be freed before the exception leaves; once queued,
    // it belongs to the receiver.
    if (SDL_PushEvent(&event) < 0) {
        SDL_free(copy);
        throw std::runtime_error(std::string("Drop event could not be queued: ") + SDL_GetError());
    }
}
}  // namespace

void EventInjector::dropFile(std::string_view path) {
    drop(SDL_DROPFILE, path);
}

void EventInjector::dropText(std::string_view text) {
    drop(SDL_DROPTEXT, text);
}

// Queues the notice alone; the real window is not hidden, resized or given focus by this call.
void EventInjector::window(WindowChange change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(application_->sdlWindow());
    switch (change) {
        case WindowChange::Hidden:
            event.window.event = SDL_WINDOWEVENT_HIDDEN;
            break;
        case WindowChange::Minimised:
            event.window.event = SDL_WINDOWEVENT_MINIMIZED;
            break;
        case WindowChange::Shown:
            event.window.event = SDL_WINDOWEVENT_SHOWN;
            break;
        case WindowChange::Restored:
            event.window.event = SDL_WINDOWEVENT_RESTORED;
            break;
        case WindowChange::Exposed:
            event.window.event = SDL_WINDOWEVENT_EXPOSED;
            break;
        case WindowChange::Resized:
            event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
            // SDL puts the new width in data1 and the height in data2; the size reported here is
            // fixed.
            event.window.data1 = 1024;
            event.window.data2 = 768;
            break;
        case WindowChange::FocusLost:
            event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            break;
        case WindowChange::FocusGained:
            event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
    }
    push(event);
}

}  // namespace engine

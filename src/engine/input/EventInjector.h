#pragma once

#include <cstdint>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/math/Vec.h"

namespace engine {

class Application;

// Puts input events into the application's event queue as the platform would, for tests and
// scripted runs; they are read at the start of the next frame. Points are logical screen pixels with
// y up, as Input reports them.
class EventInjector {
public:
    explicit EventInjector(Application& application) : application_(&application) {}

    void pointerMove(Vec2 screenPoint);
    void mouseDown(Vec2 screenPoint, MouseButton button = MouseButton::Left);
    void mouseUp(Vec2 screenPoint, MouseButton button = MouseButton::Left);
    // Move, press and release at the point, all read in the same frame.
    void click(Vec2 screenPoint, MouseButton button = MouseButton::Left);
    // Wheel notches; positive turns away from the user.
    void wheel(float notches);

    void keyDown(Key key);
    void keyUp(Key key);
    void keyPress(Key key);
    void text(std::string_view utf8);

    // Finger events; like the platform, the first finger down also drives the pointer as mouse button 0
    // (events marked as coming from a touch).
    void fingerDown(std::int64_t fingerId, Vec2 screenPoint);
    void fingerMove(std::int64_t fingerId, Vec2 screenPoint);
    void fingerUp(std::int64_t fingerId, Vec2 screenPoint);

    void quit();
    // A file (its path) or a text dropped on the window.
    void dropFile(std::string_view path);
    void dropText(std::string_view text);

    // What the window system tells of the window.
    enum class WindowChange { Hidden, Minimised, Shown, Restored, Exposed, Resized, FocusLost, FocusGained };
    void window(WindowChange change);

private:
    void mouseButton(bool down, Vec2 screenPoint, MouseButton button, bool fromTouch);
    void motion(Vec2 screenPoint, bool fromTouch);
    void finger(std::uint32_t type, std::int64_t fingerId, Vec2 screenPoint);
    void key(bool down, Key key);
    // Window pixel of a logical screen point.
    void toWindow(Vec2 screenPoint, int& x, int& y) const;

    Application* application_;
    Vec2 last_;
    bool haveLast_ = false;
    std::int64_t emulatingFinger_ = -1;
    int fingersDown_ = 0;
};

}  // namespace engine

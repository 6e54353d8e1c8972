#pragma once

#include <functional>
#include <string>

#include "EngineTestFixture.h"
#include "engine/render/Camera.h"
#include "engine/resource/Resources.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace enginetest {

// The font that fonts-wqy-microhei installs: Chinese and Latin letters.
inline constexpr const char* SYSTEM_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Pixels of a captured frame inside area (x, y from the bottom-left) for which pick(pixel) holds.
inline int countPixels(const engine::PixelImage& image, engine::PixelRect area,
                       const std::function<bool(engine::Rgba8)>& pick) {
    int count = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (pick(image.at(x, y))) {
                ++count;
            }
        }
    }
    return count;
}

inline bool isLit(engine::Rgba8 pixel) {
    return pixel.r > 40 || pixel.g > 40 || pixel.b > 40;
}

// A scene with a camera on a black background and one canvas "Canvas" filled by the test; the system
// font is the default font. The logical screen is 1024 x 768, so canvas units are screen pixels.
inline void expectRect(const engine::ScreenRect& actual, const engine::ScreenRect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

class UiTest : public EngineTest {
protected:
    void buildUi(const std::function<void(engine::ObjectBuilder& canvas)>& fill) {
        app().resources().setDefaultFont(app().resources().font({SYSTEM_FONT}));
        scene("Ui", [fill](engine::SceneBuilder& s) {
            s.object("camera").add<engine::Camera>().setBackgroundColour(engine::Colour::black());
            s.object("Canvas", [&](engine::ObjectBuilder& canvas) {
                canvas.with<engine::Canvas>();
                fill(canvas);
            });
        });
        step(0.0);
    }

    engine::SceneObject& object(const std::string& path) { return app().scene().require("Canvas/" + path); }
    template <class T>
    T& component(const std::string& path) {
        return object(path).requireComponent<T>();
    }

    // A rectangle anchored at the canvas's bottom-left corner: x, y, width, height in screen pixels.
    static engine::UiRect cornerRect(float width, float height) {
        return engine::UiRect({0.0f, 0.0f}, {0.0f, 0.0f}, {width, height});
    }
};

}  // namespace enginetest

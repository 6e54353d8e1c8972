// Everything inside its panel: at every stop of the panel tour, in both languages and both number
// displays, no text, button, slider or picture leaves the paper of the panel it lies on, no button's
// label leaves its button, and nothing leaves the screen. A failing stop writes its frame under the
// test output (every stop with VERDALO_LAYOUT_SHOTS=1 in the environment), so it can be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "DemoGameCore/PanelTour.h"
#include "assetgen/AssetCatalog.h"
#include "engine/resource/PixelImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineChart.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace {

namespace fs = std::filesystem;

// Sides of a rectangle inside another, in the pictures' pixels or the screen's.
struct Insets {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Where the panel picture's paper lies, read off the picture itself (its middle row and column), with
// a few pixels more for its rounded corners.
Insets measurePaper(const fs::path& file) {
    const engine::PixelImage picture = engine::PixelImage::loadPng(file);
    auto paper = [](engine::Rgba8 p) { return p.r > 225 && p.g > 215 && p.b > 185 && p.a == 255; };
    constexpr float CORNER = 3.0f;
    const int w = picture.width();
    const int h = picture.height();
    Insets insets;
    int x = 0;
    while (x < w && !paper(picture.at(x, h / 2))) ++x;
    insets.left = static_cast<float>(x) + CORNER;
    x = w - 1;
    while (x >= 0 && !paper(picture.at(x, h / 2))) --x;
    insets.right = static_cast<float>(w - 1 - x) + CORNER;
    int y = h - 1;  // rows count up from the bottom
    while (y >= 0 && !paper(picture.at(w / 2, y))) --y;
    insets.top = static_cast<float>(h - 1 - y) + CORNER;
    y = 0;
    while (y < h && !paper(picture.at(w / 2, y))) ++y;
    insets.bottom = static_cast<float>(y) + CORNER;
    return insets;
}

engine::ScreenRect inset(const engine::ScreenRect& r, const Insets& by) {
    return {r.x + by.left, r.y + by.bottom, r.width - by.left - by.right, r.height - by.top - by.bottom};
}

bool inside(const engine::ScreenRect& inner, const engine::ScreenRect& outer, bool horizontalOnly = false) {
    constexpr float TOLERANCE = 1.0f;
    const bool across =
        inner.x >= outer.x - TOLERANCE && inner.x + inner.width <= outer.x + outer.width + TOLERANCE;
    if (horizontalOnly) return across;
    return across && inner.y >= outer.y - TOLERANCE &&
           inner.y + inner.height <= outer.y + outer.height + TOLERANCE;
}

std::string describe(const engine::ScreenRect& r) {
    std::ostringstream out;
    out << "[" << r.x << ".." << r.x + r.width << " x " << r.y << ".." << r.y + r.height << "]";
    return out.str();
}

class PanelLayout : public PanelTour,
                    public ::testing::WithParamInterface<std::tuple<Language, NumberNotation, int>> {
protected:
    void SetUp() override {
        PanelTour::SetUp();
        const fs::path assetsDir = VERDALO_ASSETS_DIR;
        paper = measurePaper(assetsDir / std::string(assets::UI_PANEL.path));
        shots = std::getenv("VERDALO_LAYOUT_SHOTS") != nullptr;
    }

    // The paper a panel object holds its contents in, or none when the object is no panel: the
    // panel picture stretched over it, the same cut into nine parts under a "frame" child, or a dark
    // plate (whose rim is thin).
    std::optional<engine::ScreenRect> paperOf(const engine::SceneObject& object) const {
        const auto* rect = object.getComponent<engine::UiRect>();
        if (rect == nullptr) return std::nullopt;
        const engine::ScreenRect r = rect->screenRect();
        if (const auto* image = object.getComponent<engine::Image>(); image != nullptr && image->sprite()) {
            const engine::Texture* texture = &image->sprite()->texture();
            const float pictureWidth = static_cast<float>(image->sprite()->rect().width);
            const float pictureHeight = static_cast<float>(image->sprite()->rect().height);
            if (texture == panelTexture && image->sprite()->rect().width == assets::UI_PANEL.width) {
                const float sx = r.width / pictureWidth;
                const float sy = r.height / pictureHeight;
                return inset(r, {paper.left * sx, paper.right * sx, paper.top * sy, paper.bottom * sy});
            }
            if (texture == darkTexture) {
                constexpr float RIM = 2.0f;
                return inset(r, {RIM * r.width / pictureWidth, RIM * r.width / pictureWidth,
                                 RIM * r.height / pictureHeight, RIM * r.height / pictureHeight});
            }
        }
        if (const engine::SceneObject* frame = object.find("frame/part0")) {
            const auto* corner = frame->getComponent<engine::Image>();
            if (corner != nullptr && corner->sprite() && &corner->sprite()->texture() == panelTexture) {
                const float scale = frame->requireComponent<engine::UiRect>().screenRect().width /
                                    static_cast<float>(corner->sprite()->rect().width);
                return inset(
                    r, {paper.left * scale, paper.right * scale, paper.top * scale, paper.bottom * scale});
            }
        }
        return std::nullopt;
    }

    // What an element takes on screen: a text its drawn letters, a slider its track and its handle,
    // anything else its rectangle; none when it is not shown.
    std::optional<engine::ScreenRect> extentOf(const engine::SceneObject& object) const {
        const auto* rect = object.getComponent<engine::UiRect>();
        if (rect == nullptr) return std::nullopt;
        if (const auto* text = object.getComponent<engine::Text>()) {
            if (text->text().empty() || text->colour().a <= 0.01f) return std::nullopt;
            return text->renderedRect();
        }
        if (const auto* slider = object.getComponent<engine::Slider>()) {
            engine::ScreenRect r = rect->screenRect();
            if (const engine::UiRect* handle = slider->handleRect()) {
                const engine::ScreenRect h = handle->screenRect();
                const float left = std::min(r.x, h.x);
                const float right = std::max(r.x + r.width, h.x + h.width);
                const float bottom = std::min(r.y, h.y);
                const float top = std::max(r.y + r.height, h.y + h.height);
                r = {left, bottom, right - left, top - bottom};
            }
            return r;
        }
        if (object.getComponent<engine::Button>() || object.getComponent<engine::LineChart>())
            return rect->screenRect();
        if (const auto* image = object.getComponent<engine::Image>()) {
            if (image->colour().a <= 0.01f) return std::nullopt;
            // A bar that fills up draws only its share of the rectangle, from its origin.
            engine::ScreenRect r = rect->screenRect();
            const float drawn = r.width * std::clamp(image->fillAmount(), 0.0f, 1.0f);
            if (image->fillOrigin() == engine::FillOrigin::Right) r.x += r.width - drawn;
            r.width = drawn;
            return r;
        }
        return std::nullopt;
    }

    bool hidden(const engine::SceneObject& object) const {
        for (const engine::SceneObject* o = &object; o != nullptr; o = o->parent()) {
            if (const auto* group = o->getComponent<engine::CanvasGroup>(); group && group->alpha() <= 0.01f)
                return true;
            if (o->name() == "frame") return true;  // a board's own frame
        }
        return false;
    }

    void check(const engine::SceneObject& object, const std::string& stop, std::vector<std::string>& faults) {
        if (!object.activeInHierarchy()) return;
        object.forEachChild([&](engine::SceneObject& child) { check(child, stop, faults); });
        if (hidden(object)) return;
        const std::optional<engine::ScreenRect> extent = extentOf(object);
        if (!extent || extent->width <= 0.0f || extent->height <= 0.0f) return;
        const engine::Vec2 screen = app->scene().screenSize();
        const engine::ScreenRect whole{0, 0, screen.x, screen.y};
        auto fault = [&](const std::string& what, const engine::ScreenRect& room) {
            faults.push_back(stop + ": " + object.path() + " " + describe(*extent) + " leaves " + what + " " +
                             describe(room));
        };
        bool scrolled = false;
        for (const engine::SceneObject* up = object.parent(); up != nullptr; up = up->parent())
            scrolled = scrolled || up->getComponent<engine::ScrollView>() != nullptr;
        if (!scrolled && !inside(*extent, whole)) fault("the screen", whole);
        // A button's label stays on its button.
        if (object.getComponent<engine::Text>() && object.parent() &&
            object.parent()->getComponent<engine::Button>()) {
            const engine::ScreenRect button =
                object.parent()->requireComponent<engine::UiRect>().screenRect();
            if (!inside(*extent, button)) fault("its button " + object.parent()->path(), button);
        }
        // A panel may sit anywhere on the screen; anything else stays on the paper of the panel it is on.
        if (paperOf(object)) return;
        for (const engine::SceneObject* up = object.parent(); up != nullptr; up = up->parent()) {
            if (const auto* scroll = up->getComponent<engine::ScrollView>()) {
                // Rows scroll through the view, which clips them: only across must they fit.
                const engine::ScreenRect view =
                    scroll->sceneObject().requireComponent<engine::UiRect>().screenRect();
                if (!inside(*extent, view, true)) fault("its scroll view " + up->path(), view);
                return;
            }
            if (const std::optional<engine::ScreenRect> room = paperOf(*up)) {
                if (!inside(*extent, *room)) fault("the paper of " + up->path(), *room);
                return;
            }
        }
    }

    void look(const std::string& stop) {
        // The pictures of this run of the game (the tour restarted it in its language).
        panelTexture = &app->resources().sprite(assets::resourceName(assets::UI_PANEL.path))->texture();
        darkTexture = &app->resources().sprite(assets::resourceName(assets::UI_PANEL_DARK.path))->texture();
        std::vector<std::string> faults;
        for (std::size_t i = 0; i < app->scene().rootCount(); ++i)
            check(app->scene().rootObject(i), stop, faults);
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
        if (shots || !faults.empty()) {
            const auto [lang, numbers, textSize] = GetParam();
            const fs::path file =
                fs::path(VERDALO_TEST_OUTPUT_DIR) / "layout" /
                (std::string(lang == Language::EN ? "en" : "cn") + "-" +
                 (numbers == NumberNotation::SHORT ? "short" : "full") + "-" + std::to_string(textSize)) /
                (stop + ".png");
            fs::create_directories(file.parent_path());
            app->captureFrame().savePng(file);
        }
        ++stops;
    }

    Insets paper;
    const engine::Texture* panelTexture = nullptr;
    const engine::Texture* darkTexture = nullptr;
    bool shots = false;
    int stops = 0;
};

TEST_P(PanelLayout, EveryTextAndControlStaysOnItsPanel) {
    const auto [lang, numbers, textSize] = GetParam();
    textSizePercent = textSize;
    startIn(lang, numbers);
    tour([this](const std::string& stop) { look(stop); });
    EXPECT_GT(stops, 60) << "the tour stopped short";
}

std::string layoutName(const ::testing::TestParamInfo<std::tuple<Language, NumberNotation, int>>& info) {
    const int textSize = std::get<2>(info.param);
    return std::string(std::get<0>(info.param) == Language::EN ? "EN" : "CN") +
           (std::get<1>(info.param) == NumberNotation::SHORT ? "Short" : "Full") +
           (textSize == 100 ? std::string() : "Text" + std::to_string(textSize));
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndNumbers, PanelLayout,
                         ::testing::Combine(::testing::Values(Language::EN, Language::CN),
                                            ::testing::Values(NumberNotation::FULL, NumberNotation::SHORT),
                                            ::testing::Values(100)),
                         layoutName);
// The larger text sizes with the longer numbers.
INSTANTIATE_TEST_SUITE_P(TextSizes, PanelLayout,
                         ::testing::Combine(::testing::Values(Language::EN, Language::CN),
                                            ::testing::Values(NumberNotation::FULL),
                                            ::testing::Values(125, 150)),
                         layoutName);

}  // namespace

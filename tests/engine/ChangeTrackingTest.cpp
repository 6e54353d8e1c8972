// Only frames in which something visible changed are drawn and presented; a hidden window draws
// nothing; the loop's pacing keeps a fixed schedule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "UiTestSupport.h"
#include "engine/app/FramePacer.h"
#include "engine/app/RendererChoice.h"
#include "engine/render/DrawDamage.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::Colour;
using engine::EventInjector;
using engine::PixelImage;
using engine::Rgba8;

// The largest difference of one colour channel between two pictures of the same size.
int largestDifference(const PixelImage& a, const PixelImage& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.argbRows().size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            const int x = static_cast<int>((a.argbRows()[i] >> shift) & 0xFF);
            const int y = static_cast<int>((b.argbRows()[i] >> shift) & 0xFF);
            largest = std::max(largest, std::abs(x - y));
        }
    }
    return largest;
}
// A faded picture is drawn straight on its first frame and from the software renderer's ready copy
// after that, which rounds the blend differently by a level or two.
constexpr int FADED_COPY_TOLERANCE = 2;

class ChangeTracking : public enginetest::UiTest {
public:
    engine::SpriteRenderer* sprite = nullptr;
    engine::SpriteAnimationPlayer* animation = nullptr;
    engine::Camera* camera = nullptr;
    engine::SpritePtr red;
    engine::SpritePtr blue;

    void SetUp() override {
        UiTest::SetUp();
        writeImage("art/red", PixelImage(8, 8, Rgba8{255, 0, 0, 255}));
        writeImage("art/blue", PixelImage(8, 8, Rgba8{0, 0, 255, 255}));
        red = app().resources().sprite("art/red");
        blue = app().resources().sprite("art/blue");
        buildUi([&](engine::ObjectBuilder& canvas) {
            canvas.child("bar")
                .at(100, 100)
                .with<engine::UiRect>(cornerRect(200, 20))
                .add<engine::Image>(red);
            canvas.child("group", [&](engine::ObjectBuilder& group) {
                group.with<engine::CanvasGroup>(1.0f);
                group.child("label")
                    .at(100, 300)
                    .with<engine::UiRect>(cornerRect(300, 40))
                    .with<engine::Text>("still", 24.0f, Colour::white());
            });
        });
        engine::Scene& scene = app().scene();
        camera = scene.require("camera").getComponent<engine::Camera>();
        engine::SceneObject& world = scene.createObject("sprite");
        sprite = &world.addComponent<engine::SpriteRenderer>(red);
        engine::SceneObject& animated = scene.createObject("animated");
        animated.setLocalPosition({2, 0, 0});
        animated.addComponent<engine::SpriteRenderer>(red);
        // Two frames a second: the picture changes every 0.5 s.
        animation = &animated.addComponent<engine::SpriteAnimationPlayer>(
            std::make_shared<engine::SpriteAnimationController>(std::vector<engine::SpritePtr>{red, blue},
                                                                2.0f));
        step();
    }
    engine::SceneObject& top(const std::string& name) { return app().scene().require(name); }
    engine::Application& application() { return app(); }
    EventInjector& events() { return inject(); }
    void frame(double seconds) { step(seconds); }
    template <class T>
    T& ui(const std::string& path) {
        return component<T>(path);
    }
    std::int64_t presents() { return app().presentedFrameCount(); }
    // Frames short enough that the animation does not reach its next frame.
    void stillFrames(int count) { steps(count, 0.01); }
};

TEST_F(ChangeTracking, AStillSceneIsPresentedOnceAndThenNotAgain) {
    const std::int64_t first = presents();
    EXPECT_GE(first, 1);
    stillFrames(30);
    EXPECT_EQ(presents(), first);
    // Focus changes nothing on screen; the pointer moving over nothing neither.
    inject().window(EventInjector::WindowChange::FocusLost);
    inject().pointerMove({900, 700});
    stillFrames(3);
    EXPECT_EQ(presents(), first);
}

struct ChangeCase {
    const char* name;
    std::function<void(ChangeTracking&)> change;
};

class EachChange : public ChangeTracking, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(EachChange, PresentsOnceAndTheFrameShowsIt) {
    stillFrames(2);
    const std::int64_t before = presents();
    GetParam().change(*this);
    stillFrames(1);
    EXPECT_EQ(presents(), before + 1);
    // Only the changed part was drawn again: the screen must hold what drawing all of it gives.
    const PixelImage shown = app().readScreen();
    EXPECT_LE(largestDifference(shown, app().captureFrame()), FADED_COPY_TOLERANCE)
        << "the screen is not the frame";
    stillFrames(10);
    EXPECT_EQ(presents(), before + 1) << "nothing changed after the change";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EachChange,
    ::testing::Values(
        ChangeCase{"moved",
                   [](ChangeTracking& t) {
                       t.top("sprite").setLocalPosition({-1, 0.5f, 0});
                   }},
        ChangeCase{"scaled",
                   [](ChangeTracking& t) {
                       t.top("sprite").setLocalScale({2, 2});
                   }},
        ChangeCase{"hidden", [](ChangeTracking& t) { t.top("sprite").setActive(false); }},
        ChangeCase{"destroyed", [](ChangeTracking& t) { t.top("sprite").destroy(); }},
        ChangeCase{"appeared",
                   [](ChangeTracking& t) {
                       t.application().scene().createObject("new").addComponent<engine::SpriteRenderer>(
                           t.blue);
                   }},
        ChangeCase{"sprite", [](ChangeTracking& t) { t.sprite->setSprite(t.blue); }},
        ChangeCase{"colour",
                   [](ChangeTracking& t) {
                       t.sprite->setColour(Colour{0.5f, 1, 1, 1});
                   }},
        ChangeCase{"layer", [](ChangeTracking& t) { t.sprite->setSortingOrder(5); }},
        ChangeCase{"text", [](ChangeTracking& t) { t.ui<engine::Text>("group/label").setText("moved on"); }},
        ChangeCase{"twoApart",
                   [](ChangeTracking& t) {
                       t.sprite->setColour(Colour{0.5f, 1, 1, 1});
                       t.ui<engine::Image>("bar").setFillAmount(0.25f);
                   }},
        ChangeCase{"alpha", [](ChangeTracking& t) { t.ui<engine::CanvasGroup>("group").setAlpha(0.5f); }},
        ChangeCase{"fill", [](ChangeTracking& t) { t.ui<engine::Image>("bar").setFillAmount(0.5f); }},
        ChangeCase{"animationFrame",
                   [](ChangeTracking& t) {
                       // Two frames of a quarter second (the longest a frame advances): the second
                       // one reaches the animation's next frame.
                       t.frame(0.25);
                       t.frame(0.25);
                   }},
        ChangeCase{"cameraMoved",
                   [](ChangeTracking& t) {
                       t.top("camera").setLocalPosition({0.25f, 0, -10});
                   }},
        ChangeCase{"cameraZoomed", [](ChangeTracking& t) { t.camera->setOrthographicSize(2.0f); }},
        ChangeCase{"exposed",
                   [](ChangeTracking& t) { t.events().window(EventInjector::WindowChange::Exposed); }},
        ChangeCase{"resized",
                   [](ChangeTracking& t) { t.events().window(EventInjector::WindowChange::Resized); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangeTracking, ASmallChangeIsDrawnOnlyWhereItChanged) {
    stillFrames(2);
    const std::int64_t partly = app().partlyDrawnFrameCount();
    ui<engine::Image>("bar").setFillAmount(0.5f);
    stillFrames(1);
    EXPECT_EQ(app().partlyDrawnFrameCount(), partly + 1);
    // A picture taken between presents leaves the renderer holding it: the next one is drawn whole.
    (void)app().captureFrame();
    ui<engine::Image>("bar").setFillAmount(0.25f);
    stillFrames(1);
    EXPECT_EQ(app().partlyDrawnFrameCount(), partly + 1);
    EXPECT_EQ(largestDifference(app().readScreen(), app().captureFrame()), 0);
}

TEST_F(ChangeTracking, AHiddenOrMinimisedWindowDrawsNothingButTheSceneRuns) {
    for (auto hide : {EventInjector::WindowChange::Hidden, EventInjector::WindowChange::Minimised}) {
        const std::int64_t before = presents();
        inject().window(hide);
        step();
        EXPECT_TRUE(app().isWindowHidden());
        const double played = animation->playedSeconds();
        steps(10, 0.2);
        EXPECT_EQ(presents(), before) << "the animation ran on, yet nothing was drawn";
        EXPECT_DOUBLE_EQ(animation->playedSeconds(), played + 2.0);
        // Hidden, the loop waits longer: frames at the hidden rate (30 a second by default).
        EXPECT_EQ(app().framePeriodNanoseconds(), 1'000'000'000 / 30);
        inject().window(EventInjector::WindowChange::Restored);
        step(0.01);
        EXPECT_FALSE(app().isWindowHidden());
        EXPECT_EQ(presents(), before + 1) << "shown again, the picture is drawn at once";
    }
}

engine::DrawCommand picture(std::uint64_t texture, int x, int y, int size = 10) {
    engine::DrawCommand c;
    c.kind = engine::DrawCommand::Kind::Picture;
    c.textureId = texture;
    c.sourceWidth = c.sourceHeight = c.width = c.height = size;
    c.x = x;
    c.y = y;
    return c;
}

engine::DrawCommand command(engine::DrawCommand::Kind kind, std::uint32_t argb = 0) {
    engine::DrawCommand c;
    c.kind = kind;
    c.argb = argb;
    c.width = c.height = 50;
    return c;
}

TEST(DrawDamage, BoxesCoverWhatChangedAndNothingElse) {
    using Kind = engine::DrawCommand::Kind;
    using Boxes = std::vector<engine::PixelBox>;
    const engine::DrawList shown{command(Kind::Clear), picture(1, 0, 0, 1000), picture(2, 100, 100),
                                 picture(3, 500, 500), picture(4, 800, 100)};
    const auto with = [&](std::size_t index, const engine::DrawCommand& c) {
        engine::DrawList list = shown;
        list[index] = c;
        return list;
    };
    const auto damage = [&](const engine::DrawList& next) {
        return engine::drawDamage(shown, next, 1024, 768);
    };
    EXPECT_EQ(damage(shown), Boxes{});
    // A picture that moved: where it was and where it is, joined as they touch.
    EXPECT_EQ(damage(with(2, picture(2, 105, 100))), (Boxes{{100, 100, 15, 10}}));
    // An animation frame: the same place, another picture.
    EXPECT_EQ(damage(with(3, picture(9, 500, 500))), (Boxes{{500, 500, 10, 10}}));
    // Two far apart stay two boxes; past the screen's edge is cut off.
    engine::DrawList two = with(2, picture(7, 100, 100));
    two[4] = picture(8, 1020, 100);
    EXPECT_EQ(damage(two), (Boxes{{100, 100, 10, 10}, {800, 100, 10, 10}, {1020, 100, 4, 10}}));
    // Commands that came or went: what lies between the common start and end.
    engine::DrawList appeared = shown;
    appeared.insert(appeared.begin() + 3, picture(6, 300, 300));
    EXPECT_EQ(damage(appeared), (Boxes{{300, 300, 10, 10}}));
    engine::DrawList gone = shown;
    gone.erase(gone.begin() + 2);
    EXPECT_EQ(damage(gone), (Boxes{{100, 100, 10, 10}}));
    // Drawn whole again: another background, a clip that changed or came, most of the screen changed.
    EXPECT_EQ(damage(with(0, command(Kind::Clear, 0xFF102030))), std::nullopt);
    EXPECT_EQ(damage(with(2, command(Kind::Clip))), std::nullopt);
    engine::DrawList clipped = shown;
    clipped.insert(clipped.begin() + 2, command(Kind::Clip));
    EXPECT_EQ(damage(clipped), std::nullopt);
    EXPECT_EQ(damage(with(1, picture(5, 0, 0, 1000))), std::nullopt);
}

TEST(FramePacer, KeepsAFixedScheduleAndStartsAnewAfterAStall) {
    engine::FramePacer pacer;
    constexpr std::int64_t P = 16'000'000;
    EXPECT_EQ(pacer.nextDeadline(1'000, P), 1'000 + P);
    // Woken late and busy: the next deadline stays on the schedule, so the wait is shorter.
    EXPECT_EQ(pacer.nextDeadline(1'000 + P + 5'000'000, P), 1'000 + 2 * P);
    // A frame that ends past its deadline but within a period runs the next one at once.
    EXPECT_EQ(pacer.nextDeadline(1'000 + 2 * P + P / 2, P), 1'000 + 3 * P);
    // More than a period behind: a new schedule from now, no burst of frames.
    const std::int64_t late = 1'000 + 3 * P + 3 * P;
    EXPECT_EQ(pacer.nextDeadline(late, P), late + P);
    // A new period (the window was hidden) counts from the last deadline.
    EXPECT_EQ(pacer.nextDeadline(late + P, 2 * P), late + 3 * P);
}

TEST(RendererChoice, AutoTakesTheAcceleratedRendererOnlyOnARealGpu) {
    struct Case {
        const char* wish;
        bool gpu;
        bool forcedSoftware;
        engine::RendererKind expected;
    };
    using engine::RendererKind;
    const Case cases[] = {
        {"auto", false, false, RendererKind::Software},
        {"auto", true, false, RendererKind::Accelerated},
        {"auto", true, true, RendererKind::Software},
        {"software", true, false, RendererKind::Software},
        {"accelerated", false, false, RendererKind::Accelerated},
        {"fast", false, false, RendererKind::Software},
    };
    for (const Case& c : cases) {
        const auto decision = engine::chooseRenderer(c.wish, {c.gpu, c.forcedSoftware});
        EXPECT_EQ(decision.kind, c.expected) << c.wish << " gpu " << c.gpu;
        EXPECT_FALSE(decision.reason.empty());
    }
    EXPECT_NE(engine::chooseRenderer("fast", {}).reason.find("\"fast\" is not a renderer"),
              std::string::npos);
}

TEST(RendererChoice, TheCommandLineComesBeforeTheEnvironment) {
    const char* both[] = {"game", "--renderer", "accelerated"};
    EXPECT_EQ(engine::rendererWish(3, both, "software"), "accelerated");
    const char* joined[] = {"game", "--renderer=software"};
    EXPECT_EQ(engine::rendererWish(2, joined, nullptr), "software");
    const char* none[] = {"game"};
    EXPECT_EQ(engine::rendererWish(1, none, "software"), "software");
    EXPECT_EQ(engine::rendererWish(1, none, nullptr), "auto");
    const char* other[] = {"game", "--fullscreen"};
    EXPECT_FALSE(engine::rendererArgument(2, other, 1).has_value());
}

}  // namespace

// One display frame of a UI-heavy screen on the software renderer at 1024 x 768: 60 texts (Chinese, English
// and mixed, a few wrapping over two lines) and 40 images (panels, icons, bars with fill, some translucent,
// under a transparency group), with the UI input's hit test of the pointer every frame. Reports CPU time per
// frame, the textures made per frame (0 while nothing changes) and heap allocations per frame.
//   BM_UiFrame/changing:0  nothing changes from frame to frame (the target case: at most 4 ms);
//   BM_UiFrame/changing:1  one text (a counter) changes every frame and a bar's fill moves.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "engine/app/Application.h"
#include "engine/input/EventInjector.h"
#include "engine/render/Camera.h"
#include "engine/resource/PixelImage.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::Colour;
using engine::ObjectBuilder;
using engine::UiRect;

// An absolute path, so the bench depends on this font being installed at that place. The texts
// need both Chinese and Latin glyphs.
constexpr const char* FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The 14 entries are picked with i % 14 below; change that number together with the list.
const char* const WORDS[] = {"设置",  "Settings",  "音量 Volume", "语言 Language", "开始",
                             "Start", "返回",      "帮助 Help",   "保存",          "Level 3",
                             "继续",  "退出 Quit", "分数 +120",   "完成！"};

void BM_UiFrame(benchmark::State& state) {
    const bool changing = state.range(0) != 0;
    headless::Options options;
    options.generatedFont = false;
    headless::App headlessApp = headless::makeApp(std::move(options));
    engine::Application& app = *headlessApp.app;
    // Time moves only through this clock, so each frame sees the same step however long the
    // drawing really takes.
    engine::ManualClock* manual = headlessApp.clock;
    // Set before the scene is built, because the texts below name no font of their own.
    app.resources().setDefaultFont(app.resources().font({FONT}));

    engine::PixelImage panel(64, 64, engine::Rgba8{40, 60, 50, 255});
    // Leaves a darker border two pixels wide on each side: 64 - 2 * 2 = 60.
    panel.fill({2, 2, 60, 60}, engine::Rgba8{200, 210, 190, 255});
    const auto panelSprite = engine::Sprite::whole(app.resources().createTexture(panel, "bench/panel"));
    engine::PixelImage icon(32, 32, engine::Rgba8{0, 0, 0, 0});
    icon.fill({4, 4, 24, 24}, engine::Rgba8{230, 180, 40, 255});
    const auto iconSprite = engine::Sprite::whole(app.resources().createTexture(icon, "bench/icon"));

    app.registerScene("Bench", [&](engine::SceneBuilder& s) {
        s.object("Main Camera")
            .at(0, 0, -10)
            .add<engine::Camera>()
            .setBackgroundColour(Colour(0.2f, 0.3f, 0.25f));
        s.object("Canvas", [&](ObjectBuilder& canvas) {
            canvas.with<engine::Canvas>();
            for (int i = 0; i < 40; ++i) {
                // Eight columns by five rows, with steps 10 larger than the 115 x 140 rectangles.
                // The last one, panel39, starts at (895, 620) and ends at (1010, 760), still
                // inside 1024 x 768.
                const float x = static_cast<float>(20 + (i % 8) * 125);
                const float y = static_cast<float>(20 + (i / 8) * 150);
                canvas.child("panel" + std::to_string(i), [&](ObjectBuilder& p) {
                    p.at(x, y).with<UiRect>(UiRect({0, 0}, {0, 0}, {115, 140}));
                    // The remainder of i splits the 40 images into four groups of ten: partly
                    // filled bars, icons, translucent panels, and button panels under a
                    // transparency group.
                    if (i % 4 == 0) {
                        auto& image = p.add<engine::Image>(panelSprite);
                        // Runs from 0.5 for panel0 to 0.86 for panel36, so each bar is drawn only
                        // in part.
                        image.setFillAmount(0.5f + 0.01f * static_cast<float>(i));
                    } else if (i % 4 == 1) {
                        p.add<engine::Image>(iconSprite);
                    } else if (i % 4 == 2) {
                        p.add<engine::Image>(panelSprite, Colour(1, 1, 1, 0.85f));
                    } else {
                        p.with<engine::CanvasGroup>(0.9f).add<engine::Image>(panelSprite);
                        p.with<engine::Button>();
                    }
                });
            }
            for (int i = 0; i < 60; ++i) {
                const float x = static_cast<float>(20 + (i % 6) * 165);
                const float y = static_cast<float>(30 + (i / 6) * 72);
                std::string text = WORDS[i % 14];
                // Picks six texts (3, 13, up to 53) and makes them long enough to need a second
                // line.
                if (i % 10 == 3) {
                    text += " 每秒数量 items per second";
                }
                // The number makes each string unique although the words repeat: text0 ends in 0
                // and text14, with the same word, in 1400. No two texts can then share one
                // rendered result.
                text += " " + std::to_string(100 * i);
                // The index in the name is what the lookup of Canvas/text7 relies on after the
                // start.
                canvas.child("text" + std::to_string(i))
                    .at(x, y)
                    .with<UiRect>(UiRect({0, 0}, {0, 0}, {160, 60}))
                    .with<engine::Text>(text, 18.0f + static_cast<float>(i % 3) * 2.0f, Colour::black(),
                                        engine::TextAlign::MiddleLeft);
            }
        });
    });
    app.start();
    // Taken in the same pixels as the rectangles, this point lies in panel19 (395 to 510 by 320 to
    // 460), one of the button panels, so the hit test has a real target.
    engine::EventInjector(app).pointerMove({500, 400});
    auto& counter = app.scene().require("Canvas/text7").requireComponent<engine::Text>();
    auto& bar = app.scene().require("Canvas/panel0").requireComponent<engine::Image>();

    constexpr double FRAME_SECONDS = 1.0 / 60.0;
    // Two simulated seconds of frames before the baselines are read, so that first-time work such
    // as making the text textures is not charged to the measured frames.
    for (int i = 0; i < 120; ++i) {
        manual->advanceSeconds(FRAME_SECONDS);
        app.frame();
    }

    const auto texturesBefore = app.resources().createdTextureCount();
    const long allocationsBefore = benchAllocations();
    int frame = 0;
    for (auto _ : state) {
        if (changing) {
            ++frame;
            // The rising number gives a new string each time, and it is set before the frame so
            // that this frame has to draw it.
            counter.setText("分数 " + std::to_string(frame));
            // Cycles from 0 to 0.99: frame 99 gives 0.99 and frame 100 starts again at 0.
            bar.setFillAmount(static_cast<float>(frame % 100) / 100.0f);
        }
        manual->advanceSeconds(FRAME_SECONDS);
        app.frame();
    }
    // The differences are divided here by hand, so the counters are already per-frame averages and
    // need no averaging flag.
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["textures_per_frame"] = benchmark::Counter(
        static_cast<double>(app.resources().createdTextureCount() - texturesBefore) / iterations);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(benchAllocations() - allocationsBefore) / iterations);
    state.counters["software_renderer"] = app.usesSoftwareRenderer() ? 1 : 0;
}
// Registers two runs, one with changing at 0 and one at 1; the function reads the value through
// state.range(0).
BENCHMARK(BM_UiFrame)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// One display frame of a busy scene on the software renderer at 1024 x 768: 100 world sprites cut
// from one sheet (a board of cells, scaled by the camera) and 50 screen-space images (text-free panels
// at 90 % opacity), plus per-frame components and a running fixed-step routine. Reports CPU time per
// frame and the heap allocations per frame (malloc counted for the whole process, SDL included).
//   BM_EngineFrame/steady:  nothing changes from frame to frame (the target case).
//   BM_EngineFrame/zooming: the camera zooms every frame, so every sprite changes size every frame.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "AllocationCounter.h"
#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resource/PixelImage.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::PixelImage;
using engine::PixelRect;
using engine::Rgba8;

// A screen-space image, as the UI layer's image control will draw one.
class PanelImage : public engine::Clonable<PanelImage, engine::Drawable> {
public:
    PanelImage(engine::SpritePtr sprite, engine::ScreenRect rect) : sprite_(std::move(sprite)), rect_(rect) {}
    engine::DrawPass drawPass() const override { return engine::DrawPass::Screen; }
    void draw(engine::RenderContext& context) const override {
        context.drawSprite(*sprite_, rect_, {1, 1, 1, 0.9f});
    }

private:
    engine::SpritePtr sprite_;
    engine::ScreenRect rect_;
};

class Idle : public engine::Component {
public:
    double total = 0.0;

protected:
    void onFrame(double delta) override { total += delta; }
};

// A hex-like cell picture with soft alpha at the corners, 8 variants side by side in one sheet.
PixelImage makeSheet() {
    PixelImage sheet(8 * 64, 64);
    for (int v = 0; v < 8; ++v) {
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const int dx = x - 32;
                const int dy = y - 32;
                const bool inside = dx * dx + dy * dy < 31 * 31;
                sheet.set(v * 64 + x, y,
                          Rgba8{static_cast<std::uint8_t>(40 * v), static_cast<std::uint8_t>(120 + y),
                                static_cast<std::uint8_t>(200 - 3 * x),
                                static_cast<std::uint8_t>(inside ? 255 : 0)});
            }
        }
    }
    return sheet;
}

void BM_EngineFrame(benchmark::State& state) {
    const bool zooming = state.range(0) != 0;
    headless::Options options;
    options.generatedFont = false;
    headless::App headlessApp = headless::makeApp(std::move(options));
    engine::Application& app = *headlessApp.app;
    engine::ManualClock* manual = headlessApp.clock;

    const auto sheet = app.resources().createTexture(makeSheet(), "bench/cells");
    PixelImage panel(160, 48, Rgba8{30, 30, 60, 255});
    panel.fill({4, 4, 152, 40}, Rgba8{200, 200, 220, 255});
    const auto panelSprite = engine::Sprite::whole(app.resources().createTexture(panel, "bench/panel"));

    app.registerScene("Bench", [&](engine::SceneBuilder& s) {
        s.object("Main Camera").at(0, 0, -10).with<engine::Camera>(5.0f);
        s.object("board", [&](engine::ObjectBuilder& board) {
            // 10 x 10 cells, 0.866 x 0.75 apart like a hex board, each about 77 screen pixels wide.
            for (int i = 0; i < 100; ++i) {
                const int column = i % 10;
                const int row = i / 10;
                const float x =
                    (static_cast<float>(column) - 4.5f - 0.5f * static_cast<float>(row % 2)) * 0.866f;
                const float y = (static_cast<float>(row) - 4.5f) * 0.75f;
                board.child("cell", [&](engine::ObjectBuilder& cell) {
                    cell.at(x, y).add<engine::SpriteRenderer>(std::make_shared<engine::Sprite>(
                        sheet, PixelRect{(i % 8) * 64, 0, 64, 64}, engine::Vec2{0.5f, 0.5f}, 64.0f));
                });
            }
        });
        s.object("canvas", [&](engine::ObjectBuilder& canvas) {
            for (int i = 0; i < 50; ++i) {
                const float x = static_cast<float>((i % 6) * 170);
                const float y = static_cast<float>((i / 6) * 90);
                canvas.child("image").with<PanelImage>(panelSprite, engine::ScreenRect{x, y, 160, 48});
            }
        });
        s.object("panels", [&](engine::ObjectBuilder& panels) {
            for (int i = 0; i < 20; ++i) {
                panels.child("panel").with<Idle>();
            }
            panels.with<Idle>();
        });
    });
    app.start();
    auto& camera = app.scene().require("Main Camera").requireComponent<engine::Camera>();
    app.scene().require("panels").requireComponent<Idle>().startRoutine(
        "refresh", engine::RoutineCadence::FixedStep,
        [](const engine::RoutineTick&) { return engine::RoutineStep::Continue; });

    constexpr double FRAME_SECONDS = 1.0 / 60.0;
    for (int i = 0; i < 120; ++i) {
        manual->advanceSeconds(FRAME_SECONDS);
        app.frame();
    }

    const long before = benchAllocations();
    int frame = 0;
    for (auto _ : state) {
        if (zooming) {
            camera.setOrthographicSize(5.0f + 0.05f * static_cast<float>(++frame % 100));
        }
        manual->advanceSeconds(FRAME_SECONDS);
        app.frame();
    }
    const long made = benchAllocations() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    state.counters["software_renderer"] = app.usesSoftwareRenderer() ? 1 : 0;
}
BENCHMARK(BM_EngineFrame)->ArgName("zooming")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

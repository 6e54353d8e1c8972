// The game on the generated assets: from nothing to the first drawn menu frame, a drawn display frame
// of the play scene and a resting one (nothing changed, so nothing drawn), headless with the software
// renderer; the same drawn frame of the framework demo; and, when a display is there (DISPLAY, Xvfb in
// CI), the drawn play-scene frame in a real window through the renderer the game picks at start.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "DemoGameCore/DemoIdleGameContainer.h"
#include "DemoGameCore/ui/scene/MenuScene.h"
#include "DemoGameCore/ui/scene/PlayScene.h"
#include "DemoGameCore/ui/screen/DemoMenuScreen.h"
#include "DemoGameCore/ui/screen/DemoPlayScreen.h"
#include "engine/app/Application.h"
#include "engine/resource/Resources.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiSystem.h"
#include "frameworkdemo/FrameworkDemoConfig.h"
#include "frameworkdemo/FrameworkDemoMenuScreen.h"
#include "frameworkdemo/FrameworkDemoPlayScreen.h"
#include "frameworkdemo/FrameworkDemoScenes.h"
#include "support/HeadlessEngine.h"

namespace {

struct Game {
    explicit Game(const std::filesystem::path& saveFolder, bool frameworkDemo = false, bool window = false) {
        headless::Options options;
        options.windowTitle = "Verdalo Island";
        options.writableFolder = saveFolder;
        options.organisation.clear();
        options.applicationName.clear();
        options.realWindow = window;
        container = std::make_unique<DemoIdleGameContainer>([this, saveFolder, frameworkDemo] {
            std::unique_ptr<ChildGameConfig> gameConfig;
            if (frameworkDemo) gameConfig = std::make_unique<FrameworkDemoConfig>();
            return std::make_unique<DemoIdleGame>(app->platform(), app->resources(), saveFolder,
                                                  std::make_unique<RandomSource>(1), std::move(gameConfig));
        });
        headless::App made = headless::makeApp(std::move(options));
        app = std::move(made.app);
        clock = made.clock;
        if (frameworkDemo) {
            app->registerScene(FrameworkDemoMenuScreen::SCENE_NAME,
                               [this](engine::SceneBuilder& s) { buildFrameworkMenuScene(s, *container); });
            app->registerScene(FrameworkDemoPlayScreen::SCENE_NAME,
                               [this](engine::SceneBuilder& s) { buildFrameworkPlayScene(s, *container); });
            app->setEntryScene(FrameworkDemoMenuScreen::SCENE_NAME);
        } else {
            app->registerScene(DemoMenuScreen::SCENE_NAME,
                               [this](engine::SceneBuilder& s) { buildMenuScene(s, *container); });
            app->registerScene(DemoPlayScreen::SCENE_NAME,
                               [this](engine::SceneBuilder& s) { buildPlayScene(s, *container); });
            app->setEntryScene(DemoMenuScreen::SCENE_NAME);
        }
        app->start();
    }
    void frame() {
        clock->advanceSeconds(1.0 / 60.0);
        app->frame();
    }
    std::unique_ptr<DemoIdleGameContainer> container;
    std::unique_ptr<engine::Application> app;
    engine::ManualClock* clock = nullptr;
};

std::filesystem::path freshFolder(const char* name) {
    auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Everything a start does until the first menu frame is presented: SDL, the window, the game object
// with its three stages (save read, core built, sprites and clips loaded) and the menu scene. The
// shut-down is not counted: closing the dummy audio device waits for its thread's sleeps.
void BM_StartToFirstMenuFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const auto folder = freshFolder("verdalo-bench-start");
        state.ResumeTiming();
        auto game = std::make_unique<Game>(folder);
        game->frame();
        if (game->app->presentedFrameCount() != 1)
            state.SkipWithError("the first menu frame was not presented");
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// Steady display frames of a new stage-1 game's play scene, two seconds in, its popups hidden; drawn
// and presented each time (as when something on screen moves), or left to the change tracking.
void playSceneFrames(benchmark::State& state, bool frameworkDemo, bool draw, bool window = false) {
    if (window && std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display (set DISPLAY, for example under Xvfb)");
        return;
    }
    Game game(freshFolder(frameworkDemo ? "verdalo-bench-framework" : "verdalo-bench-play"), frameworkDemo,
              window);
    game.frame();
    game.container->Game().saveHandler().gameplayLoadOrStarter(0);
    game.app->loadScene(frameworkDemo ? FrameworkDemoPlayScreen::SCENE_NAME : DemoPlayScreen::SCENE_NAME);
    for (int i = 0; i < 120; ++i) game.frame();
    const std::int64_t presented = game.app->presentedFrameCount();
    const engine::Scene& scene = game.app->scene();
    const auto* ui = scene.findExtension<engine::UiSystem>();
    const std::uint64_t hitTests = scene.worldHitTestCount() + (ui != nullptr ? ui->hitTestCount() : 0);
    for (auto _ : state) {
        if (draw) game.app->requestRedraw();
        game.frame();
    }
    const auto perFrame = [&](double count) { return count / static_cast<double>(state.iterations()); };
    state.counters["presented_per_frame"] =
        perFrame(static_cast<double>(game.app->presentedFrameCount() - presented));
    // World and UI hit tests together: they run only after the pointer moved or the scene changed.
    state.counters["hit_tests_per_frame"] = perFrame(
        static_cast<double>(scene.worldHitTestCount() + (ui != nullptr ? ui->hitTestCount() : 0) - hitTests));
}

void BM_PlaySceneDisplayFrame(benchmark::State& state) {
    playSceneFrames(state, false, true);
}
BENCHMARK(BM_PlaySceneDisplayFrame)->Unit(benchmark::kMillisecond);

// The frame of a play scene at rest: the scene's update, and drawing only when an animation moved on.
void BM_PlaySceneRestingFrame(benchmark::State& state) {
    playSceneFrames(state, false, false);
}
BENCHMARK(BM_PlaySceneRestingFrame)->Unit(benchmark::kMillisecond);

// The drawn frame in a real window (X11) through the renderer chosen at start.
void BM_PlaySceneDisplayFrameInWindow(benchmark::State& state) {
    playSceneFrames(state, false, true, true);
}
BENCHMARK(BM_PlaySceneDisplayFrameInWindow)->Unit(benchmark::kMillisecond);

// Every framework board over the same game.
void BM_FrameworkDemoPlaySceneDisplayFrame(benchmark::State& state) {
    playSceneFrames(state, true, true);
}
BENCHMARK(BM_FrameworkDemoPlaySceneDisplayFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

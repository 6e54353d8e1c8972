// The game with the software renderer and the generated assets: from nothing to the first drawn
// menu frame, and one steady display frame of the play scene; the same frame of the framework demo.
#include <benchmark/benchmark.h>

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
#include "frameworkdemo/FrameworkDemoConfig.h"
#include "frameworkdemo/FrameworkDemoMenuScreen.h"
#include "frameworkdemo/FrameworkDemoPlayScreen.h"
#include "frameworkdemo/FrameworkDemoScenes.h"
#include "support/HeadlessEngine.h"

namespace {

struct Game {
    explicit Game(const std::filesystem::path& saveFolder, bool frameworkDemo = false) {
        headless::Options options;
        options.windowTitle = "Verdalo Island";
        options.writableFolder = saveFolder;
        options.organisation.clear();
        options.applicationName.clear();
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

// Everything a start does until the first menu frame is drawn: SDL, the window, the game object
// with its three stages (save read, core built, sprites and clips loaded) and the menu scene.
void BM_StartToFirstMenuFrame(benchmark::State& state) {
    for (auto _ : state) {
        Game game(freshFolder("verdalo-bench-start"));
        game.frame();
        benchmark::DoNotOptimize(game.app->captureFrame());
    }
}
BENCHMARK(BM_StartToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// Steady display frames of a new stage-1 game's play scene, two seconds in, its popups hidden.
void playSceneFrames(benchmark::State& state, bool frameworkDemo) {
    Game game(freshFolder(frameworkDemo ? "verdalo-bench-framework" : "verdalo-bench-play"), frameworkDemo);
    game.frame();
    game.container->Game().saveHandler().gameplayLoadOrStarter(0);
    game.app->loadScene(frameworkDemo ? FrameworkDemoPlayScreen::SCENE_NAME : DemoPlayScreen::SCENE_NAME);
    for (int i = 0; i < 120; ++i) game.frame();
    for (auto _ : state) game.frame();
}

void BM_PlaySceneDisplayFrame(benchmark::State& state) {
    playSceneFrames(state, false);
}
BENCHMARK(BM_PlaySceneDisplayFrame)->Unit(benchmark::kMillisecond);

// Every framework board over the same game.
void BM_FrameworkDemoPlaySceneDisplayFrame(benchmark::State& state) {
    playSceneFrames(state, true);
}
BENCHMARK(BM_FrameworkDemoPlaySceneDisplayFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

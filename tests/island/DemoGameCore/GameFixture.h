#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DemoGameCore/DemoIdleGameContainer.h"
#include "DemoGameCore/ui/scene/MenuScene.h"
#include "DemoGameCore/ui/scene/PlayScene.h"
#include "DemoGameCore/ui/screen/DemoMenuScreen.h"
#include "DemoGameCore/ui/screen/DemoPlayScreen.h"
#include "engine/app/Application.h"
#include "engine/input/EventInjector.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "support/HeadlessEngine.h"

// The real game, headless: dummy video and audio, software renderer, the generated assets, a
// manual clock and a save folder of the test's own. restart() ends the run and starts a new one
// on the same save folder, as a player closing and reopening the game.
class GameTest : public ::testing::Test {
public:
    static constexpr double FRAME = 1.0 / 30.0;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::path(VERDALO_TEST_OUTPUT_DIR) / "game" /
                 (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(saveFolder());
        start();
    }
    void TearDown() override { stop(); }

public:
    std::filesystem::path saveFolder() const { return folder / "save"; }
    std::filesystem::path saveFile() const { return saveFolder() / "save.json"; }

    void start() {
        headless::Options options;
        options.windowTitle = "Verdalo Island";
        options.assetsRoot = VERDALO_ASSETS_DIR;
        options.writableFolder = saveFolder();
        options.applicationName = "VerdaloIsland";
        if (logLines) {
            options.logOutput = [this](engine::LogLevel, std::string_view message) {
                logLines->emplace_back(message);
            };
        }
        options.configure = [this](engine::ApplicationConfig& config) { configure(config); };
        container = std::make_unique<DemoIdleGameContainer>([this] {
            auto made = std::make_unique<DemoIdleGame>(app->platform(), app->resources(), saveFolder(),
                                                       std::make_unique<RandomSource>(7), makeConfig());
            // The boards' forecasts run in slices on a clock that never moves: each is done within
            // the display frame after it is asked for, whatever the machine's speed.
            made->setForecastServiceMaker([] {
                return std::make_unique<ForecastService>(
                    ForecastService::Mode::SLICED, [] { return std::chrono::steady_clock::time_point(); });
            });
            return made;
        });
        headless::App made = headless::makeApp(std::move(options));
        app = std::move(made.app);
        clock = made.clock;
        registerScenes();
        injector = std::make_unique<engine::EventInjector>(*app);
        app->start();
        step();
    }
    // Changes to the application's configuration (another screen size, a phone).
    virtual void configure(engine::ApplicationConfig& config) { (void)config; }
    // The game's configuration (none: the island's own) and its scenes, entry scene included.
    virtual std::unique_ptr<ChildGameConfig> makeConfig() { return nullptr; }
    virtual void registerScenes() {
        app->registerScene(DemoMenuScreen::SCENE_NAME,
                           [this](engine::SceneBuilder& s) { buildMenuScene(s, *container); });
        app->registerScene(DemoPlayScreen::SCENE_NAME,
                           [this](engine::SceneBuilder& s) { buildPlayScene(s, *container); });
        app->setEntryScene(DemoMenuScreen::SCENE_NAME);
    }

    void stop() {
        injector.reset();
        app.reset();
        container.reset();
    }
    void restart() {
        stop();
        start();
    }

    bool step(double seconds = FRAME) {
        clock->advanceSeconds(seconds);
        return app->frame();
    }
    void steps(int count, double seconds = FRAME) {
        for (int i = 0; i < count; ++i) step(seconds);
    }

    engine::SceneObject& object(const std::string& path) { return app->scene().require(path); }
    template <class T>
    T& component(const std::string& path) {
        return object(path).requireComponent<T>();
    }
    // Clicks the middle of a UI control, then runs the frame that reads the click.
    void clickUi(const std::string& path) {
        const engine::ScreenRect r = component<engine::Button>(path).screenRect();
        injector->click({r.x + r.width / 2, r.y + r.height / 2});
        step();
    }
    std::string readSave() const {
        std::ifstream in(saveFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    DemoIdleGame& game() { return container->Game(); }

    std::filesystem::path folder;
    std::unique_ptr<DemoIdleGameContainer> container;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::EventInjector> injector;
    engine::ManualClock* clock = nullptr;
    // When set, the platform log's lines go here instead of the console.
    std::vector<std::string>* logLines = nullptr;
};

inline const std::string MENU = "DemoMenuScreen/";
inline const std::string UI = MENU + "_uiRoot/";
inline const std::string STAGE_BOARD = MENU + "_popupRoot/stageSelectMaskBoardVM";
inline const std::string STAGES = STAGE_BOARD + "/";
// The settings page as the main menu opens it.
inline const std::string MENU_PAGE = MENU + "_popupRoot/settingsBoard/SettingsPage/";

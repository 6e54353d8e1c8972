#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/input/EventInjector.h"
#include "engine/resource/PixelImage.h"
#include "engine/time/Clock.h"
#include "support/HeadlessEngine.h"

namespace enginetest {

// Runs the whole engine in-process with SDL's dummy video and audio drivers and the software renderer,
// on a manual clock: each step() is one display frame of an exact duration. Each test gets its own
// assets folder under the test output folder.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string id = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : id) {
            if (c == '/') {
                c = '_';
            }
        }
        workFolder_ = std::filesystem::path(VERDALO_TEST_OUTPUT_DIR) / "engine" / id;
        std::filesystem::remove_all(workFolder_);
        std::filesystem::create_directories(assetsFolder());
    }

    void TearDown() override { app_.reset(); }

    std::filesystem::path assetsFolder() const { return workFolder_ / "assets"; }
    std::filesystem::path outputFolder() const { return workFolder_ / "out"; }

    // The application, made on first use with the settings of configure().
    engine::Application& app() {
        if (app_ == nullptr) {
            headless::Options options;
            options.windowTitle = "engine test";
            options.assetsRoot = assetsFolder();
            options.writableFolder = workFolder_ / "writable";
            options.organisation.clear();
            options.applicationName.clear();
            // The test's own assets folder holds no font.
            options.generatedFont = false;
            options.configure = [this](engine::ApplicationConfig& config) { configure(config); };
            headless::App made = headless::makeApp(std::move(options));
            app_ = std::move(made.app);
            clock_ = made.clock;
            injector_ = std::make_unique<engine::EventInjector>(*app_);
        }
        return *app_;
    }

    // Hook for tests that need other settings.
    virtual void configure(engine::ApplicationConfig& config) { (void)config; }

    // Registers a scene; the first one registered is the entry scene.
    void scene(const std::string& name, engine::SceneBuildFunction build) {
        app().registerScene(name, std::move(build));
    }

    // One display frame of exactly `seconds`; starts the application on the first call.
    bool step(double seconds = FRAME) {
        app().start();
        clock_->advanceSeconds(seconds);
        return app_->frame();
    }
    void steps(int count, double seconds = FRAME) {
        for (int i = 0; i < count; ++i) {
            step(seconds);
        }
    }

    engine::EventInjector& inject() {
        app();
        return *injector_;
    }

    // Writes a PNG into the assets folder under the resource path (with ".png" appended).
    void writeImage(const std::string& resourcePath, const engine::PixelImage& image) {
        image.savePng(assetsFolder() / (resourcePath + ".png"));
    }

private:
    std::filesystem::path workFolder_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::EventInjector> injector_;
    engine::ManualClock* clock_ = nullptr;
};

}  // namespace enginetest

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Map/MapInterfaces.h"
#include "engine/UiTestSupport.h"
#include "gamelib/context/IdleGameplayExport.h"
#include "panels/IMusicPlayer.h"
#include "panels/PanelArt.h"
#include "sim/SimGame.h"

namespace panelstest {

// Stands in for the audio panel: records the effects and tracks asked for.
class RecordingAudio : public Map::IEffectPlayer, public panels::IMusicPlayer {
public:
    void AudioPlay(int i) override { effects.push_back(i); }
    void MusicChange(int i) override { tracks.push_back(i); }
    std::vector<int> effects;
    std::vector<int> tracks;
};

// The members of the game object and play screen that the panels read.
struct FakeGame {
    IdleGameplayExport* gameplay = nullptr;
    IdleGameplayExport& idleGameplayExport() const { return *gameplay; }
};
struct FakePlayScreen {
    FakeGame* game = nullptr;
    std::string currentArea;
    RecordingAudio* audioManager = nullptr;
    const std::string& area() const { return currentArea; }
};

// A headless scene with one canvas on the build's generated art, over a real gameplay core loaded
// with stage 1's starter map.
class PanelTest : public enginetest::UiTest {
protected:
    void configure(engine::ApplicationConfig& config) override {
        config.assetsRoot = VERDALO_ASSETS_DIR;
        config.runsOnAndroid = android;
    }

    // Starts the core, then builds the canvas (fill gets the loaded art) and runs the first frame.
    void start(const std::function<void(engine::ObjectBuilder& canvas, const panels::PanelArt& art)>& fill,
               Language language = Language::EN);

    IdleGameplayContext& context() { return game->context(); }
    void setCarbon(int64_t amount);
    void click(engine::Vec2 point) {
        inject().click(point);
        step();
    }
    engine::Vec2 centreOf(const std::string& path);
    // Writes the current frame under the test output folder.
    std::filesystem::path saveScreenshot(const std::string& name);

    bool android = false;
    std::ostringstream sink;
    std::unique_ptr<SimGame> game;
    RecordingAudio audio;
    FakeGame fakeGame;
    FakePlayScreen screen;
};

}  // namespace panelstest

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "DemoGameCore/logic/DemoSaveHandler.h"
#include "DemoGameCore/logic/RootSaveData.h"
#include "adapters/SettingsFile.h"
#include "engine/input/KeyMap.h"
#include "enginecore/BaseIdleGame.h"
#include "gamelib/context/ClockConstants.h"
#include "gamelib/forecast/ForecastService.h"
#include "gamelib/portable/RandomSource.h"
#include "gamelib/save/ISaveTool.h"
#include "gamelib/save/PlayerSettings.h"
#include "gamelib/save/file/SaveTimeFile.h"
#include "offline/IslandStatistics.h"
#include "offline/OfflineCatchUp.h"
#include "panels/AccessChoices.h"

namespace engine {
class Platform;
class Resources;
}  // namespace engine

// The island game object: one per run, built on the first fetch from its container.
class IslandSaves;
class SettingsFile;

class DemoIdleGame : public BaseIdleGame<DemoIdleGame, RootSaveData> {
public:
    static constexpr int32_t LOGIC_FRAME_PER_SECOND = idleclock::LOGIC_FRAME_PER_SECOND;

    // The save file lives in saveFolder. Nothing is read or loaded here. Without a configuration
    // the island's own is used; another game on the island's content may pass its own.
    DemoIdleGame(engine::Platform& platform, engine::Resources& resources,
                 const std::filesystem::path& saveFolder, std::unique_ptr<RandomSource> random,
                 std::unique_ptr<ChildGameConfig> config = nullptr);

    ~DemoIdleGame() override;

    DemoSaveHandler& demoSaveHandler() const;
    // Export, import, the earlier islands (restore points beside the save).
    IslandSaves& saves() const { return *saves_; }
    // The player's settings, read from "settings.json" beside the save at stage 1 (the defaults
    // before that) and written there by the store.
    PlayerSettingsStore& playerSettings() const { return *settingsStore; }
    // The settings page's "Quest texts": the original Chinese texts in every language, or the
    // game's language (the default). Kept in "settings.json" at once.
    bool originalQuestTexts() const;
    void setOriginalQuestTexts(bool original);
    // The language the quests are shown in.
    Language questTextLanguage() const;
    // The island's own settings of "settings.json" (key table, text size, colour-blind-safe mode,
    // reduced motion, quest texts); an edit is written at once.
    const IslandSettings& islandSettings() const;
    void editIslandSettings(const std::function<void(IslandSettings&)>& change);
    // The keys of the island's actions (panels/IslandKeys.h), the player's changes included. A
    // change is kept in "settings.json" at once; the fullscreen action's key goes to the platform.
    const engine::KeyMap& keys() const { return keyMap; }
    engine::KeyMap::RebindResult rebindKey(std::string_view action, engine::Key key);
    void resetKeys();
    // The access settings (text size, colour-blind-safe looks, reduced motion), kept at once.
    // The game's copy, followed by the panels (a pointer to it stays valid for the game's life).
    const AccessChoices& accessChoices() const { return access; }
    void setAccessChoices(const AccessChoices& chosen);

    // The menu tells the player once per run what start-up found in the save.
    bool saveNoticeShown = false;

    // Offline progress: off unless the host turns it on (the player's switch). The clocks are
    // injected so that tests never look at the real ones.
    struct OfflineOptions {
        bool enabled = false;
        SaveFile::UtcClock utcNow = SaveFile::systemClock();
        CatchUpRun::SteadyNow steadyNow = CatchUpRun::systemNow();
    };
    void setOfflineOptions(OfflineOptions options) { offline = std::move(options); }
    const OfflineOptions& offlineOptions() const { return offline; }
    // On when the player's switch on the settings page is on (read at once, so turning it on while
    // playing makes the next save record its time), or when the host turned it on.
    bool offlineProgressEnabled() const;

    // The service that runs the boards' forecasts: worker threads (slices in the browser) unless the
    // host gives a maker of its own (tests: slices timed by a clock of theirs).
    using ForecastServiceMaker = std::function<std::unique_ptr<ForecastService>()>;
    void setForecastServiceMaker(ForecastServiceMaker maker) { forecastServiceMaker = std::move(maker); }
    std::unique_ptr<ForecastService> makeForecastService() const;

    // Saves the running game; with offline progress on, a save that was written also records its
    // time beside it. False when the save was not written.
    bool saveGame();
    // Closing the window or a quit signal saves as the exit button does.
    bool saveBeforeQuit() override { return saveGame(); }
    // Saves from the menu, where no game runs: the saved game is the same as before, so a save
    // time that belonged to the old save is carried over to the new one.
    bool saveKeepingSaveTime();
    // After the saved game was applied: the catch-up of the time away from it, or nothing (offline
    // progress off, no or no valid save time, or no time away).
    std::unique_ptr<OfflineCatchUp> beginCatchUp();

    // A new run of the game starts its statistics empty.
    void startStatistics();
    // The play screen left for the menu once its game was written: that island's statistics are
    // kept for a Continue, which goes on with the same island.
    void keepStatisticsForContinue() { statisticsKeptForContinue = statistics_ != nullptr; }
    // Continue: the kept statistics go on; otherwise they start empty as in a new run.
    void continueStatistics();
    // None before a game was started.
    IslandStatistics* statistics() const { return statistics_.get(); }
    // What the last catch-up did, until the play screen has shown it.
    std::optional<AwayReport> pendingAwayReport;

protected:
    void createStage1() override;
    void createStage3() override { BaseIdleGame::createStage3(); }

private:
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<ISaveTool<RootSaveData>> saveTool;
    std::unique_ptr<IslandSaves> saves_;
    std::unique_ptr<IGameDictionary> gameDictionary;
    engine::Platform* platform;
    std::unique_ptr<SettingsFile> settingsFile;
    std::unique_ptr<PlayerSettingsStore> settingsStore;
    std::unique_ptr<SaveTimeFile> saveTimeFile;
    OfflineOptions offline;
    ForecastServiceMaker forecastServiceMaker;
    std::unique_ptr<IslandStatistics> statistics_;
    bool statisticsKeptForContinue = false;
    engine::KeyMap keyMap;
    AccessChoices access;
    void keysChanged();
};

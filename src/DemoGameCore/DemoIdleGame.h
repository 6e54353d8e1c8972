#pragma once

#include <filesystem>
#include <memory>

#include "DemoGameCore/logic/DemoSaveHandler.h"
#include "DemoGameCore/logic/RootSaveData.h"
#include "adapters/SaveTimeFile.h"
#include "enginecore/BaseIdleGame.h"
#include "gamelib/portable/RandomSource.h"
#include "gamelib/save/ISaveTool.h"
#include "offline/IslandStatistics.h"
#include "offline/OfflineCatchUp.h"

namespace engine {
class Platform;
class Resources;
}  // namespace engine

// The island game object: one per run, built on the first fetch from its container.
class DemoIdleGame : public BaseIdleGame<DemoIdleGame, RootSaveData> {
public:
    static constexpr int32_t LOGIC_FRAME_PER_SECOND = 30;

    // The save file lives in saveFolder. Nothing is read or loaded here. Without a configuration
    // the island's own is used; another game on the island's content may pass its own.
    DemoIdleGame(engine::Platform& platform, engine::Resources& resources,
                 const std::filesystem::path& saveFolder, std::unique_ptr<RandomSource> random,
                 std::unique_ptr<ChildGameConfig> config = nullptr);

    DemoSaveHandler& demoSaveHandler() const;

    // Offline progress: off unless the host turns it on (the player's switch). The clocks are
    // injected so that tests never look at the real ones.
    struct OfflineOptions {
        bool enabled = false;
        SaveFile::UtcClock utcNow = SaveFile::systemClock();
        CatchUpRun::SteadyNow steadyNow = CatchUpRun::systemNow();
    };
    void setOfflineOptions(OfflineOptions options) { offline = std::move(options); }
    const OfflineOptions& offlineOptions() const { return offline; }

    // Saves the running game; with offline progress on, a save that was written also records its
    // time beside it. False when the save was not written.
    bool saveGame();
    // Saves from the menu, where no game runs: the saved game is the same as before, so a save
    // time that belonged to the old save is carried over to the new one.
    bool saveKeepingSaveTime();
    // After the saved game was applied: the catch-up of the time away from it, or nothing (offline
    // progress off, no or no valid save time, or no time away).
    std::unique_ptr<OfflineCatchUp> beginCatchUp();

    // A new run of the game starts its statistics empty.
    void startStatistics();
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
    std::unique_ptr<IGameDictionary> gameDictionary;
    std::unique_ptr<SaveTimeFile> saveTimeFile;
    OfflineOptions offline;
    std::unique_ptr<IslandStatistics> statistics_;
};

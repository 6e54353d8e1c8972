#pragma once

#include <filesystem>
#include <memory>

#include "DemoGameCore/logic/DemoSaveHandler.h"
#include "DemoGameCore/logic/RootSaveData.h"
#include "enginecore/BaseIdleGame.h"
#include "gamelib/portable/RandomSource.h"
#include "gamelib/save/ISaveTool.h"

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

    // The menu tells the player once per run what start-up found in the save.
    bool saveNoticeShown = false;

protected:
    void createStage1() override;
    void createStage3() override { BaseIdleGame::createStage3(); }

private:
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<ISaveTool<RootSaveData>> saveTool;
    std::unique_ptr<IGameDictionary> gameDictionary;
};

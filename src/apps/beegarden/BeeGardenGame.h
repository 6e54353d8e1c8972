#pragma once

#include <filesystem>
#include <memory>

#include "beegarden/BeeGardenSave.h"
#include "enginecore/AbstractTextureManager.h"
#include "enginecore/BaseIdleGame.h"
#include "enginecore/IdleGameContainer.h"
#include "gamelib/context/ClockConstants.h"
#include "gamelib/context/IGameDictionary.h"
#include "gamelib/save/ISaveTool.h"

namespace engine {
class Platform;
class Resources;
}  // namespace engine

// The bee garden's game object: its save in "save.json" of the folder given, its pictures, content
// and configuration.
class BeeGardenGame : public BaseIdleGame<BeeGardenGame, BeeGardenSave> {
public:
    static constexpr int32_t LOGIC_FRAME_PER_SECOND = idleclock::LOGIC_FRAME_PER_SECOND;

    BeeGardenGame(engine::Platform& platform, engine::Resources& resources,
                  const std::filesystem::path& saveFolder);
    ~BeeGardenGame() override;

protected:
    void createStage1() override;

private:
    std::unique_ptr<ISaveTool<BeeGardenSave>> saveTool;
    std::unique_ptr<IGameDictionary> dictionary;
};

using BeeGardenContainer = IdleGameContainer<BeeGardenGame>;

// The garden's pictures, drawn at build time by beegarden-art under "beegarden/".
class BeeGardenTextures : public AbstractTextureManager {
public:
    explicit BeeGardenTextures(engine::Resources& resources) : resources(&resources) {}
    void lazyInitOnGameCreateStage2() override;

private:
    engine::Resources* resources;
};

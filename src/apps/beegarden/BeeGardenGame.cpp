#include "beegarden/BeeGardenGame.h"

#include "beegarden/BeeGardenContent.h"

BeeGardenGame::BeeGardenGame(engine::Platform& platform, engine::Resources& resources,
                             const std::filesystem::path& saveFolder)
    : StandardGame(beeGardenSpec(), platform, resources, saveFolder) {}

#pragma once

#include <filesystem>

#include "enginecore/IdleGameContainer.h"
#include "enginecore/kit/StandardGame.h"

namespace engine {
class Platform;
class Resources;
}  // namespace engine

// The bee garden's game object: the kit's game on the garden's blueprint, its save in "save.json" of the
// folder given.
class BeeGardenGame : public StandardGame {
public:
    BeeGardenGame(engine::Platform& platform, engine::Resources& resources,
                  const std::filesystem::path& saveFolder);
};

using BeeGardenContainer = IdleGameContainer<BeeGardenGame>;

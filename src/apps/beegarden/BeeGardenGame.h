#pragma once

#include <filesystem>
#include <optional>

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
    // `offline`: the catch-up's switch and clocks, the garden's own unless given (tests give theirs).
    BeeGardenGame(engine::Platform& platform, engine::Resources& resources,
                  const std::filesystem::path& saveFolder,
                  std::optional<StandardGameBlueprint::Offline> offline = std::nullopt);
};

using BeeGardenContainer = IdleGameContainer<BeeGardenGame>;

/*
 * Starts the kit's game on the garden's blueprint, with the offline settings replaced when the
 * caller passes some.
 */
#include "beegarden/BeeGardenGame.h"

#include "beegarden/BeeGardenContent.h"

namespace {

StandardGameBlueprint withOffline(std::optional<StandardGameBlueprint::Offline> offline) {
    // A copy, because the shared blueprint is const and also feeds the loaders.
    StandardGameBlueprint blueprint = beeGardenSpec();
    if (offline) blueprint.offline = std::move(*offline);
    return blueprint;
}

}  // namespace

BeeGardenGame::BeeGardenGame(engine::Platform& platform, engine::Resources& resources,
                             const std::filesystem::path& saveFolder,
                             std::optional<StandardGameBlueprint::Offline> offline)
    : StandardGame(withOffline(std::move(offline)), platform, resources, saveFolder) {}

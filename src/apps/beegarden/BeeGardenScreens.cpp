/*
 * Connects the kit's screens to the garden's container; the menu is also told which scene to play.
 */
#include "beegarden/BeeGardenScreens.h"

namespace {
StandardGameSource gameOf(BeeGardenContainer& container) {
    // Asks the container at each call.
    return [&container]() -> StandardGame& { return container.Game(); };
}
}  // namespace

BeeGardenMenuScreen::BeeGardenMenuScreen(BeeGardenContainer& container)
    : StandardMenuScreen(gameOf(container), BeeGardenPlayScreen::SCENE_NAME) {}

BeeGardenPlayScreen::BeeGardenPlayScreen(BeeGardenContainer& container)
    : StandardPlayScreen(gameOf(container)) {}

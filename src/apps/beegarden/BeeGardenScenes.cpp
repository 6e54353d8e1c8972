/*
 * Lays out the menu and play scenes with the kit's builders, handing each a way to reach the game
 * and a step that adds the garden's own screen.
 */
#include "beegarden/BeeGardenScenes.h"

#include "beegarden/BeeGardenScreens.h"
#include "enginecore/kit/StandardScenes.h"

void buildBeeGardenMenuScene(engine::SceneBuilder& s, BeeGardenContainer& container) {
    // Both lambdas hold the container by reference.
    buildStandardMenuScene(
        s, [&container]() -> StandardGame& { return container.Game(); },
        [&container](engine::ObjectBuilder& screen) { screen.with<BeeGardenMenuScreen>(container); });
}

void buildBeeGardenPlayScene(engine::SceneBuilder& s, BeeGardenContainer& container) {
    buildStandardPlayScene(
        s, [&container]() -> StandardGame& { return container.Game(); },
        [&container](engine::ObjectBuilder& screen) { screen.with<BeeGardenPlayScreen>(container); });
}

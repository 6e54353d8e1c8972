#pragma once

#include <string>

#include "beegarden/BeeGardenGame.h"
#include "enginecore/kit/StandardScreens.h"

// The garden's entry screen: the kit's menu (Continue only with a saved garden, New Game, the language
// board), named for the garden in its log lines.
class BeeGardenMenuScreen : public StandardMenuScreen {
public:
    static inline const std::string SCENE_NAME = "BeeGardenMenu";
    explicit BeeGardenMenuScreen(BeeGardenContainer& container);
};

// The garden's play screen: the kit's (stock on top, buildings on the left, kinds to build on the right,
// the meadow's button and save-and-exit at the bottom).
class BeeGardenPlayScreen : public StandardPlayScreen {
public:
    static inline const std::string SCENE_NAME = "BeeGardenPlay";
    explicit BeeGardenPlayScreen(BeeGardenContainer& container);
};

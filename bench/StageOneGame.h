#pragma once

// Stage 1 as a new game, then the given seconds of the simulator's greedy player (forests,
// factories, the government and organization at work): the island the logic-frame benches time.

#include <cstdint>
#include <memory>
#include <ostream>

#include "sim/GreedyPolicy.h"
#include "sim/SimGame.h"

inline std::unique_ptr<SimGame> stageOneAfterGreedy(int64_t greedySeconds, std::ostream& sink) {
    auto game = std::make_unique<SimGame>(1, sink, sink, false, std::nullopt, Language::EN);
    game->saveHandler->gameplayLoadOrStarter(0);
    GreedyPolicy greedy(game->context());
    for (int64_t frame = 0; frame < greedySeconds * SimGame::LOGIC_FRAME_PER_SECOND; ++frame) {
        if (frame % SimGame::LOGIC_FRAME_PER_SECOND == 0) greedy.act();
        game->gameplay->onLogicFrame();
    }
    return game;
}

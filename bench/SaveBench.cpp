// Time of one save of a played island through the game's save path (save handler, JSON, temporary
// file, flush, backup, rename, folder flush): p50, p99 and the slowest of N saves.
//
//   save_bench [N] [FOLDER]     default 1000 saves into a fresh folder under the system's temp folder

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <vector>

#include "gamelib/context/LogicFrameHelper.h"
#include "sim/GreedyPolicy.h"
#include "sim/SimGame.h"

int main(int argc, char** argv) {
    const int saves = argc > 1 ? std::atoi(argv[1]) : 1000;
    const std::filesystem::path folder = argc > 2
                                             ? std::filesystem::path(argv[2])
                                             : std::filesystem::temp_directory_path() / "verdalo-save-bench";
    if (saves <= 0) {
        std::cerr << "usage: save_bench [N] [FOLDER]\n";
        return 2;
    }
    std::filesystem::remove_all(folder);
    std::ostringstream sink;
    SimGame game(3, sink, std::cerr, false, folder.string(), std::nullopt);
    game.saveHandler->gameplayLoadOrStarter(0);
    // Ten minutes of greedy play, so the island has factories and forests besides the starter land.
    GreedyPolicy greedy(game.context());
    for (int frame = 0; frame < 600 * SimGame::LOGIC_FRAME_PER_SECOND; ++frame) {
        if (frame % SimGame::LOGIC_FRAME_PER_SECOND == 0) greedy.act();
        game.gameplay->onLogicFrame();
    }

    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(saves));
    for (int i = 0; i < saves; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!game.saveHandler->gameSaveCurrent()) {
            std::cerr << "save_bench: save " << i << " failed\n";
            return 1;
        }
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        game.gameplay->onLogicFrame();
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
    };
    std::cout << "save_bench: " << saves << " saves of "
              << game.context().constructionManager->runningConstructionModelMap.size() << " constructions ("
              << std::filesystem::file_size(folder / "save.json") << " bytes) into " << folder.string()
              << "\n"
              << "  p50 " << at(0.50) / 1000.0 << " ms, p99 " << at(0.99) / 1000.0 << " ms, slowest "
              << micros.back() / 1000.0 << " ms\n";
    std::filesystem::remove_all(folder);
    return 0;
}

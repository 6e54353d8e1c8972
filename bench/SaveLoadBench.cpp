// Time and memory of loading a large island: a save of N constructions is written, then read and
// continued the way the game starts (save handler start-up, system settings, Continue), in a child
// process of its own so that its peak memory is its own.
//
//   save_load_bench [N ...] [--folder FOLDER] [--reuse]     default N: 10000 100000
//
// --reuse loads the save already in FOLDER (written by an earlier run with the same N), so that a
// profiler sees the loading alone.
//
// Prints, for each N: the file's size, the read (file to records), the Continue (records to the
// running core), the whole, and the child's peak resident memory.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/RootSaveData.h"
#include "gamelib/save/file/FileSaveTool.h"
#include "sim/SimGame.h"

namespace {

class QuietFrontend : public IFrontend {
public:
    std::vector<std::string> fileGetChilePathNames(const std::string&) override { return {}; }
    std::string fileGetContent(const std::string&) override { return ""; }
    void log(const std::string&, const std::string&) override {}
};

// A square island of n cells: forests, factories of the three sizes and construction land.
void writeIsland(const std::filesystem::path& folder, int64_t n) {
    static const std::string kinds[] = {
        ConstructionPrototypeId::SMALL_TREE,    ConstructionPrototypeId::DIRT,
        ConstructionPrototypeId::SMALL_FACTORY, ConstructionPrototypeId::DIRT,
        ConstructionPrototypeId::MID_FACTORY,   ConstructionPrototypeId::BIG_FACTORY};
    GameplaySaveData game;
    game.stageId = "STAGEID_1";
    game.ownResoueces.insertOrAssign(ResourceType::COIN, 123456);
    game.unlockedResourceTypes.insert(ResourceType::COIN);
    const auto side = static_cast<int32_t>(1 + static_cast<int64_t>(std::sqrt(static_cast<double>(n))));
    game.constructionSaveDataMap.reserve(static_cast<std::size_t>(n));
    for (int64_t i = 0; i < n; ++i) {
        const std::string& kind = kinds[i % 6];
        game.constructionSaveDataMap.insertOrAssign(
            kind + "_" + std::to_string(1000000000000 + i),
            ConstructionSaveData(
                kind, 1, 1, 0, GridPosition(static_cast<int32_t>(i % side), static_cast<int32_t>(i / side))));
    }
    QuietFrontend frontend;
    FileSaveTool<RootSaveData> tool(frontend, folder.string(), RootSaveData::Factory::INSTANCE);
    if (!tool.writeRootSaveData(RootSaveData(game, SystemSettingSaveData(Language::EN)))) {
        std::cerr << "save_load_bench: the island could not be written into " << folder << '\n';
        std::exit(1);
    }
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// In the child: reads and continues, prints one line.
int loadOnce(const std::filesystem::path& folder, int64_t n) {
    std::ostringstream sink;
    const auto start = std::chrono::steady_clock::now();
    SimGame game(1, sink, std::cerr, false, folder.string(), std::nullopt);
    const double read = secondsSince(start);
    const double readPeak = peakMegabytes();
    if (!game.saveHandler->hasContinuedGameplaySave()) {
        std::cerr << "save_load_bench: no game to continue; " << sink.str() << '\n';
        return 1;
    }
    const auto continueStart = std::chrono::steady_clock::now();
    game.saveHandler->gameplayLoadOrStarter(-1);
    game.gameplay->onLogicFrame();
    const double continued = secondsSince(continueStart);
    const std::size_t running = game.context().constructionManager->runningConstructionModelMap.size();
    std::printf("save_load_bench: %lld constructions (%llu bytes, %zu running): read %.3f s, continue %.3f s, "
                "whole %.3f s; peak memory %.0f MB after reading, %.0f MB in all\n",
                static_cast<long long>(n),
                static_cast<unsigned long long>(std::filesystem::file_size(folder / "save.json")), running, read,
                continued, read + continued, readPeak, peakMegabytes());
    std::fflush(stdout);
    return running == static_cast<std::size_t>(n) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int64_t> counts;
    bool reuse = false;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "verdalo-save-load-bench";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--reuse") {
            reuse = true;
        } else if (arg == "--folder" && i + 1 < argc) {
            folder = argv[++i];
        } else if (const long long n = std::atoll(arg.c_str()); n > 0) {
            counts.push_back(n);
        } else {
            std::cerr << "usage: save_load_bench [N ...] [--folder FOLDER] [--reuse]\n";
            return 2;
        }
    }
    if (counts.empty()) counts = {10000, 100000};
    int failed = 0;
    for (int64_t n : counts) {
        std::cout.flush();
        if (reuse && loadOnce(folder, n) == 0) continue;
        std::filesystem::remove_all(folder);
        // Written in a child too, so that the loading child starts from a small process.
        const pid_t writer = fork();
        if (writer == 0) {
            writeIsland(folder, n);
            _exit(0);
        }
        int written = 0;
        waitpid(writer, &written, 0);
        if (!WIFEXITED(written) || WEXITSTATUS(written) != 0) return 1;
        const pid_t child = fork();
        if (child == 0) _exit(loadOnce(folder, n));
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    }
    if (!reuse) std::filesystem::remove_all(folder);
    return failed == 0 ? 0 : 1;
}

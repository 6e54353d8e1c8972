// Crash consistency of the save file: a child process saves the island's record over and over
// through the real save code and is killed with SIGKILL at a random moment; then the save must
// load cleanly (not from the backup, nothing set aside) and hold the last save the child reported
// as written, or the one it was writing. Repeated --kills times on one folder.
//
//   save-kill-check [--kills N] [--seed S] FOLDER      exit 0 when every kill was survived

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "DemoGameCore/logic/RootSaveData.h"
#include "gamelib/save/file/FileSaveTool.h"
#include "gamelib/context/IFrontend.h"

namespace {

const std::string COUNTER = "ENUM_RESC@COIN";

class QuietFrontend : public IFrontend {
public:
    std::vector<std::string> fileGetChilePathNames(const std::string&) override { return {}; }
    std::string fileGetContent(const std::string&) override { return ""; }
    void log(const std::string&, const std::string& message) override {
        if (message.rfind("error: ", 0) == 0) std::cerr << message << '\n';
    }
};

// A stage-sized island whose coin amount counts the saves.
RootSaveData recordNumber(int64_t n) {
    GameplaySaveData game;
    game.stageId = "STAGEID_1";
    game.ownResoueces.insertOrAssign(COUNTER, n);
    for (int32_t i = 0; i < 120; ++i) {
        game.constructionSaveDataMap.insertOrAssign(
            "ENUM_CSTR@DIRT_" + std::to_string(n) + "-" + std::to_string(i),
            ConstructionSaveData("ENUM_CSTR@DIRT", 1, 1, static_cast<int32_t>(n % 100),
                                 GridPosition(i % 12, i / 12)));
    }
    return RootSaveData(game, SystemSettingSaveData(Language::EN));
}

// The child: saves n, n+1, ... and reports each one written on the pipe, until killed.
[[noreturn]] void saveForever(const std::string& folder, int64_t first, int reportFd) {
    QuietFrontend frontend;
    FileSaveTool<RootSaveData> tool(frontend, folder, RootSaveData::Factory::INSTANCE);
    for (int64_t n = first;; ++n) {
        if (!tool.writeRootSaveData(recordNumber(n))) _exit(3);
        if (::write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
    }
}

struct Loaded {
    std::optional<int64_t> counter;
    std::string problem;
};

Loaded loadSave(const std::string& folder) {
    QuietFrontend frontend;
    FileSaveTool<RootSaveData> tool(frontend, folder, RootSaveData::Factory::INSTANCE);
    if (!tool.hasRootSave()) return {std::nullopt, "no save"};
    std::optional<RootSaveData> root = tool.readRootSaveData();
    const SaveReadReport report = tool.lastReadReport();
    if (report.damagedFileFound) return {std::nullopt, "the save was damaged"};
    if (report.restoredFromBackup) return {std::nullopt, "the save came from its backup"};
    if (!root || !root->gameplaySave) return {std::nullopt, "no game in the save"};
    const int64_t* counter = root->gameplaySave->ownResoueces.findValue(COUNTER);
    if (!counter) return {std::nullopt, "no counter in the save"};
    return {*counter, ""};
}

int usage() {
    std::cerr << "usage: save-kill-check [--kills N] [--seed S] FOLDER\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int kills = 200;
    uint64_t seed = 1;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--kills" && i + 1 < argc) {
            kills = std::atoi(argv[++i]);
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (!arg.empty() && arg[0] != '-' && folder.empty()) {
            folder = arg;
        } else {
            return usage();
        }
    }
    if (folder.empty() || kills <= 0) return usage();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    std::mt19937_64 random(seed);
    // Up to 40 ms: a save of this size takes a few milliseconds, so kills land before, during and
    // between the steps of a save (temporary file, flush, backup, rename, folder flush).
    std::uniform_int_distribution<long> delayMicroseconds(0, 40000);
    int64_t next = 1;
    int64_t writes = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) {
            std::perror("pipe");
            return 1;
        }
        const pid_t child = ::fork();
        if (child < 0) {
            std::perror("fork");
            return 1;
        }
        if (child == 0) {
            ::close(pipeFds[0]);
            saveForever(folder, next, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        const long wait = delayMicroseconds(random);
        const timespec pause{wait / 1000000, (wait % 1000000) * 1000};
        ::nanosleep(&pause, nullptr);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) {
            std::cerr << "kill " << kill << ": the saving child ended by itself (status " << status << ")\n";
            return 1;
        }
        std::optional<int64_t> reported;
        int64_t n = 0;
        while (::read(pipeFds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) reported = n;
        ::close(pipeFds[0]);

        const Loaded loaded = loadSave(folder);
        if (!reported && next == 1 && !loaded.counter && loaded.problem == "no save")
            continue;  // killed first
        if (!loaded.counter) {
            std::cerr << "kill " << kill << ": " << loaded.problem << '\n';
            return 1;
        }
        // The last save reported written, or the one in progress when the kill came.
        const int64_t lastWritten = reported.value_or(next - 1);
        if (*loaded.counter != lastWritten && *loaded.counter != lastWritten + 1) {
            std::cerr << "kill " << kill << ": the save holds save " << *loaded.counter
                      << ", the last written was " << lastWritten << '\n';
            return 1;
        }
        writes += *loaded.counter - (next - 1);
        next = *loaded.counter + 1;
    }
    std::cout << "save-kill-check: " << kills << " kills survived, " << writes
              << " saves written; every kill left a save that loads cleanly and lost at most the save in "
                 "progress\n";
    return 0;
}

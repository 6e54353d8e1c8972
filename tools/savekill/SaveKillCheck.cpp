// Crash consistency of the save file, in two parts on one folder:
//
// 1. One writer: a child process saves the island's record over and over through the real save code
//    and is killed with SIGKILL at a random moment; then the save must load cleanly (not from the
//    backup, nothing set aside) and hold the last save the child reported as written, or the one it
//    was writing.
// 2. Two writers at once (as two programs on one folder would be without the lock): two children
//    save records of their own, while this process reads "save.json" all the time; every read must
//    find one whole record (never an empty or torn file), and after both are killed the save must
//    load cleanly and hold the last or the in-progress save of one of them. The temporary files the
//    killed writers leave are cleared by the next writer.
//
// Each part is repeated --kills times.
//
//   save-kill-check [--kills N] [--seed S] FOLDER      exit 0 when every kill was survived

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "DemoGameCore/logic/RootSaveData.h"
#include "gamelib/context/IFrontend.h"
#include "gamelib/save/file/AtomicFile.h"
#include "gamelib/save/file/FileSaveTool.h"
#include "gamelib/save/file/SaveRecordJson.h"

namespace {

const std::string COUNTER = "ENUM_RESC@COIN";
const std::string STAGES[] = {"STAGEID_1", "STAGEID_2"};

class QuietFrontend : public IFrontend {
public:
    std::vector<std::string> fileGetChilePathNames(const std::string&) override { return {}; }
    std::string fileGetContent(const std::string&) override { return ""; }
    void log(const std::string&, const std::string& message) override {
        if (message.rfind("error: ", 0) == 0) std::cerr << message << '\n';
    }
};

// A stage-sized island whose coin amount counts the saves of one writer (told apart by the stage).
RootSaveData recordNumber(int64_t n, int writer) {
    GameplaySaveData game;
    game.stageId = STAGES[writer];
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
[[noreturn]] void saveForever(const std::string& folder, int64_t first, int writer, int reportFd) {
    QuietFrontend frontend;
    FileSaveTool<RootSaveData> tool(frontend, folder, RootSaveData::Factory::INSTANCE);
    for (int64_t n = first;; ++n) {
        if (!tool.writeRootSaveData(recordNumber(n, writer))) _exit(3);
        if (::write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
    }
}

struct Loaded {
    std::optional<int64_t> counter;
    int writer = 0;
    std::string problem;
};

Loaded counterOf(const RootSaveData& root) {
    if (!root.gameplaySave) return {std::nullopt, 0, "no game in the save"};
    const int64_t* counter = root.gameplaySave->ownResoueces.findValue(COUNTER);
    if (!counter) return {std::nullopt, 0, "no counter in the save"};
    return {*counter, root.gameplaySave->stageId == STAGES[1] ? 1 : 0, ""};
}

Loaded loadSave(const std::string& folder) {
    QuietFrontend frontend;
    FileSaveTool<RootSaveData> tool(frontend, folder, RootSaveData::Factory::INSTANCE);
    if (!tool.hasRootSave()) return {std::nullopt, 0, "no save"};
    std::optional<RootSaveData> root = tool.readRootSaveData();
    const SaveReadReport report = tool.lastReadReport();
    if (report.damagedFileFound) return {std::nullopt, 0, "the save was damaged"};
    if (report.restoredFromBackup) return {std::nullopt, 0, "the save came from its backup"};
    if (!root) return {std::nullopt, 0, "no save"};
    return counterOf(*root);
}

// What a reader that never writes finds in "save.json" now: a whole record, or the reason it is not
// one. A missing file (before the first save) is no problem.
std::optional<std::string> readProblem(const std::filesystem::path& save) {
    const int fd = ::open(save.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? std::nullopt : std::optional<std::string>("cannot open the save");
    std::string text;
    char buffer[16384];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    if (text.empty()) return "an empty save";
    try {
        const PairRootSaveParts parts = SaveRecordJson::fromJsonText(text);
        if (!parts.gameplaySave || !parts.gameplaySave->ownResoueces.contains(COUNTER))
            return "a save without the counter";
    } catch (const SaveFormatError& e) {
        return std::string("a torn save: ") + e.what();
    }
    return std::nullopt;
}

struct Child {
    pid_t pid = -1;
    int reportFd = -1;
};

Child startWriter(const std::string& folder, int64_t first, int writer) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (pid == 0) {
        ::close(pipeFds[0]);
        saveForever(folder, first, writer, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    return {pid, pipeFds[0]};
}

// Kills the child and returns the last save it reported, or nothing; false when it ended by itself.
bool killWriter(const Child& child, std::optional<int64_t>& reported, int kill) {
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    int64_t n = 0;
    while (::read(child.reportFd, &n, sizeof n) == static_cast<ssize_t>(sizeof n)) reported = n;
    ::close(child.reportFd);
    if (!WIFSIGNALED(status)) {
        std::cerr << "kill " << kill << ": a saving child ended by itself (status " << status << ")\n";
        return false;
    }
    return true;
}

void pauseMicroseconds(long wait) {
    const timespec pause{wait / 1000000, (wait % 1000000) * 1000};
    ::nanosleep(&pause, nullptr);
}

int oneWriter(const std::string& folder, int kills, std::mt19937_64& random) {
    // Up to 40 ms: a save of this size takes a few milliseconds, so kills land before, during and
    // between the steps of a save (temporary file, flush, backup, rename, folder flush).
    std::uniform_int_distribution<long> delayMicroseconds(0, 40000);
    int64_t next = 1;
    int64_t writes = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        const Child child = startWriter(folder, next, 0);
        pauseMicroseconds(delayMicroseconds(random));
        std::optional<int64_t> reported;
        if (!killWriter(child, reported, kill)) return 1;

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
    std::cout << "save-kill-check: one writer: " << kills << " kills survived, " << writes
              << " saves written; every kill left a save that loads cleanly and lost at most the save in "
                 "progress\n";
    return 0;
}

int twoWriters(const std::string& folder, int kills, std::mt19937_64& random) {
    std::uniform_int_distribution<long> delayMicroseconds(0, 40000);
    const std::filesystem::path save = std::filesystem::path(folder) / SaveFile::fileName;
    std::array<int64_t, 2> next{1, 1};
    // What the save may hold of each writer: its last save reported written and the one it was
    // writing, or, in a round where it wrote none, what it could hold before and the save it began.
    std::array<std::set<int64_t>, 2> possible;
    int64_t reads = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        const std::array<Child, 2> children{startWriter(folder, next[0], 0), startWriter(folder, next[1], 1)};
        // Both write while this reader reads, until the kill.
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::microseconds(delayMicroseconds(random));
        do {
            if (const std::optional<std::string> problem = readProblem(save)) {
                std::cerr << "kill " << kill << ": a reader found " << *problem << " while two wrote\n";
                for (const Child& child : children) ::kill(child.pid, SIGKILL);
                return 1;
            }
            ++reads;
        } while (std::chrono::steady_clock::now() < until);
        std::array<std::optional<int64_t>, 2> reported;
        for (int w = 0; w < 2; ++w)
            if (!killWriter(children[static_cast<std::size_t>(w)], reported[static_cast<std::size_t>(w)],
                            kill))
                return 1;

        for (std::size_t i = 0; i < 2; ++i) {
            if (reported[i]) {
                possible[i] = {*reported[i], *reported[i] + 1};
            } else {
                possible[i].insert(next[i]);
            }
            next[i] = reported[i].value_or(next[i]) + 2;
        }
        const Loaded loaded = loadSave(folder);
        if (!loaded.counter) {
            if (loaded.problem == "no save" && !reported[0] && !reported[1]) continue;
            std::cerr << "kill " << kill << ": " << loaded.problem << '\n';
            return 1;
        }
        if (!possible[static_cast<std::size_t>(loaded.writer)].contains(*loaded.counter)) {
            std::cerr << "kill " << kill << ": the save holds save " << *loaded.counter << " of writer "
                      << loaded.writer << ", which it cannot have been given\n";
            return 1;
        }
    }
    // The killed writers' temporary files go with the next save.
    QuietFrontend frontend;
    FileSaveTool<RootSaveData> tool(frontend, folder, RootSaveData::Factory::INSTANCE);
    if (!tool.writeRootSaveData(recordNumber(next[0], 0))) return 1;
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        left.insert(entry.path().filename().string());
    if (left != std::set<std::string>{"save.json", "save.json.bak"}) {
        std::cerr << "two writers: files left in the folder:";
        for (const std::string& name : left) std::cerr << ' ' << name;
        std::cerr << '\n';
        return 1;
    }
    std::cout << "save-kill-check: two writers: " << kills << " kills survived, " << reads
              << " reads in between each found a whole save, and every kill left a save that loads cleanly\n";
    return 0;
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
    if (oneWriter(folder, kills, random) != 0) return 1;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return twoWriters(folder, kills, random);
}

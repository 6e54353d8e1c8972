#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gamelib/context/IdleGameplayExport.h"
#include "gamelib/offline/CatchUpRun.h"
#include "offline/IslandStatistics.h"

// What happened during a catch-up: for the "While you were away" board.
struct AwayReport {
    int64_t seconds = 0;
    // The time away was longer than the catch-up counts (AwayTime::MAX_AWAY_SECONDS).
    bool capped = false;
    // Coins, wood and carbon: the change of each.
    std::vector<std::pair<std::string, int64_t>> resourceChanges;
    ActorTally actors;
    // Achievement ids unlocked meanwhile, in unlock order, and their shown names.
    std::vector<std::string> unlockedAchievements;
    std::vector<std::string> unlockedAchievementNames;
};

// The island's catch-up after time away: runs seconds × frame rate logic frames of the core with
// nobody clicking, feeding the statistics as it goes, and tells what changed. Nothing is saved
// here; the caller saves once the player has seen the report.
class OfflineCatchUp {
public:
    OfflineCatchUp(IdleGameplayExport& gameplay, IslandStatistics& statistics, int64_t seconds,
                   CatchUpRun::SteadyNow now = CatchUpRun::systemNow());

    bool runFor(std::chrono::nanoseconds budget) { return run_.runFor(budget); }
    const CatchUpRun& run() const { return run_; }
    // Meaningful once run().finished().
    AwayReport report() const;

private:
    IdleGameplayContext* context;
    IslandStatistics* statistics;
    int64_t seconds;
    std::vector<int64_t> amountsBefore;
    ActorTally tallyBefore;
    std::size_t unlockedBefore;
    CatchUpRun run_;
};

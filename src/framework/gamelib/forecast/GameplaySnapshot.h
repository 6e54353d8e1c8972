#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gamelib/context/IFrontend.h"

class IdleGameplayContext;
class RandomSource;

// A copy of a running game that holds everything its future depends on: the amounts and the
// changes gathered for the next frame step, every construction with its components' timers and
// counters, both queues, the buffs, the unlocked sets, the achievements' state, the random sources'
// states and the logic clock. Made from the live game between two logic frames, never from a save
// record (which starts every timer again), so that running the same logic frames on it reaches
// exactly the state the game reaches when the player does nothing.
//
// It runs on its own: its context, frontend (which drops the log) and random sources belong to it,
// so another thread may run it while the game goes on. It shares with the game only what never
// changes while a game runs: the dictionary (which must be safe to read from another thread) and the
// constructions' description texts.
class GameplaySnapshot {
public:
    // On the game's thread, between two logic frames; `clockCount` is the live logic clock's count.
    GameplaySnapshot(const IdleGameplayContext& live, int64_t clockCount);
    ~GameplaySnapshot();
    GameplaySnapshot(const GameplaySnapshot&) = delete;
    GameplaySnapshot& operator=(const GameplaySnapshot&) = delete;

    IdleGameplayContext& context() { return *context_; }
    const IdleGameplayContext& context() const { return *context_; }

    // One logic frame of the copy, the same as the running game's core.
    void onLogicFrame();
    // The logic clock: the live count when taken, and one more for every frame run since.
    int64_t clockCount() const { return clockCount_; }
    int64_t framesRun() const { return framesRun_; }

    // The copy of one of the game's random sources, or nullptr when nothing copied draws from it.
    const RandomSource* randomCopyOf(const RandomSource& live) const;
    RandomSource* randomCopyOf(const RandomSource& live);

    // Every field the future of a game depends on, one line each in a fixed order: two games whose
    // lines are equal go on alike. Its own lines are those of its context (describeGameplayState).
    static std::vector<std::string> describeGameplayState(const IdleGameplayContext& context);

private:
    class DroppingFrontend : public IFrontend {
    public:
        std::vector<std::string> fileGetChilePathNames(const std::string& folder) override;
        std::string fileGetContent(const std::string& file) override;
        void log(const std::string&, const std::string&) override {}
    };

    // Declared before the context, which is destroyed first: its constructions use both.
    DroppingFrontend frontend;
    std::vector<std::pair<const RandomSource*, std::unique_ptr<RandomSource>>> randoms;
    std::unique_ptr<IdleGameplayContext> context_;
    int64_t clockCount_;
    int64_t framesRun_ = 0;
};

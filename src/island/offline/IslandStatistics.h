#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "gamelib/context/GameplayListeners.h"
#include "gamelib/event/EventListeners.h"
#include "gamelib/portable/OrderedMap.h"

class IdleGameplayContext;

// What the government and the organization did.
struct ActorTally {
    int64_t rewards = 0;
    int64_t rewardCoins = 0;
    int64_t fines = 0;
    int64_t fineCoins = 0;
    int64_t shutdowns = 0;

    ActorTally operator-(const ActorTally& earlier) const {
        return {rewards - earlier.rewards, rewardCoins - earlier.rewardCoins, fines - earlier.fines,
                fineCoins - earlier.fineCoins, shutdowns - earlier.shutdowns};
    }
    bool operator==(const ActorTally&) const = default;
};

// Per resource, the amounts paid and gained by the constructions of one kind.
struct KindFlow {
    OrderedMap<std::string, int64_t> paid;
    OrderedMap<std::string, int64_t> gained;
};

// The island's statistics, kept in memory only: the amounts of coins, wood and carbon sampled
// every ten seconds of logic time, their change in each of the last hundred seconds, what each
// construction kind really paid and gained in the last ten seconds, and what the government and
// the organization did. The host calls onLogicFrame after each logic frame of the core.
class IslandStatistics : public ILogicFrameListener,
                         public IConstructionOutputListener,
                         public INotificationBoardCallerAndCallback {
public:
    static constexpr int32_t SAMPLE_SECONDS = 10;
    // An hour of samples for the board.
    static constexpr std::size_t HOUR_SAMPLES = 360;
    static constexpr std::size_t CHANGE_SECONDS = 100;
    static constexpr std::size_t FLOW_SECONDS = 10;

    // The sampled resources, in chart order.
    static const std::vector<std::string>& sampledResources();

    // keepWholeRun keeps every sample (the simulator's chart); otherwise the last hour.
    // Starts empty, with a sample of the current amounts; joins the context's event manager and
    // output listener until it goes.
    IslandStatistics(IdleGameplayContext& context, bool keepWholeRun = false);
    ~IslandStatistics() override;
    IslandStatistics(const IslandStatistics&) = delete;
    IslandStatistics& operator=(const IslandStatistics&) = delete;

    void onLogicFrame() override;
    void onConstructionOutput(const BaseConstruction& construction, const std::vector<ResourcePair>& paid,
                              const std::vector<ResourcePair>& gained) override;
    void hideNotificationMaskBoard() override {}
    void showNotificationMaskBoard(const std::string& data) override;

    // The samples of resource i of sampledResources(), oldest first, SAMPLE_SECONDS apart; the
    // first is the amount when the statistics started (or, trimmed, an hour ago).
    const std::deque<int64_t>& samples(std::size_t resource) const { return samples_[resource]; }
    // Logic seconds of the first kept sample since the statistics started.
    int64_t firstSampleSecond() const { return firstSampleSecond_; }
    // The change of resource i in each whole second of the last hundred, oldest first.
    const std::deque<int64_t>& changesPerSecond(std::size_t resource) const { return changes_[resource]; }
    // What each kind paid and gained over the last whole seconds (up to ten), and over how many.
    OrderedMap<std::string, KindFlow> recentFlow() const;
    std::size_t recentFlowSeconds() const { return flowSeconds.size(); }
    const ActorTally& tally() const { return tally_; }
    int64_t frames() const { return frames_; }

private:
    IdleGameplayContext* context;
    bool keepWholeRun;
    int64_t frames_ = 0;
    int64_t firstSampleSecond_ = 0;
    std::vector<std::deque<int64_t>> samples_;
    std::vector<std::deque<int64_t>> changes_;
    std::vector<int64_t> amountsAtLastSecond;
    OrderedMap<std::string, KindFlow> currentSecond;
    std::deque<OrderedMap<std::string, KindFlow>> flowSeconds;
    ActorTally tally_;
};

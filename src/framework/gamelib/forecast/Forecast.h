#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamelib/event/EventListeners.h"
#include "gamelib/resource/ResourcePack.h"

class GameplaySnapshot;
class IdleGameplayContext;

// Something a forecast meets, at the frame after which it has happened (frame 1 is the first
// forecast frame).
struct ForecastEvent {
    // An achievement unlocked; `subject` is its id, `detail` its name.
    static constexpr const char* ACHIEVEMENT = "achievement";

    int64_t frame = 0;
    // ACHIEVEMENT, or a kind of the game's own (see IForecastNoticeReader).
    std::string kind;
    std::string subject;
    std::string detail;
    int64_t amount = 0;

    bool operator==(const ForecastEvent&) const = default;
};

// What a game's notification texts mean for a forecast: its actors announce what they did only as
// texts, so the game reads them. None for a text that is no event.
class IForecastNoticeReader {
public:
    virtual ~IForecastNoticeReader() = default;
    // Called as the notice is sent, with the snapshot's context as it is then.
    virtual std::optional<ForecastEvent> readNotice(const std::string& text,
                                                    const IdleGameplayContext& context) const = 0;
};

// How far a forecast looks and what it keeps.
struct ForecastPlan {
    // Logic frames of the forecast proper: samples and events are kept within them.
    int64_t frames = 0;
    // A sample of the amounts at frame 0 and every this many frames, and at the last; 0: none.
    int64_t sampleEveryFrames = 0;
    std::vector<std::string> sampledResources;
    // Prices: the first frame after which the store covers each (0 when it does already).
    std::vector<ResourcePairs> goals;
    // While a goal is still open after `frames`, the forecast goes on to this frame for the goals
    // alone (no samples, no events); not beyond `frames` when smaller.
    int64_t goalFrames = 0;
};

struct ForecastSample {
    int64_t frame = 0;
    // In the order of the plan's sampledResources.
    std::vector<int64_t> amounts;

    bool operator==(const ForecastSample&) const = default;
};

struct ForecastResult {
    // The live logic clock when the snapshot was taken.
    int64_t startClock = 0;
    int64_t framesRun = 0;
    std::vector<ForecastSample> samples;
    std::vector<ForecastEvent> events;
    // Per goal of the plan: the frame it is covered after, or none (not yet, or not within the
    // plan's goal frames once the forecast is finished).
    std::vector<std::optional<int64_t>> goalReached;
    // Samples and events are complete: the forecast ran its `frames`.
    bool chartDone = false;
    // Nothing more will change.
    bool finished = false;

    bool operator==(const ForecastResult&) const = default;
};

// Runs a plan's logic frames on a snapshot of the game, as the game would run them while nobody
// clicks, keeping samples of the amounts, the events it meets and when each price is covered.
// Resumable: it runs in steps of frames or of a time budget, on whichever thread holds it.
class Forecast {
public:
    using SteadyNow = std::function<std::chrono::steady_clock::time_point()>;

    // The player's action (may be empty) happens on the snapshot before its first frame, as a click
    // between two logic frames; what it sets off at once are events of frame 0. `reader` (may be
    // null) reads the game's notices; it must outlive the forecast.
    using Action = std::function<void(IdleGameplayContext&)>;
    Forecast(std::unique_ptr<GameplaySnapshot> snapshot, ForecastPlan plan,
             const IForecastNoticeReader* reader = nullptr, const Action& action = {});
    ~Forecast();
    Forecast(const Forecast&) = delete;
    Forecast& operator=(const Forecast&) = delete;

    // Runs up to `frames` more logic frames; true once finished.
    bool runFrames(int64_t frames);
    // Runs frames until finished or the budget is used: the clock is looked at every few frames, and
    // it stops where the next few, as long as the last, would end past the budget.
    bool runFor(std::chrono::nanoseconds budget, const SteadyNow& now);
    bool finished() const { return result_.finished; }
    const ForecastResult& result() const { return result_; }
    const ForecastPlan& plan() const { return plan_; }
    // The snapshot's context as the forecast has brought it so far.
    const IdleGameplayContext& context() const;

    // Called after each frame of the forecast proper, with the frame's number: the simulator's
    // report rows come from here.
    std::function<void(int64_t frame, const IdleGameplayContext&)> afterFrame;

    // Frames between two looks at the clock in runFor: a look costs more than a quiet frame.
    static constexpr int64_t FRAMES_PER_CLOCK_LOOK = 64;

private:
    // Hears the snapshot's achievement and notification notices for the forecast.
    class Notices : public IAchievementUnlockCallback, public INotificationBoardCallerAndCallback {
    public:
        explicit Notices(Forecast& owner) : owner(&owner) {}
        void hideAchievementMaskBoard() override {}
        void showAchievementMaskBoard(const AbstractAchievement& prototype) override;
        void hideNotificationMaskBoard() override {}
        void showNotificationMaskBoard(const std::string& data) override;

    private:
        Forecast* owner;
    };

    void record(ForecastEvent event);
    int64_t lastFrame() const;
    void sample();
    void checkGoals();
    void step();

    std::unique_ptr<GameplaySnapshot> snapshot;
    ForecastPlan plan_;
    const IForecastNoticeReader* reader;
    ForecastResult result_;
    int64_t openGoals = 0;
    // The frame being run, whose notices are its events.
    int64_t runningFrame = 0;
    Notices notices{*this};
};

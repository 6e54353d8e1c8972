#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DemoGameCore/logic/VerdaloForecastNotices.h"
#include "gamelib/construction/ConstructionActions.h"
#include "gamelib/forecast/Forecast.h"
#include "gamelib/forecast/ForecastService.h"
#include "gamelib/resource/ResourcePack.h"

class BaseConstruction;
class IdleGameplayContext;

namespace NewUI {

// The action a board's forecast shows beside "as is": on a snapshot, as its button does it.
struct PlannedAction {
    ConstructionAction action;
    std::vector<std::string> targetIds;
    // The button's label, with the bulk's count.
    std::string label;

    bool operator==(const PlannedAction&) const = default;
};

// What the shown board wants of its forecast: the action of the button under the pointer or last
// clicked (none: "as is" alone), and the prices of its grey buttons that only the store holds back.
struct PlanAhead {
    std::optional<PlannedAction> action;
    std::vector<ResourcePairs> prices;

    bool operator==(const PlanAhead&) const = default;
};

// The forecasts of the shown board, "as is" and "with this action", made off the display path: the
// snapshots are taken here, on the game's thread, and run by the service (on its workers, or in
// slices of at most SLICE per display frame where there are no threads). Results are polled at the
// board's refreshes; the ones shown stay until newer ones arrive.
class BoardForecast {
public:
    enum class Horizon : std::uint8_t { TEN_MINUTES, HOUR };
    // How far a price is looked for.
    static constexpr int64_t READY_SECONDS = 24 * 3600;
    // Nobody clicking, the game goes on exactly as forecast, so the shown forecasts stay true; they are
    // made again, once finished, when a tenth of their horizon has passed, so the chart looks ahead.
    static constexpr int64_t REFRESH_PARTS = 10;
    // Samples of a chart, besides the first.
    static constexpr int64_t CHART_STEPS = 120;
    // The browser's share of a display frame.
    static constexpr std::chrono::milliseconds SLICE{4};
    // The amounts charted, in this order.
    static const std::vector<std::string>& chartedResources();

    BoardForecast() = default;
    BoardForecast(const BoardForecast&) = delete;
    BoardForecast& operator=(const BoardForecast&) = delete;

    // `makeService` makes the service at the first forecast wanted (so no worker waits in a game
    // whose boards stay closed); none: no forecasts. `liveClock` gives the game's logic clock (none:
    // the forecasts shown are taken as new, and are made again only when what is wanted changes).
    void attach(std::function<std::unique_ptr<ForecastService>()> makeService, IdleGameplayContext* context,
                std::function<int64_t()> liveClock);
    bool active() const { return makeService && context != nullptr; }

    // At every refresh of the shown board: takes the newest results, and hands in new forecasts when
    // the model, the plan or the horizon changed, the player acted, or the shown ones grew old.
    void want(const BaseConstruction& model, const PlanAhead& plan);
    // The board closed: nothing more is wanted, and the forecasts in work are dropped.
    void forget();
    // The player clicked an action: the game is no longer what the forecasts started from.
    void playerActed() { acted = true; }
    Horizon horizon() const { return horizon_; }
    void setHorizon(Horizon horizon) { horizon_ = horizon; }
    // Runs the service's slices when it has no workers; nothing otherwise.
    void runSlice();

    const std::shared_ptr<const ForecastResult>& asIs() const { return asIsShown.result; }
    const std::shared_ptr<const ForecastResult>& withAction() const { return withShown.result; }
    // The action of the "with" result shown.
    const std::optional<PlannedAction>& shownAction() const { return withShown.action; }
    Horizon shownHorizon() const { return asIsShown.horizon; }
    int64_t framesPerSecond() const;
    // Logic frames the game has run since the snapshot of a result.
    int64_t ageOf(const ForecastResult& result) const;
    // Whole seconds from now until a frame of a result (rounded up; 0 when it has passed).
    int64_t secondsUntil(const ForecastResult& result, int64_t frame) const;

    struct Ready {
        enum class State : std::uint8_t { UNKNOWN, IN, NOT_WITHIN_A_DAY } state = State::UNKNOWN;
        int64_t seconds = 0;
    };
    // When the store will cover a price the board asked about, if nobody clicks.
    Ready ready(const ResourcePairs& price) const;

    ForecastService* serviceForTests() const { return service.get(); }

private:
    struct Shown {
        ForecastService::Ticket ticket = 0;
        std::shared_ptr<const ForecastResult> result;
        std::optional<PlannedAction> action;
        std::vector<ResourcePairs> prices;
        Horizon horizon = Horizon::TEN_MINUTES;
    };

    void request(const BaseConstruction& model, const PlanAhead& plan);
    ForecastPlan planFor(const std::vector<ResourcePairs>& prices) const;
    // Takes the ticket's newest result into `shown` (a finished one ends its ticket's wait).
    void poll(Shown& wanted, Shown& shown);
    int64_t now() const { return liveClock ? liveClock() : 0; }

    std::function<std::unique_ptr<ForecastService>()> makeService;
    std::unique_ptr<ForecastService> service;
    IdleGameplayContext* context = nullptr;
    std::function<int64_t()> liveClock;
    VerdaloForecastNotices notices;
    Horizon horizon_ = Horizon::TEN_MINUTES;

    // What was last handed in, and the results shown.
    std::string wantedModel;
    PlanAhead wantedPlan;
    Horizon wantedHorizon = Horizon::TEN_MINUTES;
    bool acted = false;
    Shown asIsWanted;
    Shown withWanted;
    Shown asIsShown;
    Shown withShown;
};

}  // namespace NewUI

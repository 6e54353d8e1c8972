/*
 * Looks ahead for the shown board by simulating snapshots of the game: one left alone and, if the
 * plan has an action, one with that action applied. After attach(), repeated calls to want() drive
 * it: they poll both tickets, then hand in new simulations through request() when needed. The
 * wanted records hold the tickets in work; the shown ones hold the latest results with the prices,
 * action and horizon they were asked with, which ready() reads.
 */
#include "NewUI/board/BoardForecast.h"

#include <algorithm>

#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/forecast/GameplaySnapshot.h"

namespace NewUI {

const std::vector<std::string>& BoardForecast::chartedResources() {
    static const std::vector<std::string> resources = {ResourceType::COIN, ResourceType::WOOD,
                                                       ResourceType::CARBON};
    return resources;
}

void BoardForecast::attach(std::function<std::unique_ptr<ForecastService>()> theMakeService,
                           IdleGameplayContext* theContext, std::function<int64_t()> theLiveClock) {
    // Tickets are cancelled through the old service, so this must come before the reset.
    forget();
    service.reset();
    makeService = std::move(theMakeService);
    context = theContext;
    liveClock = std::move(theLiveClock);
}

ForecastPlan BoardForecast::planFor(const std::vector<ResourcePairs>& prices) const {
    const int64_t fps = context->LOGIC_FRAME_PER_SECOND;
    const int64_t seconds = horizon_ == Horizon::HOUR ? 3600 : 600;
    ForecastPlan plan;
    // At 30 frames a second, ten minutes give 18000 frames and a sample every 150; an hour gives
    // 108000 and 900.
    plan.frames = seconds * fps;
    plan.sampleEveryFrames = plan.frames / CHART_STEPS;
    plan.sampledResources = chartedResources();
    plan.goals = prices;
    plan.goalFrames = prices.empty() ? 0 : READY_SECONDS * fps;
    return plan;
}

void BoardForecast::request(const BaseConstruction& model, const PlanAhead& plan) {
    if (asIsWanted.ticket != 0) service->cancel(asIsWanted.ticket);
    if (withWanted.ticket != 0) service->cancel(withWanted.ticket);
    asIsWanted = Shown{};
    withWanted = Shown{};
    if (model.id != wantedModel) {
        // Another construction's forecasts say nothing of this one.
        asIsShown = Shown{};
        withShown = Shown{};
    }
    wantedModel = model.id;
    wantedPlan = plan;
    wantedHorizon = horizon_;
    // One clock reading serves both snapshots, so the two forecasts start at the same frame and
    // can be compared.
    const int64_t clock = now();
    acted = false;

    asIsWanted.prices = plan.prices;
    asIsWanted.horizon = horizon_;
    asIsWanted.ticket = service->submit(std::make_unique<Forecast>(
        std::make_unique<GameplaySnapshot>(*context, clock), planFor(plan.prices), &notices));
    if (!plan.action) {
        withShown = Shown{};
        return;
    }
    withWanted.action = plan.action;
    withWanted.horizon = horizon_;
    // Copied so that the callback does not depend on the caller's plan, which may be gone when the
    // forecast runs.
    const PlannedAction action = *plan.action;
    // No goals here: ready() looks up prices in the as-is result alone.
    withWanted.ticket = service->submit(
        std::make_unique<Forecast>(std::make_unique<GameplaySnapshot>(*context, clock), planFor({}), &notices,
                                   [action](IdleGameplayContext& future) {
                                       BulkActions::apply(future, action.action, action.targetIds);
                                   }));
}

void BoardForecast::poll(Shown& wanted, Shown& shown) {
    if (wanted.ticket == 0) return;
    std::shared_ptr<const ForecastResult> latest = service->result(wanted.ticket);
    if (latest == nullptr || latest == shown.result) return;
    // The whole record is copied, so that the prices keep the order of goalReached and the action
    // matches the result.
    shown = wanted;
    shown.result = std::move(latest);
    if (shown.result->finished) {
        service->cancel(wanted.ticket);
        wanted.ticket = 0;
    }
}

void BoardForecast::want(const BaseConstruction& model, const PlanAhead& plan) {
    if (!active()) return;
    if (service == nullptr) service = makeService();
    poll(asIsWanted, asIsShown);
    poll(withWanted, withShown);
    const bool changed = model.id != wantedModel || !(plan == wantedPlan) || horizon_ != wantedHorizon;
    // Made again only once finished, so that a long look for a price is not started over and over.
    const bool finished = asIsWanted.ticket == 0 && asIsShown.result != nullptr && asIsShown.result->finished;
    // With ten minutes at 30 frames a second, 18000 frames, a finished result counts as old from
    // an age of 1800 frames, one minute, as 1800 * 10 reaches 18000.
    const bool old = finished && liveClock && ageOf(*asIsShown.result) * REFRESH_PARTS >= planFor({}).frames;
    if (changed || acted || old) request(model, plan);
}

void BoardForecast::forget() {
    if (service != nullptr) {
        if (asIsWanted.ticket != 0) service->cancel(asIsWanted.ticket);
        if (withWanted.ticket != 0) service->cancel(withWanted.ticket);
    }
    asIsWanted = withWanted = asIsShown = withShown = Shown{};
    // An empty id makes the next want() see a change, even for the same construction, provided its
    // own id is not empty.
    wantedModel.clear();
    wantedPlan = PlanAhead{};
}

void BoardForecast::runSlice() {
    if (service != nullptr && service->mode() == ForecastService::Mode::SLICED) service->runSlice(SLICE);
}

int64_t BoardForecast::ageOf(const ForecastResult& result) const {
    return liveClock ? std::max<int64_t>(now() - result.startClock, 0) : 0;
}

int64_t BoardForecast::framesPerSecond() const {
    return context != nullptr ? context->LOGIC_FRAME_PER_SECOND : 30;
}

int64_t BoardForecast::secondsUntil(const ForecastResult& result, int64_t frame) const {
    const int64_t fps = framesPerSecond();
    const int64_t frames = std::max<int64_t>(frame - ageOf(result), 0);
    // Rounds up: at 30 frames a second, 100 frames left give 129 / 30 = 4 seconds, and 90 give 119
    // / 30 = 3.
    return (frames + fps - 1) / fps;
}

BoardForecast::Ready BoardForecast::ready(const ResourcePairs& price) const {
    Ready answer;
    const ForecastResult* result = asIsShown.result.get();
    if (result == nullptr) return answer;
    // The price's place in this list is also its goal's index. A price the shown result was not
    // asked about stays UNKNOWN, as does one not reached while the forecast still runs.
    const auto found = std::find(asIsShown.prices.begin(), asIsShown.prices.end(), price);
    if (found == asIsShown.prices.end()) return answer;
    const std::optional<int64_t>& reached =
        result->goalReached.at(static_cast<std::size_t>(found - asIsShown.prices.begin()));
    if (reached) {
        answer.state = Ready::State::IN;
        answer.seconds = secondsUntil(*result, *reached);
    } else if (result->finished) {
        answer.state = Ready::State::NOT_WITHIN_A_DAY;
    }
    return answer;
}

}  // namespace NewUI

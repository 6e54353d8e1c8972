/*
 * Steps a private snapshot frame by frame and collects samples, events and the frames at which
 * prices are covered. The constructor deals with frame 0, and step() with each later one;
 * runFrames() and runFor() only repeat step() until the result is finished. Notices arrive from
 * the snapshot's event manager while a frame runs and reach the result through record().
 */
#include "gamelib/forecast/Forecast.h"

#include <algorithm>
#include <stdexcept>

#include "gamelib/achievement/AbstractAchievement.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/forecast/GameplaySnapshot.h"

Forecast::Forecast(std::unique_ptr<GameplaySnapshot> theSnapshot, ForecastPlan plan,
                   const IForecastNoticeReader* noticeReader, const Action& action)
    : snapshot(std::move(theSnapshot)), plan_(std::move(plan)), reader(noticeReader) {
    if (snapshot == nullptr) throw std::invalid_argument("Forecast: no snapshot");
    plan_.frames = std::max<int64_t>(plan_.frames, 0);
    // Keeps the goal limit from falling before the chart's end: frames 100 with goalFrames 40
    // becomes 100 and 100.
    plan_.goalFrames = std::max(plan_.goalFrames, plan_.frames);
    result_.startClock = snapshot->clockCount();
    result_.goalReached.assign(plan_.goals.size(), std::nullopt);
    openGoals = static_cast<int64_t>(plan_.goals.size());
    // Must come before the action, or the notices it sets off would be lost.
    snapshot->context().eventManager->registerListener(&notices);
    if (action) action(snapshot->context());
    // Taken after the action, so the row of frame 0 already shows what it cost or gave.
    sample();
    checkGoals();
    result_.chartDone = plan_.frames == 0;
    result_.finished = result_.chartDone && (openGoals == 0 || plan_.goalFrames == 0);
}

Forecast::~Forecast() {
    // `notices` is declared after `snapshot` and so destroyed first; the event manager would be
    // left with a dangling pointer.
    snapshot->context().eventManager->unregisterListener(&notices);
}

const IdleGameplayContext& Forecast::context() const {
    return snapshot->context();
}

int64_t Forecast::lastFrame() const {
    // Shrinks when the last goal closes: with frames 100 and goalFrames 500, a last goal met at
    // frame 230 ends the forecast there.
    return openGoals > 0 ? plan_.goalFrames : plan_.frames;
}

bool Forecast::runFrames(int64_t frames) {
    for (int64_t i = 0; i < frames && !result_.finished; ++i) step();
    return result_.finished;
}

bool Forecast::runFor(std::chrono::nanoseconds budget, const SteadyNow& now) {
    auto last = now();
    const auto end = last + budget;
    while (!result_.finished) {
        // Runs before the first look at the budget, so even a zero budget makes progress.
        runFrames(FRAMES_PER_CLOCK_LOOK);
        // Stops before a run of frames that, as long as the last one, would end past the budget.
        const auto looked = now();
        const auto lastRun = looked - last;
        last = looked;
        if (looked + lastRun > end) break;
    }
    return result_.finished;
}

void Forecast::step() {
    // Set before the frame runs, so that notices sent during it carry its number.
    runningFrame = result_.framesRun + 1;
    snapshot->onLogicFrame();
    result_.framesRun = runningFrame;
    if (runningFrame <= plan_.frames) {
        if (afterFrame) afterFrame(runningFrame, snapshot->context());
        // With 100 frames and a sample every 30, the rows are at 0, 30, 60, 90 and 100.
        if (plan_.sampleEveryFrames > 0 &&
            (runningFrame % plan_.sampleEveryFrames == 0 || runningFrame == plan_.frames)) {
            sample();
        }
        if (runningFrame == plan_.frames) result_.chartDone = true;
    }
    // Comes before the finish test, because closing a goal can lower lastFrame().
    checkGoals();
    if (result_.chartDone && result_.framesRun >= lastFrame()) result_.finished = true;
}

void Forecast::sample() {
    if (plan_.sampleEveryFrames <= 0 || plan_.sampledResources.empty()) return;
    const StorageManager& storage = *snapshot->context().storageManager;
    ForecastSample row;
    row.frame = result_.framesRun;
    row.amounts.reserve(plan_.sampledResources.size());
    for (const std::string& resource : plan_.sampledResources)
        row.amounts.push_back(storage.getResourceNumOrZero(resource));
    result_.samples.push_back(std::move(row));
}

void Forecast::checkGoals() {
    if (openGoals == 0) return;
    const StorageManager& storage = *snapshot->context().storageManager;
    for (std::size_t i = 0; i < plan_.goals.size(); ++i) {
        // A goal keeps its first frame even if the store drops below the price later.
        if (result_.goalReached[i] || !storage.isEnough(plan_.goals[i])) continue;
        result_.goalReached[i] = result_.framesRun;
        --openGoals;
    }
}

void Forecast::record(ForecastEvent event) {
    if (runningFrame > plan_.frames) return;
    event.frame = runningFrame;
    result_.events.push_back(std::move(event));
}

void Forecast::Notices::showAchievementMaskBoard(const AbstractAchievement& prototype) {
    ForecastEvent event;
    event.kind = ForecastEvent::ACHIEVEMENT;
    event.subject = prototype.id;
    event.detail = prototype.name;
    owner->record(std::move(event));
}

void Forecast::Notices::showNotificationMaskBoard(const std::string& data) {
    if (owner->reader == nullptr) return;
    if (std::optional<ForecastEvent> event = owner->reader->readNotice(data, owner->snapshot->context()))
        owner->record(std::move(*event));
}

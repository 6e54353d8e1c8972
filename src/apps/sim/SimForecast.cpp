/*
 * Runs a forecast on a snapshot of the game and writes its table, CSV, chart and event list. A
 * callback after each forecast frame feeds the chart and the periodic rows, while the starting and
 * closing rows are written outside it. Output files are opened before any frame is computed, so a
 * file that cannot be opened ends the run early.
 */
#include "sim/SimForecast.h"

#include <cstdio>
#include <fstream>
#include <optional>

#include "DemoGameCore/logic/VerdaloForecastNotices.h"
#include "gamelib/forecast/Forecast.h"
#include "gamelib/forecast/GameplaySnapshot.h"
#include "sim/SimChart.h"
#include "sim/SimGame.h"
#include "sim/SimOutputFiles.h"
#include "sim/SimReport.h"
#include "sim/SimulatorRun.h"

namespace {

std::string eventText(const ForecastEvent& event) {
    // Negative numbers bring their own sign, so a plus is added just above zero: +50, -50, 0.
    const std::string amount = (event.amount > 0 ? "+" : "") + std::to_string(event.amount);
    if (event.kind == ForecastEvent::ACHIEVEMENT) return "achievement " + event.subject + " unlocked";
    if (event.kind == VerdaloForecastNotices::REWARD) return "government reward, coins " + amount;
    if (event.kind == VerdaloForecastNotices::FINE) return "government fine, coins " + amount;
    if (event.kind == VerdaloForecastNotices::SHUTDOWN) {
        return std::string("organization shut the ") + (event.amount == 1 ? "factory" : "factories") +
               " at " + event.subject;
    }
    return event.kind + " " + event.subject;
}

void printEvents(std::ostream& out, const std::vector<ForecastEvent>& events, int32_t framesPerSecond) {
    out << "forecast events:" << (events.empty() ? " none" : "") << '\n';
    for (const ForecastEvent& event : events) {
        char time[32];
        // At 30 frames a second, frame 45 prints as 1.50; the fixed width keeps the texts aligned.
        std::snprintf(time, sizeof time, "%10.2f s  ",
                      static_cast<double>(event.frame) / static_cast<double>(framesPerSecond));
        out << time << eventText(event) << '\n';
    }
}

}  // namespace

int runForecast(const SimOptions& options, SimGame& game, std::ostream& out, std::ostream& err) {
    constexpr int32_t LOGIC_FRAME_PER_SECOND = SimGame::LOGIC_FRAME_PER_SECOND;
    // The caller must have made sure that forecastSeconds is set.
    const int64_t seconds = *options.forecastSeconds;
    const int64_t totalFrames = seconds * LOGIC_FRAME_PER_SECOND;
    const int64_t reportFrames = options.reportEverySeconds.value_or(0) * LOGIC_FRAME_PER_SECOND;

    SimOutputFiles files;
    if (const int opened = files.open(options, err); opened != SIM_EXIT_DONE) return opened;
    std::ofstream& csv = files.csv;

    const VerdaloForecastNotices notices;
    ForecastPlan plan;
    plan.frames = totalFrames;
    // The game has run no frame of its own: its clock starts at 0, as an idle run's would.
    Forecast forecast(std::make_unique<GameplaySnapshot>(game.context(), 0), plan, &notices);
    const IdleGameplayContext& future = forecast.context();
    std::optional<SimChart> chart;
    // The chart takes its first sample on construction, so it has to be made before the forecast
    // moves on.
    if (files.drawChart != nullptr) chart.emplace(future, totalFrames);
    SimReport report;
    if (options.reportEverySeconds) {
        report.row(out, SimRow::of(0, future));
        if (csv.is_open()) SimReport::csvRow(csv, 0, future);
    }
    forecast.afterFrame = [&](int64_t frame, const IdleGameplayContext& context) {
        if (chart) chart->onFrame(frame);
        // reportFrames is 0 without periodic reports; testing it first avoids a division by zero.
        if (reportFrames > 0 && frame % reportFrames == 0) {
            report.row(out, SimRow::of(frame / LOGIC_FRAME_PER_SECOND, context));
            if (csv.is_open()) SimReport::csvRow(csv, frame / LOGIC_FRAME_PER_SECOND, context);
        }
    };
    // The work is done in the condition: up to 65536 frames are asked for per call, until
    // runFrames returns true.
    while (!forecast.runFrames(1 << 16)) {
    }
    // Periodic rows fall on multiples alone: 100 seconds reported every 30 gives 0, 30, 60 and 90,
    // with no row at 100.
    if (!options.reportEverySeconds) {
        report.row(out, SimRow::of(seconds, future));
        if (csv.is_open()) SimReport::csvRow(csv, seconds, future);
    }
    // A failure here returns before the events and the unlocked list are printed.
    if (const int finished = files.finish(options, chart, seconds, err); finished != SIM_EXIT_DONE)
        return finished;
    printEvents(out, forecast.result().events, LOGIC_FRAME_PER_SECOND);
    SimReport::unlockedList(out, future);
    return SIM_EXIT_DONE;
}

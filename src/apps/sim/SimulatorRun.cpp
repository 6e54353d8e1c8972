/*
 * Runs one game from its options to an exit code. runSimulation takes the folder lock, builds the
 * SimGame, does an import first and an export last, and calls play between them when simPlays says
 * so. play loads or starts the gameplay, then either hands over to the forecast or steps through
 * logic frames, with the policy, autosaves, chart and reports timed by frame counts. A refused
 * import or an output file that cannot be opened ends the run at once, while failed autosaves are
 * counted and told at the end.
 */
#include "sim/SimulatorRun.h"

#include <fstream>
#include <memory>
#include <optional>

#include "DemoGameCore/logic/SaveInUseTexts.h"
#include "gamelib/context/ClockConstants.h"
#include "gamelib/context/LogicFrameHelper.h"
#include "gamelib/save/file/SaveFolderLock.h"
#include "sim/GreedyPolicy.h"
#include "sim/SimChart.h"
#include "sim/SimForecast.h"
#include "sim/SimGame.h"
#include "sim/SimOutputFiles.h"
#include "sim/SimReport.h"
#include "sim/SimSaveTransfer.h"

namespace {
// Declared ahead so that runSimulation can call it. The unnamed namespace further down is the same
// one, so this is the function defined there.
int play(const SimOptions& options, SimGame& game, std::ostream& out, std::ostream& err);
}  // namespace

int runSimulation(const SimOptions& options, std::ostream& out, std::ostream& err, std::istream& in) {
    // Held to the end of the run, so that the game cannot write over this run's saves, nor this run
    // over the game's.
    std::optional<SaveFolderLock> lock;
    if (options.saveDir) {
        lock = SaveFolderLock::acquire(*options.saveDir);
        if (lock->state() == SaveFolderLock::State::HeldElsewhere) {
            err << "verdalo-sim: " << SaveInUseTexts::message(options.language.value_or(Language::EN))
                << '\n';
            return SIM_EXIT_SAVE_IN_USE;
        }
        if (lock->state() == SaveFolderLock::State::Unavailable)
            err << "verdalo-sim: warning: " << lock->reason() << "; going on without the lock\n";
    }
    // Built after the lock, so a folder in use is refused before the game is set up. Locals are
    // destroyed in reverse order, so the folder also stays locked until the game is gone.
    SimGame game(options.seed, out, err, options.log, options.saveDir, options.language);
    if (options.importSource) {
        if (const std::optional<int> refused =
                SimSaveTransfer::importSave(game, *options.importSource, in, err))
            return *refused;
    }
    if (!simPlays(options))
        return options.exportCode ? SimSaveTransfer::exportCode(game, out, err) : SIM_EXIT_DONE;
    const int played = play(options, game, out, err);
    // A played game that ended with an error exports nothing; its own exit code is returned
    // instead.
    if (played != SIM_EXIT_DONE || !options.exportCode) return played;
    return SimSaveTransfer::exportCode(game, out, err);
}

namespace {

int play(const SimOptions& options, SimGame& game, std::ostream& out, std::ostream& err) {
    DemoSaveHandler& saveHandler = *game.saveHandler;
    IdleGameplayExport& gameplay = *game.gameplay;
    constexpr int32_t LOGIC_FRAME_PER_SECOND = SimGame::LOGIC_FRAME_PER_SECOND;

    if (options.continueGame) {
        if (!saveHandler.hasContinuedGameplaySave()) {
            const SaveReadReport& report = saveHandler.saveReadReport();
            err << "verdalo-sim: no readable game to continue in " << *options.saveDir << "/save.json";
            if (report.unopenableFile) {
                err << ": " << *report.unopenableFile << " cannot be opened; it was left as it is\n";
            } else if (!report.keptDamagedFiles.empty()) {
                err << " (nor in its backup); the unreadable files were kept as";
                for (const std::string& kept : report.keptDamagedFiles) err << ' ' << kept;
                err << '\n';
            } else {
                err << " (nor in its backup); nothing was changed there\n";
            }
            return SIM_EXIT_NO_SAVE_TO_CONTINUE;
        }
        saveHandler.gameplayLoadOrStarter(-1);
    } else {
        // The option counts stages from 1 and this call from 0: the default stage 1 passes 0.
        saveHandler.gameplayLoadOrStarter(options.stage - 1);
    }
    // Placed after the load, so the forecast has a started or continued game to begin from, and
    // before the output files are opened, so play leaves those untouched.
    if (options.forecastSeconds) return runForecast(options, game, out, err);

    IdleGameplayContext& context = *gameplay.gameplayContext;
    LogicFrameHelper clock(LOGIC_FRAME_PER_SECOND);
    const int32_t autosaveFrames = clock.secondToFrameNum(idleclock::AUTOSAVE_SECONDS);
    const int64_t totalFrames = options.seconds * LOGIC_FRAME_PER_SECOND;
    // Zero stands for no periodic report. The loop tests for it before the modulo, which would
    // otherwise divide by zero.
    const int64_t reportFrames = options.reportEverySeconds.value_or(0) * LOGIC_FRAME_PER_SECOND;
    GreedyPolicy greedy(context);
    int64_t saves = 0;
    int64_t failedSaves = 0;
    SimReport report;

    SimOutputFiles files;
    if (const int opened = files.open(options, err); opened != SIM_EXIT_DONE) return opened;
    std::ofstream& csv = files.csv;
    std::optional<SimChart> chart;
    // A chart exists only when open loaded a module, which it does only for a given chartFile.
    // finish relies on this when it reads that path through the chart.
    if (files.drawChart != nullptr) chart.emplace(context, totalFrames);

    if (options.reportEverySeconds) {
        report.row(out, SimRow::of(0, context));
        if (csv.is_open()) SimReport::csvRow(csv, 0, context);
    }
    // Counting from 1 makes frame the number of frames played once onLogicFrame returns, so the
    // last pass stands for the full run time.
    for (int64_t frame = 1; frame <= totalFrames; ++frame) {
        // The player acts between logic frames, once per second of logic time.
        if (options.policy == SimPolicy::Greedy && (frame - 1) % LOGIC_FRAME_PER_SECOND == 0) greedy.act();
        // Fed exactly one frame length, the clock runs one logic frame per call.
        if (!clock.logicFrameCheck(clock.LOGIC_FRAME_LENGTH)) continue;
        gameplay.onLogicFrame();
        if (clock.clockCount() % autosaveFrames == 0) {
            ++saves;
            // A failed save does not stop the run, and a later good one does not clear the count,
            // so a single failure is still told at the end.
            if (!saveHandler.gameSaveCurrent()) ++failedSaves;
        }
        if (chart) chart->onFrame(frame);
        // With 600 seconds and a report every 60, rows come at 60, 120 and so on up to 600, after
        // the one printed for 0: eleven in all.
        if (reportFrames > 0 && frame % reportFrames == 0) {
            report.row(out, SimRow::of(frame / LOGIC_FRAME_PER_SECOND, context));
            if (csv.is_open()) SimReport::csvRow(csv, frame / LOGIC_FRAME_PER_SECOND, context);
        }
    }
    if (!options.reportEverySeconds) {
        report.row(out, SimRow::of(options.seconds, context));
        if (csv.is_open()) SimReport::csvRow(csv, options.seconds, context);
    }
    // Comes before the check for failed saves, so when both go wrong the exit code is that of the
    // output file, and neither the unlocked list nor the save count is printed.
    if (const int finished = files.finish(options, chart, options.seconds, err); finished != SIM_EXIT_DONE)
        return finished;
    SimReport::unlockedList(out, context);
    if (failedSaves > 0) {
        err << "verdalo-sim: " << failedSaves << " of " << saves
            << " saves failed (the errors above say why); the last written save is kept\n";
        return SIM_EXIT_SAVE_FAILED;
    }
    return SIM_EXIT_DONE;
}

}  // namespace

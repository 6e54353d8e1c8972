/*
 * Asks an OfflineCatchUp for its report at three lengths of time away and checks the seconds and
 * the cap flag.
 */
#include "offline/OfflineCatchUp.h"

#include <gtest/gtest.h>

#include <sstream>

#include "gamelib/offline/AwayTime.h"
#include "sim/SimGame.h"

namespace {

// The report tells the board whether the day's cap cut the time away short.
TEST(OfflineCatchUp, TheReportSaysWhenTheDaysCapApplied) {
    std::ostringstream sink;
    SimGame game(5, sink, sink, false, std::nullopt, Language::EN);
    game.saveHandler->gameplayLoadOrStarter(0);
    IslandStatistics statistics(game.context());
    const struct {
        int64_t seconds;
        bool capped;
    } cases[] = {{AwayTime::MAX_AWAY_SECONDS, true}, {AwayTime::MAX_AWAY_SECONDS - 1, false}, {60, false}};
    // The flag turns exactly at the limit: MAX_AWAY_SECONDS counts as cut short, one second less
    // does not. No frames are run, as the report is asked for right after construction.
    for (const auto& c : cases) {
        OfflineCatchUp catchUp(*game.gameplay, statistics, c.seconds);
        const AwayReport report = catchUp.report();
        EXPECT_EQ(report.seconds, c.seconds);
        EXPECT_EQ(report.capped, c.capped) << c.seconds;
    }
}

}  // namespace

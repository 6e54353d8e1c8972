/*
 * Checks the forecast wording on plain values, with no game or scene running. Durations come first
 * because the ready line and the event lines both embed them; signed amounts follow, then whole
 * events that join the two. English and Chinese are checked side by side, since the time moves
 * from the end of the line to its front.
 */
#include "NewUI/board/ForecastTexts.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "DemoGameCore/logic/VerdaloForecastNotices.h"
#include "gamelib/forecast/Forecast.h"

namespace {

using NewUI::durationText;
using NewUI::eventText;
using NewUI::signedAmountText;

// The cases show at most two units, and a unit that is zero is left out: 60 is "1m", not "1m 0s".
// The rest is cut, not rounded, so 3959, which is 1h 5m 59s, reads "1h 5m". A full day stays
// "24h".
TEST(ForecastTexts, TimesAheadInBothLanguages) {
    const struct {
        int64_t seconds;
        const char* english;
        const char* chinese;
    } cases[] = {
        {0, "0s", "0秒"},
        {45, "45s", "45秒"},
        {60, "1m", "1分"},
        {130, "2m 10s", "2分10秒"},
        {250, "4m 10s", "4分10秒"},
        {3600, "1h", "1小时"},
        {3959, "1h 5m", "1小时5分"},
        {86400, "24h", "24小时"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(durationText(c.seconds, Language::EN), c.english);
        EXPECT_EQ(durationText(c.seconds, Language::CN), c.chinese);
    }
    EXPECT_EQ(NewUI::readyText(130, Language::EN), "Ready in 2m 10s");
    EXPECT_EQ(NewUI::readyText(130, Language::CN), "2分10秒后可用");
}

TEST(ForecastTexts, AmountsWithTheirSignGroupedInThrees) {
    EXPECT_EQ(signedAmountText(-5000, NumberNotation::FULL), "−5,000");
    EXPECT_EQ(signedAmountText(1000, NumberNotation::FULL), "+1,000");
    EXPECT_EQ(signedAmountText(999, NumberNotation::FULL), "+999");
    EXPECT_EQ(signedAmountText(1234567, NumberNotation::FULL), "+1,234,567");
    // The magnitude of INT64_MIN is one more than INT64_MAX, so negating it as an int64_t would
    // overflow. The expected sign is the minus character, not the ASCII hyphen.
    EXPECT_EQ(signedAmountText(INT64_MIN, NumberNotation::FULL), "−9,223,372,036,854,775,808");
    EXPECT_EQ(signedAmountText(-30000, NumberNotation::SHORT), "−30.0K");
}

TEST(ForecastTexts, EventsAheadInBothLanguages) {
    ForecastEvent fine;
    fine.kind = VerdaloForecastNotices::FINE;
    fine.amount = -5000;
    EXPECT_EQ(eventText(fine, 250, Language::EN, NumberNotation::FULL), "Fine −5,000 in 4m 10s");
    EXPECT_EQ(eventText(fine, 250, Language::CN, NumberNotation::FULL), "4分10秒后罚款 −5,000");
    ForecastEvent reward;
    reward.kind = VerdaloForecastNotices::REWARD;
    reward.amount = 1000;
    EXPECT_EQ(eventText(reward, 90, Language::EN, NumberNotation::FULL), "Reward +1,000 in 1m 30s");
    EXPECT_EQ(eventText(reward, 90, Language::CN, NumberNotation::FULL), "1分30秒后奖励 +1,000");
    ForecastEvent shutdown;
    shutdown.kind = VerdaloForecastNotices::SHUTDOWN;
    shutdown.subject = "(3,4)";
    EXPECT_EQ(eventText(shutdown, 34, Language::EN, NumberNotation::FULL), "Factory (3,4) shut in 34s");
    EXPECT_EQ(eventText(shutdown, 34, Language::CN, NumberNotation::FULL), "34秒后关停工厂 (3,4)");
    ForecastEvent quest;
    quest.kind = ForecastEvent::ACHIEVEMENT;
    quest.detail = "实业开端";
    // At 0 seconds the line says "now" or "立即" in place of a duration, although durationText(0)
    // alone gives "0s".
    EXPECT_EQ(eventText(quest, 0, Language::EN, NumberNotation::FULL), "Quest done: 实业开端 now");
    EXPECT_EQ(eventText(quest, 0, Language::CN, NumberNotation::FULL), "立即完成任务：实业开端");
    EXPECT_EQ(eventText(quest, 300, Language::CN, NumberNotation::FULL), "5分后完成任务：实业开端");
    EXPECT_EQ(NewUI::bulkLabel("Upgrade", 3), "Upgrade ×3");
}

}  // namespace

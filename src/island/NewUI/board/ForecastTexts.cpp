/*
 * Holds the forecast's fixed words in English and Chinese and builds its changing texts from
 * numbers. The functions keep no state: each gets the language or notation it needs from the
 * caller. eventText is put together from signedAmountText and durationText, and readyText also
 * takes its time from durationText, so a change to either shows in each text built on it.
 */
#include "NewUI/board/ForecastTexts.h"

#include "DemoGameCore/logic/VerdaloForecastNotices.h"
#include "gamelib/forecast/Forecast.h"
#include "gamelib/portable/PortableFeatures.h"

namespace NewUI {
namespace {

// Filled by position, so the entries must stay in the order of the fields of ForecastTexts, here
// and in the Chinese table. The "{0}" marks are filled in later by stringFormat.
constexpr ForecastTexts FORECAST_ENGLISH{
    "Forecast",  "10 min",           "1 h", "as is", "with {0}", "Looking ahead…", "No events",
    "+{0} more", "Not within a day", "×1",  "×10",   "Max",
};

constexpr ForecastTexts FORECAST_CHINESE{
    "预测",     "10分钟",    "1小时",          "照现状", "{0}后", "正在预测…",
    "暂无事件", "还有{0}件", "一天内无法达到", "×1",     "×10",   "最大",
};

// "12,345,678" for the magnitude of the amount.
std::string grouped(int64_t amount) {
    // The magnitude of the lowest amount does not fit a signed 64-bit integer.
    const uint64_t magnitude = amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    const std::string digits = std::to_string(magnitude);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three. For 12345 that is at
        // index 2, with three left, giving "12,345"; the test for i > 0 keeps 123 from becoming
        // ",123".
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

}  // namespace

const ForecastTexts& ForecastTexts::of(Language language) {
    // Any language other than EN gets the Chinese texts.
    return language == Language::EN ? FORECAST_ENGLISH : FORECAST_CHINESE;
}

std::string durationText(int64_t seconds, Language language) {
    const bool english = language == Language::EN;
    const std::string s = std::to_string(seconds % 60);
    // Negative times also end here and are written with their minus sign; eventText avoids this by
    // saying "now" for them.
    if (seconds < 60) return std::to_string(seconds) + (english ? "s" : "秒");
    if (seconds < 3600) {
        const std::string m = std::to_string(seconds / 60);
        if (seconds % 60 == 0) return m + (english ? "m" : "分");
        return english ? m + "m " + s + "s" : m + "分" + s + "秒";
    }
    const std::string h = std::to_string(seconds / 3600);
    // The remainder of the hour in whole minutes: 3900 seconds leave 300, so 5 minutes, while 3659
    // leave 59, so 0, and the text is just "1h". Hours are not turned into days: 90000 seconds
    // give "25h".
    const int64_t minutes = seconds % 3600 / 60;
    if (minutes == 0) return h + (english ? "h" : "小时");
    return english ? h + "h " + std::to_string(minutes) + "m" : h + "小时" + std::to_string(minutes) + "分";
}

std::string signedAmountText(int64_t amount, NumberNotation notation) {
    // Zero counts as a gain and gets the plus sign.
    const std::string sign = amount < 0 ? "−" : "+";
    if (notation == NumberNotation::SHORT) {
        const std::string shortText = shortNotation(amount);
        // The short form of a negative amount brings its own one-byte sign, which is cut off so
        // that only the sign chosen above remains.
        return sign + (amount < 0 ? shortText.substr(1) : shortText);
    }
    return sign + grouped(amount);
}

std::string readyText(int64_t seconds, Language language) {
    return PortableFeatures::stringFormat(language == Language::EN ? "Ready in {0}" : "{0}后可用",
                                          durationText(seconds, language));
}

std::string eventText(const ForecastEvent& event, int64_t seconds, Language language,
                      NumberNotation notation) {
    const bool english = language == Language::EN;
    std::string what;
    if (event.kind == VerdaloForecastNotices::REWARD) {
        what = (english ? "Reward " : "奖励 ") + signedAmountText(event.amount, notation);
    } else if (event.kind == VerdaloForecastNotices::FINE) {
        what = (english ? "Fine " : "罚款 ") + signedAmountText(event.amount, notation);
    } else if (event.kind == VerdaloForecastNotices::SHUTDOWN) {
        what = english ? "Factory " + event.subject + " shut" : "关停工厂 " + event.subject;
    } else if (event.kind == ForecastEvent::ACHIEVEMENT) {
        what = (english ? "Quest done: " : "完成任务：") + event.detail;
    } else {
        // A kind without words of its own is shown by its raw name rather than dropped.
        what = event.kind;
    }
    // The word order differs: English puts the time after the event, Chinese before it.
    if (seconds <= 0) return english ? what + " now" : "立即" + what;
    const std::string when = durationText(seconds, language);
    return english ? what + " in " + when : when + "后" + what;
}

std::string bulkLabel(std::string_view label, int32_t count) {
    return std::string(label) + " ×" + std::to_string(count);
}

}  // namespace NewUI

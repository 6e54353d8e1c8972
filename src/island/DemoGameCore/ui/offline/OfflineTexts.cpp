/*
 * Composes the wording of the away report, the catch-up board and the statistics, in English for
 * EN and in Chinese for any other language. Small helpers format durations, signed amounts and
 * resource names, and the longer texts such as awayBody and actorsLine are put together from them.
 * Nothing is stored between calls, so each text depends only on its arguments. Numbers of coins
 * and resources go through amount, which keeps the chosen notation the same everywhere, while
 * plain counts are printed in full.
 */
#include "DemoGameCore/ui/offline/OfflineTexts.h"

#include <cstdio>

#include "DemoGameCore/logic/Identifiers.h"
#include "offline/OfflineCatchUp.h"

namespace offlinetexts {

namespace {
bool english(Language language) {
    return language == Language::EN;
}
}  // namespace

// Splits seconds into hours, minutes and seconds and leaves the hours out when they are zero: 3725
// gives "1h 02m 05s" and 59 gives "0m 59s". Days are not split off, so 90000 reads "25h 00m 00s".
std::string duration(Language language, int64_t seconds) {
    const int64_t h = seconds / 3600;
    const int64_t m = seconds / 60 % 60;
    const int64_t s = seconds % 60;
    char text[64];
    if (english(language)) {
        if (h > 0) {
            // The casts match %lld, since int64_t is not long long on every platform.
            std::snprintf(text, sizeof text, "%lldh %02lldm %02llds", static_cast<long long>(h),
                          static_cast<long long>(m), static_cast<long long>(s));
        } else {
            std::snprintf(text, sizeof text, "%lldm %02llds", static_cast<long long>(m),
                          static_cast<long long>(s));
        }
    } else if (h > 0) {
        std::snprintf(text, sizeof text, "%lld小时%02lld分%02lld秒", static_cast<long long>(h),
                      static_cast<long long>(m), static_cast<long long>(s));
    } else {
        std::snprintf(text, sizeof text, "%lld分%02lld秒", static_cast<long long>(m),
                      static_cast<long long>(s));
    }
    return text;
}

std::string catchingUp(Language language, int64_t seconds) {
    return english(language) ? "Catching up " + duration(language, seconds) + "…"
                             : "正在结算离线收益 " + duration(language, seconds) + "…";
}

std::string awayTitle(Language language) {
    return english(language) ? "While you were away" : "离线期间";
}

std::string ok(Language language) {
    return english(language) ? "OK" : "确定";
}

// Adds a plus only to amounts above zero; zero stays bare and a minus is left to the number
// formatter. The namespace is spelled out because the parameter hides the function amount.
std::string signedAmount(int64_t amount, NumberNotation notation) {
    return (amount > 0 ? "+" : "") + offlinetexts::amount(amount, notation);
}

// An id without a name here is returned as it is, so a new resource still gets a line in the
// report.
std::string resourceName(Language language, const std::string& resourceId) {
    if (resourceId == ResourceType::COIN) return english(language) ? "Coins" : "金币";
    if (resourceId == ResourceType::WOOD) return english(language) ? "Wood" : "木材";
    if (resourceId == ResourceType::CARBON) return english(language) ? "Carbon" : "碳";
    return resourceId;
}

// Builds the report line by line: time away, resource changes, government actions, shutdowns and
// achievements. The last line has no line break after it.
std::string awayBody(Language language, const AwayReport& report, NumberNotation notation) {
    const bool en = english(language);
    std::string body = (en ? "Time away: " : "离开时间: ") + duration(language, report.seconds);
    if (report.capped) body += en ? " (Capped at 24 hours)" : "（最多计算24小时）";
    body += "\n";
    // One line per entry, in the order the report holds them; an empty list adds nothing.
    for (const auto& [resource, change] : report.resourceChanges)
        body += resourceName(language, resource) + ": " + signedAmount(change, notation) + "\n";
    const ActorTally& a = report.actors;
    body += en ? "Government rewards: " + std::to_string(a.rewards) + " (" +
                     signedAmount(a.rewardCoins, notation) + " coins)\n"
               : "政府奖励: " + std::to_string(a.rewards) + " 次 (" + signedAmount(a.rewardCoins, notation) +
                     " 金币)\n";
    // Fines are tallied as coins lost, so the sign is turned for display: a tally of 300 is shown
    // as a change of -300.
    body += en ? "Government fines: " + std::to_string(a.fines) + " (" +
                     signedAmount(-a.fineCoins, notation) + " coins)\n"
               : "政府罚款: " + std::to_string(a.fines) + " 次 (" + signedAmount(-a.fineCoins, notation) +
                     " 金币)\n";
    body += en ? "Factories shut by the organization: " + std::to_string(a.shutdowns) + "\n"
               : "环保组织关停工厂: " + std::to_string(a.shutdowns) + " 次\n";
    // The count and the names come from two separate lists, so the number is printed even when
    // there are no names to put in brackets.
    body +=
        (en ? "Achievements unlocked: " : "解锁成就: ") + std::to_string(report.unlockedAchievements.size());
    std::string names;
    for (const std::string& name : report.unlockedAchievementNames)
        names += (names.empty() ? "" : en ? ", " : "、") + name;
    if (!names.empty()) body += " (" + names + ")";
    return body;
}

std::string amount(int64_t value, NumberNotation notation) {
    return formatAmount(value, notation);
}

std::string perSecondUnit(Language language) {
    return english(language) ? "/s" : "/秒";
}

std::string statisticsButton(Language language) {
    return english(language) ? "Stats" : "统计";
}

std::string statisticsTitle(Language language) {
    return english(language) ? "Statistics" : "统计";
}

std::string close(Language language) {
    return english(language) ? "Close" : "关闭";
}

// Labels a moment in the past. Whole minutes are shown as minutes and everything else as seconds,
// so 120 gives "-2 min" but 90 gives "-90 s", and 0 gives the word for now.
std::string secondsAgo(Language language, int64_t seconds) {
    if (seconds == 0) return now(language);
    if (seconds >= 60 && seconds % 60 == 0) {
        return "-" + std::to_string(seconds / 60) + (english(language) ? " min" : "分钟");
    }
    return "-" + std::to_string(seconds) + (english(language) ? " s" : "秒");
}

std::string now(Language language) {
    return english(language) ? "now" : "现在";
}

// Both strings arrive ready for display. The parameter resourceName hides the function of that
// name, so the caller translates the id first.
std::string changePerSecondTitle(Language language, const std::string& resourceName,
                                 const std::string& average) {
    return english(language) ? resourceName + " per second (avg " + average + ")"
                             : resourceName + "每秒变化 (平均 " + average + ")";
}

// The length of the averaging window is part of the heading, so the caller must pass the same
// window its figures were measured over.
std::string kindsHeading(Language language, int64_t seconds) {
    return english(language)
               ? "Per kind: standing, and what they really paid and gained per second over the last " +
                     std::to_string(seconds) + " s"
               : "各类建筑: 数量, 以及最近 " + std::to_string(seconds) + " 秒内每秒实际消耗与产出";
}

std::string producesNothing(Language language) {
    return english(language) ? "produced nothing" : "无产出";
}

// Gives the same tallies as awayBody on a single line, with the sign of the fines turned in the
// same way; a change to how ActorTally stores fines affects both.
std::string actorsLine(Language language, const ActorTally& a, NumberNotation notation) {
    if (english(language)) {
        return "This run: government rewards " + std::to_string(a.rewards) + " (" +
               signedAmount(a.rewardCoins, notation) + " coins), fines " + std::to_string(a.fines) + " (" +
               signedAmount(-a.fineCoins, notation) + " coins); factories shut by the organization " +
               std::to_string(a.shutdowns);
    }
    return "本次游戏: 政府奖励 " + std::to_string(a.rewards) + " 次 (" +
           signedAmount(a.rewardCoins, notation) + " 金币), 罚款 " + std::to_string(a.fines) + " 次 (" +
           signedAmount(-a.fineCoins, notation) + " 金币); 环保组织关停工厂 " + std::to_string(a.shutdowns) +
           " 次";
}

}  // namespace offlinetexts

#pragma once

#include <cstdint>
#include <string>

#include "gamelib/context/Language.h"
#include "gamelib/portable/NumberNotation.h"

struct ActorTally;
struct AwayReport;

// The shown texts of the catch-up and of the "While you were away" board, in both languages.
namespace offlinetexts {

// "5h 03m 20s" or "5小时03分20秒"; hours are left out below an hour.
std::string duration(Language language, int64_t seconds);
// "Catching up {time}…"
std::string catchingUp(Language language, int64_t seconds);
std::string awayTitle(Language language);
// One line per item of the report.
std::string awayBody(Language language, const AwayReport& report, NumberNotation notation);
std::string ok(Language language);
// A signed whole amount in the player's notation: "+1200" (or "+1.20K"), "-35", "0".
std::string signedAmount(int64_t amount, NumberNotation notation);
// The shown name of a resource id.
std::string resourceName(Language language, const std::string& resourceId);

// "/s" or "/秒" after a rate.
std::string perSecondUnit(Language language);
// A whole amount as shown on the boards, in the player's notation.
std::string amount(int64_t value, NumberNotation notation);

// The statistics board.
std::string statisticsButton(Language language);
std::string statisticsTitle(Language language);
std::string close(Language language);
// "-60 min" / "-100 s" under the left end of a time axis; "now" under the right.
std::string secondsAgo(Language language, int64_t seconds);
std::string now(Language language);
std::string changePerSecondTitle(Language language, const std::string& resourceName,
                                 const std::string& average);
std::string kindsHeading(Language language, int64_t seconds);
std::string producesNothing(Language language);
std::string actorsLine(Language language, const ActorTally& tally, NumberNotation notation);

}  // namespace offlinetexts

#pragma once

#include <cstdint>
#include <string>

#include "gamelib/context/Language.h"

struct AwayReport;

// The shown texts of the catch-up and of the "While you were away" board, in both languages.
namespace offlinetexts {

// "5h 03m 20s" or "5小时03分20秒"; hours are left out below an hour.
std::string duration(Language language, int64_t seconds);
// "Catching up {time}…"
std::string catchingUp(Language language, int64_t seconds);
std::string awayTitle(Language language);
// One line per item of the report.
std::string awayBody(Language language, const AwayReport& report);
std::string ok(Language language);
// A signed whole number: "+1200", "-35", "0".
std::string signedAmount(int64_t amount);
// The shown name of a resource id.
std::string resourceName(Language language, const std::string& resourceId);

}  // namespace offlinetexts

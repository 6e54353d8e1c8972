#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gamelib/context/Language.h"
#include "gamelib/portable/NumberNotation.h"

struct ForecastEvent;

namespace NewUI {

// The texts of the boards' forecast and bulk actions, in the run's language.
struct ForecastTexts {
    std::string_view title;
    std::string_view tenMinutes;
    std::string_view hour;
    std::string_view asIs;
    // "{0}": the action's label.
    std::string_view withAction;
    std::string_view computing;
    std::string_view noEvents;
    // "{0}": how many events are not listed.
    std::string_view moreEvents;
    std::string_view notWithinADay;
    std::string_view bulkOne;
    std::string_view bulkTen;
    std::string_view bulkMax;

    static const ForecastTexts& of(Language language);
};

// A time ahead in whole seconds: "45s", "4m 10s", "5m", "1h 5m", "2h" / "45秒", "4分10秒", "5分",
// "1小时5分", "2小时". Beyond an hour the seconds are left out.
std::string durationText(int64_t seconds, Language language);
// A change of an amount with its sign: "+1,000", "−5,000" (a minus sign, and the digits grouped in
// threes), or in short notation "−5.00K".
std::string signedAmountText(int64_t amount, NumberNotation notation);
// "Ready in 2m 10s" / "2分10秒后可用".
std::string readyText(int64_t seconds, Language language);
// One event the forecast meets, `seconds` ahead: "Fine −5,000 in 4m 10s" / "4分10秒后罚款 −5,000";
// at once: "... now" / "立即...".
std::string eventText(const ForecastEvent& event, int64_t seconds, Language language,
                      NumberNotation notation);
// The label of a bulk action: the button's own with "×N" after it ("Upgrade ×3").
std::string bulkLabel(std::string_view label, int32_t count);

}  // namespace NewUI

/*
 * Joins amounts, intervals and shares into short display strings; nothing is divided, so an amount
 * must already be the total for its interval.
 */
#include "DemoGameCore/logic/RateText.h"

#include <string_view>

std::string rateText(int64_t amount, int32_t seconds, Language language, NumberNotation notation) {
    // Zero gets no sign.
    std::string text = amount > 0 ? "+" : "";
    text += formatAmount(amount, notation);
    text += '/';
    if (seconds != 1) text += std::to_string(seconds);
    text += language == Language::EN ? "s" : "秒";
    return text;
}

std::string percentText(std::string_view caption, int32_t percent) {
    std::string text(caption);
    text += ' ';
    text += std::to_string(percent);
    text += '%';
    return text;
}

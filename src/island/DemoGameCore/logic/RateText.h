#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gamelib/context/Language.h"
#include "gamelib/portable/NumberNotation.h"

// An amount made or used every `seconds` seconds, as the boards and tooltips show it: "+35/s",
// "-400/s" ("+35/秒"); every few seconds it reads per that interval, "+35/5s" ("+35/5秒").
std::string rateText(int64_t amount, int32_t seconds, Language language, NumberNotation notation);

// "Efficiency 35%": a caption and a share in whole percent.
std::string percentText(std::string_view caption, int32_t percent);

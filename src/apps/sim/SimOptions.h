#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamelib/context/Language.h"

enum class SimPolicy { Idle, Greedy };

struct SimOptions {
    int32_t stage = 1;
    int64_t seconds = 600;
    SimPolicy policy = SimPolicy::Idle;
    uint64_t seed = 1;
    std::optional<Language> language;
    std::optional<std::string> saveDir;
    bool continueGame = false;
    std::optional<int64_t> reportEverySeconds;
    // The report's rows as CSV into this file.
    std::optional<std::string> csvFile;
    // The amounts of coins, wood and carbon over the whole run, charted into this PNG file.
    std::optional<std::string> chartFile;
    // Forecasts this many seconds from the started or continued game instead of running it.
    std::optional<int64_t> forecastSeconds;
    bool log = false;
    bool help = false;
};

struct SimOptionsResult {
    std::optional<SimOptions> options;
    // One line naming the bad argument when options is empty.
    std::string error;
};

SimOptionsResult parseSimOptions(const std::vector<std::string>& args);
std::string simUsage();

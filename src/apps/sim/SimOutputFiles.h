#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <ostream>

#include "sim/SimChart.h"
#include "sim/SimChartModule.h"
#include "sim/SimOptions.h"

// A run's CSV file and chart module, opened before the run (a file that cannot be written or a
// missing module costs no run) and finished after it. Both return SIM_EXIT_DONE, or
// SIM_EXIT_OUTPUT_NOT_WRITTEN after saying why on the error stream.
struct SimOutputFiles {
    int open(const SimOptions& options, std::ostream& err);
    int finish(const SimOptions& options, const std::optional<SimChart>& chart, int64_t seconds,
               std::ostream& err);

    std::ofstream csv;
    SimChartWrite drawChart = nullptr;
};

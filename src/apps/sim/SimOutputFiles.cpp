/*
 * Opens a run's optional CSV and chart outputs before the simulation and completes them after it.
 * open leaves its results in csv and drawChart, which the run reads to decide whether to write
 * rows and sample a chart. finish works on the same two members, so it must follow open and be
 * given the same options.
 */
#include "sim/SimOutputFiles.h"

#include <exception>

#include "sim/SimReport.h"
#include "sim/SimulatorRun.h"

int SimOutputFiles::open(const SimOptions& options, std::ostream& err) {
    if (options.csvFile) {
        csv.open(*options.csvFile, std::ios::binary | std::ios::trunc);
        if (!csv) {
            err << "verdalo-sim: cannot write " << *options.csvFile << "\n";
            return SIM_EXIT_OUTPUT_NOT_WRITTEN;
        }
        SimReport::csvHeader(csv);
    }
    if (options.chartFile) {
        const SimChartModule module = loadSimChartModule();
        if (module.write == nullptr) {
            err << "verdalo-sim: chart not written: " << module.error << "\n";
            return SIM_EXIT_OUTPUT_NOT_WRITTEN;
        }
        drawChart = module.write;
    }
    return SIM_EXIT_DONE;
}

int SimOutputFiles::finish(const SimOptions& options, const std::optional<SimChart>& chart, int64_t seconds,
                           std::ostream& err) {
    if (csv.is_open()) {
        // Closing flushes the buffered rows, so a late write error, such as a full disk, may show
        // in the stream state only after this.
        csv.close();
        if (!csv) {
            err << "verdalo-sim: cannot write " << *options.csvFile << "\n";
            return SIM_EXIT_OUTPUT_NOT_WRITTEN;
        }
    }
    if (chart) {
        try {
            chart->write(*options.chartFile, seconds, drawChart);
        } catch (const std::exception& e) {
            err << "verdalo-sim: chart not written: " << e.what() << "\n";
            return SIM_EXIT_OUTPUT_NOT_WRITTEN;
        }
    }
    return SIM_EXIT_DONE;
}

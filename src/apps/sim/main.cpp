/*
 * Turns the command line into options and hands them to runSimulation, whose exit code becomes the
 * program's own.
 */
#include <iostream>
#include <string>
#include <vector>

#include "sim/SimOptions.h"
#include "sim/SimulatorRun.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    SimOptionsResult parsed = parseSimOptions(args);
    if (!parsed.options) {
        std::cerr << "verdalo-sim: " << parsed.error << " (see --help)\n";
        return SIM_EXIT_BAD_ARGUMENTS;
    }
    if (parsed.options->help) {
        std::cout << simUsage();
        return SIM_EXIT_DONE;
    }
    try {
        return runSimulation(*parsed.options, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "verdalo-sim: " << e.what() << '\n';
        // None of the SIM_EXIT codes is 1, so a caller can tell an exception from the failures
        // that have their own code.
        return 1;
    }
}

#pragma once

// Runs the simulator in process as its command line would, keeping what it printed.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sim/SimOptions.h"
#include "sim/SimulatorRun.h"

struct SimRun {
    int code;
    std::string out;
    std::string err;
};

inline SimRun simulate(const std::vector<std::string>& args) {
    SimOptionsResult parsed = parseSimOptions(args);
    EXPECT_TRUE(parsed.options) << parsed.error;
    if (!parsed.options) return {2, "", parsed.error};
    std::ostringstream out;
    std::ostringstream err;
    const int code = runSimulation(*parsed.options, out, err);
    return {code, out.str(), err.str()};
}

#pragma once

#include <ostream>

#include "sim/SimOptions.h"

class SimGame;

// --forecast: the started or continued game's next seconds, forecast from a snapshot of it without
// running it (nothing is saved). Prints the table and writes --csv and --chart as an idle run of
// the same seconds would, then the events the forecast met; returns the exit code.
int runForecast(const SimOptions& options, SimGame& game, std::ostream& out, std::ostream& err);

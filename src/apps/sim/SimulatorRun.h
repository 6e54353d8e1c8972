#pragma once

#include <ostream>

#include "sim/SimOptions.h"

// Exit codes of the simulator.
constexpr int SIM_EXIT_DONE = 0;
constexpr int SIM_EXIT_BAD_ARGUMENTS = 2;
constexpr int SIM_EXIT_NO_SAVE_TO_CONTINUE = 3;
constexpr int SIM_EXIT_SAVE_FAILED = 4;
// The --csv or --chart file could not be written.
constexpr int SIM_EXIT_OUTPUT_NOT_WRITTEN = 5;
// Another run (the game, or another simulator) holds the --save-dir folder.
constexpr int SIM_EXIT_SAVE_IN_USE = 6;

// Runs one game with the same core, content and save code as the game; returns the exit code.
int runSimulation(const SimOptions& options, std::ostream& out, std::ostream& err);

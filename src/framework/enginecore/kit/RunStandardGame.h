#pragma once

#include <functional>

#include "enginecore/IdleProgram.h"
#include "enginecore/kit/StandardGame.h"

// The program of a game on the kit: its window (the blueprint's title and size), its save folder (the
// blueprint's organisation and application), its font, both scenes with the menu first, and the engine's
// renderer choice ("--renderer", or the environment variable VERDALO_RENDERER). Returns as
// runIdleProgram does. `change` may adjust the program before it runs (a test's message box).
int runStandardGame(const StandardGameBlueprint& blueprint, int argc, const char* const* argv,
                    const std::function<void(IdleProgram&)>& change = {});

// The IdleProgram runStandardGame runs.
IdleProgram standardProgram(const StandardGameBlueprint& blueprint);

#pragma once

#include <cstdint>

// The logic clock of every game on the framework, each constant with its unit. Rules count logic
// frames; a component that acts every N seconds counts N x LOGIC_FRAME_PER_SECOND frames.
namespace idleclock {

// Logic frames in one second of logic time.
inline constexpr int32_t LOGIC_FRAME_PER_SECOND = 30;

// Seconds of logic time between two autosaves of the running game: every 300th logic frame.
inline constexpr double AUTOSAVE_SECONDS = 10.0;

}  // namespace idleclock

#pragma once

#include <cstdint>

// Every timing constant of the engine loop, with its unit. Time is counted in integer nanoseconds
// inside the loop so that exact frame durations add up exactly (fifty 0.02 s frames are one second,
// not 0.99999...).
namespace engine::clock {

inline constexpr std::int64_t NANOSECONDS_PER_SECOND = 1'000'000'000;

// Length of one fixed engine step: 20 ms, that is 50 steps per second of game time.
inline constexpr std::int64_t FIXED_STEP_NANOSECONDS = 20'000'000;
inline constexpr double FIXED_STEP_SECONDS = 0.02;
static_assert(FIXED_STEP_NANOSECONDS * 50 == NANOSECONDS_PER_SECOND);

// Longest advance of game time in one display frame: 250 ms. A longer stall (debugger, window drag,
// suspended app) is not caught up, so one display frame runs at most 13 fixed steps: 250 ms / 20 ms
// rounded down, plus one for the remainder (< 20 ms) carried from the frame before. Real time since
// start keeps the full duration.
inline constexpr std::int64_t MAX_FRAME_NANOSECONDS = 250'000'000;
inline constexpr int MAX_FIXED_STEPS_PER_FRAME =
    static_cast<int>(MAX_FRAME_NANOSECONDS / FIXED_STEP_NANOSECONDS) + 1;

// Frame pacing of the interactive loop when the display does not tell its refresh rate: 60 per second,
// 1 s / 60 = 16.666... ms, rounded to whole nanoseconds.
inline constexpr std::int64_t UNSYNCED_FRAME_NANOSECONDS = 16'666'667;

constexpr double toSeconds(std::int64_t nanoseconds) {
    return static_cast<double>(nanoseconds) / static_cast<double>(NANOSECONDS_PER_SECOND);
}

// Rounds to the nearest nanosecond; negative durations become 0.
std::int64_t toNanoseconds(double seconds);

}  // namespace engine::clock

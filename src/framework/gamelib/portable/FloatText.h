#pragma once

#include <string>

// The text std::to_chars gives for a floating value, written out with the C library only (some
// standard libraries the game is built with have no floating std::to_chars). Shortest digits that
// read back to the same value; among several, the closest.
namespace FloatText {

// As std::to_chars(first, last, value): fixed or scientific, whichever is shorter (fixed on a tie).
std::string shortest(double value);
std::string shortest(float value);
// As std::to_chars(first, last, value, std::chars_format::fixed): whole numbers exactly.
std::string fixed(double value);

}  // namespace FloatText

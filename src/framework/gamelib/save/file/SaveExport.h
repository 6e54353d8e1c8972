#pragma once

#include <chrono>
#include <string>
#include <string_view>

// A save written out for the player to keep or carry elsewhere: "<stem>-<UTC time>.json" in a folder
// of the player's (made when missing), written whole or not at all; "-2", "-3" ... after the time when
// that name is taken. The path written; std::runtime_error with the reason when it could not be.
namespace SaveExport {

std::string writeFile(const std::string& folder, const std::string& stem, std::string_view saveText,
                      std::chrono::system_clock::time_point now);

}  // namespace SaveExport

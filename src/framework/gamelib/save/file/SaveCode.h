#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "gamelib/save/file/SaveImportProblem.h"

// A save record as one line of text that a player can paste into a chat and back:
//
//   <GAME>-<version>:<saved at, UTC seconds or "-">:<payload length>:<payload>:<checksum>
//
// GAME names the game (upper-case letters and digits, given by the game), version is the code's own
// version (VERSION), the payload is the record's text compressed with zlib and base64-encoded, and the
// checksum is the CRC-32 of everything before it, as eight hex digits. So a code that was cut short,
// mistyped, or made by another game or a newer version is refused by name, before anything is
// decompressed. White space anywhere in it (a chat's line breaks) is ignored.
namespace SaveCode {

inline constexpr int VERSION = 1;

// A code that cannot be used; `problem` names why, the message says more.
class Refused : public std::runtime_error {
public:
    Refused(SaveImportProblem problem, const std::string& message)
        : std::runtime_error(message), problem(problem) {}
    SaveImportProblem problem;
};

struct Decoded {
    std::string recordText;
    std::optional<int64_t> savedAtUnixSeconds;
};

std::string encode(std::string_view game, std::string_view recordText,
                   std::optional<int64_t> savedAtUnixSeconds);
// The record's text; Refused when the code is not a whole, unchanged code of this game and version,
// or its text would be longer than maxRecordBytes.
Decoded decode(std::string_view game, std::string_view code, std::size_t maxRecordBytes);
// Whether the text has the shape of a save code of any game (it may still be refused).
bool looksLikeCode(std::string_view text);

// Standard base64 with padding; decoding refuses (std::invalid_argument) any other character.
std::string toBase64(std::string_view bytes);
std::string fromBase64(std::string_view text);

}  // namespace SaveCode

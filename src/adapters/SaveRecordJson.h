#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "gamelib/save/GameplaySaveData.h"
#include "gamelib/save/SystemSettingSaveData.h"

// The two parts of a root record, as the save file holds them.
struct PairRootSaveParts {
    std::optional<GameplaySaveData> gameplaySave;
    std::optional<SystemSettingSaveData> systemSettingSaveData;
};

// A save text that is not a root record; the message says where and why.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The save file's JSON: UTF-8, two-space indent, members in field order, the language as an
// integer, empty collections as {} or [], empty parts and an absent stage or position as null.
// Reading matches members by name, ignores unknown ones and leaves missing ones empty.
struct SaveRecordJson {
    static std::string toJsonText(const PairRootSaveParts& parts);
    // Refuses (SaveFormatError) anything that is not a root record, including a construction
    // record without a position, which could not be rebuilt.
    static PairRootSaveParts fromJsonText(std::string_view text);
};

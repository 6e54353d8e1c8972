#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gamelib/context/Language.h"
#include "gamelib/save/GameplaySaveData.h"
#include "gamelib/save/SystemSettingSaveData.h"
#include "gamelib/save/UnknownMembers.h"

// The two parts of a root record, as the save file holds them.
struct PairRootSaveParts {
    std::optional<GameplaySaveData> gameplaySave;
    std::optional<SystemSettingSaveData> systemSettingSaveData;
    // Members of the root that this version does not know; written after the two parts.
    UnknownMembers unknownMembers = {};
    // Reading only: one line per entry of the text that could not be used as written (left out
    // or replaced). Not written.
    std::vector<std::string> repairs = {};
    // Reading only: keys that stood more than once in the construction map; every record under
    // them was kept (under a new key, since the keys are not used).
    std::vector<std::string> repeatedConstructionKeys = {};
};

// A save text that is not a root record; the message says where and why.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The save file's JSON: UTF-8, two-space indent, members in field order, the language as an
// integer, empty collections as {} or [], empty parts and an absent stage or position as null.
// Reading matches members by name and leaves missing ones empty; members it does not know (of a
// newer version), at any level, are kept in the records' unknownMembers and written back after the
// known ones, so a file without them is written exactly as before. A number in integral floating
// form within range ("2000.0", "1e6") reads as that integer where the record holds an integer.
// Reading takes time and memory in proportion to the text.
struct SaveRecordJson {
    // More constructions than the game can hold: such a save is refused as damage at once.
    static constexpr std::size_t MAX_CONSTRUCTIONS = 1'000'000;

    static std::string toJsonText(const PairRootSaveParts& parts);
    // Refuses (SaveFormatError, never another exception) anything that is not a root record:
    // text that is not JSON, a wrong type, a fraction or a number beyond its field's range, more than
    // MAX_CONSTRUCTIONS constructions. A
    // system part that cannot be used (its language among them) is dropped with a repair line instead, so
    // that the game falls back to its starter settings without losing the gameplay part. The system part's
    // language must be one of `languages` (the game's, in any order).
    static PairRootSaveParts fromJsonText(std::string_view text,
                                          std::size_t maxConstructions = MAX_CONSTRUCTIONS,
                                          const std::vector<Language>& languages = CHINESE_AND_ENGLISH);

    // The languages a save may hold unless its game declares others.
    static inline const std::vector<Language> CHINESE_AND_ENGLISH = {Language::CN, Language::EN};
};

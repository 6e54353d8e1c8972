#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamelib/save/file/SaveImportProblem.h"
#include "gamelib/save/file/SaveRecordJson.h"

// A save offered from outside the save folder: a save code (SaveCode.h), or the text of a save file
// (one exported, a restore point, or a plain "save.json"). Either goes through the same decoder and
// limits as the save at start-up; what comes out is a root record that holds a game, or the reason it
// cannot be used. Reading changes nothing anywhere.
struct SaveImport {
    struct Result {
        // Set when the save can be used: its gameplay part is there.
        std::optional<PairRootSaveParts> parts;
        // When it was saved, as far as it tells: a code's own time, an exported file's name, else the
        // file's modification time.
        std::optional<int64_t> savedAtUnixSeconds;
        bool fromCode = false;
        // Set when it cannot be used, with a line saying more (English, for logs and the simulator).
        std::optional<SaveImportProblem> problem;
        std::string reason;

        bool usable() const { return parts.has_value(); }
    };

    // `game` is the name this game's codes begin with; `languages` the ones it speaks (a save in
    // another is refused as damaged, as at start-up).
    static Result fromText(std::string_view game, std::string_view text,
                           const std::vector<Language>& languages = SaveRecordJson::CHINESE_AND_ENGLISH);
    static Result fromFile(std::string_view game, const std::string& path,
                           const std::vector<Language>& languages = SaveRecordJson::CHINESE_AND_ENGLISH);
};

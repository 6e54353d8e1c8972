#pragma once

// Why a save offered for import (a save code, or a file) cannot be used. Each has its own words for the
// player; none of them changes anything.
enum class SaveImportProblem {
    // Nothing was given: an empty clipboard or an empty file.
    Empty,
    // Neither a save code nor a save record.
    NotASave,
    // A save code of another game on the framework.
    OtherGame,
    // A save code of a version of this game newer than this one.
    NewerVersion,
    // A save code cut short (part of it was not copied).
    Truncated,
    // A save code with characters changed, added or missing inside it.
    Altered,
    // Whole and unchanged, but what it holds is not a save record.
    Damaged,
    // More than a save can hold.
    TooLarge,
    // A save record without a game in it (settings only).
    NoGame,
    // A file that could not be read.
    Unreadable,
};

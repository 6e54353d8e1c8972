#pragma once

#include <string>

#include "gamelib/context/Language.h"
#include "gamelib/save/UnknownMembers.h"

// The system-setting part of a save: what stays the same whichever game is played.
struct SystemSettingSaveData {
    SystemSettingSaveData() = default;
    explicit SystemSettingSaveData(Language language) : language(language) {}

    bool operator==(const SystemSettingSaveData&) const = default;
    // "SystemSettingSaveData(language=EN)"; the save handler logs it.
    std::string ToString() const;

    Language language = Language::CN;
    // What a newer version wrote into the record; the save handler carries it to the next save.
    UnknownMembers unknownMembers;
};

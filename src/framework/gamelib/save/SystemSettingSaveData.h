#pragma once

#include <string>

#include "gamelib/context/Language.h"

// The system-setting part of a save: what stays the same whichever game is played.
struct SystemSettingSaveData {
    SystemSettingSaveData() = default;
    explicit SystemSettingSaveData(Language language) : language(language) {}

    bool operator==(const SystemSettingSaveData&) const = default;
    // "SystemSettingSaveData(language=EN)"; the save handler logs it.
    std::string ToString() const;

    Language language = Language::CN;
};

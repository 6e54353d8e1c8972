#pragma once

#include <string_view>

#include "gamelib/context/Language.h"

namespace panels {

// The settings page's texts and the notice of a damaged settings file, in the run's language.
struct SettingsTexts {
    std::string_view title;
    std::string_view music;
    std::string_view effects;
    std::string_view language;
    std::string_view languageHint;
    std::string_view invertX;
    std::string_view invertY;
    std::string_view numbers;
    std::string_view fullNumbers;
    std::string_view shortNumbers;
    std::string_view fullscreen;
    std::string_view offlineProgress;
    std::string_view questTexts;
    std::string_view questTextsGameLanguage;
    std::string_view questTextsOriginal;
    std::string_view on;
    std::string_view off;
    std::string_view back;
    std::string_view damagedNotice;

    static const SettingsTexts& of(Language language);
};

}  // namespace panels

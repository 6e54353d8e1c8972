#pragma once

#include <string>
#include <vector>

#include "gamelib/context/Language.h"
#include "gamelib/portable/OrderedMap.h"

// A language a game speaks: its number (the save keeps the number), a short code for log lines and
// its own name, as the language board lists it.
struct LanguageEntry {
    Language language;
    std::string code;
    std::string showName;
};

// The languages a game speaks, in the order a language board lists them; the first is the one a new
// player starts in. The island speaks Chinese and English (chineseAndEnglish()); another game declares
// its own list, and may number further languages from 2 on (Language{2}).
class GameLanguages {
public:
    // At least one entry, each number and code once; otherwise std::invalid_argument says which.
    explicit GameLanguages(std::vector<LanguageEntry> entries);

    // Chinese ("CN", 0, "中文") and English ("EN", 1, "English"), in that order.
    static const GameLanguages& chineseAndEnglish();

    const std::vector<LanguageEntry>& entries() const { return entries_; }
    Language first() const { return entries_.front().language; }
    bool speaks(Language language) const;
    // std::out_of_range for a language the game does not speak.
    const LanguageEntry& entryOf(Language language) const;
    std::vector<Language> languages() const;
    OrderedMap<Language, std::string> showNames() const;

private:
    std::vector<LanguageEntry> entries_;
};

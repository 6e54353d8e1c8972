/*
 * Holds the checked list of languages a game speaks and answers lookups by scanning it in order.
 * The constructor rejects an empty list and repeated numbers or codes, so first() has an entry to
 * return and a lookup by language has at most one match.
 */
#include "gamelib/context/GameLanguages.h"

#include <stdexcept>

GameLanguages::GameLanguages(std::vector<LanguageEntry> entries) : entries_(std::move(entries)) {
    if (entries_.empty()) throw std::invalid_argument("GameLanguages: a game speaks at least one language");
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Each entry is compared with those before it, which covers every pair once. Sharing
        // either the number or the code is enough to be refused, even if the other differs.
        for (std::size_t j = 0; j < i; ++j) {
            if (entries_[j].language == entries_[i].language || entries_[j].code == entries_[i].code) {
                throw std::invalid_argument("GameLanguages: \"" + entries_[i].code + "\" (" +
                                            std::to_string(static_cast<int32_t>(entries_[i].language)) +
                                            ") is declared twice");
            }
        }
    }
}

const GameLanguages& GameLanguages::chineseAndEnglish() {
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // until program exit.
    static const GameLanguages languages({{Language::CN, "CN", "中文"}, {Language::EN, "EN", "English"}});
    return languages;
}

bool GameLanguages::speaks(Language language) const {
    for (const LanguageEntry& entry : entries_) {
        if (entry.language == language) return true;
    }
    return false;
}

const LanguageEntry& GameLanguages::entryOf(Language language) const {
    for (const LanguageEntry& entry : entries_) {
        if (entry.language == language) return entry;
    }
    // Ask speaks() first when the language may be absent, for example a number read from a save.
    throw std::out_of_range("GameLanguages: the game does not speak language " +
                            std::to_string(static_cast<int32_t>(language)));
}

std::vector<Language> GameLanguages::languages() const {
    std::vector<Language> numbers;
    for (const LanguageEntry& entry : entries_) numbers.push_back(entry.language);
    return numbers;
}

OrderedMap<Language, std::string> GameLanguages::showNames() const {
    OrderedMap<Language, std::string> names;
    // Unique language numbers mean no name overwrites another here.
    for (const LanguageEntry& entry : entries_) names.insertOrAssign(entry.language, entry.showName);
    return names;
}

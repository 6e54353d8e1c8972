/*
 * Looks up the game's texts by language and id, and lays them out as the lists the screens read by
 * index. Lookups in TableDictionary go through TextTable, which falls back to the first language
 * for a language without texts, and to the id for a missing name.
 */
#include "gamelib/kit/TextTable.h"

#include <stdexcept>

TextTable::TextTable(GameLanguages languages, OrderedMap<Language, GameTexts> texts)
    : languages_(std::move(languages)), texts(std::move(texts)) {
    // Checked once here, so that the fallback in TextTable::in finds its entry. The member is
    // meant, as the parameter has been moved from.
    if (!this->texts.contains(languages_.first())) {
        throw std::invalid_argument("TextTable: no texts in the first language, \"" +
                                    languages_.entryOf(languages_.first()).code + "\"");
    }
}

const GameTexts& TextTable::in(Language language) const {
    const GameTexts* found = texts.findValue(language);
    return found != nullptr ? *found : texts.at(languages_.first());
}

// The fallback to the first language is for whole tables, not single names: a language with texts
// but without this name shows the id.
std::string TextTable::nameOf(Language language, const std::string& id) const {
    const std::string* name = in(language).names.findValue(id);
    return name != nullptr ? *name : id;
}

std::string TableDictionary::constructionPrototypeIdToShowName(Language language, const std::string& id) {
    return table.nameOf(language, id);
}

std::string TableDictionary::constructionPrototypeIdToDetailDescroptionConstPart(Language language,
                                                                                 const std::string& id) {
    const std::string* detail = table.in(language).details.findValue(id);
    return detail != nullptr ? *detail : "";
}

// The order is a contract with the numbering at GameTexts: inserting a text in the middle shifts
// those after it.
std::vector<std::string> TableDictionary::getMemuScreenTexts(Language language) {
    const GameTexts& t = table.in(language);
    return {t.title, t.newGame, t.continueGame, t.languageLabel, t.restartHint};
}

std::vector<std::string> TableDictionary::getPlayScreenTexts(Language language) {
    const GameTexts& t = table.in(language);
    std::vector<std::string> texts = {t.build, t.buildCost, t.exit};
    // Appended last, so the first extra text has index 3; another fixed text before them would
    // move them all.
    texts.insert(texts.end(), t.extraPlayTexts.begin(), t.extraPlayTexts.end());
    return texts;
}

std::vector<std::string> TableDictionary::getAchievementTexts(Language language) {
    const GameTexts& t = table.in(language);
    return {t.goal, t.done, t.back};
}

OrderedMap<Language, std::string> TableDictionary::getLanguageShowNameMap() {
    return table.languages().showNames();
}

std::string TableDictionary::resourceIdToShowName(Language language, const std::string& resourceId) {
    return table.nameOf(language, resourceId);
}

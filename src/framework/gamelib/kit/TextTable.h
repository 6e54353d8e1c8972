#pragma once

#include <string>
#include <vector>

#include "gamelib/context/GameLanguages.h"
#include "gamelib/context/IGameDictionary.h"
#include "gamelib/portable/OrderedMap.h"

// An achievement's three texts.
struct GoalTexts {
    std::string name;
    std::string description;
    std::string congratulation;
};

// Every text a game on the kit shows, in one language: a table the game fills (usually in a file of
// its texts), read by the dictionary, the kinds' description packages and the achievements.
struct GameTexts {
    // The menu: 0 title, 1 New Game, 2 Continue, 3 the language board's label, 4 its restart hint.
    std::string title, newGame, continueGame, languageLabel, restartHint;
    // The play screen: 0 the buy button, 1 the heading of every purchase cost, 2 the exit button.
    std::string build, buildCost, exit;
    // The achievement board: 0 and 1 the quest headings, 2 the back button.
    std::string goal, done, back;
    // Every kind's buttons and headings: run its output, what an output takes and gives, the upgrade's
    // cost and the text at the top level, removal and what it gives back, and for kinds that transform
    // the button, its cost and the text once it is ready.
    std::string collect, uses, makes, upgradeCost, topLevel, remove, refund;
    std::string transform, transformCost, transformReady;
    // The level line, "{0}" the level, with maxMark after it at the top level.
    std::string levelFormat = "lv.{0}";
    std::string maxMark = "(max)";
    // Shown names of the kinds and resources, by id; a missing one shows the id.
    OrderedMap<std::string, std::string> names;
    // A kind's lines in the guide popup, by id.
    OrderedMap<std::string, std::string> details;
    OrderedMap<std::string, GoalTexts> goals;
    // Said before the window opens when another run holds the save folder.
    std::string saveInUse;
    // The menu's settings button (empty: the settings page's title) and the status line while a
    // continued game catches up on the time away ("{0}" the percent done).
    std::string settings;
    std::string catchingUp = "Catching up on the time away: {0}%";
    // Texts of the game's own, after the play texts above (getPlayScreenTexts from 3 on).
    std::vector<std::string> extraPlayTexts;
};

// The game's texts for every language it speaks; a language without texts of its own reads the
// first language's (std::invalid_argument when the first has none).
class TextTable {
public:
    TextTable(GameLanguages languages, OrderedMap<Language, GameTexts> texts);

    const GameTexts& in(Language language) const;
    const GameLanguages& languages() const { return languages_; }
    // The shown name of a kind or resource, or the id.
    std::string nameOf(Language language, const std::string& id) const;

private:
    GameLanguages languages_;
    OrderedMap<Language, GameTexts> texts;
};

// IGameDictionary over a text table.
class TableDictionary : public IGameDictionary {
public:
    explicit TableDictionary(TextTable table) : table(std::move(table)) {}

    std::string constructionPrototypeIdToShowName(Language language, const std::string& prototypeId) override;
    std::string constructionPrototypeIdToDetailDescroptionConstPart(Language language,
                                                                    const std::string& prototypeId) override;
    std::vector<std::string> getMemuScreenTexts(Language language) override;
    std::vector<std::string> getPlayScreenTexts(Language language) override;
    std::vector<std::string> getAchievementTexts(Language language) override;
    OrderedMap<Language, std::string> getLanguageShowNameMap() override;
    std::string resourceIdToShowName(Language language, const std::string& resourceId) override;

    const TextTable& texts() const { return table; }

private:
    TextTable table;
};

#pragma once

#include <string>
#include <vector>

#include "gamelib/context/Language.h"
#include "gamelib/portable/OrderedMap.h"

// A game's texts in every language it speaks.
class IGameDictionary {
public:
    virtual ~IGameDictionary() = default;
    virtual std::string constructionPrototypeIdToShowName(Language language,
                                                          const std::string& prototypeId) = 0;
    virtual std::string constructionPrototypeIdToDetailDescroptionConstPart(
        Language language, const std::string& prototypeId) = 0;
    // 0 the title, 1 New Game, 2 Continue, 3 the language board's label, 4 its restart hint.
    virtual std::vector<std::string> getMemuScreenTexts(Language language) = 0;
    // 0 the buy button, 1 the heading of every purchase cost; a game may add its own after them.
    virtual std::vector<std::string> getPlayScreenTexts(Language language) = 0;
    // 0 and 1 for the game's own quest texts, 2 the achievement board's back button.
    virtual std::vector<std::string> getAchievementTexts(Language language) = 0;
    // The languages the game speaks, in the order a language board lists them, with their own names.
    virtual OrderedMap<Language, std::string> getLanguageShowNameMap() = 0;
    // Only a menu with a stage board reads these (0 Back, then one per stage); the framework's menus
    // start the first starter game and never ask.
    virtual std::vector<std::string> getStageSelectMaskBoardTexts(Language language) {
        (void)language;
        return {};
    }
    // A resource's name as cost and gain lines show it; the id itself unless a game names it.
    virtual std::string resourceIdToShowName(Language language, const std::string& resourceId) {
        (void)language;
        return resourceId;
    }
};

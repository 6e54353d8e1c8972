#pragma once

#include <string>
#include <vector>

#include "gamelib/context/Language.h"
#include "gamelib/portable/OrderedMap.h"

class IGameDictionary {
public:
    virtual ~IGameDictionary() = default;
    virtual std::string constructionPrototypeIdToShowName(Language language,
                                                          const std::string& prototypeId) = 0;
    virtual std::string constructionPrototypeIdToDetailDescroptionConstPart(
        Language language, const std::string& prototypeId) = 0;
    virtual std::vector<std::string> getMemuScreenTexts(Language language) = 0;
    // Element 1 is the heading of every purchase cost.
    virtual std::vector<std::string> getPlayScreenTexts(Language language) = 0;
    virtual std::vector<std::string> getAchievementTexts(Language language) = 0;
    virtual OrderedMap<Language, std::string> getLanguageShowNameMap() = 0;
    virtual std::vector<std::string> getStageSelectMaskBoardTexts(Language language) = 0;
};

#pragma once

#include <string>
#include <vector>

#include "gamelib/context/IGameDictionary.h"

// Every fixed text of the island's screens and constructions, English for EN and Chinese for
// CN. Holds no state: every answer is built anew.
class DemoGameDictionary : public IGameDictionary {
public:
    // An id not in the table gets "[dic lost]", or "口口" for a Chinese name.
    std::string constructionPrototypeIdToShowName(Language language, const std::string& prototypeId) override;
    std::string constructionPrototypeIdToDetailDescroptionConstPart(Language language,
                                                                    const std::string& prototypeId) override;
    // Title, new game, continue, language label, language hint.
    std::vector<std::string> getMemuScreenTexts(Language language) override;
    // Build button, heading of a buying price.
    std::vector<std::string> getPlayScreenTexts(Language language) override;
    // Current quest heading, completed heading, back button.
    std::vector<std::string> getAchievementTexts(Language language) override;
    OrderedMap<Language, std::string> getLanguageShowNameMap() override;
    // Back, stage 1, stage 2, stage 3.
    std::vector<std::string> getStageSelectMaskBoardTexts(Language language) override;
    // Coins, wood and carbon, as the framework's boards show them.
    std::string resourceIdToShowName(Language language, const std::string& resourceId) override;
};

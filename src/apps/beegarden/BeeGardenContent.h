#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gamelib/achievement/IBuiltinAchievementsLoader.h"
#include "gamelib/construction/IBuiltinConstructionsLoader.h"
#include "gamelib/context/ChildGameConfig.h"
#include "gamelib/context/IGameDictionary.h"

// The bee garden's content, free of any display: flower beds make honey, hives make honey and wax,
// candle workshops turn wax into much honey. Every kind starts at level 1 with full proficiency
// (nothing here grows by itself), works at its level and can be removed for its building cost back.

class BeeGardenConstructionsLoader : public IBuiltinConstructionsLoader {
public:
    ConstructionPrototypeMap getProviderMap(Language language) override;
};

class BeeGardenAchievementsLoader : public IBuiltinAchievementsLoader {
public:
    AchievementMap getProviderMap(Language language) override;
};

class BeeGardenDictionary : public IGameDictionary {
public:
    std::string constructionPrototypeIdToShowName(Language language, const std::string& prototypeId) override;
    std::string constructionPrototypeIdToDetailDescroptionConstPart(Language language,
                                                                    const std::string& prototypeId) override;
    std::vector<std::string> getMemuScreenTexts(Language language) override;
    std::vector<std::string> getPlayScreenTexts(Language language) override;
    std::vector<std::string> getAchievementTexts(Language language) override;
    OrderedMap<Language, std::string> getLanguageShowNameMap() override;
    // The garden has one stage and no stage board; the menu's new game starts it.
    std::vector<std::string> getStageSelectMaskBoardTexts(Language language) override;
};

// One meadow listing all three kinds, both for control and for building; the four achievements in order.
class BeeGardenConfig : public ChildGameConfig {
public:
    BeeGardenConfig();
};

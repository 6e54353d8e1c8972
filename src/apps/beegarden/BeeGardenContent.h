#pragma once

#include "enginecore/kit/StandardGame.h"
#include "gamelib/kit/GoalTable.h"
#include "gamelib/kit/KindTable.h"
#include "gamelib/kit/TextTable.h"

// The bee garden as the kit's blueprint: flower beds make honey, hives make honey and wax, candle workshops
// turn wax into much honey; four achievements; English and Chinese. Every kind starts at level 1 and
// works at its level; removing one gives its building cost back.
const StandardGameBlueprint& beeGardenSpec();

// The garden's texts in both languages (BeeGardenTexts.cpp).
TextTable beeGardenTexts();

// The garden's tables on their own, as the game reads them.
class BeeGardenDictionary : public TableDictionary {
public:
    BeeGardenDictionary();
};

class BeeGardenAchievementsLoader : public GoalTableLoader {
public:
    BeeGardenAchievementsLoader();
};

class BeeGardenConstructionsLoader : public KindTableLoader {
public:
    BeeGardenConstructionsLoader();
};

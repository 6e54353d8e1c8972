/*
 * Describes the bee garden as data for the kit: kinds, goals, the starter game, art and layout go
 * into one blueprint. The blueprint is built once and then shared. The dictionary and the two
 * loaders take their tables from that same object, so names and rules come from one place.
 */
#include "beegarden/BeeGardenContent.h"

#include "beegarden/BeeGardenIds.h"
#include "beegarden/BeeGardenScreens.h"

using namespace garden;

namespace {

IdleContent content() {
    IdleContent c;
    c.texts = std::make_shared<const TextTable>(beeGardenTexts());
    c.resources = RESOURCES_SHOWN;
    c.area = MEADOW;
    // Hives are the only kind that gains wax, and the workshop needs 20 to be built and uses 3 at
    // work. The starter's 30 honey pays for a flower bed (10) but not for a hive (60).
    c.kinds = {
        {.id = FLOWER_BED,
         .cost = {{HONEY, 10}},
         .gain = {{HONEY, 1}},
         .levels = 5,
         .upgrade = {{HONEY, 15}}},
        {.id = HIVE,
         .cost = {{HONEY, 60}},
         .gain = {{HONEY, 3}, {WAX, 1}},
         .seconds = 2,
         .levels = 5,
         .upgrade = {{HONEY, 80}, {WAX, 5}}},
        {.id = CANDLE_WORKSHOP,
         .cost = {{HONEY, 150}, {WAX, 20}},
         .gain = {{HONEY, 30}},
         .uses = {{WAX, 3}},
         .seconds = 3,
         .levels = 5,
         .upgrade = {{HONEY, 300}, {WAX, 30}}},
    };
    c.goals = {
        goals::owns(FIRST_HIVE, HIVE, 1, AwardResourceMap{{HONEY, 20}}),
        goals::holds(FULL_JAR, HONEY, 500, AwardResourceMap{{WAX, 10}}),
        goals::owns(CANDLE_LIGHT, CANDLE_WORKSHOP, 1),
        goals::buildings(BUSY_GARDEN, 6),
    };
    // The same start is written out in BeeGardenSaveHandler::genereateStarterRootSaveData, so
    // change both together.
    c.starters = {StarterGame{STAGE, {{HONEY, 30}, {WAX, 0}}, {{FLOWER_BED, GridPosition(0, 0)}}}};
    return c;
}

StandardGameBlueprint blueprint() {
    StandardGameBlueprint s;
    s.programName = "bee-garden";
    s.windowTitle = "Bee Garden";
    s.organisation = "Verdalo";
    s.applicationName = "BeeGarden";
    s.content = content();
    s.art.folder = "beegarden";
    s.art.background = "meadow";
    s.art.logo = "bee";
    // Each border is 2 more than the corner radius drawn in BeeGardenArt.cpp (18, 14 and 16),
    // which keeps the round corners inside the borders.
    s.art.panelBorders = {20, 20, 20, 20};
    s.art.buttonBorders = {16, 16, 16, 16};
    s.art.letterBorders = {18, 18, 18, 18};
    s.font = FONT;
    s.layout.menuScene = BeeGardenMenuScreen::SCENE_NAME;
    s.layout.playScene = BeeGardenPlayScreen::SCENE_NAME;
    s.layout.menuObject = "BeeGardenMenuScreen";
    s.layout.playObject = "BeeGardenPlayScreen";
    // The garden's kinds are bought on a typed cell.
    s.layout.typedCells = true;
    // The garden grows while it is closed.
    s.offline.enabled = true;
    return s;
}

}  // namespace

const StandardGameBlueprint& beeGardenSpec() {
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers that hold it.
    static const StandardGameBlueprint garden = blueprint();
    return garden;
}

BeeGardenDictionary::BeeGardenDictionary() : TableDictionary(*beeGardenSpec().content.texts) {}

BeeGardenAchievementsLoader::BeeGardenAchievementsLoader()
    : GoalTableLoader(beeGardenSpec().content.goals, beeGardenSpec().content.texts) {}

BeeGardenConstructionsLoader::BeeGardenConstructionsLoader()
    : KindTableLoader(beeGardenSpec().content.kinds, beeGardenSpec().content.texts) {}

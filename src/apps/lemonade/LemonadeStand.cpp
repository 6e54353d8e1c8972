/*
 * Describes the whole game as data for the idle framework's kit. content holds the rules,
 * blueprint adds names, art, layout and the status line, and lemonadeStand hands out the one
 * finished copy. The best till links two callbacks: the logic frame callback writes the field and
 * the status text reads it.
 */
#include "LemonadeStand.h"

#include "verdalo/gamelib/context/IdleGameplayContext.h"
#include "verdalo/gamelib/portable/PortableFeatures.h"
#include "verdalo/gamelib/resource/StorageManager.h"

using namespace lemonade;

namespace {

IdleContent content() {
    IdleContent c;
    c.texts = std::make_shared<const TextTable>(lemonadeTexts());
    c.resources = {COINS, LEMONS};
    c.area = "STREET";
    // At the listed amounts a tree gives 2 lemons in 2 seconds and a stand uses 3 in 3 seconds, so
    // one tree feeds one stand. A café uses 12 in 5 seconds, or 2.4 a second. Designated
    // initializers must follow the order in which the fields are declared.
    c.kinds = {
        {.id = TREE,
         .cost = {{COINS, 15}},
         .gain = {{LEMONS, 2}},
         .seconds = 2,
         .levels = 3,
         .upgrade = {{COINS, 20}},
         .art = "tree"},
        {.id = STAND,
         .cost = {{COINS, 30}},
         .gain = {{COINS, 6}},
         .uses = {{LEMONS, 3}},
         .seconds = 3,
         .levels = 3,
         .upgrade = {{COINS, 40}},
         .art = "stand",
         .transformsTo = CAFE,
         .transformCost = {{COINS, 250}, {LEMONS, 40}}},
        {.id = CAFE,
         .cost = {{COINS, 400}, {LEMONS, 60}},
         .gain = {{COINS, 40}},
         .uses = {{LEMONS, 12}},
         .seconds = 5,
         .levels = 2,
         .upgrade = {{COINS, 300}},
         .art = "cafe"},
    };
    // The 500 and the 50 are also written out in the goal texts of both languages, so change them
    // together.
    c.goals = {goals::holds(BIG_TILL, COINS, 500, AwardResourceMap{{LEMONS, 50}})};
    // 40 coins pay for a stand at 30 or for two more trees at 15, and 6 lemons cover two rounds of
    // a stand.
    c.starters = {StarterGame{"STREET", {{COINS, 40}, {LEMONS, 6}}, {{TREE, GridPosition(0, 0)}}}};
    // The most coins the till ever held: a field of the game's own, kept in its save.
    c.everyLogicFrame = [](IdleGameplayContext& core, GameFields& fields) {
        const int64_t coins = core.storageManager->getResourceNumOrZero(COINS);
        // A missing field counts as 0. The field is written only on a new high, so after a best of
        // 120, spending down to 80 leaves it at 120.
        if (coins > fields.integer(BEST_TILL).value_or(0)) fields.setInteger(BEST_TILL, coins);
    };
    return c;
}

StandardGameBlueprint blueprint() {
    StandardGameBlueprint s;
    s.programName = "lemonade-stand";
    s.windowTitle = "Lemonade Stand";
    s.organisation = "LemonadeWorks";
    s.applicationName = "LemonadeStand";
    s.content = content();
    s.art.folder = "lemonade";
    s.art.logo = "logo";
    s.art.panelBorders = {16, 16, 16, 16};
    s.art.buttonBorders = {12, 12, 12, 12};
    s.art.letterBorders = {20, 20, 20, 20};
    s.font = "lemonade/wqy-microhei.ttc";
    s.layout.menuScene = "LemonadeMenu";
    s.layout.playScene = "LemonadePlay";
    s.layout.menuObject = "LemonadeMenuScreen";
    s.layout.playObject = "LemonadePlayScreen";
    s.layout.sky = 0xfff1b0;
    s.layout.ink = 0x5b3a00;
    s.layout.titleInk = 0xb86e00;
    // Fills the first extra play text with the stored best, or 0 before there is one. Each
    // language therefore needs an entry at index 0.
    s.statusText = [](const GameFields& fields, const GameTexts& texts) {
        return PortableFeatures::stringFormat(texts.extraPlayTexts.at(0),
                                              std::to_string(fields.integer(BEST_TILL).value_or(0)));
    };
    return s;
}

}  // namespace

const StandardGameBlueprint& lemonadeStand() {
    // Built on the first call and kept until the program ends, so later calls return the same
    // object and the reference stays valid.
    static const StandardGameBlueprint stand = blueprint();
    return stand;
}

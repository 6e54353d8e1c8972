/*
 * Fills the configuration fields inherited from ChildGameConfig, all in the constructor: which
 * kinds each area handles, which sound file belongs to which screen, and which achievements appear
 * in what order. Nothing is computed, and the lists refer to prototypes and achievements by id
 * only.
 */
#include "DemoGameCore/logic/DemoChildGameConfig.h"

#include "DemoGameCore/logic/Identifiers.h"

DemoChildGameConfig::DemoChildGameConfig() {
    using Kind = ConstructionPrototypeId;
    using Id = VerdaloAchievementId;
    // These are the same ten kinds that DemoBuiltinConstructionsLoader registers, so a new kind
    // has to be added in both places.
    areaControlableConstructionVMPrototypeIds.insertOrAssign(
        GameArea::AREA_SINGLE,
        std::vector<std::string>{Kind::SMALL_TREE, Kind::SMALL_FACTORY, Kind::MID_FACTORY, Kind::BIG_FACTORY,
                                 Kind::DESERT, Kind::DIRT, Kind::RUBBISH, Kind::LAKE, Kind::GOVERNMENT,
                                 Kind::ORGANIZATION});
    // insertOrAssign replaces the list of an area already present, so keep all offered kinds of
    // the area in this one call.
    areaControlableConstructionPrototypeVMPrototypeIds.insertOrAssign(
        GameArea::AREA_SINGLE, std::vector<std::string>{Kind::SMALL_TREE, Kind::SMALL_FACTORY});
    // The three entity maps stay empty: the island draws no resource or construction entities.
    screenIdToFilePathMap.insertOrAssign("DemoMenuScreen", "audio/Loop-Menu.wav");
    // The key has to match the screen's id exactly, since it is a plain string the compiler cannot
    // check.
    screenIdToFilePathMap.insertOrAssign("DemoPlayScreen", "audio/relax.wav");
    // The order of presentation; "ENUM_ACHI@PEO_PUNISH_1" is left out on purpose.
    achievementPrototypeIds = {
        Id::SMALL_FACTORY_1, Id::SMALL_FACTORY_2, Id::SMALL_FACTORY_3, Id::SMALL_FOREST_1, Id::SMALL_FOREST_2,
        Id::SMALL_FOREST_3,  Id::BIG_FACTORY_1,   Id::BIG_FACTORY_2,   Id::BIG_FACTORY_3,  Id::BIG_FACTORY_4,
        Id::COIN_AMOUNT_2,   Id::COIN_AMOUNT_3,   Id::FOREST_CUT_2,    Id::FOREST_CUT_3,   Id::MID_FACTORY_1,
        Id::MID_FACTORY_2,   Id::GOV_REWARD_1,    Id::GOV_PUNISH_1,    Id::FOREST_CUT_1,   Id::COIN_AMOUNT_1,
    };
}

/*
 * Defines the string ids of constructions, resources, areas, buffs, stages and achievements, one
 * struct for each group. Prototypes hand their id to the base constructor, components name the
 * resources they change with the same constants, and saved records are matched against them by
 * plain string comparison. The members are inline, so every source file that includes them shares
 * one object per id.
 */
#pragma once

#include <string>
#include <vector>

// Every id of the island. They are written into the save file and compared by the screens, so
// they never change, letter for letter. The holders are never instantiated.

struct ConstructionPrototypeId {
    // The part before "@" differs from holder to holder, so a construction id cannot equal a
    // resource or achievement id even where the names after it are alike.
    static inline const std::string DIRT = "ENUM_CSTR@DIRT";
    static inline const std::string DESERT = "ENUM_CSTR@DESERT";
    static inline const std::string RUBBISH = "ENUM_CSTR@RUBBISH";
    static inline const std::string LAKE = "ENUM_CSTR@LAKE";
    static inline const std::string SMALL_TREE = "ENUM_CSTR@SMALL_TREE";
    static inline const std::string SMALL_FACTORY = "ENUM_CSTR@SMALL_FACTORY";
    static inline const std::string MID_FACTORY = "ENUM_CSTR@MID_FACTORY";
    static inline const std::string BIG_FACTORY = "ENUM_CSTR@BIG_FACTORY";
    // IslandSaveSummary leaves this id and ORGANIZATION out of its count of constructions; another
    // kind that stands on no cell would need the same exception there.
    static inline const std::string GOVERNMENT = "ENUM_CSTR@GOVERNMENT";
    static inline const std::string ORGANIZATION = "ENUM_CSTR@ORGANIZATION";
};

struct ResourceType {
    static inline const std::string COIN = "ENUM_RESC@COIN";
    static inline const std::string WOOD = "ENUM_RESC@WOOD";
    static inline const std::string CARBON = "ENUM_RESC@CARBON";
    static inline const std::string FLAG_CUT_FOREST = "ENUM_RESC@FLAG_CUT_FOREST";
    // A counter kept as a resource: the government adds 1 with each reward, in the same storage
    // call as the coins. Being in the storage, it can be required by an OwnResourceAchievement
    // like any other amount.
    static inline const std::string FLAG_GOV_REWARD = "ENUM_RESC@FLAG_GOV_REWARD";
    // Raised by 1 with each fine, through the subtraction of -1.
    static inline const std::string FLAG_GOV_PUNISH = "ENUM_RESC@FLAG_GOV_PUNISH";
    // The ordinary resources in display order.
    static inline const std::vector<std::string> VALUES_FOR_SHOW_ORDER = {COIN, WOOD, CARBON};
};

struct GameArea {
    // The list below copies this string when it is initialised, so the id has to stay declared
    // above it. The same holds for VALUES_FOR_SHOW_ORDER and the three resources it lists.
    static inline const std::string AREA_SINGLE = "ENUM_AREA@AREA_SINGLE";
    static inline const std::vector<std::string> values = {AREA_SINGLE};
};

struct BuffId {
    static inline const std::string WIN = "ENUM_BUFR@WIN";
};

struct StageId {
    // Stage ids have no "@" part, unlike the other groups, so code that splits ids at "@" cannot
    // count on finding one here.
    static inline const std::string STAGE_1 = "STAGEID_1";
    static inline const std::string STAGE_2 = "STAGEID_2";
    static inline const std::string STAGE_3 = "STAGEID_3";
};

struct VerdaloAchievementId {
    static inline const std::string SMALL_FACTORY_1 = "ENUM_ACHI@SMALL_FACTORY_1";
    static inline const std::string SMALL_FACTORY_2 = "ENUM_ACHI@SMALL_FACTORY_2";
    static inline const std::string SMALL_FACTORY_3 = "ENUM_ACHI@SMALL_FACTORY_3";
    static inline const std::string MID_FACTORY_1 = "ENUM_ACHI@MID_FACTORY_1";
    static inline const std::string MID_FACTORY_2 = "ENUM_ACHI@MID_FACTORY_2";
    static inline const std::string BIG_FACTORY_1 = "ENUM_ACHI@BIG_FACTORY_1";
    static inline const std::string BIG_FACTORY_2 = "ENUM_ACHI@BIG_FACTORY_2";
    static inline const std::string BIG_FACTORY_3 = "ENUM_ACHI@BIG_FACTORY_3";
    static inline const std::string BIG_FACTORY_4 = "ENUM_ACHI@BIG_FACTORY_4";
    static inline const std::string SMALL_FOREST_1 = "ENUM_ACHI@SMALL_FOREST_1";
    static inline const std::string SMALL_FOREST_2 = "ENUM_ACHI@SMALL_FOREST_2";
    static inline const std::string SMALL_FOREST_3 = "ENUM_ACHI@SMALL_FOREST_3";
    static inline const std::string GOV_REWARD_1 = "ENUM_ACHI@GOV_REWARD_1";
    static inline const std::string GOV_PUNISH_1 = "ENUM_ACHI@GOV_PUNISH_1";
    static inline const std::string PEO_PUNISH_1 = "ENUM_ACHI@PEO_PUNISH_1";
    static inline const std::string FOREST_CUT_1 = "ENUM_ACHI@FOREST_CUT_1";
    static inline const std::string FOREST_CUT_2 = "ENUM_ACHI@FOREST_CUT_2";
    static inline const std::string FOREST_CUT_3 = "ENUM_ACHI@FOREST_CUT_3";
    static inline const std::string COIN_AMOUNT_1 = "ENUM_ACHI@COIN_AMOUNT_1";
    static inline const std::string COIN_AMOUNT_2 = "ENUM_ACHI@COIN_AMOUNT_2";
    static inline const std::string COIN_AMOUNT_3 = "ENUM_ACHI@COIN_AMOUNT_3";
};

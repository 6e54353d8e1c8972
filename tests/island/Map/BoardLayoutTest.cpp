// The map's fixed tables: cell placement, island placement, click sounds and forest growth stages.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DemoGameCore/logic/Identifiers.h"
#include "Map/BackendLevelInfo.h"
#include "Map/Cell.h"
#include "Map/MapController.h"

namespace {

using Map::MapController;

// The expected values follow x * 0.8660254, less 0.4330127 on odd rows, and y * 0.75. For (2, 3)
// that is 1.7320508 - 0.4330127 = 1.2990381 and 2.25. Negative odd rows shift left as well, as
// (-1, -1) and (6, -3) show.
TEST(BoardLayout, CellsSitOnPointyTopHexRowsWithOddRowsShiftedLeft) {
    struct Case {
        int x, y;
        float worldX, worldY;
    };
    const Case cases[] = {
        {0, 0, 0.0f, 0.0f},          {1, 0, 0.8660254f, 0.0f},     {0, 1, -0.4330127f, 0.75f},
        {1, 1, 0.4330127f, 0.75f},   {0, -1, -0.4330127f, -0.75f}, {-1, -1, -1.2990381f, -0.75f},
        {0, 2, 0.0f, 1.5f},          {2, 3, 1.2990381f, 2.25f},    {-5, -4, -4.330127f, -3.0f},
        {6, -3, 4.7631397f, -2.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        const engine::Vec3 p = MapController::CalculatePosition(c.x, c.y);
        EXPECT_FLOAT_EQ(p.x, c.worldX);
        EXPECT_FLOAT_EQ(p.y, c.worldY);
        EXPECT_EQ(p.z, 0.0f);
    }
}

TEST(BoardLayout, NeighboursOfTheGridRuleAreOneColumnSpacingApart) {
    // Left-up of (x, y) is (x - (y mod 2), y + 1): every neighbour pair lies 0.866 apart.
    for (int y = -3; y <= 3; ++y) {
        for (int x = -2; x <= 2; ++x) {
            // In C++ the remainder of a negative number is negative: -3 % 2 is -1. Adding 2 and
            // taking the remainder again gives 1, so odd rows below zero count as odd too.
            const int parity = ((y % 2) + 2) % 2;
            const engine::Vec3 here = MapController::CalculatePosition(x, y);
            // On an even row the upper and lower neighbours are at x and x + 1, on an odd row at x
            // - 1 and x. A diagonal step is 0.433 across and 0.75 up or down, which is also 0.866
            // long.
            const GridPosition neighbours[] = {
                {x + 1, y},          {x - 1, y},
                {x - parity, y + 1}, {x - parity + 1, y + 1},
                {x - parity, y - 1}, {x - parity + 1, y - 1},
            };
            for (const GridPosition& n : neighbours) {
                SCOPED_TRACE(testing::Message() << "(" << x << "," << y << ") to " << n.toShowText());
                EXPECT_NEAR((MapController::CalculatePosition(n.x, n.y) - here).length(), 0.8660254f, 1e-5f);
            }
        }
    }
}

TEST(BoardLayout, IslandPictureIsPlacedByStageWithStageOneAsFallback) {
    struct Case {
        std::optional<std::string> stageId;
        float x, y;
    };
    // An unknown id and a missing id both get stage 1's place, yet info.stageId must still hand
    // back what was passed in, not the fallback.
    const Case cases[] = {
        {StageId::STAGE_1, 0.3f, -1.4f}, {StageId::STAGE_2, 0.0f, -0.85f}, {StageId::STAGE_3, 0.0f, -1.4f},
        {"STAGEID_9", 0.3f, -1.4f},      {std::nullopt, 0.3f, -1.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stageId.value_or("(none)"));
        const auto info = Map::BackendLevelInfo::from({}, c.stageId);
        EXPECT_FLOAT_EQ(info.islandPos.x, c.x);
        EXPECT_FLOAT_EQ(info.islandPos.y, c.y);
        EXPECT_EQ(info.startCameraPos, GridPosition(0, 0));
        EXPECT_EQ(info.stageId, c.stageId);
    }
}

TEST(BoardLayout, ClickSoundFollowsTheConstructionKind) {
    using Id = ConstructionPrototypeId;
    // The last two rows cover the default: a kind without a sound of its own, and an unknown id,
    // both give 2.
    const std::pair<std::string, int> cases[] = {
        {Id::SMALL_TREE, 13}, {Id::SMALL_FACTORY, 14},  {Id::LAKE, 15},        {Id::DESERT, 16},
        {Id::DIRT, 17},       {Id::RUBBISH, 18},        {Id::MID_FACTORY, 19}, {Id::BIG_FACTORY, 20},
        {Id::GOVERNMENT, 2},  {"ENUM_CSTR@UNKNOWN", 2},
    };
    for (const auto& [id, effect] : cases) EXPECT_EQ(Map::Cell::clickEffectOf(id), effect) << id;
}

TEST(BoardLayout, ForestGrowthStageChangesAtTwentyFiftyAndEightyFive) {
    // Each limit is tested from both sides, such as 19 and 20, so a comparison that is off by one
    // fails. A limit value belongs to the higher stage.
    const std::pair<int, int> cases[] = {{0, 0},  {19, 0}, {20, 1}, {49, 1},
                                         {50, 2}, {84, 2}, {85, 3}, {100, 3}};
    for (const auto& [proficiency, stage] : cases) {
        EXPECT_EQ(Map::Cell::forestStageOf(proficiency), stage) << proficiency;
    }
}

TEST(BoardLayout, OnlyTheTwoActorsAreSpecial) {
    // The size together with the two lookups fixes the exact content of the set.
    const auto& ids = MapController::specialConstructionPrototypeIds();
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_TRUE(ids.contains(ConstructionPrototypeId::GOVERNMENT));
    EXPECT_TRUE(ids.contains(ConstructionPrototypeId::ORGANIZATION));
}

}  // namespace

/*
 * Checks the starter games that the save handler generates: one settings record followed by one
 * record for each of three stages. A helper builds the list from a seed, and the tests compare it
 * with hand-drawn maps, cell counts, single coordinates and the expected records. Cells and the
 * two actors share one map of records, so the tests tell them apart by a letter derived from the
 * prototype id, or by the actors' far-off position. A stage's number is also its index in the
 * list, because the settings record takes index 0.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "DemoGameCore/logic/DemoSaveHandler.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/save/FakeGame.h"

namespace {

using fakegame::MemorySaveTool;
using fakegame::RecordingFrontend;

// The handler's constructor needs a save tool, but generating starters should not depend on stored
// data. This one reports no save, reads nothing and refuses writes, so a starter list cannot come
// from a file.
class UnusedSaveTool : public ISaveTool<RootSaveData> {
public:
    void lazyInitOnGameCreate() override {}
    bool hasRootSave() override { return false; }
    bool writeRootSaveData(const RootSaveData&) override { return false; }
    std::optional<RootSaveData> readRootSaveData() override { return std::nullopt; }
    SaveReadReport lastReadReport() const override { return {}; }
};

// The frontend, tool and random source live just for this call; the list is returned by value and
// can be kept by the tests. The seed is the one input that varies, which lets a test compare two
// runs.
std::vector<RootSaveData> starters(uint64_t seed = 5) {
    RecordingFrontend frontend;
    UnusedSaveTool tool;
    RandomSource random(seed);
    DemoSaveHandler handler(frontend, tool, random);
    return handler.genereateStarterRootSaveData();
}

// Gives the letter used in the pictures. The government and the organization have no letter and
// come out as '?', which the tests use to recognise the actors.
char letterOf(const std::string& prototypeId) {
    if (prototypeId == ConstructionPrototypeId::DIRT) return 'D';
    if (prototypeId == ConstructionPrototypeId::LAKE) return 'L';
    if (prototypeId == ConstructionPrototypeId::DESERT) return 'S';
    if (prototypeId == ConstructionPrototypeId::RUBBISH) return 'R';
    return '?';
}

// Rows y = 4 down to y = -4 (stage 2: to -3), columns x = -5 to 6, as the stage tables draw them.
const std::map<std::string, std::vector<std::string>> EXPECTED_PICTURES = {
    {"STAGEID_1",
     {
         ". . . . R R R R . . . .",
         ". . R R R R S R R R R .",
         ". R R S R D D R S R R .",
         ". R R D D R L R D D R R",
         "R S D S D D D D S D S R",
         ". R R D D R L R D D R R",
         ". R R S R D D R S R R .",
         ". . R R R R S R R R R .",
         ". . . . R R R R . . . .",
     }},
    {"STAGEID_2",
     {
         "R R R . . R . . R R R .",
         "R D D R . R R . R D D R",
         "R L R . R D R . R L R .",
         ". R R . R D D R . R R .",
         ". . . R D L D R . . . .",
         ". . . R D D D D R . . .",
         ". . R S R S R S R . . .",
         ". . R R R R R R R R . .",
     }},
    {"STAGEID_3",
     {
         ". . . . R R R . . . . .",
         ". R R . R R R R D D R .",
         "R R R R R S R D L D R .",
         "R . R R S D D D D D . R",
         ". R S R D L D L D . . .",
         "R . R R S D D D D D . R",
         "R R R R R S R D L D R .",
         ". R R . R R R R D D R .",
         ". . . . R R R . . . . .",
     }},
};

// The island cells of one starter game drawn like the tables; the two actors are left out.
std::vector<std::string> pictureOf(const GameplaySaveData& save, std::size_t rows) {
    // Starts as all sea, so a cell without a record stays '.'. Letters are separated by spaces,
    // which puts column c at character 2 * c.
    std::vector<std::string> picture(rows, ". . . . . . . . . . . .");
    for (const auto& [key, record] : save.constructionSaveDataMap) {
        const GridPosition at = record.position.value();
        // The actors stand at (100, 100) and (100, 101), outside the drawn area.
        if (at.x >= 100) continue;
        // Row 0 is the top line, y = 4, and column 0 is x = -5. The stage 1 lake at (1, 1) lands
        // in row 3, column 6, so its 'L' is character 12 of that line.
        const int row = 4 - at.y;
        const int column = at.x + 5;
        EXPECT_TRUE(row >= 0 && row < static_cast<int>(rows) && column >= 0 && column < 12)
            << at.toShowText();
        // EXPECT_TRUE reports a stray cell but lets the loop go on, so this check is what keeps
        // the write below inside the picture.
        if (row < 0 || row >= static_cast<int>(rows) || column < 0 || column >= 12) continue;
        picture[row][column * 2] = letterOf(record.prototypeId);
    }
    return picture;
}

TEST(StarterSaves, FirstRecordIsEnglishSettingsAndTheOthersAreTheThreeStages) {
    const std::vector<RootSaveData> list = starters();
    // An ASSERT, since the lines below index the list up to 3 and must not run on a shorter one.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_FALSE(list[0].gameplaySave);
    EXPECT_EQ(list[0].systemSettingSaveData, SystemSettingSaveData(Language::EN));
    const std::vector<std::string> stages = {StageId::STAGE_1, StageId::STAGE_2, StageId::STAGE_3};
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_FALSE(list[i].systemSettingSaveData);
        ASSERT_TRUE(list[i].gameplaySave);
        EXPECT_EQ(list[i].gameplaySave->stageId, stages[i - 1]);
    }
}

TEST(StarterSaves, StageMapsCellByCell) {
    struct Counts {
        std::string stage;
        int dirt, lakes, deserts, rubbish, cells;
    };
    // The four kinds add up to the cells column: for stage 1, 18 + 2 + 10 + 50 = 80.
    const Counts table[] = {
        {"STAGEID_1", 18, 2, 10, 50, 80},
        {"STAGEID_2", 13, 3, 3, 41, 60},
        {"STAGEID_3", 21, 4, 5, 44, 74},
    };
    const std::vector<RootSaveData> list = starters();
    for (std::size_t i = 0; i < 3; ++i) {
        const Counts& expected = table[i];
        SCOPED_TRACE(expected.stage);
        const GameplaySaveData& save = *list[i + 1].gameplaySave;
        EXPECT_EQ(pictureOf(save, EXPECTED_PICTURES.at(expected.stage).size()),
                  EXPECTED_PICTURES.at(expected.stage));

        std::map<char, int> counts;
        std::set<std::pair<int, int>> positions;
        for (const auto& [key, record] : save.constructionSaveDataMap) {
            ++counts[letterOf(record.prototypeId)];
            // The picture alone would miss a doubled cell, because the second record simply
            // overwrites the first one's letter.
            EXPECT_TRUE(positions.insert({record.position->x, record.position->y}).second)
                << "two records on " << record.position->toShowText();
        }
        EXPECT_EQ(counts['D'], expected.dirt);
        EXPECT_EQ(counts['L'], expected.lakes);
        EXPECT_EQ(counts['S'], expected.deserts);
        EXPECT_EQ(counts['R'], expected.rubbish);
        EXPECT_EQ(counts['?'], 2);  // the government and the organization
        EXPECT_EQ(save.constructionSaveDataMap.size(), static_cast<std::size_t>(expected.cells + 2));
    }
}

TEST(StarterSaves, CornersOfTheMaps) {
    const std::vector<RootSaveData> list = starters();
    // Looks a cell up by its own coordinates, without the row and column arithmetic of pictureOf,
    // so a mistake there cannot hide a shifted map. A position without a record gives "none".
    auto kindAt = [&](int stage, int x, int y) -> std::string {
        for (const auto& [key, record] : list[stage].gameplaySave->constructionSaveDataMap) {
            if (*record.position == GridPosition(x, y)) return record.prototypeId;
        }
        return "none";
    };
    const std::string R = ConstructionPrototypeId::RUBBISH;
    // Stage 1: the left and right tips of the middle row, and the empty corners.
    EXPECT_EQ(kindAt(1, -5, 0), R);
    EXPECT_EQ(kindAt(1, 6, 0), R);
    EXPECT_EQ(kindAt(1, -5, 4), "none");
    EXPECT_EQ(kindAt(1, 6, -4), "none");
    // Stage 2: every corner of its eight rows.
    EXPECT_EQ(kindAt(2, -5, 4), R);
    EXPECT_EQ(kindAt(2, 6, 4), "none");
    EXPECT_EQ(kindAt(2, -5, -3), "none");
    EXPECT_EQ(kindAt(2, 6, -3), "none");
    EXPECT_EQ(kindAt(2, 4, -3), R);
    EXPECT_EQ(kindAt(2, 6, 3), R);
    // Stage 3.
    EXPECT_EQ(kindAt(3, -5, 2), R);
    EXPECT_EQ(kindAt(3, -5, 0), "none");
    EXPECT_EQ(kindAt(3, 6, 1), R);
    EXPECT_EQ(kindAt(3, 6, -4), "none");
    EXPECT_EQ(kindAt(3, 1, -4), R);
}

TEST(StarterSaves, RecordsKindOrderActorsResourcesAndKeys) {
    const std::vector<RootSaveData> list = starters();
    // The order in which the kinds first appear in each stage's records; stage 1 differs from the
    // other two.
    const std::string orders[] = {"DLSR", "DRLS", "DRLS"};
    std::set<std::string> allKeys;
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const GameplaySaveData& save = *list[i + 1].gameplaySave;
        std::string order;
        std::vector<ConstructionSaveData> actors;
        for (const auto& [key, record] : save.constructionSaveDataMap) {
            const char letter = letterOf(record.prototypeId);
            if (letter == '?') {
                actors.push_back(record);
            } else {
                // Once an actor has been seen, any later cell record fails here.
                EXPECT_TRUE(actors.empty()) << "the actors come last";
                // A run of equal letters is stored once, so D D L L S R becomes "DLSR". A kind
                // that came back later would add its letter again and break the comparison.
                if (order.empty() || order.back() != letter) order.push_back(letter);
                EXPECT_EQ(record.level, 0);
                EXPECT_EQ(record.workingLevel, 0);
                // Lakes start half grown in proficiency, at 50; the other cells start at 0.
                EXPECT_EQ(record.proficiency, letter == 'L' ? 50 : 0);
            }
            // The prototype id directly followed by a UUID text.
            ASSERT_EQ(key.size(), record.prototypeId.size() + 36) << key;
            EXPECT_EQ(key.substr(0, record.prototypeId.size()), record.prototypeId);
            // A UUID text has 36 characters and its first hyphen at index 8, counted here from the
            // end of the prototype id.
            EXPECT_EQ(key[record.prototypeId.size() + 8], '-');
            // The set lives outside the stage loop, so keys must differ across all three starter
            // games, not just within one.
            EXPECT_TRUE(allKeys.insert(key).second) << key;
        }
        EXPECT_EQ(order, orders[i]);
        EXPECT_EQ(
            actors,
            (std::vector<ConstructionSaveData>{
                ConstructionSaveData(ConstructionPrototypeId::GOVERNMENT, 0, 0, 10, GridPosition(100, 100)),
                ConstructionSaveData(ConstructionPrototypeId::ORGANIZATION, 0, 0, 0, GridPosition(100, 101)),
            }));
        EXPECT_EQ(save.ownResoueces,
                  (OrderedMap<std::string, int64_t>{
                      {ResourceType::COIN, 2000}, {ResourceType::WOOD, 50}, {ResourceType::CARBON, 20000}}));
        EXPECT_EQ(save.unlockedResourceTypes,
                  (OrderedSet<std::string>{ResourceType::COIN, ResourceType::WOOD, ResourceType::CARBON}));
        EXPECT_TRUE(save.unlockedAchievementIds.empty());
    }
    // The same seed must repeat the list exactly, while another seed must change something in it.
    EXPECT_EQ(starters(5), list);
    EXPECT_NE(starters(6), list);
}

}  // namespace

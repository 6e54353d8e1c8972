/*
 * Checks that the in-memory save tool starts out empty and then holds one record, the latest.
 */
#include "sim/MemorySaveTool.h"

#include <gtest/gtest.h>

#include "DemoGameCore/logic/RootSaveData.h"
#include "gamelib/save/ISaveTool.h"

namespace {

// Equal coins give equal records, so an expected value can be built afresh.
RootSaveData recordWithCoins(int64_t coins) {
    GameplaySaveData gameplay;
    gameplay.stageId = "stage";
    gameplay.ownResoueces.insertOrAssign("coins", coins);
    return RootSaveData(gameplay, SystemSettingSaveData(Language::EN));
}

// The latest record written is read back as it was, through the tool's interface.
TEST(MemorySaveTool, KeepsTheLatestRecordWritten) {
    MemorySaveTool<RootSaveData> memory;
    ISaveTool<RootSaveData>& tool = memory;
    // Before the first write, reading gives an empty optional rather than a default record.
    EXPECT_FALSE(tool.hasRootSave());
    EXPECT_FALSE(tool.readRootSaveData().has_value());

    const RootSaveData first = recordWithCoins(5);
    ASSERT_TRUE(tool.writeRootSaveData(first));
    EXPECT_EQ(tool.readRootSaveData(), first);

    // Different coins tell this record from the first, which it must replace.
    ASSERT_TRUE(tool.writeRootSaveData(recordWithCoins(7)));
    EXPECT_TRUE(tool.hasRootSave());
    EXPECT_EQ(tool.readRootSaveData(), recordWithCoins(7));
    EXPECT_EQ(tool.readRootSaveData(), recordWithCoins(7)) << "reading leaves the record in place";
}

}  // namespace

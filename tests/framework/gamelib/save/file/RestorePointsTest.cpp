/*
 * Checks the restore points kept beside a save: their file names, their order, how many survive,
 * and which files count as points. A clock held by the fixture drives everything, so a test moves
 * time by changing `now` and can predict each name. Points go in through keep or keepSave, and
 * come back through list, whose entries are handed to read for the content.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "gamelib/save/FakeGame.h"
#include "gamelib/save/file/RestorePoints.h"
#include "gamelib/save/file/SaveFile.h"

namespace {

namespace fs = std::filesystem;
using namespace fakegame;
using Clock = std::chrono::system_clock;

// 2024-03-05 07:08:09 UTC.
const Clock::time_point START = Clock::time_point(std::chrono::seconds(1709622489));

class RestorePointsTest : public ::testing::Test {
protected:
    fs::path folder = freshFolder();
    RecordingFrontend frontend;
    Clock::time_point now = START;
    // The clock reads `now` anew at each call, so changing it takes effect at once. It must be
    // declared before file, which holds a function reaching into the fixture.
    SaveFile file{frontend, folder.string(), [this] { return now; }, "SaveFile"};
    RestorePoints points{file};

    // Follows the order of list, newest first.
    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (const RestorePoints::Point& p : points.list()) out.push_back(p.kind);
        return out;
    }
};

TEST_F(RestorePointsTest, KeepsWholeSavesNamedByTimeAndKindListedNewestFirst) {
    ASSERT_TRUE(file.writeText("{\"first\": 1}"));
    const std::optional<std::string> first = points.keepSave("newgame");
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, "save.json.restore-20240305T070809Z.newgame");
    EXPECT_EQ(readBytes(folder / *first), "{\"first\": 1}");
    // Two more within the same second: numbered after it, of any kind.
    ASSERT_TRUE(points.keep("b", "hourly"));
    // The third point of the same second gets -3 although its kind differs from the second's: the
    // count belongs to the second, not to the kind.
    ASSERT_TRUE(points.keep("c", "import"));
    now += std::chrono::hours(1);
    ASSERT_TRUE(points.keep("d", "hourly"));

    const std::vector<RestorePoints::Point> listed = points.list();
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0].fileName, "save.json.restore-20240305T080809Z.hourly");
    // Within one second the higher number is the newer, so -3 stands before -2 and the one without
    // a number comes last.
    EXPECT_EQ(listed[1].fileName, "save.json.restore-20240305T070809Z-3.import");
    EXPECT_EQ(listed[2].fileName, "save.json.restore-20240305T070809Z-2.hourly");
    EXPECT_EQ(listed[3].fileName, "save.json.restore-20240305T070809Z.newgame");
    EXPECT_EQ(listed[3].keptAt, START);
    EXPECT_EQ(*points.read(listed[1]), "c");
}

TEST_F(RestorePointsTest, NeverMoreThanTheLimitOldestFirstAndPerKind) {
    // Every third point is a newgame: 20 of them against 40 hourly. The limit of 24 per kind cuts
    // the hourly ones but not the newgame ones, leaving 24 + 20 = 44. The overall limit then drops
    // the four oldest newgame points, which gives the 40 expected below.
    for (int i = 0; i < 60; ++i) {
        // Each point gets a minute of its own, so age alone decides which go.
        now += std::chrono::minutes(1);
        ASSERT_TRUE(points.keep("s" + std::to_string(i), i % 3 == 0 ? "newgame" : "hourly", 24));
        std::size_t hourly = 0;
        for (const std::string& k : kinds()) hourly += k == "hourly";
        ASSERT_LE(points.list().size(), RestorePoints::MAX_POINTS);
        ASSERT_LE(hourly, 24u);
    }
    const std::vector<RestorePoints::Point> listed = points.list();
    // The hourly ones are the last 24 made; the others fill the rest, newest kept.
    EXPECT_EQ(listed.size(), 40u);
    EXPECT_EQ(*points.read(listed.front()), "s59");
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        files += entry.path().filename().string().find(".tmp-") == std::string::npos;
    // No save was written in this test, so the points are all the folder may hold.
    EXPECT_EQ(files, 40u) << "no other files were left";
}

TEST_F(RestorePointsTest, OnlyItsOwnNamesAreRead) {
    // Each name breaks one rule: no time, a kind in capitals, month 13, and a different word after
    // save.json.
    writeBytes(folder / "save.json.restore-garbage.hourly", "x");
    writeBytes(folder / "save.json.restore-20240305T070809Z.UPPER", "x");
    writeBytes(folder / "save.json.restore-20241305T070809Z.hourly", "x");
    writeBytes(folder / "save.json.replaced-20240305T070809Z", "x");
    // The name is valid here, but a folder is no point.
    fs::create_directories(folder / "save.json.restore-20240305T070809Z.hourly");
    EXPECT_TRUE(points.list().empty());
    // Numbering within a second starts at -2, so -1 is a name that keep would not make.
    EXPECT_FALSE(RestorePoints::parse("save.json.restore-20240305T070809Z-1.hourly"))
        << "the first has no number";
    EXPECT_THROW(points.keep("x", "Not A Kind"), std::invalid_argument);
    EXPECT_FALSE(points.keepSave("hourly")) << "no save, no point";
}

}  // namespace

/*
 * Tests how the time a player was away is worked out from a file beside the save. SaveTimeFile
 * stores a time in milliseconds together with a digest of the save's bytes, and
 * AwayTime::secondsAway turns that record, the digest of the save now on disk and the current time
 * into whole seconds. The digest ties a time to one save, so a time that stands beside a changed
 * save counts for nothing. The secondsAway table needs no disk, while the SaveTimeFile tests work
 * on real files, and both read the outcome from the log lines as well as from the results.
 */
#include "gamelib/offline/AwayTime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "gamelib/save/file/SaveTimeFile.h"
#include "support/FileText.h"

using testsupport::readFile;

namespace fs = std::filesystem;

namespace {

// Answers both file queries with an empty result and keeps each log call as one "[tag] message"
// string, so a test can compare whole lines.
class RecordingFrontend : public IFrontend {
public:
    std::vector<std::string> fileGetChilePathNames(const std::string&) override { return {}; }
    std::string fileGetContent(const std::string&) override { return {}; }
    void log(const std::string& tag, const std::string& message) override {
        lines.push_back("[" + tag + "] " + message);
    }
    std::vector<std::string> lines;
};

// Milliseconds, like the record's savedAtUtcMillis. It lies inside the range the reader accepts
// (see TimesBeyondAClocksRangeReadAsNoneRecorded), so it survives being written and read back.
constexpr int64_t SAVED_AT = 1'800'000'000'000;

// One row of the table: `now` is in milliseconds but the expected `seconds` is in seconds. An
// empty `recorded` means no save time, an empty `digestOnDisk` means no save.
struct AwayCase {
    const char* what;
    std::optional<SaveTimeRecord> recorded;
    std::optional<std::string> digestOnDisk;
    int64_t now;
    int64_t seconds;
    const char* logLine;
};

// Rows differ from the first in one respect at a time where they can. A gap of 1'999 ms gives 1 s
// because the division drops the rest, and a week of 604 800 s is cut to 86 400 s. A zero result
// comes with a log line that names its reason, so the rows also tell the reasons apart.
TEST(AwayTime, IsNowMinusTheSaveTimeCappedAtADayAndNoneForAnotherSaveOrABackwardsClock) {
    const SaveTimeRecord record{SAVED_AT, "00000000000000aa"};
    const AwayCase cases[] = {
        {"an hour", record, "00000000000000aa", SAVED_AT + 3'600'000, 3600,
         "[OfflineProgress] time away: 3600 s"},
        {"part seconds are dropped", record, "00000000000000aa", SAVED_AT + 1'999, 1,
         "[OfflineProgress] time away: 1 s"},
        {"a week is capped to a day", record, "00000000000000aa", SAVED_AT + 7 * 86'400'000LL, 86400,
         "[OfflineProgress] time away: 86400 s"},
        {"the clock went backwards", record, "00000000000000aa", SAVED_AT - 1, 0,
         "[OfflineProgress] no time away: the clock went backwards"},
        {"another save's time", record, "00000000000000bb", SAVED_AT + 3'600'000, 0,
         "[OfflineProgress] no time away: the save time belongs to another save"},
        {"no save on disk", record, std::nullopt, SAVED_AT + 3'600'000, 0,
         "[OfflineProgress] no time away: the save time belongs to another save"},
        {"no save time", std::nullopt, "00000000000000aa", SAVED_AT + 3'600'000, 0,
         "[OfflineProgress] no time away: no save time recorded"},
        // Times no file holds after reading, given straight: the difference saturates, then the cap.
        {"saved at the 64-bit minimum",
         SaveTimeRecord{std::numeric_limits<int64_t>::min(), "00000000000000aa"}, "00000000000000aa",
         SAVED_AT, 86400, "[OfflineProgress] time away: 86400 s"},
        {"now at the 64-bit maximum", record, "00000000000000aa", std::numeric_limits<int64_t>::max(), 86400,
         "[OfflineProgress] time away: 86400 s"},
        {"now at the 64-bit minimum", record, "00000000000000aa", std::numeric_limits<int64_t>::min(), 0,
         "[OfflineProgress] no time away: the clock went backwards"},
    };
    for (const AwayCase& c : cases) {
        // A new frontend for each row, so the count of one line below covers this call alone.
        RecordingFrontend frontend;
        EXPECT_EQ(AwayTime::secondsAway(c.recorded, c.digestOnDisk, c.now, frontend), c.seconds) << c.what;
        // ASSERT, not EXPECT: lines[0] below must not be read when nothing was logged.
        ASSERT_EQ(frontend.lines.size(), 1u) << c.what;
        EXPECT_EQ(frontend.lines[0], c.logLine) << c.what;
    }
}

// Gives each test a folder named after it, holding save.json and the save time file.
class SaveTimeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(VERDALO_TEST_OUTPUT_DIR) / "offline" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Files left by an earlier run would make a first read() find a time, so the folder is
        // emptied before it is created again.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // Binary mode keeps "\n" as one byte on every platform, which the digest and the byte
    // comparison depend on. The temporary stream closes at the end of the statement, so the text
    // is on disk before the next step.
    void writeSave(const std::string& text) { std::ofstream(dir / "save.json", std::ios::binary) << text; }
    fs::path dir;
    RecordingFrontend frontend;
};

TEST_F(SaveTimeFileTest, RecordsTheTimeWithTheDigestOfTheSaveOnDiskInAFileOfItsOwn) {
    writeSave("{\"a\": 1}\n");
    SaveTimeFile file(frontend, dir.string());
    // Before the first record() there is no file, and read() gives an empty optional.
    EXPECT_FALSE(file.read());
    const auto savedAt = std::chrono::system_clock::time_point(std::chrono::milliseconds(SAVED_AT));
    ASSERT_TRUE(file.record(savedAt));
    EXPECT_EQ(readFile(dir / "save.json"), "{\"a\": 1}\n") << "the save itself is left alone";
    EXPECT_FALSE(fs::exists(dir / "save-time.json.tmp"));

    // A second SaveTimeFile does the reading, so the values must come from the disk and not from
    // the object that recorded them.
    std::optional<SaveTimeRecord> read = SaveTimeFile(frontend, dir.string()).read();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->savedAtUtcMillis, SAVED_AT);
    EXPECT_EQ(read->saveDigest, SaveTimeFile::digestOf("{\"a\": 1}\n"));
    EXPECT_EQ(file.currentSaveDigest(), read->saveDigest);

    // One changed byte is enough: currentSaveDigest() follows the save as it is now, not as it was
    // when the time was recorded.
    writeSave("{\"a\": 2}\n");
    EXPECT_NE(file.currentSaveDigest(), read->saveDigest) << "a changed save no longer matches its time";
}

TEST_F(SaveTimeFileTest, WithoutASaveNothingIsRecordedAndADamagedFileIsIgnoredWithALogLine) {
    SaveTimeFile file(frontend, dir.string());
    // A time needs a save to take the digest from, so without save.json record() returns false and
    // leaves no file behind.
    EXPECT_FALSE(file.record(std::chrono::system_clock::now()));
    EXPECT_FALSE(fs::exists(dir / SaveTimeFile::fileName));

    // Well-formed JSON with a text where the number belongs, so it is the type of the value that
    // is refused.
    std::ofstream(dir / SaveTimeFile::fileName) << "{\"savedAtUtcMillis\": \"noon\"}";
    // Drops whatever record() logged, so that the one line counted below comes from read().
    frontend.lines.clear();
    EXPECT_FALSE(file.read());
    ASSERT_EQ(frontend.lines.size(), 1u);
    // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(frontend.lines[0].rfind("[SaveTimeFile] save time unreadable, ignored: ", 0), 0u)
        << frontend.lines[0];
}

// A recorded time beyond what a clock can give is no time at all: the catch-up then has nothing to
// do, and a Continue starts at once.
TEST_F(SaveTimeFileTest, TimesBeyondAClocksRangeReadAsNoneRecorded) {
    // The digest written below is that of this "{}", so the digest always fits and the time alone
    // decides each row.
    writeSave("{}");
    struct Case {
        const char* written;
        std::optional<int64_t> read;
    };
    // Both ends of the accepted range count as inside: 946684800000 and 7258118400000 are read,
    // one millisecond below or above is not. The form of the number does not matter as long as it
    // is whole, so 1.8e12 is read and 1800000000000.5 is refused. The longest rows lie at or just
    // past the limits of signed and unsigned 64-bit integers.
    const Case cases[] = {
        {"-9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"9223372036854775807", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"1e300", std::nullopt},
        {"-1e300", std::nullopt},
        {"1e400", std::nullopt},
        {"0", std::nullopt},
        {"-1", std::nullopt},
        {"946684799999", std::nullopt},
        {"946684800000", 946'684'800'000},
        {"1800000000000.5", std::nullopt},
        {"1.8e12", 1'800'000'000'000},
        {"7258118400000", 7'258'118'400'000},
        {"7258118400001", std::nullopt},
        {"true", std::nullopt},
    };
    for (const Case& c : cases) {
        // The number goes into the JSON as raw text, since several rows hold values that no
        // int64_t could carry here.
        std::ofstream(dir / SaveTimeFile::fileName, std::ios::trunc)
            << "{\"savedAtUtcMillis\": " << c.written << ", \"saveDigest\": \""
            << SaveTimeFile::digestOf("{}") << "\"}";
        frontend.lines.clear();
        const std::optional<SaveTimeRecord> read = SaveTimeFile(frontend, dir.string()).read();
        ASSERT_EQ(read.has_value(), c.read.has_value()) << c.written;
        if (read) {
            EXPECT_EQ(read->savedAtUtcMillis, *c.read) << c.written;
            // Accepted rows end here; the checks below are for refused times.
            continue;
        }
        ASSERT_EQ(frontend.lines.size(), 1u) << c.written;
        EXPECT_EQ(frontend.lines[0].rfind("[SaveTimeFile] save time ", 0), 0u) << frontend.lines[0];
        // Without this the line from read() would stay in the list beside the one from
        // secondsAway.
        frontend.lines.clear();
        // Passes the empty result on as a caller would: a refused time gives 0 seconds, with the
        // same log line as a time that was never recorded.
        EXPECT_EQ(AwayTime::secondsAway(read, SaveTimeFile::digestOf("{}"), SAVED_AT, frontend), 0)
            << c.written;
        EXPECT_EQ(frontend.lines.back(), "[OfflineProgress] no time away: no save time recorded");
    }
}

// The exact values pin the algorithm, not just its shape. Digests are stored in files, so a
// changed algorithm would make existing save times look as if they belonged to another save.
TEST(SaveTimeDigest, IsSixteenHexDigitsThatTellBytesApart) {
    EXPECT_EQ(SaveTimeFile::digestOf(""), "cbf29ce484222325");
    EXPECT_EQ(SaveTimeFile::digestOf("a"), "af63dc4c8601ec8c");
    EXPECT_NE(SaveTimeFile::digestOf("{\"coins\": 10}"), SaveTimeFile::digestOf("{\"coins\": 11}"));
}

}  // namespace

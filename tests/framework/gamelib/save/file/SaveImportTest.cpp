/*
 * Checks how a save is taken in from outside, as pasted text or as a file. SaveImport accepts
 * plain JSON or a code, and returns a result with either the decoded parts or a problem with its
 * reason. For files the tests also follow the choice of the save's time, which may come from a
 * code, the file name or the file's modification time. The refusals cover text, missing or
 * unsuitable paths, and size.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "gamelib/save/FakeGame.h"
#include "gamelib/save/file/SaveCode.h"
#include "gamelib/save/file/SaveFile.h"
#include "gamelib/save/file/SaveImport.h"
#include "gamelib/save/file/SaveRecordJson.h"

namespace {

namespace fs = std::filesystem;
using namespace fakegame;

std::string savedText(int64_t coins) {
    GameplaySaveData save = FakeSaveHandler::stageA();
    save.ownResoueces.insertOrAssign(COIN, coins);
    return SaveRecordJson::toJsonText({save, SystemSettingSaveData(Language::EN)});
}

// Requires a usable result whose save holds coins, since nothing is checked before dereferencing.
// Callers assert usable() first.
int64_t coinsOf(const SaveImport::Result& read) {
    return *read.parts->gameplaySave->ownResoueces.findValue(COIN);
}

TEST(SaveImport, TakesACodeAFileTextOrAPlainSaveAlike) {
    const std::string text = savedText(77);
    // The second form starts with a UTF-8 byte order mark and blanks, as some editors leave them.
    // The last has blanks before a code, so the kind of text must be decided after skipping them.
    for (const std::string& given :
         {text, "\xEF\xBB\xBF\n  " + text, SaveCode::encode(fakegame::GAME, text, 100),
          "\n " + SaveCode::encode(fakegame::GAME, text, 100)}) {
        const SaveImport::Result read = SaveImport::fromText(fakegame::GAME, given);
        ASSERT_TRUE(read.usable()) << read.reason;
        EXPECT_EQ(coinsOf(read), 77);
    }
    EXPECT_TRUE(SaveImport::fromText(fakegame::GAME, SaveCode::encode(fakegame::GAME, text, 100)).fromCode);
    EXPECT_FALSE(SaveImport::fromText(fakegame::GAME, text).fromCode);
}

TEST(SaveImport, ReadsAsTheSaveIsReadAtStartUp) {
    // Repairs of the decoder come along; a newer version's members are kept.
    const SaveImport::Result read = SaveImport::fromText(
        fakegame::GAME,
        R"({"gameplaySave": {"stageId": "FAKE_STAGE_A", "ownResoueces": {"FAKE_RESC@COIN": 2000.0},
                  "laterField": [1]}, "systemSettingSaveData": {"language": 7}})");
    ASSERT_TRUE(read.usable()) << read.reason;
    EXPECT_EQ(coinsOf(read), 2000);
    EXPECT_FALSE(read.parts->repairs.empty()) << "the unusable language is told";
    ASSERT_EQ(read.parts->gameplaySave->unknownMembers.size(), 1u);
}

struct TextCase {
    const char* what;
    std::string text;
    SaveImportProblem problem;
};

class SaveImportRefusal : public ::testing::TestWithParam<TextCase> {};

TEST_P(SaveImportRefusal, NamesWhy) {
    const SaveImport::Result read = SaveImport::fromText(fakegame::GAME, GetParam().text);
    EXPECT_FALSE(read.usable());
    EXPECT_EQ(read.problem, GetParam().problem) << read.reason;
    EXPECT_FALSE(read.reason.empty());
}

// A cut JSON save is Damaged, unlike a cut code, which is Truncated: the JSON text has no header
// to recognise it by. The web address has a colon as codes do, but must not be taken for one.
INSTANTIATE_TEST_SUITE_P(
    Texts, SaveImportRefusal,
    ::testing::Values(
        TextCase{"nothing", "", SaveImportProblem::Empty},
        TextCase{"a save cut short", savedText(1).substr(0, 60), SaveImportProblem::Damaged},
        TextCase{"another record", R"({"gameplaySave": [1, 2]})", SaveImportProblem::Damaged},
        TextCase{"settings only", R"({"gameplaySave": null, "systemSettingSaveData": {"language": 1}})",
                 SaveImportProblem::NoGame},
        TextCase{"a web address", "https://example.org/my-island", SaveImportProblem::NotASave}));

class SaveImportFile : public ::testing::Test {
protected:
    fs::path folder = freshFolder();
};

TEST_F(SaveImportFile, TimeComesFromTheExportedNameElseTheFileItself) {
    const fs::path exported = folder / "fake-island-20240305T070809Z.json";
    writeBytes(exported, savedText(5));
    const SaveImport::Result named = SaveImport::fromFile(fakegame::GAME, exported.string());
    ASSERT_TRUE(named.usable()) << named.reason;
    // The seconds are the UTC time in the file name, 2024-03-05 07:08:09, not the moment the test
    // wrote the file.
    EXPECT_EQ(named.savedAtUnixSeconds, 1709622489);

    const fs::path plain = folder / "save.json";
    writeBytes(plain, savedText(6));
    // Three hours back, so that an import that used the current time would fail the check.
    const auto mtime = std::chrono::file_clock::now() - std::chrono::hours(3);
    fs::last_write_time(plain, mtime);
    const SaveImport::Result dated = SaveImport::fromFile(fakegame::GAME, plain.string());
    ASSERT_TRUE(dated.usable());
    // file_clock need not count from the Unix epoch, so the expected seconds are taken from stat
    // and not from mtime.
    struct stat info {};
    ASSERT_EQ(::stat(plain.c_str(), &info), 0);
    EXPECT_EQ(dated.savedAtUnixSeconds, static_cast<int64_t>(info.st_mtime));

    // A code in a file of its own keeps the code's time.
    const fs::path codeFile = folder / "code-20000101T000000Z.txt";
    // The file name says the year 2000, but 42 from inside the code wins. The added line break
    // must not spoil the code.
    writeBytes(codeFile, SaveCode::encode(fakegame::GAME, savedText(7), 42) + "\n");
    const SaveImport::Result code = SaveImport::fromFile(fakegame::GAME, codeFile.string());
    ASSERT_TRUE(code.usable()) << code.reason;
    EXPECT_EQ(coinsOf(code), 7);
    EXPECT_EQ(code.savedAtUnixSeconds, 42);
}

TEST_F(SaveImportFile, RefusesWhatTheSaveWouldBeRefusedForAtStartUp) {
    EXPECT_EQ(SaveImport::fromFile(fakegame::GAME, (folder / "missing.json").string()).problem,
              SaveImportProblem::Unreadable);
    // A folder can exist and even be opened, so existence alone is not enough to accept a path.
    EXPECT_EQ(SaveImport::fromFile(fakegame::GAME, folder.string()).problem, SaveImportProblem::Unreadable)
        << "a folder is not a save";
    const fs::path huge = folder / "huge.json";
    writeBytes(huge, "{");
    // One byte over the limit, the smallest size that must be refused.
    fs::resize_file(huge,
                    static_cast<std::uintmax_t>(SaveFile::MAX_FILE_BYTES) + 1);  // sparse: no real bytes
    EXPECT_EQ(SaveImport::fromFile(fakegame::GAME, huge.string()).problem, SaveImportProblem::TooLarge);
    const fs::path empty = folder / "empty.json";
    writeBytes(empty, "");
    // An empty file is reported as Empty, the same problem as empty text, and not as damaged JSON.
    EXPECT_EQ(SaveImport::fromFile(fakegame::GAME, empty.string()).problem, SaveImportProblem::Empty);
}

}  // namespace

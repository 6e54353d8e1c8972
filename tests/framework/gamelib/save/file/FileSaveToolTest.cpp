/*
 * Runs FileSaveTool on a real folder and checks it by file bytes, file names, log lines and the
 * report of the last read. A write goes through a temporary file and keeps the previous save as
 * the backup. A read takes save.json, or sets it aside under a stamped name if it is damaged and
 * turns to the backup; a file that may not be opened is left where it is. The clock, the opener
 * and the temporary name can be passed in, which makes stamps and failures repeatable.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "gamelib/save/FakeGame.h"
#include "gamelib/save/file/AtomicFile.h"
#include "gamelib/save/file/FileSaveTool.h"
#include "gamelib/save/file/SaveRecordJson.h"

namespace {

namespace fs = std::filesystem;
using namespace fakegame;

// 2024-03-05 07:08:09 UTC.
const auto DAMAGE_TIME = std::chrono::system_clock::time_point(std::chrono::seconds(1709622489));
// The instant above in the form the tool appends to file names. With the clock fixed, whole names
// can be compared.
const std::string STAMP = "20240305T070809Z";

// The coin count serves as a mark: each write in a test uses another number, so a file's content
// tells which write it came from.
FakeRoot rootWith(int64_t coins, Language language = Language::EN) {
    GameplaySaveData save = FakeSaveHandler::stageA();
    save.ownResoueces.insertOrAssign(COIN, coins);
    return FakeRoot{save, SystemSettingSaveData(language)};
}

// Encodes a root the way the save file is expected to hold it, so that files can be compared byte
// for byte and not just by their parsed values.
std::string textOf(const FakeRoot& root) {
    return SaveRecordJson::toJsonText({root.gameplay, root.system});
}

// Names of files and folders alike. Comparing the whole set also catches entries that should not
// be there, such as a temporary file left behind.
std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

class FileSaveToolTest : public ::testing::Test {
protected:
    fs::path folder = freshFolder();
    RecordingFrontend frontend;
    // The clock stands still, so stamped names are known in advance and two damages can fall
    // within the same second.
    FileSaveTool<FakeRoot> tool{frontend, folder.string(), FakeRootExtension::INSTANCE,
                                [] { return DAMAGE_TIME; }};
    fs::path save = folder / "save.json";
    fs::path backup = folder / "save.json.bak";

    // Searches error lines alone, because ordinary lines such as the one logged at initialisation
    // name the same path and would give a false match.
    bool loggedErrorAbout(const fs::path& path) const {
        for (const std::string& line : frontend.linesWith("[FileSaveTool] error: ")) {
            if (line.find(path.string()) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(FileSaveToolTest, WritesTheSaveJsonInTheGivenFolderAndReadsItBack) {
    tool.lazyInitOnGameCreate();
    EXPECT_TRUE(frontend.logged("[FileSaveTool] " + save.string()));
    EXPECT_FALSE(tool.hasRootSave());

    ASSERT_TRUE(tool.writeRootSaveData(rootWith(-5)));
    EXPECT_TRUE(tool.hasRootSave());
    EXPECT_EQ(readBytes(save), textOf(rootWith(-5)));

    EXPECT_EQ(tool.readRootSaveData(), rootWith(-5));
    EXPECT_TRUE(frontend.logged("[FileSaveTool] ReadFromFIle Success by path: " + save.string()));
    EXPECT_FALSE(tool.lastReadReport().damagedFileFound);
}

TEST_F(FileSaveToolTest, EachWriteReplacesTheWholeFileAndKeepsThePreviousAsBackup) {
    ASSERT_TRUE(tool.writeRootSaveData(rootWith(123456789)));
    const std::string first = readBytes(save);
    // This root has no game and is much shorter than the first. If the file were overwritten
    // without being cut to length, the tail of the longer text would remain.
    FakeRoot shorter{std::nullopt, SystemSettingSaveData(Language::CN)};
    ASSERT_TRUE(tool.writeRootSaveData(shorter));

    EXPECT_EQ(readBytes(save), textOf(shorter));
    EXPECT_EQ(readBytes(backup), first);
    EXPECT_EQ(filesIn(folder), (std::set<std::string>{"save.json", "save.json.bak"}));
}

TEST_F(FileSaveToolTest, WriteCreatesAMissingFolder) {
    // Two levels are missing, so creating just the innermost folder would not be enough.
    FileSaveTool<FakeRoot> nested(frontend, (folder / "a" / "b").string(), FakeRootExtension::INSTANCE);
    EXPECT_FALSE(nested.hasRootSave());
    ASSERT_TRUE(nested.writeRootSaveData(rootWith(1)));
    EXPECT_EQ(nested.readRootSaveData(), rootWith(1));
}

TEST_F(FileSaveToolTest, FailedWriteIsReportedAndLeavesTheOldFilesAsTheyWere) {
    ASSERT_TRUE(tool.writeRootSaveData(rootWith(1)));
    // Written twice so that a save and a backup both exist; each must survive the failures below.
    ASSERT_TRUE(tool.writeRootSaveData(rootWith(2)));
    const std::string oldSave = readBytes(save);
    const std::string oldBackup = readBytes(backup);

    // The temporary file cannot be created.
    FileSaveTool<FakeRoot> blocked{frontend,
                                   folder.string(),
                                   FakeRootExtension::INSTANCE,
                                   [] { return DAMAGE_TIME; },
                                   SaveFile::systemOpener(),
                                   [](const std::string& target) { return target + ".tmp"; }};
    // A directory now occupies the fixed temporary name. Creating the file then fails even when
    // the tests run as root, where withdrawn permissions would have no effect.
    fs::create_directory(folder / "save.json.tmp");
    EXPECT_FALSE(blocked.writeRootSaveData(rootWith(3)));
    EXPECT_TRUE(loggedErrorAbout(save));
    // Has to go before the listing at the end, which expects the two save files and nothing else.
    fs::remove(folder / "save.json.tmp");

    // The record cannot be encoded.
    FakeRoot broken = rootWith(4);
    // A lone 0xC3 starts a two-byte UTF-8 sequence that never ends, so the text is invalid and the
    // encoder rejects the record.
    broken.gameplay->unlockedResourceTypes.insert("\xC3");
    EXPECT_FALSE(tool.writeRootSaveData(broken));
    EXPECT_EQ(
        frontend.linesWith("[FileSaveTool] error: save not written, the record cannot be encoded").size(),
        1u);

    EXPECT_EQ(readBytes(save), oldSave);
    EXPECT_EQ(readBytes(backup), oldBackup);
    EXPECT_EQ(filesIn(folder), (std::set<std::string>{"save.json", "save.json.bak"}));
}

// A player keeping the save in a synced folder: the target receives every save, the link stays.
TEST_F(FileSaveToolTest, SymlinkedSaveIsWrittenThroughAndStaysALink) {
    const fs::path synced = folder / "synced";
    fs::create_directories(synced);
    writeBytes(synced / "island.json", textOf(rootWith(1)));
    // The target is relative, so it has to be resolved from the folder of the link and not from
    // the working directory.
    fs::create_symlink("synced/island.json", save);
    ASSERT_TRUE(tool.hasRootSave());
    EXPECT_EQ(tool.readRootSaveData(), rootWith(1));

    ASSERT_TRUE(tool.writeRootSaveData(rootWith(2)));
    ASSERT_TRUE(tool.writeRootSaveData(rootWith(3)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(save)));
    EXPECT_EQ(fs::read_symlink(save), "synced/island.json");
    EXPECT_EQ(readBytes(synced / "island.json"), textOf(rootWith(3)));
    // The backup lies beside the link, not beside the file it points to, and holds what the target
    // contained before the last write.
    EXPECT_EQ(readBytes(backup), textOf(rootWith(2)));
    EXPECT_EQ(filesIn(synced), std::set<std::string>{"island.json"}) << "no temporary file left there";
    EXPECT_EQ(filesIn(folder), (std::set<std::string>{"save.json", "save.json.bak", "synced"}));

    // A chain of links ends at the same file; a loop of links is a failed save, the old one kept.
    fs::create_symlink("save.json", folder / "alias.json");
    // alias.json leads to save.json and that one to synced/island.json. Writing must aim at the
    // end of the chain, since renaming a new file onto a link would replace the link itself.
    EXPECT_EQ(AtomicFile::writeTarget((folder / "alias.json").string()), (synced / "island.json").string());
    fs::remove(save);
    fs::create_symlink("save.json", save);
    EXPECT_FALSE(tool.writeRootSaveData(rootWith(4)));
    EXPECT_TRUE(loggedErrorAbout(save));
}

// Two writers on one folder never share a temporary file, and what a killed writer left is cleared
// before the next run's first save; a running writer's file is left alone.
TEST_F(FileSaveToolTest, WritersUseNamesOfTheirOwnAndAbandonedOnesAreCleared) {
    const std::string first = AtomicFile::temporaryNameFor(save.string());
    const std::string second = AtomicFile::temporaryNameFor(save.string());
    EXPECT_NE(first, second);
    // The name carries the id of the writing process, which is how a later run can find out
    // whether that writer still exists.
    EXPECT_EQ(AtomicFile::temporaryNameOwner(fs::path(first).filename().string()), ::getpid());
    // An owner of 0 means that the name is not in the tool's own form. In turn: no id or ending,
    // an ending that is too short and not hexadecimal, an empty id, 15 digits where 16 are due,
    // and the save itself.
    for (const char* notOurs : {"save.json.tmp", "save.json.tmp-12-xyz", "save.json.tmp--0123456789abcdef",
                                "save.json.tmp-12-0123456789abcde", "save.json"})
        EXPECT_EQ(AtomicFile::temporaryNameOwner(notOurs), 0) << notOurs;

    // A child that ends at once provides the id of a process that is gone. It has to be waited
    // for, because until then it remains as a zombie and its id still counts as existing.
    const pid_t gone = ::fork();
    // _exit leaves the child without running the exit handlers or flushing the output buffers it
    // inherited from the test program.
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::string abandoned = "save.json.tmp-" + std::to_string(gone) + "-0123456789abcdef";
    // Process 1 lives as long as the system does, so this file counts as one still being written.
    const std::string running = "save.json.tmp-1-0123456789abcdef";
    writeBytes(folder / abandoned, "half a sa");
    writeBytes(folder / running, "being written");
    writeBytes(folder / "save.json.tmp", "an older version's");
    ASSERT_TRUE(tool.writeRootSaveData(rootWith(1)));
    // The abandoned file alone is removed. The plain save.json.tmp names no process, so nothing
    // can be concluded about its writer and it stays too.
    EXPECT_EQ(filesIn(folder), (std::set<std::string>{"save.json", running, "save.json.tmp"}));
}

// A save beyond what the game can hold is refused at once without being read, and kept as it was.
TEST_F(FileSaveToolTest, SaveLargerThanTheGameCanHoldIsDamageAndKeptUnread) {
    {
        // The inner block closes the stream, so its text has reached the file before the size is
        // changed.
        std::ofstream out(save, std::ios::binary);
        out << "{\"gameplaySave\": null";
    }
    fs::resize_file(save, SaveFile::MAX_FILE_BYTES + 1);  // sparse: no disk is used
    writeBytes(backup, textOf(rootWith(7)));
    EXPECT_EQ(tool.readRootSaveData(), rootWith(7));
    const SaveReadReport report = tool.lastReadReport();
    EXPECT_TRUE(report.damagedFileFound);
    EXPECT_TRUE(report.restoredFromBackup);
    const fs::path kept = folder / ("save.json.unreadable-" + STAMP);
    EXPECT_EQ(fs::file_size(kept), static_cast<std::uintmax_t>(SaveFile::MAX_FILE_BYTES + 1));
    // The limit of 256 * 1024 * 1024 bytes is written out here, so changing it also has to change
    // this line.
    EXPECT_EQ(frontend.linesWith("more than the 268435456 the game can hold").size(), 1u);
}

TEST_F(FileSaveToolTest, RootMembersOfANewerVersionAreWrittenBackByEverySave) {
    writeBytes(save, "{\"build\": {\"n\": 7}, \"gameplaySave\": null, \"systemSettingSaveData\": null}");
    ASSERT_TRUE(tool.readRootSaveData());
    ASSERT_TRUE(tool.writeRootSaveData(rootWith(1)));
    ASSERT_TRUE(tool.writeRootSaveData(rootWith(2)));
    const std::string known = textOf(rootWith(2));
    ASSERT_EQ(known.substr(known.size() - 2), "\n}");
    // The member follows the known ones: the closing newline and brace are cut off, a comma and
    // the re-indented member are added, and the brace is put back. The roots passed to the two
    // writes do not contain it, so the tool itself must remember it from the read, and for more
    // than one write.
    EXPECT_EQ(readBytes(save), known.substr(0, known.size() - 2) + ",\n  \"build\": {\n    \"n\": 7\n  }\n}");
}

TEST_F(FileSaveToolTest, WriteIntoAFolderThatIsAFileFails) {
    writeBytes(folder / "plain", "x");
    FileSaveTool<FakeRoot> blocked(frontend, (folder / "plain").string(), FakeRootExtension::INSTANCE);
    EXPECT_FALSE(blocked.writeRootSaveData(rootWith(1)));
    EXPECT_TRUE(loggedErrorAbout(folder / "plain"));
    EXPECT_EQ(readBytes(folder / "plain"), "x");
}

TEST_F(FileSaveToolTest, MissingFileReadsAsNothing) {
    EXPECT_EQ(tool.readRootSaveData(), std::nullopt);
    EXPECT_TRUE(frontend.logged("[FileSaveTool] File not found"));
    EXPECT_FALSE(tool.lastReadReport().damagedFileFound);
    EXPECT_FALSE(tool.lastReadReport().restoredFromBackup);
    EXPECT_TRUE(filesIn(folder).empty());
}

TEST_F(FileSaveToolTest, SaveThatVanishedBeforeTheReadComesBackFromTheBackup) {
    ASSERT_TRUE(tool.writeRootSaveData(rootWith(1)));
    ASSERT_TRUE(tool.writeRootSaveData(rootWith(2)));
    // Asked before the file is removed, as a caller would do. Its answer can be outdated by the
    // time of the read, which must cope with that.
    ASSERT_TRUE(tool.hasRootSave());
    fs::remove(save);

    // The second write had moved root 1 into the backup, so 1 comes back and the lost 2 does not.
    EXPECT_EQ(tool.readRootSaveData(), rootWith(1));
    EXPECT_TRUE(frontend.logged("[FileSaveTool] File not found"));
    EXPECT_TRUE(tool.lastReadReport().restoredFromBackup);
    EXPECT_FALSE(tool.lastReadReport().damagedFileFound);
    EXPECT_EQ(readBytes(save), readBytes(backup));
}

// One way a save can be spoiled; what appears in the trace of a failing case, and bytes becomes
// the whole file.
struct Damage {
    const char* what;
    std::string bytes;
};

// Some entries are not JSON and others are well-formed but hold a value of the wrong kind; the
// tool has to treat both as damage. 1e400 exceeds the largest double, about 1.8e308, and 0.5 is no
// whole amount. The truncated entry lacks the last 9 bytes of a good save, so its closing braces
// are missing.
std::vector<Damage> damages() {
    const std::string good = textOf(rootWith(77));
    return {
        {"not JSON", "\x01\x02 not a save"},
        {"empty", ""},
        {"truncated", good.substr(0, good.size() - 9)},
        {"wrong types", R"({"gameplaySave": {"ownResoueces": {"FAKE_RESC@COIN": "lots"}}})"},
        {"number beyond double range", R"({"gameplaySave": {"ownResoueces": {"FAKE_RESC@COIN": 1e400}}})"},
        {"fraction", R"({"gameplaySave": {"ownResoueces": {"FAKE_RESC@COIN": 0.5}}})"},
        {"position is a number",
         R"({"gameplaySave": {"constructionSaveDataMap": {"k": {"prototypeId": "FAKE_CSTR@HUT", "position": 4}}}})"},
    };
}

TEST_F(FileSaveToolTest, DamagedSaveIsKeptAsideAndTheCleanBackupTakesItsPlace) {
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.what);
        // Each case needs an empty folder. The stamp is the same every time, so a kept file from
        // the previous case would push this one to a name ending in -2.
        fs::remove_all(folder);
        fs::create_directories(folder);
        frontend.lines.clear();
        writeBytes(backup, textOf(rootWith(9)));
        writeBytes(save, damage.bytes);

        ASSERT_TRUE(tool.hasRootSave());
        EXPECT_EQ(tool.readRootSaveData(), rootWith(9));

        const fs::path kept = folder / ("save.json.unreadable-" + STAMP);
        EXPECT_EQ(readBytes(kept), damage.bytes);
        // The backup is copied into place, not moved, so both files hold root 9 and the next
        // damage would still find a backup.
        EXPECT_EQ(readBytes(save), textOf(rootWith(9)));
        EXPECT_EQ(readBytes(backup), textOf(rootWith(9)));
        const SaveReadReport report = tool.lastReadReport();
        EXPECT_TRUE(report.damagedFileFound);
        EXPECT_TRUE(report.restoredFromBackup);
        EXPECT_EQ(report.keptDamagedFiles, std::vector<std::string>{kept.string()});
        EXPECT_TRUE(loggedErrorAbout(save));
        EXPECT_TRUE(frontend.logged("[FileSaveTool] save restored from backup " + backup.string()));

        // Later saves never touch the kept file.
        ASSERT_TRUE(tool.writeRootSaveData(rootWith(10)));
        // With the second write the backup has been replaced as well, so every regular file is new
        // while the kept one still holds the damaged bytes.
        ASSERT_TRUE(tool.writeRootSaveData(rootWith(11)));
        EXPECT_EQ(readBytes(kept), damage.bytes);
    }
}

TEST_F(FileSaveToolTest, DamagedSaveWithoutUsableBackupReadsAsNothingAndLosesNoByte) {
    const std::string badBackup = "{\"gameplaySave\": [";
    for (bool withBackup : {false, true}) {
        for (const Damage& damage : damages()) {
            SCOPED_TRACE(std::string(damage.what) + (withBackup ? ", damaged backup" : ", no backup"));
            fs::remove_all(folder);
            fs::create_directories(folder);
            frontend.lines.clear();
            writeBytes(save, damage.bytes);
            if (withBackup) writeBytes(backup, badBackup);

            EXPECT_EQ(tool.readRootSaveData(), std::nullopt);

            const fs::path kept = folder / ("save.json.unreadable-" + STAMP);
            const fs::path keptBackup = folder / ("save.json.bak.unreadable-" + STAMP);
            EXPECT_EQ(readBytes(kept), damage.bytes);
            // The damaged files have been moved away from both names, so the folder now looks like
            // one without a game.
            EXPECT_FALSE(tool.hasRootSave());
            const SaveReadReport report = tool.lastReadReport();
            EXPECT_TRUE(report.damagedFileFound);
            EXPECT_FALSE(report.restoredFromBackup);
            EXPECT_TRUE(frontend.logged("[FileSaveTool] no usable save; going on without one"));
            if (withBackup) {
                EXPECT_EQ(readBytes(keptBackup), badBackup);
                EXPECT_TRUE(loggedErrorAbout(backup));
                // The save comes first and the backup second, the order in which they were tried.
                EXPECT_EQ(report.keptDamagedFiles,
                          (std::vector<std::string>{kept.string(), keptBackup.string()}));
            } else {
                EXPECT_EQ(report.keptDamagedFiles, std::vector<std::string>{kept.string()});
            }

            // The next save starts a fresh pair and leaves the kept files alone.
            ASSERT_TRUE(tool.writeRootSaveData(rootWith(1)));
            ASSERT_TRUE(tool.writeRootSaveData(rootWith(2)));
            EXPECT_EQ(readBytes(kept), damage.bytes);
            if (withBackup) {
                EXPECT_EQ(readBytes(keptBackup), badBackup);
            }
        }
    }
}

TEST_F(FileSaveToolTest, SaveThatIsNotAFileIsSetAsideToo) {
    fs::create_directory(save);
    writeBytes(save / "inside", "keep me");
    EXPECT_EQ(tool.readRootSaveData(), std::nullopt);
    EXPECT_TRUE(tool.lastReadReport().damagedFileFound);
    // The directory was renamed as a whole, so its contents went along and the name became free
    // for the write below.
    EXPECT_EQ(readBytes(folder / ("save.json.unreadable-" + STAMP) / "inside"), "keep me");
    EXPECT_TRUE(tool.writeRootSaveData(rootWith(3)));
}

TEST_F(FileSaveToolTest, DamageTwiceInTheSameSecondKeepsBothFiles) {
    writeBytes(save, "first");
    tool.readRootSaveData();
    writeBytes(save, "second");
    tool.readRootSaveData();
    EXPECT_EQ(readBytes(folder / ("save.json.unreadable-" + STAMP)), "first");
    // The stamp has a resolution of one second and the name is taken, so a counter starting at 2
    // is added and the first file is not replaced.
    EXPECT_EQ(readBytes(folder / ("save.json.unreadable-" + STAMP + "-2")), "second");
}

TEST_F(FileSaveToolTest, LoneBackupIsContinuedAndPutInThePlaceOfTheSave) {
    writeBytes(backup, textOf(rootWith(8)));
    ASSERT_TRUE(tool.hasRootSave());
    EXPECT_EQ(tool.readRootSaveData(), rootWith(8));
    const SaveReadReport report = tool.lastReadReport();
    EXPECT_TRUE(report.restoredFromBackup);
    // restoredFromBackup is also set after damage; this flag tells the caller that there was no
    // save to begin with.
    EXPECT_TRUE(report.saveWasMissing);
    EXPECT_FALSE(report.damagedFileFound);
    EXPECT_TRUE(
        frontend.logged("[FileSaveTool] save missing; continuing from its backup " + backup.string()));
    EXPECT_EQ(readBytes(save), textOf(rootWith(8)));
}

TEST_F(FileSaveToolTest, PipeInThePlaceOfTheSaveIsDamageAndDoesNotHang) {
    // Opening a pipe for reading normally blocks until a writer appears, and none does here. The
    // tool has to recognise it as something other than a regular file without waiting.
    ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0);
    writeBytes(backup, textOf(rootWith(4)));
    ASSERT_TRUE(tool.hasRootSave());
    EXPECT_EQ(tool.readRootSaveData(), rootWith(4));
    EXPECT_TRUE(tool.lastReadReport().damagedFileFound);
    const fs::path kept = folder / ("save.json.unreadable-" + STAMP);
    // Checked by its type alone, because reading the kept pipe would make the test itself hang.
    EXPECT_TRUE(fs::is_fifo(kept));
    EXPECT_EQ(readBytes(save), textOf(rootWith(4)));
}

// Running as root opens every file, so the refusal is stood in by the opener.
int refusing(const std::string& path, int flags, const fs::path& refused) {
    if (path == refused.string()) {
        // Set the way open sets it, so the tool sees a refusal and not an absent file, which it
        // would treat differently.
        errno = EACCES;
        return -1;
    }
    return ::open(path.c_str(), flags);
}

TEST_F(FileSaveToolTest, SaveThatMayNotBeOpenedIsLeftAloneAndNeverWrittenOver) {
    writeBytes(save, textOf(rootWith(5)));
    writeBytes(backup, textOf(rootWith(6)));
    FileSaveTool<FakeRoot> locked(
        frontend, folder.string(), FakeRootExtension::INSTANCE, [] { return DAMAGE_TIME; },
        [this](const std::string& path, int flags) { return refusing(path, flags, save); });
    EXPECT_EQ(locked.readRootSaveData(), std::nullopt);
    const SaveReadReport report = locked.lastReadReport();
    // A refused file may be perfectly good, so it is reported separately from damage: it is not
    // set aside, and the older backup does not take its place.
    EXPECT_EQ(report.unopenableFile, save.string());
    EXPECT_FALSE(report.damagedFileFound);
    EXPECT_FALSE(report.restoredFromBackup);

    EXPECT_FALSE(locked.writeRootSaveData(rootWith(7)));
    // Tried twice to show that the refusal lasts. A first failed write must not clear the way for
    // the next one, which would replace a save nobody could read.
    EXPECT_FALSE(locked.writeRootSaveData(rootWith(8)));
    EXPECT_EQ(locked.keepCopyOfSave(SaveCopyKind::Replaced), std::nullopt);
    EXPECT_TRUE(loggedErrorAbout(save));
    EXPECT_EQ(readBytes(save), textOf(rootWith(5)));
    EXPECT_EQ(readBytes(backup), textOf(rootWith(6)));
    EXPECT_EQ(filesIn(folder), (std::set<std::string>{"save.json", "save.json.bak"}));
}

TEST_F(FileSaveToolTest, BackupThatMayNotBeOpenedIsLeftAloneWhileSavesGoOn) {
    writeBytes(backup, textOf(rootWith(6)));
    FileSaveTool<FakeRoot> locked(
        frontend, folder.string(), FakeRootExtension::INSTANCE, [] { return DAMAGE_TIME; },
        [this](const std::string& path, int flags) { return refusing(path, flags, backup); });
    EXPECT_EQ(locked.readRootSaveData(), std::nullopt);
    EXPECT_EQ(locked.lastReadReport().unopenableFile, backup.string());
    ASSERT_TRUE(locked.writeRootSaveData(rootWith(7)));
    ASSERT_TRUE(locked.writeRootSaveData(rootWith(8)));
    EXPECT_EQ(readBytes(save), textOf(rootWith(8)));
    // Saves 7 and 8 go through while the backup stays at 6. Root 7 is therefore kept nowhere,
    // which is the price of not touching a file that could not be read.
    EXPECT_EQ(readBytes(backup), textOf(rootWith(6)));
}

TEST_F(FileSaveToolTest, CopiesOfTheSaveAreStampedAndLeftAloneByLaterSaves) {
    // There is no save yet, so there is nothing to copy and no name is returned.
    EXPECT_EQ(tool.keepCopyOfSave(SaveCopyKind::Replaced), std::nullopt);
    ASSERT_TRUE(tool.writeRootSaveData(rootWith(1)));
    EXPECT_EQ(tool.keepCopyOfSave(SaveCopyKind::Replaced), "save.json.replaced-" + STAMP);
    // The kind is part of the name, so this copy needs no counter although the replaced one has
    // the same stamp. The next copy of the same kind does get -2.
    EXPECT_EQ(tool.keepCopyOfSave(SaveCopyKind::Repaired), "save.json.repaired-" + STAMP);
    EXPECT_EQ(tool.keepCopyOfSave(SaveCopyKind::Repaired), "save.json.repaired-" + STAMP + "-2");
    ASSERT_TRUE(tool.writeRootSaveData(rootWith(2)));
    ASSERT_TRUE(tool.writeRootSaveData(rootWith(3)));
    // Two more saves have replaced both the save and its backup, so root 1 now survives in the
    // copies alone.
    for (const char* name : {"save.json.replaced-", "save.json.repaired-"})
        EXPECT_EQ(readBytes(folder / (name + STAMP)), textOf(rootWith(1))) << name;
}

}  // namespace

// verdalo-sim's --export-code and --import: the code of a saved island imports as the same island,
// keeping the save it replaces; a save that cannot be used exits 3 with its reason and changes
// nothing; both combine with --continue --seconds N.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SimRunner.h"
#include "gamelib/save/file/SaveCode.h"
#include "gamelib/save/file/SaveRecordJson.h"
#include "support/FileText.h"

using testsupport::readFile;

namespace fs = std::filesystem;

namespace {

std::vector<std::string> namesStarting(const fs::path& folder, const std::string& start) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (name.rfind(start, 0) == 0) names.push_back(name);
    }
    return names;
}

// Gives the game part of a save, so two files can be compared without regard to the settings
// stored beside it. The file must hold a game, because the result is dereferenced at once.
GameplaySaveData gameplayIn(const fs::path& save) {
    return *SaveRecordJson::fromJsonText(readFile(save)).gameplaySave;
}

// Like simulate, but input takes the place of standard input, which is what "--import -" reads.
SimRun simulateWithInput(const std::vector<std::string>& args, const std::string& input) {
    SimOptionsResult parsed = parseSimOptions(args);
    EXPECT_TRUE(parsed.options) << parsed.error;
    std::ostringstream out;
    std::ostringstream err;
    std::istringstream in(input);
    const int code = runSimulation(*parsed.options, out, err, in);
    return {code, out.str(), err.str()};
}

class SimSaveTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(VERDALO_TEST_OUTPUT_DIR) / "sim-transfer" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A stage 2 island played greedily for ten minutes, and another one to be replaced.
        ASSERT_EQ(simulate({"--save-dir", (dir / "a").string(), "--stage", "2", "--seconds", "600",
                            "--policy", "greedy"})
                      .code,
                  SIM_EXIT_DONE);
        // Twenty seconds are enough for a save, as the game is saved every ten.
        ASSERT_EQ(simulate({"--save-dir", (dir / "b").string(), "--stage", "1", "--seconds", "20"}).code,
                  SIM_EXIT_DONE);
    }
    std::string codeOf(const fs::path& folder) {
        const SimRun run = simulate({"--save-dir", folder.string(), "--export-code"});
        // An ASSERT is not possible in a function that returns a value, so a failed export is
        // recorded here and the test goes on.
        EXPECT_EQ(run.code, SIM_EXIT_DONE) << run.err;
        return run.out;
    }
    fs::path dir;
};

TEST_F(SimSaveTransfer, ExportedCodeImportsAsTheSameIslandKeepingTheReplacedSave) {
    const std::string code = codeOf(dir / "a");
    ASSERT_EQ(code.back(), '\n');
    // The first line end is also the last character, so the code is exactly one line.
    EXPECT_EQ(code.find('\n'), code.size() - 1) << "one line";
    // Decoding gives back the text of save.json itself, not merely an equal game.
    EXPECT_EQ(SaveCode::decode("VERDALO", code, 1u << 26).recordText, readFile(dir / "a" / "save.json"));
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the import reads it.
    std::ofstream(dir / "code.txt") << code;
    // Must be read before the import, which overwrites this file.
    const std::string replaced = readFile(dir / "b" / "save.json");
    const SimRun run =
        simulate({"--save-dir", (dir / "b").string(), "--import", (dir / "code.txt").string()});
    ASSERT_EQ(run.code, SIM_EXIT_DONE) << run.err;
    EXPECT_EQ(run.out, "") << "standard output stays for the code and the report";
    EXPECT_EQ(gameplayIn(dir / "b" / "save.json"), gameplayIn(dir / "a" / "save.json"));
    // The import leaves the old save under two names, one starting "replaced-" and one "restore-"
    // after the file name. Each must exist once and hold the earlier text unchanged.
    const std::vector<std::string> copies = namesStarting(dir / "b", "save.json.replaced-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readFile(dir / "b" / copies[0]), replaced);
    const std::vector<std::string> points = namesStarting(dir / "b", "save.json.restore-");
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(readFile(dir / "b" / points[0]), replaced);
    // The exported file and a plain save import the same way; "-" reads standard input.
    for (const fs::path& source : {dir / "a" / "save.json"}) {
        // Folder c does not exist yet, so this also covers an import with no save to replace,
        // where the run has to create the folder.
        const SimRun again = simulate({"--save-dir", (dir / "c").string(), "--import", source.string()});
        ASSERT_EQ(again.code, SIM_EXIT_DONE) << again.err;
        EXPECT_EQ(gameplayIn(dir / "c" / "save.json"), gameplayIn(dir / "a" / "save.json"));
    }
    const SimRun piped = simulateWithInput({"--save-dir", (dir / "d").string(), "--import", "-"}, code);
    ASSERT_EQ(piped.code, SIM_EXIT_DONE) << piped.err;
    EXPECT_EQ(gameplayIn(dir / "d" / "save.json"), gameplayIn(dir / "a" / "save.json"));
}

TEST_F(SimSaveTransfer, WhatCannotBeUsedExitsThreeWithTheReasonAndChangesNothing) {
    const std::string code = codeOf(dir / "a");
    std::string mistyped = code;
    // The character is sure to change: an 'A' becomes 'B' and anything else becomes 'A'. Position
    // 40 lies well behind the leading game name, so the checksum is what fails and not the name.
    mistyped[40] = mistyped[40] == 'A' ? 'B' : 'A';
    // Three inputs are made from a real code and two are JSON. For the other game's code,
    // substr(7) cuts off the seven letters of VERDALO and another name is put in front, leaving
    // the rest intact.
    const struct {
        const char* what;
        std::string input;
        const char* reason;
    } cases[] = {
        {"cut short", code.substr(0, code.size() / 2), "cut short"},
        {"mistyped", mistyped, "checksum does not match"},
        {"another game's", "BEEGARDEN" + code.substr(7), "another game"},
        {"not a save", "{\"gameplaySave\": 5}", "not a save record"},
        {"settings only", "{\"systemSettingSaveData\": {\"language\": 1}}", "holds no game"},
    };
    // Read once before the loop and compared once after it. All the imports go to the same folder,
    // so a change made by any one of them would show.
    const std::string before = readFile(dir / "b" / "save.json");
    for (const auto& c : cases) {
        const SimRun run = simulateWithInput({"--save-dir", (dir / "b").string(), "--import", "-"}, c.input);
        // A refused import ends with the same exit code as a --continue that finds no save.
        EXPECT_EQ(run.code, SIM_EXIT_NO_SAVE_TO_CONTINUE) << c.what;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find("nothing was changed"), std::string::npos) << run.err;
    }
    const SimRun missing =
        simulate({"--save-dir", (dir / "b").string(), "--import", (dir / "none.json").string()});
    EXPECT_EQ(missing.code, SIM_EXIT_NO_SAVE_TO_CONTINUE);
    EXPECT_EQ(readFile(dir / "b" / "save.json"), before);
    // A refused import must not even leave a copy of the save it would have replaced.
    EXPECT_TRUE(namesStarting(dir / "b", "save.json.replaced-").empty());
    EXPECT_TRUE(namesStarting(dir / "b", "save.json.restore-").empty());
    // Folder e was never created. The export has nothing to encode, and standard output stays
    // empty so that no caller takes a message for a code.
    const SimRun empty = simulate({"--save-dir", (dir / "e").string(), "--export-code"});
    EXPECT_EQ(empty.code, SIM_EXIT_NO_SAVE_TO_CONTINUE);
    EXPECT_EQ(empty.out, "");
}

TEST_F(SimSaveTransfer, ImportThenContinueThenExportPlaysTheImportedIsland) {
    std::ofstream(dir / "code.txt") << codeOf(dir / "a");
    // One run does all three in this order: it imports into b, plays twenty seconds from there,
    // then exports the save it has just written.
    const SimRun run = simulate({"--save-dir", (dir / "b").string(), "--import", (dir / "code.txt").string(),
                                 "--continue", "--seconds", "20", "--export-code"});
    ASSERT_EQ(run.code, SIM_EXIT_DONE) << run.err;
    // The report, then the code as the last line: the save the run left.
    const std::size_t lastLine = run.out.rfind('\n', run.out.size() - 2) + 1;
    const std::string code = run.out.substr(lastLine);
    EXPECT_NE(run.out.find("unlocked:"), std::string::npos);
    EXPECT_EQ(SaveCode::decode("VERDALO", code, 1u << 26).recordText, readFile(dir / "b" / "save.json"));
    const GameplaySaveData played = gameplayIn(dir / "b" / "save.json");
    // Folder b held a stage 1 island, so stage 2 can only have come from the import.
    EXPECT_EQ(played.stageId, "STAGEID_2");
    // Together with the stage check this shows that the run went on from the imported game and
    // saved again.
    EXPECT_NE(played, gameplayIn(dir / "a" / "save.json"))
        << "twenty seconds of the imported island were played";
}

}  // namespace

/*
 * Checks what the main menu tells the player about the save files, and that a new game does not
 * lose a saved island. The tests write save files by hand, restart the game on them, read the
 * boards' texts and click their buttons. Files that the game sets aside are found by the start of
 * their names and, for a replaced island, compared byte for byte. Files must be written before
 * restart, since start-up is what reads them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "DemoGameCore/GameFixture.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "engine/ui/Text.h"
#include "support/FileText.h"

using testsupport::readFile;

namespace {

namespace fs = std::filesystem;

const std::string NOTICE_BOARD = MENU + "_popupRoot/saveNoticeBoard";
const std::string NEW_GAME_BOARD = MENU + "_popupRoot/newGameConfirmBoard";

// A game saved by the game itself in the given language, one stage 2 island.
std::string savedGame(int language) {
    return "{\"gameplaySave\": {\"stageId\": \"STAGEID_2\", \"ownResoueces\": {\"ENUM_RESC@COIN\": 2000.0}, "
           "\"constructionSaveDataMap\": {\"a\": {\"prototypeId\": \"ENUM_CSTR@DIRT\", \"position\": {\"x\": "
           "0, "
           "\"y\": 0}}}}, \"systemSettingSaveData\": {\"language\": " +
           std::to_string(language) + "}}";
}

// For a look by eye: the frame as the player sees it, under the test output.
void saveLook(GameTest& t, const std::string& name) {
    // Steps once before saving, so the picture shows the current state. It only serves the eye; no
    // test compares it.
    const fs::path file = fs::path(VERDALO_TEST_OUTPUT_DIR) / "saves" / (name + ".png");
    fs::create_directories(file.parent_path());
    t.step();
    t.app->saveFramePng(file);
}

// Replaces the whole file. Binary mode keeps the bytes as given, without line-end conversion.
void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The one file in the folder whose name starts so; "" when there is none.
std::string fileStarting(const fs::path& folder, const std::string& start) {
    // rfind with position 0 can match only at the very start, which makes it a prefix test. The
    // order of a directory is unspecified, so with several matches any of them may be returned.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(start, 0) == 0) return name;
    }
    return "";
}

// One start-up situation: the files found on disk and the notice expected for them.
struct StartCase {
    const char* what;
    std::string save;    // "" for none
    std::string backup;  // "" for none
    // The notice with {kept} for the name of the file set aside, "" for no board.
    std::string notice;
    // Used only when the notice contains {kept}; the other cases leave it empty.
    const char* keptPrefix;
};

// GameTest is already the fixture, so the parameter comes in through the interface class.
class StartUpNotice : public GameTest, public ::testing::WithParamInterface<StartCase> {};

// Writes the case's files, restarts and compares the notice. A case without a notice ends after
// checking that the board stays closed.
TEST_P(StartUpNotice, MenuShowsWhatStartUpFoundOnceWithAnOkButton) {
    const StartCase& c = GetParam();
    if (!c.save.empty()) write(saveFile(), c.save);
    if (!c.backup.empty()) write(saveFolder() / "save.json.bak", c.backup);
    restart();
    if (c.notice.empty()) {
        EXPECT_FALSE(object(NOTICE_BOARD).activeSelf());
        return;
    }
    ASSERT_TRUE(object(NOTICE_BOARD).activeSelf());
    std::string expected = c.notice;
    // The rest of the kept file's name is not known beforehand, so the real name is looked up in
    // the folder and put in place of the six characters of {kept}.
    if (const auto at = expected.find("{kept}"); at != std::string::npos) {
        const std::string kept = fileStarting(saveFolder(), c.keptPrefix);
        ASSERT_FALSE(kept.empty());
        expected.replace(at, 6, kept);
    }
    EXPECT_EQ(component<engine::Text>(NOTICE_BOARD + "/board/message").text(), expected);
    saveLook(*this, std::string("startup_") + c.what);
    clickUi(NOTICE_BOARD + "/board/okButton");
    EXPECT_FALSE(object(NOTICE_BOARD).activeSelf());
}

// 1e400 is too large for a double, so that save is well-formed text that still cannot be read. In
// "repaired", entries b and c share the cell (1, 0), so one of them goes; with the CASTLE entry
// that makes the 2 of the notice. The last argument names each test after its "what", which must
// therefore be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Files, StartUpNotice,
    ::testing::Values(
        StartCase{"clean", savedGame(1), "", "", ""},
        StartCase{
            "backupUsed", "{\"gameplaySave\": {\"ownResoueces\": {\"C\": 1e400}}}", savedGame(1),
            "Your saved game could not be read, so its backup was loaded. The unreadable file was kept as "
            "{kept}.",
            "save.json.unreadable-"},
        StartCase{"backupUsedChinese", "truncated {", savedGame(0),
                  "存档无法读取，已载入备份存档。无法读取的文件已另存为 {kept}。", "save.json.unreadable-"},
        StartCase{
            "noBackup", "[1, 2", "",
            "Your saved game could not be read and no backup could be loaded. The file was kept as {kept}.",
            "save.json.unreadable-"},
        StartCase{
            "repaired",
            "{\"gameplaySave\": {\"stageId\": \"STAGEID_1\", \"constructionSaveDataMap\": {"
            "\"a\": {\"prototypeId\": \"ENUM_CSTR@CASTLE\", \"position\": {\"x\": 0, \"y\": 0}},"
            "\"b\": {\"prototypeId\": \"ENUM_CSTR@DIRT\", \"position\": {\"x\": 1, \"y\": 0}},"
            "\"c\": {\"prototypeId\": \"ENUM_CSTR@LAKE\", \"position\": {\"x\": 1, \"y\": 0}}}},"
            "\"systemSettingSaveData\": {\"language\": 1}}",
            "",
            "2 entries of your saved game could not be used and were left out. The original file was kept "
            "as {kept}.",
            "save.json.repaired-"},
        StartCase{"loneBackup", "", savedGame(1), "Your saved game was missing, so its backup was loaded.",
                  ""}),
    [](const auto& info) { return std::string(info.param.what); });

// Goes through the question twice, first cancelling and then starting, to show that only the start
// replaces the island and makes a copy.
TEST_F(GameTest, NewGameOverASavedIslandAsksFirstAndKeepsACopy) {
    write(saveFile(), savedGame(1));
    restart();
    // Read after the restart, so the copy is later compared with the bytes that lay on disk when
    // the question was asked.
    const std::string original = readSave();
    clickUi(UI + "buttonNewGame");
    clickUi(STAGES + "board/childrenRoot/stage1Board/textButton");
    ASSERT_TRUE(object(NEW_GAME_BOARD).activeSelf());
    EXPECT_EQ(component<engine::Text>(NEW_GAME_BOARD + "/board/message").text(),
              "Start a new game? Your saved island will be replaced; a copy is kept in the save folder.");
    EXPECT_EQ(component<engine::Button>(NEW_GAME_BOARD + "/board/startButton").label()->text(), "Start");
    EXPECT_EQ(component<engine::Button>(NEW_GAME_BOARD + "/board/cancelButton").label()->text(), "Cancel");
    saveLook(*this, "new_game_question");

    // Cancelling must leave the menu scene in place and no copy in the folder.
    clickUi(NEW_GAME_BOARD + "/board/cancelButton");
    EXPECT_FALSE(object(NEW_GAME_BOARD).activeSelf());
    EXPECT_EQ(app->scene().name(), DemoMenuScreen::SCENE_NAME);
    EXPECT_EQ(fileStarting(saveFolder(), "save.json.replaced-"), "");

    // The stage board is still open after the cancel, so another stage can be picked directly.
    // Stage 3 differs from the saved stage 2, which lets the checks below tell the new island from
    // the old one.
    clickUi(STAGES + "board/childrenRoot/stage3Board/textButton");
    clickUi(NEW_GAME_BOARD + "/board/startButton");
    step();
    ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    EXPECT_EQ(game().idleGameplayExport().stageId, StageId::STAGE_3);
    const std::string copy = fileStarting(saveFolder(), "save.json.replaced-");
    ASSERT_FALSE(copy.empty());
    EXPECT_EQ(readFile(saveFolder() / copy), original);
    // Saves the new island over the old one, then reads the copy again: it must still hold the old
    // bytes.
    component<DemoPlayScreen>("DemoPlayScreen").SaveCurrent(false);
    EXPECT_NE(readSave().find("STAGEID_3"), std::string::npos);
    EXPECT_EQ(readFile(saveFolder() / copy), original);
}

}  // namespace

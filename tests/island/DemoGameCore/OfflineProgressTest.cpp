// Offline progress in the real game, headless: the catch-up behind its progress bar, the board
// that follows, and the same end as the simulator left idle for the time away.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "DemoGameCore/GameFixture.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/ui/offline/AwayBoard.h"
#include "DemoGameCore/ui/offline/CatchUpBoard.h"
#include "DemoGameCore/ui/offline/OfflineTexts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelib/save/file/SaveTimeFile.h"
#include "sim/ConsoleFrontend.h"
#include "sim/SimOptions.h"
#include "sim/SimulatorRun.h"
#include "support/FileText.h"

using testsupport::readFile;

namespace fs = std::filesystem;

namespace {

// UTC milliseconds since the epoch at which the prepared game counts as saved. The times away
// below are offsets from it, and the time file written by hand further down repeats the number as
// a literal, so the two have to change together.
constexpr int64_t SAVED_AT_MILLIS = 1'900'000'000'000;

std::chrono::system_clock::time_point utc(int64_t millis) {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(millis));
}

// Runs the simulator inside the test process with the arguments of its command line. It returns
// void because the ASSERT_ macros leave a function by a bare return; a parse error or an exit code
// other than SIM_EXIT_DONE fails the test with the simulator's own message.
void simulate(const std::vector<std::string>& args) {
    SimOptionsResult parsed = parseSimOptions(args);
    ASSERT_TRUE(parsed.options) << parsed.error;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(runSimulation(*parsed.options, out, err), SIM_EXIT_DONE) << err.str();
}

std::string textOf(GameTest& t, const std::string& path) {
    return t.component<engine::Text>(path).text();
}

// Each test sets the clock with enableOffline(), presses Continue on the menu, runs catchUp() and
// takes one more step() to reach the play scene. The options belong to the running game, so after
// a restart() enableOffline() is called again.
class OfflineProgress : public GameTest {
protected:
    // A game of two minutes of greedy play on stage 1 by the simulator (seed 7, as the fixture's
    // game), saved at SAVED_AT_MILLIS; the game is started again on it.
    void SetUp() override {
        GameTest::SetUp();
        // The fixture's game is stopped first, so that the simulator fills the save folder while
        // no game is running on it; start() below then opens the finished files.
        stop();
        simulate({"--stage", "1", "--seconds", "120", "--policy", "greedy", "--seed", "7", "--save-dir",
                  saveFolder().string()});
        std::ostringstream sink;
        ConsoleFrontend frontend(sink, sink, false);
        // Recorded after the simulator has written its save, because the time record carries a
        // digest of the save it belongs to. The frontend only supplies streams for messages, which
        // nobody reads here.
        ASSERT_TRUE(SaveTimeFile(frontend, saveFolder().string()).record(utc(SAVED_AT_MILLIS)));
        start();
    }

    // Offline progress on, the UTC clock at `awayMillis` after the save; the steady clock moves
    // on one millisecond every time the catch-up looks at it.
    void enableOffline(int64_t awayMillis, bool enabled = true) {
        DemoIdleGame::OfflineOptions options;
        options.enabled = enabled;
        // The clock reads nowMillis each time it is asked, so a test moves the game's time on by
        // adding to that field, without setting the options again.
        options.utcNow = [this] { return utc(nowMillis); };
        nowMillis = SAVED_AT_MILLIS + awayMillis;
        // Held by a shared_ptr so that copies of the function below go on advancing one and the
        // same clock instead of each keeping its own.
        auto steady = std::make_shared<std::chrono::steady_clock::time_point>();
        // Time on this clock depends on how often it is read and not on the speed of the machine,
        // which keeps the number of catch-up frames repeatable.
        options.steadyNow = [steady] { return *steady += std::chrono::milliseconds(1); };
        game().setOfflineOptions(options);
    }

    // Display frames until the catch-up has handed its report over; how many it took.
    int catchUp() {
        // The limit of 10,000 frames keeps a catch-up that never reports from hanging the run;
        // callers therefore assert pendingAwayReport afterwards. With a report already waiting the
        // result is 0.
        int frames = 0;
        while (!game().pendingAwayReport && frames < 10'000) {
            step();
            ++frames;
        }
        return frames;
    }

    // A folder left by an earlier run is removed first, since fs::copy fails on files that already
    // exist. Without the recursive option only the files directly in the save folder are copied,
    // not the contents of subfolders.
    fs::path copyOfSaveFolder(const std::string& name) {
        const fs::path copy = folder / name;
        fs::remove_all(copy);
        fs::copy(saveFolder(), copy);
        return copy;
    }

    // What the game takes for the present, in UTC milliseconds; it means nothing until
    // enableOffline() has set it.
    int64_t nowMillis = 0;
};

TEST_F(OfflineProgress, ContinuingAfterTimeAwayEndsWhereTheSimulatorLeftIdleForThatTimeEnds) {
    // The copy is taken before the game continues, so the simulator and the game set out from the
    // same saved state, each in its own folder.
    const fs::path simFolder = copyOfSaveFolder("sim");
    simulate({"--continue", "--seconds", "610", "--policy", "idle", "--seed", "7", "--save-dir",
              simFolder.string()});

    // 610,700 ms are 610 whole seconds and a rest of 700 ms that does not count: 610 = 10 × 60 +
    // 10, hence "10m 10s" below and the simulator's 610 seconds above.
    enableOffline(610'700);
    clickUi(UI + "buttonContinueGame");
    ASSERT_TRUE(object(MENU + "_popupRoot/" + CatchUpBoard::NAME).activeSelf());
    EXPECT_EQ(textOf(*this, MENU + "_popupRoot/" + CatchUpBoard::NAME + "/" + CatchUpBoard::TEXT),
              "Catching up 10m 10s…");
    const std::string saveBefore = readSave();
    const int frames = catchUp();
    ASSERT_TRUE(game().pendingAwayReport);
    EXPECT_EQ(readSave(), saveBefore) << "nothing is saved while catching up";
    // The state the catch-up ended in, written as the simulator's last autosave wrote its own.
    ASSERT_TRUE(game().saveHandler().gameSaveCurrent());
    // The whole file is compared as text, so a difference in any saved value shows, not just one
    // in the coins.
    EXPECT_EQ(readSave(), readFile(simFolder / "save.json"));
    EXPECT_GT(frames, 2) << "the catch-up ran over several display frames";

    // The report waits in pendingAwayReport until this frame, which brings up the play scene with
    // the board on it.
    step();
    ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    const std::string board = "Canvas/" + std::string(AwayBoard::NAME) + "/";
    ASSERT_TRUE(object("Canvas/" + std::string(AwayBoard::NAME)).activeSelf());
    EXPECT_EQ(textOf(*this, board + AwayBoard::TITLE), "While you were away");
    const std::string body = textOf(*this, board + AwayBoard::BODY);
    // rfind with position 0 finds the text only at the very start, so this checks the beginning of
    // the body and leaves the amount of coins open.
    EXPECT_EQ(body.rfind("Time away: 10m 10s\nCoins: ", 0), 0u) << body;
    EXPECT_NE(body.find("Government rewards: "), std::string::npos) << body;
    // Two quests were met meanwhile, named after their count.
    EXPECT_NE(body.find("Achievements unlocked: 2 ("), std::string::npos) << body;
    app->saveFramePng(folder / "away-board.png");
}

TEST_F(OfflineProgress, TheBoardsOkSavesWithANewSaveTimeAndTheProgressBarMovedEveryDisplayFrame) {
    // The same game in Chinese.
    stop();
    simulate({"--stage", "1", "--seconds", "120", "--policy", "greedy", "--seed", "7", "--lang", "cn",
              "--save-dir", saveFolder().string()});
    std::ostringstream log;
    ConsoleFrontend console(log, log, false);
    // The save has just been written anew, so its time is recorded anew as well; the record from
    // SetUp() carried the digest of the English save.
    ASSERT_TRUE(SaveTimeFile(console, saveFolder().string()).record(utc(SAVED_AT_MILLIS)));
    start();
    enableOffline(3'600'000);
    clickUi(UI + "buttonContinueGame");
    EXPECT_EQ(textOf(*this, MENU + "_popupRoot/" + CatchUpBoard::NAME + "/" + CatchUpBoard::TEXT),
              "正在结算离线收益 1小时00分00秒…");
    step();
    app->saveFramePng(folder / "catch-up.png");
    const std::string boardPath = MENU + "_popupRoot/" + CatchUpBoard::NAME;
    int frames = 0;
    int64_t updates = 0;
    float lastFill = 0.0f;
    for (;;) {
        step();
        ++frames;
        // The frame that finishes also leaves the menu scene.
        if (game().pendingAwayReport) break;
        updates = component<CatchUpBoard>(boardPath).updates();
        const float fill = component<engine::Image>(boardPath + "/" + CatchUpBoard::BAR_FILL).fillAmount();
        // Strictly greater, starting from 0: a frame in which the bar stands still fails, and so
        // does a first frame with an empty bar.
        EXPECT_GT(fill, lastFill);
        lastFill = fill;
    }
    // The finishing frame is counted but breaks off before its updates are read, hence the minus
    // one. With 12 frames in the loop at least 11 updates must have been seen; the step before the
    // loop may add to them.
    EXPECT_GE(updates, frames - 1) << "the bar moved on every display frame";
    EXPECT_GT(frames, 10);
    EXPECT_LT(lastFill, 1.0f);

    step();
    EXPECT_EQ(textOf(*this, "Canvas/" + std::string(AwayBoard::NAME) + "/" + AwayBoard::TITLE), "离线期间");
    app->saveFramePng(folder / "away-board-cn.png");
    // Five seconds pass with the board open, so the time recorded by the OK button can be told
    // from the moment the game was continued.
    nowMillis += 5'000;
    clickUi("Canvas/" + std::string(AwayBoard::NAME) + "/" + AwayBoard::OK_BUTTON);
    EXPECT_FALSE(object("Canvas/" + std::string(AwayBoard::NAME)).activeSelf());
    std::ostringstream sink;
    ConsoleFrontend frontend(sink, sink, false);
    SaveTimeFile times(frontend, saveFolder().string());
    std::optional<SaveTimeRecord> recorded = times.read();
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->savedAtUtcMillis, nowMillis);
    // The recorded digest has to be that of the save now on file, otherwise the new time would
    // belong to another state of the game.
    EXPECT_EQ(recorded->saveDigest, times.currentSaveDigest());
}

TEST_F(OfflineProgress, ClosingTheWindowDuringTheCatchUpLosesNothingAndTheNextStartCatchesUpAgain) {
    const std::string save = readSave();
    const std::string saveTime = readFile(saveFolder() / SaveTimeFile::fileName);
    enableOffline(7'200'000);
    clickUi(UI + "buttonContinueGame");
    steps(2);
    // Makes sure the window really closes in the middle: two hours must not be caught up within
    // two frames, or the rest of the test would show nothing.
    ASSERT_FALSE(game().pendingAwayReport);
    restart();
    EXPECT_EQ(readSave(), save);
    EXPECT_EQ(readFile(saveFolder() / SaveTimeFile::fileName), saveTime);

    // The same clock as before the restart. A result of 7200 seconds means the time away still
    // counts from the first save and the broken-off attempt used up none of it.
    enableOffline(7'200'000);
    clickUi(UI + "buttonContinueGame");
    catchUp();
    ASSERT_TRUE(game().pendingAwayReport);
    EXPECT_EQ(game().pendingAwayReport->seconds, 7200);
}

// Choosing a language writes to the save, while the time file is tied to the save by a digest. The
// 1,800,000 ms must nevertheless come out as the full 1800 seconds.
TEST_F(OfflineProgress, ALanguageChosenOnTheMenuKeepsTheTimeAwayOfTheSavedGame) {
    clickUi(UI + "languageCN");
    restart();
    enableOffline(1'800'000);
    clickUi(UI + "buttonContinueGame");
    catchUp();
    ASSERT_TRUE(game().pendingAwayReport);
    EXPECT_EQ(game().pendingAwayReport->seconds, 1800);
}

TEST_F(OfflineProgress, WithTheSwitchOffOrATimeOfAnotherSaveTheGameContinuesWhereItWasSaved) {
    std::vector<int64_t> coins;
    // First pass: switch off, with the time file that belongs to the save. Second pass: switch on,
    // with a time file whose digest was not taken from this save.
    for (bool switchOn : {false, true}) {
        if (switchOn) {
            // The stream is a temporary, closed at the end of this statement, so the file is
            // complete before the restart below.
            std::ofstream(saveFolder() / SaveTimeFile::fileName)
                << "{\"savedAtUtcMillis\": 1900000000000, \"saveDigest\": \"0000000000000000\"}";
        }
        restart();
        enableOffline(3'600'000, switchOn);
        clickUi(UI + "buttonContinueGame");
        // A single frame leads to the play scene in both passes, with no catch-up in between.
        step();
        ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME) << switchOn;
        EXPECT_FALSE(object("Canvas/" + std::string(AwayBoard::NAME)).activeSelf());
        coins.push_back(game().idleGameplayExport().gameplayContext->storageManager->getResourceNumOrZero(
            ResourceType::COIN));
    }
    EXPECT_EQ(coins[0], coins[1]);
}

// The away board and the statistics board write their amounts in the player's notation.
TEST(OfflineTexts, AmountsFollowTheNumberDisplay) {
    AwayReport report;
    report.seconds = 90;
    report.resourceChanges = {{ResourceType::COIN, 1234567}, {ResourceType::WOOD, -45600}};
    // The second number comes out as the coins gained and the fourth as the coins lost, as the
    // wanted texts below show.
    report.actors = ActorTally{2, 3000000, 1, 250000, 0};
    const struct {
        Language language;
        NumberNotation notation;
        // The order matters: the first two entries are resource lines, and from index 2 on they
        // are parts of the actors' line, which the second loop below checks by itself.
        std::vector<std::string> wanted;
    } cases[] = {
        {Language::EN,
         NumberNotation::FULL,
         {"Coins: +1,234,567", "Wood: -45,600", "(+3,000,000 coins)", "(-250,000 coins)"}},
        {Language::EN,
         NumberNotation::SHORT,
         {"Coins: +1.23M", "Wood: -45.6K", "(+3.00M coins)", "(-250K coins)"}},
        {Language::CN,
         NumberNotation::SHORT,
         {"金币: +1.23M", "木材: -45.6K", "(+3.00M 金币)", "(-250K 金币)"}},
    };
    for (const auto& c : cases) {
        const std::string body = offlinetexts::awayBody(c.language, report, c.notation);
        const std::string actors = offlinetexts::actorsLine(c.language, report.actors, c.notation);
        for (const std::string& part : c.wanted)
            EXPECT_NE(body.find(part), std::string::npos) << part << " in " << body;
        for (std::size_t i = 2; i < c.wanted.size(); ++i)
            EXPECT_NE(actors.find(c.wanted[i]), std::string::npos) << c.wanted[i] << " in " << actors;
    }
    // Short amounts are cut to three digits, not rounded; rounding would carry 999,999 over to a
    // full million.
    EXPECT_EQ(offlinetexts::amount(999999, NumberNotation::SHORT), "999K");
}

// Under a minute away the game just goes on, caught up as before, with no board to close.
TEST_F(OfflineProgress, AShortAbsenceIsCaughtUpWithoutABoard) {
    enableOffline(59'900);
    clickUi(UI + "buttonContinueGame");
    step();
    ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    EXPECT_FALSE(object("Canvas/" + std::string(AwayBoard::NAME)).activeSelf());
    EXPECT_FALSE(game().pendingAwayReport);
    ASSERT_NE(game().statistics(), nullptr);
    // 59,900 ms hold 59 whole seconds, each worth LOGIC_FRAME_PER_SECOND logic frames. It is a
    // lower bound, so frames played after the catch-up do no harm.
    EXPECT_GE(game().statistics()->frames(), 59 * DemoIdleGame::LOGIC_FRAME_PER_SECOND) << "caught up";

    // A minute or more is summed up on the board.
    restart();
    // Still counted from SAVED_AT_MILLIS. Had the first half recorded a time of its own, only 100
    // ms would lie between 59,900 and 60,000 and no report would come.
    enableOffline(60'000);
    clickUi(UI + "buttonContinueGame");
    catchUp();
    ASSERT_TRUE(game().pendingAwayReport);
    EXPECT_EQ(game().pendingAwayReport->seconds, 60);
    EXPECT_FALSE(game().pendingAwayReport->capped);
    step();
    ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    EXPECT_TRUE(object("Canvas/" + std::string(AwayBoard::NAME)).activeSelf());
}

TEST(OfflineTexts, TheBoardSaysWhenTheDaysCapApplied) {
    AwayReport report;
    report.seconds = 86400;
    report.capped = true;
    EXPECT_EQ(offlinetexts::awayBody(Language::EN, report, NumberNotation::FULL)
                  .rfind("Time away: 24h 00m 00s (Capped at 24 hours)\n", 0),
              0u);
    EXPECT_EQ(offlinetexts::awayBody(Language::CN, report, NumberNotation::FULL)
                  .rfind("离开时间: 24小时00分00秒（最多计算24小时）\n", 0),
              0u);
    // The same 86,400 seconds without the flag: the note comes from `capped`, not from the length
    // of the time.
    report.capped = false;
    EXPECT_EQ(offlinetexts::awayBody(Language::EN, report, NumberNotation::FULL)
                  .rfind("Time away: 24h 00m 00s\n", 0),
              0u);
}

TEST_F(OfflineProgress, TimeOnTheMenuAfterGoingBackIsCaughtUpWhenTheSameIslandContinues) {
    enableOffline(0);
    clickUi(UI + "buttonContinueGame");
    step();
    ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    ASSERT_FALSE(object("Canvas/" + std::string(AwayBoard::NAME)).activeSelf()) << "no time away";
    steps(30);
    // This minute passes during play and must not count as time away.
    nowMillis += 60'000;
    clickUi("Canvas/SystemMenu/PauseBtn");
    clickUi("Canvas/SystemMenu/ingameMenu/BackMenuBtn");
    step();
    ASSERT_EQ(app->scene().name(), DemoMenuScreen::SCENE_NAME);

    // Only the 300,000 ms on the menu count, giving 5m 00s. Measured from the original save it
    // would be 360,000 ms, or 6m 00s.
    nowMillis += 300'000;
    clickUi(UI + "buttonContinueGame");
    EXPECT_EQ(textOf(*this, MENU + "_popupRoot/" + CatchUpBoard::NAME + "/" + CatchUpBoard::TEXT),
              "Catching up 5m 00s…");
    catchUp();
    ASSERT_TRUE(game().pendingAwayReport);
    EXPECT_EQ(game().pendingAwayReport->seconds, 300);
    step();
    ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    EXPECT_TRUE(object("Canvas/" + std::string(AwayBoard::NAME)).activeSelf());
}

}  // namespace

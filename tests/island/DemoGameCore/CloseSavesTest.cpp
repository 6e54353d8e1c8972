// Closing the game by any means but its exit button saves first: the window closed, SIGTERM, SIGINT,
// SIGHUP (a log-out, a kill, a terminal closed). Nothing of the play since the last autosave is lost.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DemoGameCore/GameFixture.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/context/IdleGameplayContext.h"

namespace {

namespace fs = std::filesystem;

class CloseSaves : public GameTest {
protected:
    void SetUp() override {
        logLines = &lines;
        GameTest::SetUp();
    }
    // Stage 1 with a small forest bought and three seconds played: no autosave yet.
    void playABit() {
        clickUi(UI + "buttonNewGame");
        clickUi(STAGES + "board/childrenRoot/stage1Board/textButton");
        step();
        ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
        ConstructionManager& manager = *game().idleGameplayExport().gameplayContext->constructionManager;
        const auto land = manager.getConstructionsOfPrototype(ConstructionPrototypeId::DIRT).front();
        ASSERT_TRUE(manager.canBuyInstanceOfPrototype(ConstructionPrototypeId::SMALL_TREE, land->position()));
        manager.buyInstanceOfPrototype(ConstructionPrototypeId::SMALL_TREE, land->position());
        steps(90);
        ASSERT_FALSE(fs::exists(saveFile())) << "no autosave before ten seconds";
    }
    bool logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::vector<std::string> lines;
};

TEST_F(CloseSaves, TheWindowClosedOrAQuitSignalSavesThePlayThenQuits) {
    struct Way {
        const char* what;
        std::function<void(CloseSaves&)> close;
    };
    const Way ways[] = {
        {"the window closed", [](CloseSaves& t) { t.injector->quit(); }},
        {"SIGTERM", [](CloseSaves&) { ::raise(SIGTERM); }},
        {"SIGINT", [](CloseSaves&) { ::raise(SIGINT); }},
        {"SIGHUP", [](CloseSaves&) { ::raise(SIGHUP); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        fs::remove_all(saveFolder());
        restart();
        playABit();
        way.close(*this);
        EXPECT_FALSE(step()) << "quits at the end of the frame";
        const std::string saved = readSave();
        EXPECT_NE(saved.find("\"stageId\": \"STAGEID_1\""), std::string::npos) << saved;
        EXPECT_NE(saved.find("\"prototypeId\": \"" + ConstructionPrototypeId::SMALL_TREE + "\""),
                  std::string::npos)
            << "the forest bought since the start is in the save";
        EXPECT_TRUE(logged("[DemoSaveHandler] saveCurrent called"));
    }
}

// A browser page hidden saves the play at the end of the next frame, and the game goes on.
TEST_F(CloseSaves, APageHiddenSavesThePlayAndPlayGoesOn) {
    playABit();
    app->hostHides();
    EXPECT_TRUE(step());
    const std::string saved = readSave();
    EXPECT_NE(saved.find("\"prototypeId\": \"" + ConstructionPrototypeId::SMALL_TREE + "\""),
              std::string::npos);
    EXPECT_TRUE(step());
    EXPECT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
}

// No game runs on the menu: closing it writes nothing.
TEST_F(CloseSaves, TheMenuClosedWritesNothing) {
    injector->quit();
    EXPECT_FALSE(step());
    EXPECT_FALSE(fs::exists(saveFile()));
    EXPECT_FALSE(logged("[DemoSaveHandler] saveCurrent called"));
}

// A signal cannot wait for the player: a save that fails is logged and the game quits.
TEST_F(CloseSaves, ASignalWhoseSaveFailsIsLoggedAndQuits) {
    playABit();
    fs::create_symlink(saveFolder() / "unmounted" / "save.json", saveFile());
    ::raise(SIGTERM);
    EXPECT_FALSE(step());
    EXPECT_TRUE(logged("[DemoPlayScreen] error: the save before quitting failed; quitting without it"));
    EXPECT_FALSE(fs::exists(saveFile()));
}

}  // namespace

// The game's look kept as golden screenshots: the menu, the stage board, the play scene of each
// stage and every construction board with its forecast, rendered headless on a fixed clock and seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DemoGameCore/GameFixture.h"
#include "DemoGameCore/GoldenImage.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "NewUI/board/BoardManager.h"
#include "NewUI/board/ForecastSection.h"
#include "engine/ui/UiRect.h"
#include "gamelib/achievement/AchievementManager.h"
#include "gamelib/construction/ConstructionManager.h"

namespace {

using Id = ConstructionPrototypeId;

class GoldenScreens : public GameTest {
protected:
    void enterStage(int stage) {
        clickUi(UI + "buttonNewGame");
        clickUi(STAGES + "board/childrenRoot/stage" + std::to_string(stage) + "Board/textButton");
        step();
        ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
        // Two seconds of play: the first logic frames, the bars and the stock rows settled.
        steps(60);
    }
    ConstructionManager& constructions() {
        return *game().idleGameplayExport().gameplayContext->constructionManager;
    }
    std::shared_ptr<BaseConstruction> firstOfKind(const std::string& kind) {
        for (const auto& [id, construction] : constructions().runningConstructionModelMap) {
            if (construction->prototypeId() == kind) return construction;
        }
        return nullptr;
    }
    // The frame's part under a rectangle of the logical screen (the window is the logical screen).
    engine::PixelImage capturePart(const engine::ScreenRect& rect) {
        const engine::PixelImage frame = app->captureFrame();
        const int left = static_cast<int>(rect.x);
        const int top = frame.height() - static_cast<int>(rect.y + rect.height);
        const int width = static_cast<int>(rect.width);
        const int height = static_cast<int>(rect.height);
        engine::PixelImage part(width, height);
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                part.argbRows()[static_cast<std::size_t>(row * width + column)] =
                    frame.argbRows()[static_cast<std::size_t>((top + row) * frame.width() + left + column)];
            }
        }
        return part;
    }
    // Shows the construction's board and lets its glide end; returns the picture of the board and
    // its forecast beside it.
    engine::PixelImage showBoard(const std::shared_ptr<BaseConstruction>& construction) {
        BoardManager& boards = component<BoardManager>("Canvas/ConstructionBoards");
        boards.CallBoard(construction, false);
        const int id = BoardManager::boardIdOf(construction->prototypeId());
        for (int i = 0; i < 120 && boards.isRoutineRunning(BoardManager::APPEAR_MOVE); ++i) step();
        EXPECT_FALSE(boards.isRoutineRunning(BoardManager::APPEAR_MOVE));
        engine::SceneObject& board = *boards.cellDetailBoards.at(id);
        EXPECT_TRUE(board.activeSelf());
        step();
        const engine::ScreenRect boardRect = board.requireComponent<engine::UiRect>().screenRect();
        const engine::ScreenRect forecast =
            board.require(NewUI::ForecastSection::NAME).requireComponent<engine::UiRect>().screenRect();
        const float bottom = std::min(boardRect.y, forecast.y);
        const float top = std::max(boardRect.y + boardRect.height, forecast.y + forecast.height);
        return capturePart({forecast.x, bottom, boardRect.x + boardRect.width - forecast.x, top - bottom});
    }
};

TEST_F(GoldenScreens, MenuAndStageBoard) {
    step();
    EXPECT_TRUE(matchesGolden(app->captureFrame(), "menu"));
    clickUi(UI + "buttonNewGame");
    step();
    EXPECT_TRUE(matchesGolden(app->captureFrame(), "stage-board"));
}

TEST_F(GoldenScreens, PlaySceneOfEachStage) {
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE(stage);
        if (stage > 1) restart();
        enterStage(stage);
        EXPECT_TRUE(matchesGolden(app->captureFrame(), "play-stage-" + std::to_string(stage)));
    }
}

// Every board on its own with its forecast (the rest of the frame is the play scene's golden), on
// stage 1; the kinds the
// stage lacks are put beside the island, and every achievement counts as unlocked so that no
// achievement board covers them.
TEST_F(GoldenScreens, EveryConstructionBoard) {
    enterStage(1);
    AchievementManager& achievements = *game().idleGameplayExport().gameplayContext->achievementManager;
    for (const AbstractAchievement* a : achievements.getAchievementInfoPackage().allAchievementList) {
        achievements.unlockedAchievementIds.insert(a->id);
    }
    struct Case {
        std::string kind;
        std::string golden;
    };
    const Case cases[] = {
        {Id::DIRT, "board-construction-land"},
        {Id::RUBBISH, "board-rubbish"},
        {Id::DESERT, "board-desert"},
        {Id::LAKE, "board-lake"},
        {Id::SMALL_TREE, "board-small-forest"},
        {Id::SMALL_FACTORY, "board-small-factory"},
        {Id::MID_FACTORY, "board-medium-factory"},
        {Id::BIG_FACTORY, "board-large-factory"},
    };
    int x = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto construction = firstOfKind(c.kind);
        if (construction == nullptr) {
            constructions().loadInstance(ConstructionSaveData(c.kind, 1, 1, 50, GridPosition(x++, 40)));
            construction = firstOfKind(c.kind);
        }
        ASSERT_NE(construction, nullptr);
        EXPECT_TRUE(matchesGolden(showBoard(construction), c.golden));
    }
}

}  // namespace

// A snapshot of a running game, run for the same logic frames as the game itself while nobody
// clicks, ends in exactly the game's state: every stage, after the idle and after the greedy
// player, with the organization picking factories at random on a high-carbon island.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/forecast/GameplaySnapshot.h"
#include "gamelib/portable/RandomSource.h"
#include "sim/GreedyPolicy.h"
#include "sim/SimGame.h"
#include "sim/SimOptions.h"

namespace {

constexpr int32_t FPS = SimGame::LOGIC_FRAME_PER_SECOND;
constexpr int64_t TEN_MINUTES = 600 * FPS;

// Counts what the organization and the government announce.
class Notices : public INotificationBoardCallerAndCallback {
public:
    void hideNotificationMaskBoard() override {}
    void showNotificationMaskBoard(const std::string& text) override {
        if (text.rfind("环保组织进行了一次关停:(", 0) == 0) ++shutdowns;
        ++all;
    }
    int shutdowns = 0;
    int all = 0;
};

struct Case {
    int stage;
    SimPolicy policy;
    // Carbon far above the organization's line when the snapshot is taken.
    bool highCarbon;
    std::string name() const {
        return "stage " + std::to_string(stage) + (policy == SimPolicy::Greedy ? " greedy" : " idle") +
               (highCarbon ? " high carbon" : "");
    }
};

// The game of a case: the stage started, then the player's minutes; the greedy player acts once
// more at the end, so the queues hold its purchases when the snapshot is taken.
class CaseGame {
public:
    explicit CaseGame(const Case& c)
        : game(std::make_unique<SimGame>(7, sink, sink, false, std::nullopt, Language::EN)) {
        game->saveHandler->gameplayLoadOrStarter(c.stage - 1);
        game->context().eventManager->registerListener(&notices);
        GreedyPolicy greedy(game->context());
        const int64_t warmUp = (c.policy == SimPolicy::Greedy ? 1500 : 200) * FPS + 7;
        for (int64_t frame = 0; frame < warmUp; ++frame) {
            if (c.policy == SimPolicy::Greedy && frame % FPS == 0) greedy.act();
            frame_();
        }
        if (c.highCarbon) {
            StorageManager& storage = *game->context().storageManager;
            storage.modifyAllResourceNum(
                ResourceAmountMap{
                    {ResourceType::CARBON, 10000000 - storage.getResourceNumOrZero(ResourceType::CARBON)}},
                true);
        }
        if (c.policy == SimPolicy::Greedy) {
            greedy.act();
            // A demolition leaves both queues full until the next frame.
            for (const auto& [id, construction] :
                 game->context().constructionManager->runningConstructionModelMap) {
                if (construction->prototypeId() == ConstructionPrototypeId::SMALL_FACTORY &&
                    construction->existenceComponent->canDestory()) {
                    construction->existenceComponent->doDestory(ConstructionPrototypeId::DIRT);
                    break;
                }
            }
        }
    }

    void frame_() {
        game->gameplay->onLogicFrame();
        ++clock;
    }

    std::ostringstream sink;
    std::unique_ptr<SimGame> game;
    Notices notices;
    int64_t clock = 0;
};

std::vector<std::string> stateOf(const IdleGameplayContext& context) {
    return GameplaySnapshot::describeGameplayState(context);
}

// The first line where the two differ, or nothing.
std::string firstDifference(const std::vector<std::string>& live, const std::vector<std::string>& forecast) {
    for (std::size_t i = 0; i < std::max(live.size(), forecast.size()); ++i) {
        const std::string a = i < live.size() ? live[i] : "(none)";
        const std::string b = i < forecast.size() ? forecast[i] : "(none)";
        if (a != b) return "line " + std::to_string(i) + "\n  game:     " + a + "\n  forecast: " + b;
    }
    return "";
}

class ForecastExactness : public ::testing::TestWithParam<Case> {};

TEST_P(ForecastExactness, TenMinutesEndAsTheGameEnds) {
    CaseGame game(GetParam());
    IdleGameplayContext& live = game.game->context();
    GameplaySnapshot snapshot(live, game.clock);
    ASSERT_EQ(firstDifference(stateOf(live), stateOf(snapshot.context())), "") << "the copy itself";
    ASSERT_EQ(*snapshot.randomCopyOf(game.game->random), game.game->random);
    if (GetParam().policy == SimPolicy::Greedy) {
        const std::vector<std::string> state = stateOf(live);
        EXPECT_TRUE(std::any_of(state.begin(), state.end(), [](const std::string& line) {
            return line.starts_with("constructions to remove");
        })) << "the queues were copied too";
    }

    const int noticesBefore = game.notices.all;
    const int shutdownsBefore = game.notices.shutdowns;
    for (int64_t frame = 0; frame < TEN_MINUTES; ++frame) snapshot.onLogicFrame();
    for (int64_t frame = 0; frame < TEN_MINUTES; ++frame) game.frame_();

    EXPECT_EQ(snapshot.clockCount(), game.clock);
    EXPECT_EQ(firstDifference(stateOf(live), stateOf(snapshot.context())), "") << GetParam().name();
    EXPECT_TRUE(*snapshot.randomCopyOf(game.game->random) == game.game->random)
        << "the random sources drew alike";
    EXPECT_GT(game.notices.all, noticesBefore) << "the actors acted in the ten minutes";
    if (GetParam().highCarbon) {
        // Enough random picks that a wrong draw would have shown.
        EXPECT_GE(game.notices.shutdowns - shutdownsBefore, 15);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, ForecastExactness,
                         ::testing::Values(Case{1, SimPolicy::Idle, false}, Case{1, SimPolicy::Greedy, false},
                                           Case{2, SimPolicy::Idle, false}, Case{2, SimPolicy::Greedy, false},
                                           Case{3, SimPolicy::Idle, false}, Case{3, SimPolicy::Greedy, false},
                                           Case{1, SimPolicy::Greedy, true}, Case{2, SimPolicy::Greedy, true},
                                           Case{3, SimPolicy::Greedy, true}),
                         [](const auto& info) {
                             std::string name = info.param.name();
                             for (char& c : name) {
                                 if (c == ' ') c = '_';
                             }
                             return name;
                         });

// The comparison sees a wrong snapshot: a random copy that drew once too often picks other factories.
TEST(ForecastExactnessCheck, OneDrawTooManyIsSeen) {
    CaseGame game(Case{3, SimPolicy::Greedy, true});
    GameplaySnapshot snapshot(game.game->context(), game.clock);
    snapshot.randomCopyOf(game.game->random)->nextDouble();
    for (int64_t frame = 0; frame < TEN_MINUTES; ++frame) snapshot.onLogicFrame();
    for (int64_t frame = 0; frame < TEN_MINUTES; ++frame) game.frame_();
    EXPECT_NE(firstDifference(stateOf(game.game->context()), stateOf(snapshot.context())), "");
}

}  // namespace

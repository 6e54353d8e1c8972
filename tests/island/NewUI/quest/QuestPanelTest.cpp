// The current quest, the achievement board on unlocks, and the list of every quest.
#include <gtest/gtest.h>

#include "DemoGameCore/logic/Identifiers.h"
#include "NewUI/quest/AchieveManager.h"
#include "NewUI/quest/QuestManager.h"
#include "NewUI/quest/QuestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "gamelib/achievement/AbstractAchievement.h"
#include "gamelib/achievement/AchievementManager.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/event/EventManager.h"
#include "gamelib/resource/StorageManager.h"
#include "panels/PanelTestFixture.h"

namespace panelstest {
namespace {

using Id = VerdaloAchievementId;

// Unlocks reach the panel in two ways here: through the game, where give() runs a logic frame and
// the panel hears of the unlock as a listener, or by unlockDirectly(), which only edits the set of
// ids. Only the first way opens the achievement board.
class Quests : public PanelTest {
protected:
    // Must run before any helper that touches quests. The panel has to be built before its
    // component can be looked up, and it is registered as a listener before the first step, so
    // that unlocks in later logic frames reach it.
    void startQuests(Language language = Language::EN) {
        start([language](engine::ObjectBuilder& canvas,
                         const panels::PanelArt& art) { NewUI::buildQuestPanel(canvas, art, language); },
              language);
        quests = &component<NewUI::QuestManager>(NewUI::QUESTS_OBJECT);
        quests->postTemplateInitialization(screen);
        context().eventManager->registerListener(quests);
        step();
    }
    AchievementManager& achievements() { return *context().achievementManager; }
    // Writing into the set raises no unlock event, so the board stays closed and no sound plays.
    // The panel would not hear of the change either, hence the explicit updateQuest().
    void unlockDirectly(std::initializer_list<std::string> ids) {
        for (const auto& id : ids) achievements().unlockedAchievementIds.insert(id);
        quests->updateQuest();
    }
    // Gives resources and runs a logic frame, in which the achievement manager unlocks what holds.
    void give(const std::string& resource, int64_t amount) {
        context().storageManager->modifyAllResourceNum(ResourceAmountMap{{resource, amount}}, true);
        game->gameplay->onLogicFrame();
        step();
    }
    // Storage is changed by differences, so this gives the gap between the target and the present
    // balance, which is negative when coins must go down. The logic frame in give() runs after
    // that, so an award unlocked by the new balance can lift it above the amount asked for.
    void setCoins(int64_t amount) {
        give(ResourceType::COIN, amount - context().storageManager->getResourceNumOrZero(ResourceType::COIN));
    }
    // Throws for an unknown id, so a mistyped one ends the test with its name instead of handing
    // back a null to dereference.
    const AbstractAchievement& achievement(const std::string& id) {
        for (const AbstractAchievement* a : achievements().getAchievementInfoPackage().allAchievementList) {
            if (a->id == id) return *a;
        }
        throw std::logic_error("no achievement " + id);
    }
    NewUI::AchieveManager& board() { return quests->ingamemenu->requireComponent<NewUI::AchieveManager>(); }
    // The expected texts come from the achievement itself, so this fits only while the quest texts
    // are shown in the game's own language. The test that switches them to Chinese compares with
    // literals instead.
    void expectBoardShows(const std::string& id) {
        const AbstractAchievement& a = achievement(id);
        EXPECT_EQ(board().questName->text(), a.name);
        EXPECT_EQ(board().description->text(), a.description);
        EXPECT_EQ(board().con->text(), a.congratulationText);
    }

    // Points into the scene built by startQuests() and does not own it. After a TearDown() it must
    // be set again by another startQuests().
    NewUI::QuestManager* quests = nullptr;
};

TEST_F(Quests, ShowsTheFirstLockedQuestAndTheCount) {
    startQuests();
    EXPECT_EQ(quests->questNum->text(), "Quests 0/20");
    EXPECT_EQ(quests->questName->text(), achievement(Id::SMALL_FACTORY_1).name);
    // The coin quest raises the count to 3 but does not move the current quest, because it stands
    // last in the presentation order. The first one still locked is the third small factory quest.
    unlockDirectly({Id::SMALL_FACTORY_1, Id::SMALL_FACTORY_2, Id::COIN_AMOUNT_1});
    EXPECT_EQ(quests->questNum->text(), "Quests 3/20");
    EXPECT_EQ(quests->questName->text(), "Modest Success");
    EXPECT_EQ(quests->description->text(), "Own 5 small factories.");
    EXPECT_FALSE(quests->ingamemenu->activeSelf());
    EXPECT_FALSE(quests->maskBoard->activeSelf());
}

// A count quest tells how far it is, and follows the island as it changes.
TEST_F(Quests, ShowsTheProgressOfACountQuest) {
    startQuests();
    unlockDirectly({Id::SMALL_FACTORY_1});
    engine::Text& progress = component<engine::Text>(std::string(NewUI::QUESTS_OBJECT) + "/" +
                                                     std::string(NewUI::QuestManager::PROGRESS_PATH));
    EXPECT_EQ(progress.text(), "Progress 0/3");
    // Loading an instance puts the factory on the island without a purchase. Only a display step
    // follows, with no logic frame and no unlock, so the panel must read the count afresh by
    // itself.
    context().constructionManager->loadInstance(
        ConstructionSaveData(ConstructionPrototypeId::SMALL_FACTORY, 1, 1, 50, GridPosition(40, 40)));
    step();
    EXPECT_EQ(progress.text(), "Progress 1/3");
    // Leaves the coin quest as the only locked one, which makes it the current quest whatever its
    // place in the list.
    for (const AbstractAchievement* a : achievements().getAchievementInfoPackage().allAchievementList) {
        if (a->id != Id::COIN_AMOUNT_1) achievements().unlockedAchievementIds.insert(a->id);
    }
    // A debt keeps the 5,000 coin quest locked, and the progress shows the negative balance as it
    // is instead of stopping at 0.
    setCoins(-18140);
    quests->updateQuest();
    EXPECT_EQ(progress.text(), "Progress -18,140/5,000");
    unlockDirectly({Id::COIN_AMOUNT_1});
    EXPECT_EQ(progress.text(), "") << "all quests done";
}

// "Quest texts: 中文 (original)" shows the quests in Chinese in an English game, at once.
TEST_F(Quests, TheOriginalTextsCanBeChosenInAnEnglishGame) {
    startQuests();
    bool original = false;
    // The lambda holds the flag by reference and the panel asks it again as it steps, so flipping
    // the variable is enough to change the language.
    quests->questTextLanguage = [&original] { return original ? Language::CN : Language::EN; };
    step();
    EXPECT_EQ(quests->questName->text(), "Industry Begins");
    original = true;
    step();
    EXPECT_EQ(quests->questName->text(), "实业开端");
    EXPECT_EQ(quests->description->text(), "建造1座初级工厂。");
    setCoins(5000);
    EXPECT_EQ(board().questName->text(), "金融之始");
    EXPECT_EQ(board().con->text(), "小岛上发行了自己的货币，原本捡贝壳为生的流浪汉现在加入了工人培训班。");
    // The award line stays in the game's language.
    EXPECT_EQ(board().award->text(), "Reward: +100 coins");
}

TEST_F(Quests, ChinesePrefix) {
    startQuests(Language::CN);
    unlockDirectly({Id::SMALL_FACTORY_1});
    EXPECT_EQ(quests->questNum->text(), "任务 1/20");
}

TEST_F(Quests, AnUnlockOpensTheBoardAndASecondWaitsForItsTurn) {
    startQuests();
    setCoins(5000);
    EXPECT_TRUE(quests->ingamemenu->activeSelf());
    EXPECT_TRUE(quests->maskBoard->activeSelf());
    expectBoardShows(Id::COIN_AMOUNT_1);
    EXPECT_EQ(quests->questNum->text(), "Quests 1/20");
    EXPECT_EQ(audio.effects, std::vector<int>{NewUI::QuestManager::UNLOCK_EFFECT});

    // The second waits; the count moves on at once.
    give(ResourceType::FLAG_CUT_FOREST, 1);
    expectBoardShows(Id::COIN_AMOUNT_1);
    EXPECT_EQ(quests->questNum->text(), "Quests 2/20");
    EXPECT_EQ(quests->waitingCount(), 1u);
    // The sound belongs to showing a board, not to the unlock: the waiting quest has been counted
    // but not heard yet.
    EXPECT_EQ(audio.effects.size(), 1u);

    const std::string close =
        std::string(NewUI::QUESTS_OBJECT) + "/" + std::string(NewUI::QuestManager::MENU_CLOSE_BUTTON_PATH);
    // With a quest waiting, closing shows that one and leaves the board open; only the second
    // click, with the queue empty, hides the board and its mask.
    click(centreOf(close));
    EXPECT_TRUE(quests->ingamemenu->activeSelf());
    expectBoardShows(Id::FOREST_CUT_1);
    EXPECT_EQ(audio.effects, std::vector<int>(2, NewUI::QuestManager::UNLOCK_EFFECT));
    click(centreOf(close));
    EXPECT_FALSE(quests->ingamemenu->activeSelf());
    EXPECT_FALSE(quests->maskBoard->activeSelf());
}

TEST_F(Quests, TheBoardShowsTheAwardInBothLanguages) {
    for (const auto& [language, line] :
         {std::pair{Language::EN, "Reward: +{n} coins"}, std::pair{Language::CN, "奖励：+{n} 金币"}}) {
        SCOPED_TRACE(line);
        // Each language needs a fresh game. The first pass drops the one the framework set up, and
        // the last pass leaves one standing for the framework's own TearDown().
        TearDown();
        SetUp();
        startQuests(language);
        setCoins(5000);
        const AbstractAchievement& unlocked = achievement(Id::COIN_AMOUNT_1);
        ASSERT_TRUE(unlocked.awardResourceMap);
        const int64_t coins = *unlocked.awardResourceMap->findValue(ResourceType::COIN);
        std::string expected = line;
        // The 3 is the length of "{n}". std::to_string puts in no commas, while the award line
        // groups its digits, so this comparison holds only for awards below 1,000.
        expected.replace(expected.find("{n}"), 3, std::to_string(coins));
        EXPECT_EQ(board().award->text(), expected);
        if (language == Language::CN) saveScreenshot("achievement_award_cn");
        if (language == Language::EN) saveScreenshot("achievement_award_en");
    }
}

TEST_F(Quests, TheAwardFollowsTheNumberDisplay) {
    startQuests();
    // A bare achievement that never unlocks, made only to carry awards of chosen sizes;
    // awardLine() can then be tried without the game's own list.
    struct Fixed : AbstractAchievement {
        using AbstractAchievement::AbstractAchievement;
        bool checkUnloack() override { return false; }
    };
    const Fixed rich("id", "name", "description", "con",
                     AwardResourceMap{{ResourceType::COIN, 1500000}, {ResourceType::WOOD, 20}});
    EXPECT_EQ(quests->awardLine(rich), "Reward: +1,500,000 coins, +20 wood");
    PlayerSettings settings;
    settings.numberNotation = NumberNotation::SHORT;
    quests->settings = &settings;
    // The short notation applies to each amount by its size: 1,500,000 becomes 1.50M, while 20
    // stays as it is.
    EXPECT_EQ(quests->awardLine(rich), "Reward: +1.50M coins, +20 wood");
    EXPECT_EQ(quests->awardLine(Fixed("id", "name", "description", "con", std::nullopt)), "");
}

TEST_F(Quests, UnlockingTheCurrentQuestAdvancesIt) {
    startQuests();
    // These ten fill the presentation order up to the second coin quest, making that one current.
    // With the two coin quests unlocked below, the count becomes 10 + 2 = 12.
    unlockDirectly({Id::SMALL_FACTORY_1, Id::SMALL_FACTORY_2, Id::SMALL_FACTORY_3, Id::SMALL_FOREST_1,
                    Id::SMALL_FOREST_2, Id::SMALL_FOREST_3, Id::BIG_FACTORY_1, Id::BIG_FACTORY_2,
                    Id::BIG_FACTORY_3, Id::BIG_FACTORY_4});
    EXPECT_EQ(quests->questName->text(), achievement(Id::COIN_AMOUNT_2).name);
    // Enough for both coin quests: both unlock in the same frame, in presentation order, and the
    // board shows them one after the other; the quest moves past both at once.
    setCoins(100000);
    expectBoardShows(Id::COIN_AMOUNT_2);
    EXPECT_EQ(quests->questName->text(), achievement(Id::COIN_AMOUNT_3).name);
    EXPECT_EQ(quests->questNum->text(), "Quests 12/20");
    EXPECT_EQ(audio.effects.size(), 1u);
    click(centreOf(std::string(NewUI::QUESTS_OBJECT) + "/" +
                   std::string(NewUI::QuestManager::MENU_CLOSE_BUTTON_PATH)));
    expectBoardShows(Id::COIN_AMOUNT_1);
    EXPECT_EQ(audio.effects.size(), 2u);
}

TEST_F(Quests, EveryQuestDone) {
    startQuests(Language::CN);
    for (const AbstractAchievement* a : achievements().getAchievementInfoPackage().allAchievementList) {
        if (a->id != Id::COIN_AMOUNT_1) achievements().unlockedAchievementIds.insert(a->id);
    }
    // The last quest is unlocked through the game, so its board opens while the panel behind it
    // already reports that all 20 are done.
    setCoins(5000);
    expectBoardShows(Id::COIN_AMOUNT_1);
    EXPECT_EQ(quests->questName->text(), "所有任务已完成");
    EXPECT_EQ(quests->description->text(), "");
    EXPECT_EQ(quests->questNum->text(), "任务 20/20");
}

TEST_F(Quests, TheListShowsEveryQuestInPresentationOrderWithItsMark) {
    startQuests();
    // One quest from near the front and the very last one, with locked ones between, so a list
    // that marked the first two rows would fail.
    unlockDirectly({Id::SMALL_FACTORY_2, Id::COIN_AMOUNT_1});
    EXPECT_FALSE(quests->scollQuestBoardParent->activeSelf());
    click(centreOf(std::string(NewUI::QUESTS_OBJECT) + "/" +
                   std::string(NewUI::QuestManager::VIEW_BUTTON_PATH)));
    ASSERT_TRUE(quests->scollQuestBoardParent->activeSelf());
    engine::SceneObject& content = quests->scollView->content()->sceneObject();
    const auto package = achievements().getAchievementInfoPackage();
    ASSERT_EQ(package.allAchievementList.size(), 20u);
    for (std::size_t i = 0; i < package.allAchievementList.size(); ++i) {
        const AbstractAchievement& a = *package.allAchievementList[i];
        engine::SceneObject& row = content.require("Row" + std::to_string(i));
        EXPECT_TRUE(row.activeSelf());
        EXPECT_EQ(row.require("Name").requireComponent<engine::Text>().text(), a.name);
        EXPECT_EQ(row.require("Description").requireComponent<engine::Text>().text(), a.description);
        const bool done = a.id == Id::SMALL_FACTORY_2 || a.id == Id::COIN_AMOUNT_1;
        // A quest still to do shows its count instead.
        EXPECT_EQ(row.require("Done").requireComponent<engine::Text>().text(),
                  done ? "Done" : quests->progressText(a))
            << a.id;
    }
    EXPECT_EQ(content.require("Row0/Done").requireComponent<engine::Text>().text(), "0/1");
    EXPECT_EQ(package.allAchievementList.front()->id, Id::SMALL_FACTORY_1);
    EXPECT_EQ(package.allAchievementList.back()->id, Id::COIN_AMOUNT_1);
    // An unlock while the list is open marks it there too.
    unlockDirectly({Id::SMALL_FACTORY_1});
    EXPECT_EQ(content.require("Row0/Done").requireComponent<engine::Text>().text(), "Done");
    click(centreOf(std::string(NewUI::QUESTS_OBJECT) + "/" +
                   std::string(NewUI::QuestManager::CLOSE_BUTTON_PATH)));
    EXPECT_FALSE(quests->scollQuestBoardParent->activeSelf());
    // Opening again reuses the rows.
    quests->openQuestList();
    // The 20 quest rows and one further child. Rows built anew on the second opening would push
    // the number higher.
    EXPECT_EQ(content.childCount(), 21u);
}

}  // namespace
}  // namespace panelstest

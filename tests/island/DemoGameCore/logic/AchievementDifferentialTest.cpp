// The achievement manager passes some achievements by on the per-frame notice. That must change
// nothing: two island cores run side by side on the same seed and the same player, one with the
// island's achievements as they are, one with every achievement tested on every notice, and after
// every logic frame they must agree on the unlocked ids, the order of the unlock notices and every
// amount. Over random games of the three stages and over edited saves.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/DemoBuiltinConstructionsLoader.h"
#include "DemoGameCore/logic/DemoChildGameConfig.h"
#include "DemoGameCore/logic/DemoGameDictionary.h"
#include "DemoGameCore/logic/DemoSaveHandler.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/VerdaloAchievementLoader.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/context/IdleGameplayExport.h"
#include "gamelib/save/FakeGame.h"

namespace {

using fakegame::RecordingFrontend;

// The same achievement with nothing to pass it by: reads() stays ANYTHING.
class EveryNoticeAchievement : public AbstractAchievement {
public:
    explicit EveryNoticeAchievement(std::unique_ptr<AbstractAchievement> achievement)
        : AbstractAchievement(achievement->id, achievement->name, achievement->description,
                              achievement->congratulationText, achievement->awardResourceMap),
          inner(std::move(achievement)) {}
    bool checkUnloack() override {
        if (!innerReady) {
            inner->lazyInitDescription(*gameplayContext);
            innerReady = true;
        }
        return inner->checkUnloack();
    }

private:
    std::unique_ptr<AbstractAchievement> inner;
    bool innerReady = false;
};

class EveryNoticeLoader : public IBuiltinAchievementsLoader {
public:
    AchievementMap getProviderMap(Language language) override {
        AchievementMap wrapped;
        for (auto& [id, achievement] : VerdaloAchievementLoader().getProviderMap(language))
            wrapped.insertOrAssign(id, std::make_unique<EveryNoticeAchievement>(std::move(achievement)));
        return wrapped;
    }
};

// Records the unlock notices with the frame they came in.
class UnlockJournal : public IAchievementUnlockCallback {
public:
    void hideAchievementMaskBoard() override {}
    void showAchievementMaskBoard(const AbstractAchievement& prototype) override {
        lines.push_back(std::to_string(*frame) + " " + prototype.id);
    }
    const int64_t* frame = nullptr;
    std::vector<std::string> lines;
};

class NoSaveTool : public ISaveTool<RootSaveData> {
public:
    void lazyInitOnGameCreate() override {}
    bool hasRootSave() override { return false; }
    bool writeRootSaveData(const RootSaveData&) override { return false; }
    std::optional<RootSaveData> readRootSaveData() override { return std::nullopt; }
    SaveReadReport lastReadReport() const override { return {}; }
};

// One island core as the game builds it, with either kind of achievement.
struct Core {
    Core(bool everyNotice, uint64_t seed)
        : random(seed),
          game(frontend, dictionary, std::make_unique<DemoBuiltinConstructionsLoader>(random),
               everyNotice
                   ? std::unique_ptr<IBuiltinAchievementsLoader>(std::make_unique<EveryNoticeLoader>())
                   : std::make_unique<VerdaloAchievementLoader>(),
               30, config) {
        game.applyLanguage(Language::EN);
        journal.frame = &frame;
        game.gameplayContext->eventManager->registerListener(&journal);
    }
    IdleGameplayContext& context() { return *game.gameplayContext; }

    RandomSource random;
    RecordingFrontend frontend;
    DemoGameDictionary dictionary;
    DemoChildGameConfig config;
    IdleGameplayExport game;
    UnlockJournal journal;
    int64_t frame = 0;
};

// A player who clicks at random: what a board would allow, on random constructions. Its choices
// depend only on its own seed and on the game, so two equal games get the same clicks.
class RandomPlayer {
public:
    explicit RandomPlayer(uint64_t seed) : random(seed) {}

    void act(IdleGameplayContext& context) {
        ConstructionManager& manager = *context.constructionManager;
        const ConstructionList all = manager.getConstructions();
        if (all.empty()) return;
        for (int click = 0; click < 3; ++click) {
            const auto& c = all[static_cast<std::size_t>(random.nextInt(static_cast<int32_t>(all.size())))];
            if (manager.isWaitingForRemoval(*c)) continue;
            switch (random.nextInt(4)) {
                case 0:
                    if (c->upgradeComponent->canUpgrade()) c->upgradeComponent->doUpgrade();
                    break;
                case 1:
                    if (BaseVerdaloConstruction::isFactory(c->prototypeId()) &&
                        c->upgradeComponent->canTransfer())
                        c->upgradeComponent->doTransfer();
                    break;
                case 2:
                    if (c->existenceComponent->canDestory())
                        c->existenceComponent->doDestory(ConstructionPrototypeId::DIRT);
                    break;
                default: {
                    const std::string& kind = random.nextInt(2) == 0 ? ConstructionPrototypeId::SMALL_FACTORY
                                                                     : ConstructionPrototypeId::SMALL_TREE;
                    if (manager.canBuyInstanceOfPrototype(kind, c->position()))
                        manager.buyInstanceOfPrototype(kind, c->position());
                }
            }
        }
    }

private:
    RandomSource random;
};

std::string describe(Core& core) {
    std::ostringstream text;
    text << "unlocked:";
    for (const std::string& id : core.context().achievementManager->unlockedAchievementIds) text << ' ' << id;
    text << "; amounts:";
    for (const auto& [id, amount] : core.context().storageManager->ownResoueces)
        text << ' ' << id << '=' << amount;
    return text.str();
}

// Runs both cores from the same save for `seconds` of logic time; the first frame where they differ
// fails the test. Returns the optimised core's unlock notices.
std::vector<std::string> runSideBySide(const GameplaySaveData& save, uint64_t seed, int64_t seconds,
                                       bool playing, const std::string& what) {
    Core passing(false, seed);
    Core plain(true, seed);
    passing.game.applyGameplaySaveData(save);
    plain.game.applyGameplaySaveData(save);
    RandomPlayer passingPlayer(seed * 31 + 7);
    RandomPlayer plainPlayer(seed * 31 + 7);
    for (int64_t frame = 1; frame <= seconds * 30; ++frame) {
        passing.frame = plain.frame = frame;
        if (playing && (frame - 1) % 30 == 0) {
            passingPlayer.act(passing.context());
            plainPlayer.act(plain.context());
        }
        passing.game.onLogicFrame();
        plain.game.onLogicFrame();
        const bool same =
            passing.journal.lines == plain.journal.lines &&
            passing.context().achievementManager->unlockedAchievementIds ==
                plain.context().achievementManager->unlockedAchievementIds &&
            passing.context().storageManager->ownResoueces == plain.context().storageManager->ownResoueces;
        if (!same) {
            ADD_FAILURE() << what << ": the cores differ after frame " << frame
                          << "\n  passing by: " << describe(passing)
                          << "\n  every notice: " << describe(plain);
            return passing.journal.lines;
        }
    }
    return passing.journal.lines;
}

std::vector<GameplaySaveData> starterGames() {
    RecordingFrontend frontend;
    NoSaveTool tool;
    RandomSource random(99);
    DemoSaveHandler handler(frontend, tool, random);
    std::vector<GameplaySaveData> games;
    std::vector<RootSaveData> roots = handler.genereateStarterRootSaveData();
    for (std::size_t i = 1; i < roots.size(); ++i) games.push_back(*roots[i].gameplaySave);
    return games;
}

void setAmount(GameplaySaveData& save, const std::string& resource, int64_t amount) {
    save.ownResoueces.insertOrAssign(resource, amount);
    save.unlockedResourceTypes.insert(resource);
}

// Puts `count` constructions of `kind` on the first construction land of the save.
void build(GameplaySaveData& save, const std::string& kind, int32_t count) {
    for (auto& [key, record] : save.constructionSaveDataMap) {
        if (count == 0) return;
        if (record.prototypeId != ConstructionPrototypeId::DIRT) continue;
        record.prototypeId = kind;
        record.level = record.workingLevel = 1;
        --count;
    }
}

TEST(AchievementDifferential, RandomGamesOfEveryStageAgreeFrameByFrame) {
    const std::vector<GameplaySaveData> starters = starterGames();
    ASSERT_EQ(starters.size(), 3u);
    std::size_t unlocks = 0;
    for (std::size_t stage = 0; stage < starters.size(); ++stage) {
        for (uint64_t seed : {1u, 2u, 3u}) {
            GameplaySaveData rich = starters[stage];
            // Enough to buy and upgrade freely, so that games reach the factories' goals.
            setAmount(rich, ResourceType::COIN, 40000 * static_cast<int64_t>(seed));
            setAmount(rich, ResourceType::WOOD, 2000);
            const std::string what = "stage " + std::to_string(stage + 1) + " seed " + std::to_string(seed);
            unlocks += runSideBySide(starters[stage], seed, 300, true, what).size();
            unlocks += runSideBySide(rich, seed, 300, true, what + " with coins").size();
        }
    }
    EXPECT_GT(unlocks, 40u) << "the games should unlock a fair share of the goals";
}

// Saves from outside a normal game: goals met at load, flags set with nothing producing, amounts at a
// goal's bound, some goals unlocked and earlier ones not.
TEST(AchievementDifferential, EditedSavesAgreeAndUnlockInTheFirstFrame) {
    const GameplaySaveData starter = starterGames()[0];
    struct Case {
        std::string what;
        std::function<void(GameplaySaveData&)> edit;
        // Unlocked in the first frame, with nobody playing.
        std::vector<std::string> firstFrame;
    };
    using Id = VerdaloAchievementId;
    using Kind = ConstructionPrototypeId;
    const std::vector<Case> cases = {
        {"5,000 coins",
         [](GameplaySaveData& s) { setAmount(s, ResourceType::COIN, 5000); },
         {Id::COIN_AMOUNT_1}},
        {"4,999 coins", [](GameplaySaveData& s) { setAmount(s, ResourceType::COIN, 4999); }, {}},
        {"999,999,900 coins",
         [](GameplaySaveData& s) { setAmount(s, ResourceType::COIN, 999'999'900); },
         {Id::COIN_AMOUNT_2, Id::COIN_AMOUNT_3, Id::COIN_AMOUNT_1}},
        {"the forest-cut flag without producers",
         [](GameplaySaveData& s) { setAmount(s, ResourceType::FLAG_CUT_FOREST, 1); },
         {Id::FOREST_CUT_1}},
        {"flags at their bounds",
         [](GameplaySaveData& s) {
             setAmount(s, ResourceType::FLAG_CUT_FOREST, 200);
             setAmount(s, ResourceType::FLAG_GOV_REWARD, 3);
             setAmount(s, ResourceType::FLAG_GOV_PUNISH, 1);
         },
         {Id::FOREST_CUT_2, Id::FOREST_CUT_3, Id::GOV_REWARD_1, Id::GOV_PUNISH_1, Id::FOREST_CUT_1}},
        {"flags one below their bounds",
         [](GameplaySaveData& s) {
             setAmount(s, ResourceType::FLAG_CUT_FOREST, 19);
             setAmount(s, ResourceType::FLAG_GOV_REWARD, 2);
         },
         {Id::FOREST_CUT_1}},
        {"construction goals and resource goals met at load",
         [](GameplaySaveData& s) {
             build(s, Kind::SMALL_FACTORY, 3);
             build(s, Kind::MID_FACTORY, 1);
             setAmount(s, ResourceType::COIN, 100000);
         },
         {Id::SMALL_FACTORY_1, Id::SMALL_FACTORY_2, Id::COIN_AMOUNT_2, Id::MID_FACTORY_1, Id::COIN_AMOUNT_1}},
        {"a later goal unlocked, an earlier one met",
         [](GameplaySaveData& s) {
             setAmount(s, ResourceType::COIN, 6000);
             s.unlockedAchievementIds.insert(Id::COIN_AMOUNT_3);
             build(s, Kind::SMALL_TREE, 3);
         },
         {Id::SMALL_FOREST_1, Id::COIN_AMOUNT_1}},
    };
    for (const Case& c : cases) {
        GameplaySaveData save = starter;
        c.edit(save);
        std::vector<std::string> expected;
        for (const std::string& id : c.firstFrame) expected.push_back("1 " + id);
        const std::vector<std::string> idle = runSideBySide(save, 5, 120, false, c.what);
        std::vector<std::string> firstFrame;
        for (const std::string& line : idle)
            if (line.rfind("1 ", 0) == 0) firstFrame.push_back(line);
        EXPECT_EQ(firstFrame, expected) << c.what;
        runSideBySide(save, 6, 300, true, c.what + ", played");
    }
}

}  // namespace

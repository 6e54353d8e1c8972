// One logic frame of the gameplay core with 80 running constructions of timed kinds and 20
// registered achievements that count running constructions (none unlocks, so all are tested
// every frame, the worst case).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/LevelComponent.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/construction/ProficiencyComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/context/IdleGameplayExport.h"

namespace {

const std::string COIN = "COIN";
const std::string CARBON = "CARBON";

// Gives the core no files and drops its log lines, so disk and console work stays out of the
// measured frame time.
class SilentFrontend : public IFrontend {
public:
    std::vector<std::string> fileGetChilePathNames(const std::string&) override { return {}; }
    std::string fileGetContent(const std::string&) override { return {}; }
    void log(const std::string&, const std::string&) override {}
};

// Answers from constants or echoes the id as the show name, so no translation data has to be
// loaded.
class BenchDictionary : public IGameDictionary {
public:
    std::string constructionPrototypeIdToShowName(Language, const std::string& id) override { return id; }
    std::string constructionPrototypeIdToDetailDescroptionConstPart(Language, const std::string&) override {
        return {};
    }
    std::vector<std::string> getMemuScreenTexts(Language) override { return {}; }
    std::vector<std::string> getPlayScreenTexts(Language) override { return {"", "cost"}; }
    std::vector<std::string> getAchievementTexts(Language) override { return {}; }
    OrderedMap<Language, std::string> getLanguageShowNameMap() override { return {}; }
    std::vector<std::string> getStageSelectMaskBoardTexts(Language) override { return {}; }
};

class ScaledOutput : public BaseAutoOutputComponent {
public:
    using BaseAutoOutputComponent::BaseAutoOutputComponent;
    // Multiplies before dividing, because integer division would otherwise drop the proficiency
    // bonus. Base 3, level 5 and proficiency 50 give 3 * 5 * 150 / 100 = 22, the half being cut
    // off.
    int64_t calculateModifiedOutputGain(int64_t base, int32_t level, int32_t proficiency) override {
        return base * level * (proficiency + 100) / 100;
    }
    // Cost follows the level alone; proficiency is ignored, so a more proficient construction
    // gains more for the same cost.
    int64_t calculateModifiedOutputCost(int64_t base, int32_t level, int32_t) override {
        return base * level;
    }
};

class GrowingProficiency : public BaseAutoProficiencyComponent {
public:
    explicit GrowingProficiency(BaseConstruction& c) : BaseAutoProficiencyComponent(c, 1, 30) {}
    void tryProficiencyOnce() override { changeProficiency(1); }
};

class TimedConstruction : public BaseConstruction {
public:
    TimedConstruction(const std::string& prototypeId, std::string id, const GridPosition& at,
                      std::shared_ptr<const DescriptionPackage> package)
        : BaseConstruction(prototypeId, std::move(id)) {
        saveData.position = at;
        saveData.level = 1;
        saveData.workingLevel = 1;
        descriptionPackage = std::move(package);
        // The output component stays in a local of its concrete type while its packs are filled,
        // then ownership moves to the construction. Each component is built with a reference to
        // this construction.
        auto output = std::make_unique<ScaledOutput>(*this);
        output->outputGainPack = ResourcePack({{COIN, 3}});
        output->outputCostPack = ResourcePack({{CARBON, 1}});
        outputComponent = std::move(output);
        upgradeComponent = std::make_unique<UpgradeComponent>(*this);
        upgradeComponent->upgradeCostPack = ResourcePack({{COIN, 100}});
        levelComponent = std::make_unique<LevelComponent>(*this, true);
        proficiencyComponent = std::make_unique<GrowingProficiency>(*this);
        existenceComponent = std::make_unique<ExistenceComponent>(*this);
    }
};

class TimedPrototype : public AbstractConstructionPrototype {
public:
    explicit TimedPrototype(std::string id)
        : AbstractConstructionPrototype(std::move(id), Language::EN, ResourcePack({{COIN, 10}})) {
        // Built once per prototype and handed to each instance as a shared pointer, so
        // constructions of one kind use the same description object.
        descriptionPackage = std::make_shared<DescriptionPackage>(DescriptionPackageBuilder().build());
    }
    std::shared_ptr<BaseConstruction> getInstance(const GridPosition& position) override {
        // The counter is raised before use, so the first id of a kind ends in _1. It belongs to
        // one prototype, and the kind's name in front keeps ids of different kinds apart.
        return std::make_shared<TimedConstruction>(prototypeId, prototypeId + "_" + std::to_string(++count),
                                                   position, descriptionPackage);
    }

private:
    int count = 0;
};

class CountAchievement : public AbstractAchievement {
public:
    // The parameters hide the members of the same name: the initialiser moves from the parameter
    // prototypeId into the member.
    CountAchievement(std::string id, std::string prototypeId, int32_t minLevel)
        : AbstractAchievement(std::move(id), "n", "d", "c", AwardResourceMap{{COIN, 5}}),
          prototypeId(std::move(prototypeId)),
          minLevel(minLevel) {}
    bool checkUnloack() override {
        // The threshold of 1000 is far above the 80 constructions loaded, so the test has to count
        // its kind and still comes out false. Lowering it to 20 or less could let achievements
        // unlock and drop out of the measured work.
        return gameplayContext->constructionManager->countConstructionsOfPrototype(
                   prototypeId, [&](const BaseConstruction& c) { return c.saveData.level >= minLevel; }) >=
               1000;
    }

private:
    std::string prototypeId;
    int32_t minLevel;
};

// Both the achievements and the constructions pick from this list with i % 4, so those expressions
// must change with its length.
const std::string kinds[] = {"ENUM_CSTR@A", "ENUM_CSTR@B", "ENUM_CSTR@C", "ENUM_CSTR@D"};

class BenchConstructionsLoader : public IBuiltinConstructionsLoader {
public:
    ConstructionPrototypeMap getProviderMap(Language) override {
        ConstructionPrototypeMap map;
        // The map key and the prototype's own id are the same string, which is also the kind named
        // in the save data loaded below.
        for (const auto& k : kinds) map.tryEmplace(k, std::make_unique<TimedPrototype>(k));
        return map;
    }
};

class BenchAchievementsLoader : public IBuiltinAchievementsLoader {
public:
    AchievementMap getProviderMap(Language) override {
        AchievementMap map;
        for (int i = 0; i < 20; ++i) {
            std::string id = "ENUM_ACHI@A" + std::to_string(i);
            // Since 4 and 5 share no factor, the 20 achievements cover each pair of kind and
            // minimum level 1 to 5 exactly once. For i = 7 that is kind D with minimum level 3.
            map.tryEmplace(id, std::make_unique<CountAchievement>(id, kinds[i % 4], 1 + i % 5));
        }
        return map;
    }
};

class BenchConfig : public ChildGameConfig {
public:
    BenchConfig() {
        // These ids must match the keys made by BenchAchievementsLoader, character for character.
        for (int i = 0; i < 20; ++i) achievementPrototypeIds.push_back("ENUM_ACHI@A" + std::to_string(i));
    }
};

void BM_LogicFrame80Constructions20Achievements(benchmark::State& state) {
    SilentFrontend frontend;
    BenchDictionary dictionary;
    BenchConfig config;
    // The frontend, dictionary and config are declared before this object, so they are destroyed
    // after it. Keep that order, as all three are passed into it.
    IdleGameplayExport exportObject(frontend, dictionary, std::make_unique<BenchConstructionsLoader>(),
                                    std::make_unique<BenchAchievementsLoader>(), 30, config);
    exportObject.applyLanguage(Language::EN);
    IdleGameplayContext& context = *exportObject.gameplayContext;
    // The levels loaded below are spread evenly, 16 constructions at each of 1 to 5, so one output
    // from all 80 costs 16 * 15 = 240 carbon. The stock covers more than four million such rounds,
    // which keeps production from stalling during a long run.
    context.storageManager->modifyAllResourceNum(ResourceAmountMap{{CARBON, 1'000'000'000}}, true);
    for (int i = 0; i < 80; ++i) {
        // Each construction gets its own cell on a board 10 wide and 8 high. For i = 47 this is
        // kind D at level 3 in cell (7, 4). Each pair of kind and level occurs four times.
        context.constructionManager->loadInstance(
            ConstructionSaveData(kinds[i % 4], 1 + i % 5, 1 + i % 5, 50, GridPosition(i % 10, i / 10)));
    }
    // Settle the timers so every measured frame is an ordinary one.
    for (int i = 0; i < 90; ++i) exportObject.onLogicFrame();
    // The game is not reset between iterations: each one carries on from the state the last frame
    // left.
    for (auto _ : state) {
        exportObject.onLogicFrame();
    }
    // Read after the loop, so the report shows how many constructions were really running and a
    // failed load would be noticed.
    state.counters["constructions"] =
        static_cast<double>(context.constructionManager->runningConstructionModelMap.size());
}
// Each repetition calls the function again and so builds a fresh game; only aggregates such as the
// mean and median are printed.
BENCHMARK(BM_LogicFrame80Constructions20Achievements)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

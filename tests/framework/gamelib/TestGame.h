#pragma once

// A tiny idle game of its own, used to drive the gameplay core end to end: a recording
// frontend, a dictionary, a table of construction kinds with fixed packs, and achievements
// whose conditions the tests choose.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamelib/achievement/AbstractAchievement.h"
#include "gamelib/achievement/IBuiltinAchievementsLoader.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ConstructionSaveData.h"
#include "gamelib/construction/IBuiltinConstructionsLoader.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/construction/ProficiencyComponent.h"
#include "gamelib/context/ChildGameConfig.h"
#include "gamelib/context/IFrontend.h"
#include "gamelib/context/IGameDictionary.h"
#include "gamelib/context/IdleGameplayExport.h"
#include "gamelib/event/EventListeners.h"
#include "gamelib/portable/RandomSource.h"
#include "gamelib/resource/ResourcePack.h"

namespace testgame {

inline const std::string COIN = "TEST_RESC@COIN";
inline const std::string WOOD = "TEST_RESC@WOOD";

// Overwritable land: no output, no upgrade, no destruction, no level or proficiency texts.
inline const std::string PLOT = "TEST_CSTR@PLOT";
// Not overwritable; destroyable at any proficiency; its texts carry no destruction headings.
inline const std::string ROCK = "TEST_CSTR@ROCK";
// Timed producer with a cost (2 wood -> 5 coins per working level each second), upgradable to 5,
// changeable working level, destroyable at full proficiency only.
inline const std::string MILL = "TEST_CSTR@MILL";
// Timed producer without a cost (1 wood per working level each second).
inline const std::string WELL = "TEST_CSTR@WELL";
// Upgradable to 3 with a fixed working level, then transformable into a tower; loses 30
// proficiency per upgrade and regains 50 per second.
inline const std::string WORKSHOP = "TEST_CSTR@WORKSHOP";
// The transformation's result: no upgrade at all.
inline const std::string TOWER = "TEST_CSTR@TOWER";
// Promotes to a tree at full proficiency and demotes to a plot below 0; gains 50 proficiency
// per second, loses 120 per upgrade.
inline const std::string SAPLING = "TEST_CSTR@SAPLING";
// Timed proficiency component without a period; destroyable for 20 wood.
inline const std::string TREE = "TEST_CSTR@TREE";
// Its constructions listen to buff changes, so the factory's registration shows.
inline const std::string BEACON = "TEST_CSTR@BEACON";

inline const std::string AREA = "TEST_AREA@MAIN";
inline const std::string OTHER_AREA = "TEST_AREA@OTHER";

// The fixed numbers of one construction kind.
struct KindDef {
    std::string id;
    std::string enName;
    std::string cnName;
    std::optional<ResourcePairs> buyCost;
    bool autoOutput = false;
    std::optional<ResourcePairs> outputCost;
    std::optional<ResourcePairs> outputGain;
    std::optional<ResourcePairs> upgradeCost;
    std::optional<ResourcePairs> transformCost;
    std::string transformTo;
    std::optional<ResourcePairs> destroyCost;
    std::optional<ResourcePairs> destroyGain;
    bool allowAnyProficiencyDestory = false;
    bool allowPositionOverwrite = false;
    bool workingLevelChangable = true;
    int32_t maxLevel = 5;
    int32_t startLevel = 1;
    int32_t startWorkingLevel = 1;
    int32_t startProficiency = 0;
    bool autoProficiency = false;
    std::optional<int32_t> proficiencySeconds;
    std::optional<int32_t> upgradeLostProficiency;
    int32_t proficiencyStep = 0;
    std::optional<std::string> promoteTo;
    std::optional<std::string> demoteTo;
    bool describeLevels = true;
    bool describeDestroy = true;
    bool hearsBuffs = false;
};

std::vector<KindDef> defaultKinds();

// Output and cost both scale with the working level.
class TestOutputComponent : public BaseAutoOutputComponent {
public:
    using BaseAutoOutputComponent::BaseAutoOutputComponent;
    int64_t calculateModifiedOutputGain(int64_t baseValue, int32_t level, int32_t) override {
        return baseValue * level;
    }
    int64_t calculateModifiedOutputCost(int64_t baseValue, int32_t level, int32_t) override {
        return baseValue * level;
    }
};

// One timer step: promote or demote if due, then gain `step` proficiency. Counts its steps.
class TestProficiencyComponent : public BaseAutoProficiencyComponent {
public:
    TestProficiencyComponent(BaseConstruction& construction, std::optional<int32_t> second,
                             std::optional<int32_t> upgradeLostProficiency, int32_t step)
        : BaseAutoProficiencyComponent(construction, second, upgradeLostProficiency), step(step) {}
    void tryProficiencyOnce() override;

    int32_t step;
    int32_t tries = 0;
};

class TestConstruction : public BaseConstruction {
public:
    TestConstruction(const KindDef& def, std::string id, const GridPosition& position,
                     std::shared_ptr<const DescriptionPackage> package);
};

// Writes "<name> heard buff" into a journal on every buff change.
class ListeningConstruction : public TestConstruction, public IBuffChangeListener {
public:
    ListeningConstruction(const KindDef& def, std::string id, const GridPosition& position,
                          std::shared_ptr<const DescriptionPackage> package,
                          std::vector<std::string>& journal)
        : TestConstruction(def, std::move(id), position, std::move(package)), journal(&journal) {}
    void onBuffChange() override { journal->push_back(name + " heard buff"); }

private:
    std::vector<std::string>* journal;
};

class TestPrototype : public AbstractConstructionPrototype {
public:
    TestPrototype(KindDef def, Language language, RandomSource& random, std::vector<std::string>& journal);
    std::shared_ptr<BaseConstruction> getInstance(const GridPosition& position) override;
    const std::shared_ptr<const DescriptionPackage>& package() const { return descriptionPackage; }

private:
    KindDef def;
    RandomSource* random;
    std::vector<std::string>* journal;
};

// Appends every line as "[tag] message".
class RecordingFrontend : public IFrontend {
public:
    std::vector<std::string> fileGetChilePathNames(const std::string& folder) override;
    std::string fileGetContent(const std::string& file) override;
    void log(const std::string& logTag, const std::string& format) override;

    std::vector<std::string> lines;
};

class TestDictionary : public IGameDictionary {
public:
    explicit TestDictionary(std::vector<KindDef> kinds) : kinds(std::move(kinds)) {}
    std::string constructionPrototypeIdToShowName(Language language, const std::string& prototypeId) override;
    std::string constructionPrototypeIdToDetailDescroptionConstPart(Language language,
                                                                    const std::string& prototypeId) override;
    std::vector<std::string> getMemuScreenTexts(Language language) override;
    std::vector<std::string> getPlayScreenTexts(Language language) override;
    std::vector<std::string> getAchievementTexts(Language language) override;
    OrderedMap<Language, std::string> getLanguageShowNameMap() override;
    std::vector<std::string> getStageSelectMaskBoardTexts(Language language) override;

private:
    std::vector<KindDef> kinds;
};

using AchievementCondition = std::function<bool(IdleGameplayContext&)>;

struct AchievementDef {
    std::string id;
    std::optional<AwardResourceMap> award;
    AchievementCondition condition;
    AchievementReads reads = AchievementReads::ANYTHING;
};

// Writes "check <id>" into the journal each time its condition is asked.
class TestAchievement : public AbstractAchievement {
public:
    TestAchievement(const AchievementDef& def, Language language, std::vector<std::string>& journal);
    bool checkUnloack() override;
    AchievementReads reads() const override { return readsWhat; }

private:
    AchievementCondition condition;
    AchievementReads readsWhat;
    std::vector<std::string>* journal;
};

inline const std::string ACHI_FIRST_MILL = "TEST_ACHI@FIRST_MILL";
inline const std::string ACHI_RICH = "TEST_ACHI@RICH";
inline const std::string ACHI_NEVER = "TEST_ACHI@NEVER";
// In the catalogue but not in the configuration: never registered.
inline const std::string ACHI_UNLISTED = "TEST_ACHI@UNLISTED";

// A mill is running (award 100 coins); at least 1000 coins (award 7 wood); never; always.
std::vector<AchievementDef> standardAchievements();

// Hears every kind of notice and writes "<name> <notice>" into a journal.
class JournalListener : public IBuffChangeListener,
                        public IConstructionCollectionListener,
                        public IOneFrameResourceChangeListener,
                        public IAchievementUnlockCallback,
                        public INotificationBoardCallerAndCallback {
public:
    JournalListener(std::string name, std::vector<std::string>& journal)
        : name(std::move(name)), journal(&journal) {}
    void onBuffChange() override;
    void onConstructionCollectionChange() override;
    void onResourceChange(const std::shared_ptr<const ResourceChangeMap>& changeMap,
                          const ResourceHistoryMap& deltaHistoryMap) override;
    void hideAchievementMaskBoard() override;
    void showAchievementMaskBoard(const AbstractAchievement& prototype) override;
    void hideNotificationMaskBoard() override;
    void showNotificationMaskBoard(const std::string& data) override;

    // Every change map received, oldest first.
    std::vector<std::shared_ptr<const ResourceChangeMap>> changeMaps;

private:
    std::string name;
    std::vector<std::string>* journal;
};

struct TestGameOptions {
    std::vector<KindDef> kinds = defaultKinds();
    std::vector<AchievementDef> achievements;
    // The configuration's achievement list; the catalogue may hold more.
    std::vector<std::string> configuredAchievements;
    Language language = Language::EN;
    uint64_t seed = 7;
};

class TestGame {
public:
    explicit TestGame(TestGameOptions options = {});
    ~TestGame();

    IdleGameplayExport& gameplay() { return *gameplayExport; }
    IdleGameplayContext& context() { return *gameplayExport->gameplayContext; }
    ConstructionManager& manager() { return *context().constructionManager; }
    StorageManager& storage() { return *context().storageManager; }

    // Runs the core's logic frame `count` times.
    void frames(int count = 1);
    // Puts a construction straight into the running map, as a save does.
    std::shared_ptr<BaseConstruction> load(const ConstructionSaveData& record);
    // The same, with the kind's starting level, working level and proficiency.
    std::shared_ptr<BaseConstruction> load(const std::string& kind, const GridPosition& at);
    std::shared_ptr<BaseConstruction> at(const GridPosition& position) {
        return manager().getConstructionAt(position);
    }
    std::vector<std::string> kindsInWalkOrder();
    void give(const std::string& resource, int64_t amount);
    int64_t amount(const std::string& resource) { return storage().getResourceNumOrZero(resource); }
    const KindDef& kind(const std::string& id) const;

    TestGameOptions options;
    RecordingFrontend frontend;
    TestDictionary dictionary;
    ChildGameConfig config;
    RandomSource random;
    std::vector<std::string> journal;

private:
    std::unique_ptr<IdleGameplayExport> gameplayExport;
};

}  // namespace testgame

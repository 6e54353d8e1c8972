/*
 * Builds the small game that the tests run. A table of kinds is turned by loaders into prototypes,
 * and each prototype creates constructions whose components are filled from its table row;
 * achievements take the same path from their own list. TestGame hands the loaders, the frontend
 * and the dictionary to an IdleGameplayExport and then applies the language. Journal entries from
 * achievements, listening constructions and the game's own journal listeners can go into one
 * shared vector, so tests can check the order of events across them. Helpers load constructions,
 * give resources and run frames through the same managers that the game uses.
 */
#include "gamelib/TestGame.h"

#include <stdexcept>

#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/LevelComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/description/DescriptionPackage.h"
#include "gamelib/portable/PortableFeatures.h"

namespace testgame {

namespace {

// Sets only the identity; the rest keeps the defaults of KindDef, such as no costs, a top level of
// 5 and a starting proficiency of 0.
KindDef named(const std::string& id, const std::string& enName, const std::string& cnName) {
    KindDef def;
    def.id = id;
    def.enName = enName;
    def.cnName = cnName;
    return def;
}

}  // namespace

std::vector<KindDef> defaultKinds() {
    std::vector<KindDef> kinds;

    KindDef plot = named(PLOT, "Plot", "空地");
    plot.allowPositionOverwrite = true;
    // Turning both flags off leaves upgrade, proficiency and destruction texts out of the
    // description package that packageFor builds.
    plot.describeLevels = false;
    plot.describeDestroy = false;
    kinds.push_back(plot);

    KindDef rock = named(ROCK, "Rock", "岩石");
    rock.destroyCost = ResourcePairs{{COIN, 5}};
    rock.destroyGain = ResourcePairs{{WOOD, 2}};
    rock.allowAnyProficiencyDestory = true;
    rock.describeDestroy = false;
    kinds.push_back(rock);

    KindDef mill = named(MILL, "Mill", "磨坊");
    mill.buyCost = ResourcePairs{{COIN, 50}};
    mill.autoOutput = true;
    mill.outputCost = ResourcePairs{{WOOD, 2}};
    mill.outputGain = ResourcePairs{{COIN, 5}};
    mill.upgradeCost = ResourcePairs{{COIN, 100}};
    mill.destroyCost = ResourcePairs{{COIN, 10}};
    mill.destroyGain = ResourcePairs{{WOOD, 3}};
    mill.startProficiency = 100;
    kinds.push_back(mill);

    // No output cost is set, so the component's cost pack stays as the component created it.
    KindDef well = named(WELL, "Well", "水井");
    well.buyCost = ResourcePairs{{COIN, 20}};
    well.autoOutput = true;
    well.outputGain = ResourcePairs{{WOOD, 1}};
    well.startProficiency = 100;
    kinds.push_back(well);

    KindDef workshop = named(WORKSHOP, "Workshop", "工坊");
    workshop.buyCost = ResourcePairs{{COIN, 80}};
    workshop.upgradeCost = ResourcePairs{{COIN, 100}, {WOOD, 10}};
    workshop.transformCost = ResourcePairs{{COIN, 300}};
    workshop.transformTo = TOWER;
    workshop.workingLevelChangable = false;
    workshop.maxLevel = 3;
    workshop.startProficiency = 100;
    workshop.autoProficiency = true;
    workshop.proficiencySeconds = 1;
    // An upgrade at 100 leaves 100 - 30 = 70, and timer steps then add 50 each.
    workshop.upgradeLostProficiency = 30;
    workshop.proficiencyStep = 50;
    kinds.push_back(workshop);

    KindDef tower = named(TOWER, "Tower", "塔");
    kinds.push_back(tower);

    KindDef sapling = named(SAPLING, "Sapling", "树苗");
    sapling.buyCost = ResourcePairs{{COIN, 10}};
    sapling.upgradeCost = ResourcePairs{{COIN, 1}};
    sapling.autoProficiency = true;
    sapling.proficiencySeconds = 1;
    // The loss is larger than 100, so one upgrade is enough to pass the demotion bound: 100 - 120
    // = -20.
    sapling.upgradeLostProficiency = 120;
    sapling.proficiencyStep = 50;
    sapling.promoteTo = TREE;
    sapling.demoteTo = PLOT;
    kinds.push_back(sapling);

    KindDef tree = named(TREE, "Tree", "树");
    tree.autoProficiency = true;
    // proficiencySeconds stays unset although the component is the timed one, so the component
    // receives an empty optional as its period.
    tree.proficiencyStep = 10;
    // An empty list is not the same as no list: the optional has a value, so the existence
    // component gets a cost pack without entries instead of no assigned pack.
    tree.destroyCost = ResourcePairs{};
    tree.destroyGain = ResourcePairs{{WOOD, 20}};
    tree.startProficiency = 100;
    kinds.push_back(tree);

    KindDef beacon = named(BEACON, "Beacon", "灯塔");
    beacon.hearsBuffs = true;
    kinds.push_back(beacon);

    return kinds;
}

void TestProficiencyComponent::tryProficiencyOnce() {
    ++tries;
    // The check runs before the gain, so a bound reached by this step is acted on one step later.
    // A sapling starting at 0 goes to 50 and then to 100, and the third step is the first whose
    // check sees 100.
    checkAutoPromoteDemote();
    if (step != 0) changeProficiency(step);
}

// Copies the start values of the kind into the save data and then creates the five components,
// giving each a reference to this construction. The packs are assigned after a component exists,
// because they are fields of that component.
TestConstruction::TestConstruction(const KindDef& def, std::string id, const GridPosition& position,
                                   std::shared_ptr<const DescriptionPackage> package)
    : BaseConstruction(def.id, std::move(id)) {
    setPosition(position);
    saveData.level = def.startLevel;
    saveData.workingLevel = def.startWorkingLevel;
    saveData.proficiency = def.startProficiency;
    // The package is shared: all constructions made by one prototype point to the same read-only
    // object.
    descriptionPackage = std::move(package);
    allowPositionOverwrite = def.allowPositionOverwrite;

    if (def.autoOutput) {
        outputComponent = std::make_unique<TestOutputComponent>(*this);
    } else {
        outputComponent = std::make_unique<EmptyOutputComponent>(*this);
    }
    // Here and below, a pack is assigned only when the kind lists one, so "no pack" and "an empty
    // pack" remain two different states.
    if (def.outputCost) outputComponent->outputCostPack = ResourcePack(*def.outputCost);
    if (def.outputGain) outputComponent->outputGainPack = ResourcePack(*def.outputGain);

    upgradeComponent = std::make_unique<UpgradeComponent>(*this);
    if (def.upgradeCost) upgradeComponent->upgradeCostPack = ResourcePack(*def.upgradeCost);
    if (def.transformCost) upgradeComponent->transformCostPack = ResourcePack(*def.transformCost);
    upgradeComponent->transformConstructionPrototypeId = def.transformTo;

    levelComponent = std::make_unique<LevelComponent>(*this, def.workingLevelChangable);
    levelComponent->maxLevel = def.maxLevel;

    // Held through the base type so that the promotion and demotion targets are set once for both
    // branches before the component takes its final place.
    std::unique_ptr<ProficiencyComponent> proficiency;
    if (def.autoProficiency) {
        proficiency = std::make_unique<TestProficiencyComponent>(
            *this, def.proficiencySeconds, def.upgradeLostProficiency, def.proficiencyStep);
    } else {
        proficiency = std::make_unique<ConstProficiencyComponent>(*this);
    }
    proficiency->promoteConstructionPrototypeId = def.promoteTo;
    proficiency->demoteConstructionPrototypeId = def.demoteTo;
    proficiencyComponent = std::move(proficiency);

    existenceComponent = std::make_unique<ExistenceComponent>(*this);
    if (def.destroyCost) existenceComponent->destoryCostPack = ResourcePack(*def.destroyCost);
    if (def.destroyGain) existenceComponent->destoryGainPack = ResourcePack(*def.destroyGain);
    existenceComponent->allowAnyProficiencyDestory = def.allowAnyProficiencyDestory;
}

namespace {

// Button, output and transform texts are present for every kind; the level and destruction parts
// depend on the kind's flags. Any language other than EN gets the Chinese texts.
std::shared_ptr<const DescriptionPackage> packageFor(const KindDef& def, Language language) {
    const bool en = language == Language::EN;
    DescriptionPackageBuilder builder;
    builder.button(en ? "Produce" : "生产");
    builder.output(en ? "Output cost: " : "产出消耗：", en ? "Output gain: " : "产出获得：");
    builder.transform(en ? "Transform" : "改造", en ? "Transform cost: " : "改造花费：",
                      en ? "Ready to transform" : "可以改造");
    if (def.describeLevels) {
        builder.upgrade(en ? "Upgrade cost: " : "升级花费：", en ? "Top level" : "最高等级",
                        en ? DescriptionPackageFactory::WORKING_LEVEL_IMP
                           : DescriptionPackageFactory::CN_WORKING_LEVEL_IMP);
        builder.proficiency(en ? DescriptionPackageFactory::EN_PROFICIENCY_IMP
                               : DescriptionPackageFactory::CN_PROFICIENCY_IMP);
    }
    if (def.describeDestroy) {
        builder.destroy(en ? "Destroy" : "拆除", en ? "Destroy gain: " : "拆除获得：",
                        en ? "Destroy cost: " : "拆除花费：");
    }
    return std::make_shared<const DescriptionPackage>(builder.build());
}

// Keeps the difference between an absent price and an empty one: no list gives no pack, while an
// empty list gives a pack without entries.
std::optional<ResourcePack> packOf(const std::optional<ResourcePairs>& pairs) {
    if (!pairs) return std::nullopt;
    return ResourcePack(*pairs);
}

}  // namespace

// The base class is initialized first, so it reads def.id and def.buyCost from the parameter
// before the member initializer moves that parameter away.
TestPrototype::TestPrototype(KindDef def, Language language, RandomSource& random,
                             std::vector<std::string>& journal)
    : AbstractConstructionPrototype(def.id, language, packOf(def.buyCost)),
      def(std::move(def)),
      random(&random),
      journal(&journal) {
    // this->def is needed here: plain def names the parameter, which has already been moved from.
    descriptionPackage = packageFor(this->def, language);
}

std::shared_ptr<BaseConstruction> TestPrototype::getInstance(const GridPosition& position) {
    // The id joins the kind and a UUID from the game's seeded random source, for example
    // "TEST_CSTR@MILL_" followed by the UUID.
    std::string id = def.id + "_" + random->nextUuid();
    // The caller receives a plain BaseConstruction pointer in both cases, and nothing here
    // registers the listening variant for buff notices.
    if (def.hearsBuffs) {
        return std::make_shared<ListeningConstruction>(def, std::move(id), position, descriptionPackage,
                                                       *journal);
    }
    return std::make_shared<TestConstruction>(def, std::move(id), position, descriptionPackage);
}

std::vector<std::string> RecordingFrontend::fileGetChilePathNames(const std::string&) {
    // Throwing makes a test fail visibly if the core tries to reach files, instead of going on
    // with made-up data.
    throw std::logic_error("RecordingFrontend: no file access");
}

std::string RecordingFrontend::fileGetContent(const std::string&) {
    throw std::logic_error("RecordingFrontend: no file access");
}

void RecordingFrontend::log(const std::string& logTag, const std::string& format) {
    // Tag "EventManager" with message "notifyBuffChange" is stored as "[EventManager]
    // notifyBuffChange"; tests compare these lines literally.
    lines.push_back(PortableFeatures::stringFormat("[{0}] {1}", logTag, format));
}

// Searches the dictionary's own copy of the kinds and throws for an unknown id, so a wrong id
// cannot pass as an empty name.
std::string TestDictionary::constructionPrototypeIdToShowName(Language language,
                                                              const std::string& prototypeId) {
    for (const KindDef& k : kinds) {
        if (k.id == prototypeId) return language == Language::EN ? k.enName : k.cnName;
    }
    throw std::invalid_argument("TestDictionary: unknown kind " + prototypeId);
}

std::string TestDictionary::constructionPrototypeIdToDetailDescroptionConstPart(
    Language language, const std::string& prototypeId) {
    // Goes through the name lookup, so an unknown id throws here too. For the mill in English the
    // result is "Mill stands here."
    return constructionPrototypeIdToShowName(language, prototypeId) +
           (language == Language::EN ? " stands here." : "在这里。");
}

std::vector<std::string> TestDictionary::getMemuScreenTexts(Language) {
    return {"Continue", "New game"};
}

std::vector<std::string> TestDictionary::getPlayScreenTexts(Language language) {
    if (language == Language::EN) return {"Island", "Price: "};
    return {"岛屿", "价格："};
}

std::vector<std::string> TestDictionary::getAchievementTexts(Language) {
    return {"Achievements"};
}

OrderedMap<Language, std::string> TestDictionary::getLanguageShowNameMap() {
    return {{Language::CN, "中文"}, {Language::EN, "English"}};
}

std::vector<std::string> TestDictionary::getStageSelectMaskBoardTexts(Language) {
    return {"Stages"};
}

// All texts are derived from the id, and only the title depends on the language: "Goal " or "目标 "
// in front of the id.
TestAchievement::TestAchievement(const AchievementDef& def, Language language,
                                 std::vector<std::string>& journal)
    : AbstractAchievement(def.id, (language == Language::EN ? "Goal " : "目标 ") + def.id, "Reach " + def.id,
                          "Well done: " + def.id, def.award),
      condition(def.condition),
      readsWhat(def.reads),
      journal(&journal) {}

bool TestAchievement::checkUnloack() {
    // Written before the condition runs, so the journal shows every time the achievement was
    // asked, including those that answer false. The condition reads gameplayContext, which must be
    // set by then.
    journal->push_back("check " + id);
    return condition(*gameplayContext);
}

// No entry sets what it reads, so all of them keep the default ANYTHING. The conditions look at
// the live context on each call: a single running mill is enough for the first, and exactly 1000
// coins already satisfy the second.
std::vector<AchievementDef> standardAchievements() {
    return {
        {ACHI_FIRST_MILL, AwardResourceMap{{COIN, 100}},
         [](IdleGameplayContext& c) {
             return !c.constructionManager->getConstructionsOfPrototype(MILL).empty();
         }},
        {ACHI_RICH, AwardResourceMap{{WOOD, 7}},
         [](IdleGameplayContext& c) { return c.storageManager->getResourceNumOrZero(COIN) >= 1000; }},
        {ACHI_NEVER, std::nullopt, [](IdleGameplayContext&) { return false; }},
        {ACHI_UNLISTED, AwardResourceMap{{COIN, 1}}, [](IdleGameplayContext&) { return true; }},
    };
}

void JournalListener::onBuffChange() {
    journal->push_back(name + " buff");
}

void JournalListener::onConstructionCollectionChange() {
    journal->push_back(name + " collection");
}

void JournalListener::onResourceChange(const std::shared_ptr<const ResourceChangeMap>& changeMap,
                                       const ResourceHistoryMap&) {
    journal->push_back(name + " resource");
    // Storing the shared pointer keeps this frame's map alive, so tests can still read it after
    // later frames.
    changeMaps.push_back(changeMap);
}

void JournalListener::hideAchievementMaskBoard() {
    journal->push_back(name + " hideAchievement");
}

void JournalListener::showAchievementMaskBoard(const AbstractAchievement& prototype) {
    // The id is part of the entry, so a test can tell which achievement was shown and in what
    // order.
    journal->push_back(name + " achievement " + prototype.id);
}

void JournalListener::hideNotificationMaskBoard() {
    journal->push_back(name + " hideNotification");
}

void JournalListener::showNotificationMaskBoard(const std::string& data) {
    journal->push_back(name + " notification " + data);
}

namespace {

// Owns a copy of the kinds but only points to the random source and the journal, which must
// outlive the loader and the prototypes it creates.
class TestConstructionsLoader : public IBuiltinConstructionsLoader {
public:
    TestConstructionsLoader(std::vector<KindDef> kinds, RandomSource& random,
                            std::vector<std::string>& journal)
        : kinds(std::move(kinds)), random(&random), journal(&journal) {}
    // Builds new prototypes on each call, with their texts in the requested language. All of them
    // draw ids from the same random source, so a second call does not restart the sequence.
    ConstructionPrototypeMap getProviderMap(Language language) override {
        ConstructionPrototypeMap map;
        for (const KindDef& k : kinds)
            map.tryEmplace(k.id, std::make_unique<TestPrototype>(k, language, *random, *journal));
        return map;
    }

private:
    std::vector<KindDef> kinds;
    RandomSource* random;
    std::vector<std::string>* journal;
};

class TestAchievementsLoader : public IBuiltinAchievementsLoader {
public:
    TestAchievementsLoader(std::vector<AchievementDef> defs, std::vector<std::string>& journal)
        : defs(std::move(defs)), journal(&journal) {}
    // Every call creates the whole catalogue, whether or not the configuration names an
    // achievement; the configured ids are passed separately in the game's config.
    AchievementMap getProviderMap(Language language) override {
        AchievementMap map;
        for (const AchievementDef& s : defs)
            map.tryEmplace(s.id, std::make_unique<TestAchievement>(s, language, *journal));
        return map;
    }

private:
    std::vector<AchievementDef> defs;
    std::vector<std::string>* journal;
};

}  // namespace

// The dictionary and the random source read from the member options, not from opts, which has been
// moved from. This works because options is declared before both of them.
TestGame::TestGame(TestGameOptions opts)
    : options(std::move(opts)), dictionary(options.kinds), random(options.seed) {
    // Only AREA gets entries in these two maps; OTHER_AREA gets none.
    config.areaControlableConstructionVMPrototypeIds.insertOrAssign(AREA,
                                                                    std::vector<std::string>{MILL, WORKSHOP});
    config.areaControlableConstructionPrototypeVMPrototypeIds.insertOrAssign(
        AREA, std::vector<std::string>{WELL, MILL, SAPLING});
    config.achievementPrototypeIds = options.configuredAchievements;

    // The configuration has to be filled before this call, since it is passed along here. The
    // loaders receive references to random and journal, which belong to this object.
    gameplayExport = std::make_unique<IdleGameplayExport>(
        frontend, dictionary, std::make_unique<TestConstructionsLoader>(options.kinds, random, journal),
        std::make_unique<TestAchievementsLoader>(options.achievements, journal), 30, config);
    // Runs once the loaders are in place, as they produce their prototypes and achievements for a
    // given language.
    gameplayExport->applyLanguage(options.language);
}

// Members are destroyed in reverse order, so gameplayExport, declared last, goes before the random
// source and the journal that its loaders point to.
TestGame::~TestGame() = default;

void TestGame::frames(int count) {
    for (int i = 0; i < count; ++i) gameplayExport->onLogicFrame();
}

std::shared_ptr<BaseConstruction> TestGame::load(const ConstructionSaveData& record) {
    // loadInstance is called without using a result, so the new construction is found by
    // comparison: the ids before the call are noted, and the first id outside that set belongs to
    // the new one.
    OrderedSet<std::string> before;
    for (const auto& entry : manager().runningConstructionModelMap) before.insert(entry.first);
    manager().loadInstance(record);
    for (const auto& [id, construction] : manager().runningConstructionModelMap) {
        if (!before.contains(id)) return construction;
    }
    // Reached when the call added no new id, so a test stops here instead of working with a null
    // pointer.
    throw std::logic_error("TestGame::load: nothing entered the running map");
}

// An unknown kind throws in kind() before anything is loaded. For a mill the record holds level 1,
// working level 1 and proficiency 100.
std::shared_ptr<BaseConstruction> TestGame::load(const std::string& kindId, const GridPosition& position) {
    const KindDef& k = kind(kindId);
    return load(
        ConstructionSaveData(kindId, k.startLevel, k.startWorkingLevel, k.startProficiency, position));
}

// Follows the iteration order of the running map; a kind with several constructions appears once
// for each of them.
std::vector<std::string> TestGame::kindsInWalkOrder() {
    std::vector<std::string> kinds;
    for (const auto& entry : manager().runningConstructionModelMap)
        kinds.push_back(entry.second->prototypeId());
    return kinds;
}

// A negative amount takes away: give(COIN, -3) lowers the stock by 3. The change takes the
// storage's normal path, so it also appears in the frame's change map and history.
void TestGame::give(const std::string& resource, int64_t amount) {
    storage().modifyAllResourceNum(ResourcePairs{{resource, amount}}, true);
}

// The reference points into options.kinds and is valid only as long as that vector is not changed.
const KindDef& TestGame::kind(const std::string& id) const {
    for (const KindDef& k : options.kinds) {
        if (k.id == id) return k;
    }
    throw std::invalid_argument("TestGame: unknown kind " + id);
}

}  // namespace testgame

/*
 * Builds a small real IdleGameplayExport from fake parts, so that save tests can run against known
 * content. FakeGame passes its own frontend, dictionary, config and random source to the export,
 * along with loaders that offer two construction kinds and no achievements. FakeSaveHandler
 * supplies starter records with fixed contents for two stages. The free functions at the end make
 * construction records and handle files in a folder of the running test.
 */
#include "gamelib/save/FakeGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/LevelComponent.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/construction/ProficiencyComponent.h"
#include "gamelib/construction/UpgradeComponent.h"

namespace fakegame {

namespace {

// Built on the first call and then shared by every prototype and construction made here.
std::shared_ptr<const DescriptionPackage> emptyPackage() {
    static const auto package =
        std::make_shared<const DescriptionPackage>(DescriptionPackageBuilder().build());
    return package;
}

// A kind that costs 10 COIN and whose output component is the empty one. It keeps only the address
// of the random source, which must outlive it.
class FakePrototype : public AbstractConstructionPrototype {
public:
    FakePrototype(std::string id, Language language, RandomSource& random)
        : AbstractConstructionPrototype(std::move(id), language, ResourcePack({ResourcePair(COIN, 10)})),
          random(&random) {
        descriptionPackage = emptyPackage();
    }

    std::shared_ptr<BaseConstruction> getInstance(const GridPosition& position) override {
        // The id is the kind plus a fresh uuid, so two constructions of one kind get different
        // ids.
        auto construction =
            std::make_shared<BaseConstruction>(prototypeId, prototypeId + "_" + random->nextUuid());
        construction->descriptionPackage = descriptionPackage;
        // The components take the construction itself by reference, so it has to exist before any
        // of them is made.
        construction->upgradeComponent = std::make_unique<UpgradeComponent>(*construction);
        construction->outputComponent = std::make_unique<EmptyOutputComponent>(*construction);
        construction->levelComponent = std::make_unique<LevelComponent>(*construction, false);
        construction->proficiencyComponent = std::make_unique<ConstProficiencyComponent>(*construction);
        construction->existenceComponent = std::make_unique<ExistenceComponent>(*construction);
        // Only LAND may have its position overwritten; a HUT may not.
        construction->allowPositionOverwrite = prototypeId == LAND;
        construction->saveData.position = position;
        construction->saveData.level = 1;
        construction->saveData.workingLevel = 1;
        return construction;
    }

private:
    RandomSource* random;
};

// Writes each requested language into the caller's list, so a test can see which languages were
// loaded and in what order. It holds only the addresses of the list and the random source, so both
// must outlive it.
class FakeConstructionsLoader : public IBuiltinConstructionsLoader {
public:
    FakeConstructionsLoader(RandomSource& random, std::vector<Language>& asked)
        : random(&random), asked(&asked) {}
    ConstructionPrototypeMap getProviderMap(Language language) override {
        asked->push_back(language);
        ConstructionPrototypeMap map;
        for (const std::string& id : {LAND, HUT})
            map.tryEmplace(id, std::make_unique<FakePrototype>(id, language, *random));
        return map;
    }

private:
    RandomSource* random;
    std::vector<Language>* asked;
};

class NoAchievementsLoader : public IBuiltinAchievementsLoader {
public:
    AchievementMap getProviderMap(Language) override { return {}; }
};

}  // namespace

// The fake game has no files to offer, so a call here throws and shows up in the test instead of
// passing as an empty folder.
std::vector<std::string> RecordingFrontend::fileGetChilePathNames(const std::string&) {
    throw std::logic_error("not supported");
}

std::string RecordingFrontend::fileGetContent(const std::string&) {
    throw std::logic_error("not supported");
}

void RecordingFrontend::log(const std::string& logTag, const std::string& format) {
    lines.push_back("[" + logTag + "] " + format);
}

// Matches a whole line including its "[tag] " part; linesWith() is the one for fragments.
bool RecordingFrontend::logged(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Keeps the order of logging and returns copies, so the result stays valid when more lines are
// added.
std::vector<std::string> RecordingFrontend::linesWith(const std::string& part) const {
    std::vector<std::string> found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&](const std::string& line) { return line.find(part) != std::string::npos; });
    return found;
}

// Gives a text that differs from the id yet can be predicted from it, such as "name of
// FAKE_CSTR@HUT"; the language has no effect.
std::string FakeDictionary::constructionPrototypeIdToShowName(Language, const std::string& prototypeId) {
    return "name of " + prototypeId;
}

// Members are initialised in the order the class declares them, not in the order written here.
// gameplayExport is declared last, so random and languagesAsked exist before the loader takes
// their addresses, and they are destroyed only after the export is gone.
FakeGame::FakeGame(uint64_t seed)
    : random(seed),
      gameplayExport(std::make_unique<IdleGameplayExport>(
          frontend, dictionary, std::make_unique<FakeConstructionsLoader>(random, languagesAsked),
          std::make_unique<NoAchievementsLoader>(), 30, config)) {}

// Walks the running map in its own order and leaves out the ids, which contain a uuid.
std::vector<std::string> FakeGame::constructionsInRunningOrder() const {
    std::vector<std::string> out;
    for (const auto& [id, construction] :
         gameplayExport->gameplayContext->constructionManager->runningConstructionModelMap) {
        out.push_back(construction->prototypeId() + "@" + construction->position().toShowText());
    }
    return out;
}

// One instance can serve all handlers because it has no fields of its own.
const FakeRootExtension FakeRootExtension::INSTANCE;

GameplaySaveData FakeSaveHandler::stageA() {
    GameplaySaveData save;
    save.stageId = STAGE_A;
    save.constructionSaveDataMap.insertOrAssign("a-land", record(LAND, 0, 0));
    // Level 2 and proficiency 40 differ from the defaults of record(), 1 and 0, so a save that
    // loses them can be told from one that keeps them.
    save.constructionSaveDataMap.insertOrAssign("a-hut", record(HUT, 1, 0, 2, 40));
    save.ownResoueces.insertOrAssign(COIN, int64_t{500});
    save.unlockedResourceTypes.insert(COIN);
    return save;
}

// Shares no position, construction key or coin amount with stage A, so a mix-up of the two stages
// shows in the loaded data.
GameplaySaveData FakeSaveHandler::stageB() {
    GameplaySaveData save;
    save.stageId = STAGE_B;
    save.constructionSaveDataMap.insertOrAssign("b-land", record(LAND, 5, 5));
    save.ownResoueces.insertOrAssign(COIN, int64_t{7});
    save.unlockedResourceTypes.insert(COIN);
    return save;
}

// Each record fills one half and leaves the other empty: the settings come first without gameplay,
// then the two stages without settings.
std::vector<FakeRoot> FakeSaveHandler::genereateStarterRootSaveData() {
    return {FakeRoot{std::nullopt, SystemSettingSaveData(Language::EN)}, FakeRoot{stageA(), std::nullopt},
            FakeRoot{stageB(), std::nullopt}};
}

// The level goes in twice, so both level values of a record made here are equal: record(HUT, 1, 0,
// 2, 40) passes 2, 2 and 40 with position (1, 0).
ConstructionSaveData record(const std::string& kind, int32_t x, int32_t y, int32_t level,
                            int32_t proficiency) {
    return ConstructionSaveData(kind, level, level, proficiency, GridPosition(x, y));
}

// Works only while a test is running, since the path is made from the current suite and test name.
// A second call in the same test empties the same folder again, so call it once and keep the path.
std::filesystem::path freshFolder() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder =
        std::filesystem::path(VERDALO_TEST_OUTPUT_DIR) / "save" / test->test_suite_name() / test->name();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Throws for a file that cannot be opened, so a missing file is not mistaken for an empty one.
// Binary mode returns the bytes unchanged.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole content of the file. A failed open leaves the stream in a failed state, so
// the check after the write catches that too.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace fakegame

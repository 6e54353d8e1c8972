#pragma once

// A tiny game of its own for the save tests: two construction kinds without behaviour, a
// recording frontend, and a root record of its own with a handler and an in-memory save tool.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamelib/achievement/IBuiltinAchievementsLoader.h"
#include "gamelib/construction/AbstractConstructionPrototype.h"
#include "gamelib/construction/IBuiltinConstructionsLoader.h"
#include "gamelib/context/ChildGameConfig.h"
#include "gamelib/context/IFrontend.h"
#include "gamelib/context/IGameDictionary.h"
#include "gamelib/context/IdleGameplayExport.h"
#include "gamelib/portable/RandomSource.h"
#include "gamelib/save/GameplaySaveData.h"
#include "gamelib/save/IRootSaveExtension.h"
#include "gamelib/save/ISaveTool.h"
#include "gamelib/save/PairChildrenSaveHandler.h"
#include "gamelib/save/SystemSettingSaveData.h"

namespace fakegame {

inline const std::string LAND = "FAKE_CSTR@LAND";
inline const std::string HUT = "FAKE_CSTR@HUT";
inline const std::string COIN = "FAKE_RESC@COIN";
inline const std::string STAGE_A = "FAKE_STAGE_A";
inline const std::string STAGE_B = "FAKE_STAGE_B";
// The game's name in its save codes.
inline const std::string GAME = "FAKEGAME";

// Every line as "[tag] message".
class RecordingFrontend : public IFrontend {
public:
    std::vector<std::string> fileGetChilePathNames(const std::string& folder) override;
    std::string fileGetContent(const std::string& file) override;
    void log(const std::string& logTag, const std::string& format) override;

    bool logged(const std::string& line) const;
    // Lines that contain `part`.
    std::vector<std::string> linesWith(const std::string& part) const;

    std::vector<std::string> lines;
};

class FakeDictionary : public IGameDictionary {
public:
    std::string constructionPrototypeIdToShowName(Language language, const std::string& prototypeId) override;
    std::string constructionPrototypeIdToDetailDescroptionConstPart(Language, const std::string&) override {
        return "";
    }
    std::vector<std::string> getMemuScreenTexts(Language) override { return {}; }
    std::vector<std::string> getPlayScreenTexts(Language) override { return {"", "cost"}; }
    std::vector<std::string> getAchievementTexts(Language) override { return {}; }
    OrderedMap<Language, std::string> getLanguageShowNameMap() override { return {}; }
    std::vector<std::string> getStageSelectMaskBoardTexts(Language) override { return {}; }
};

// A game whose loaders remember the language they were asked for.
class FakeGame {
public:
    explicit FakeGame(uint64_t seed = 11);

    IdleGameplayExport& gameplay() { return *gameplayExport; }
    IdleGameplayContext& context() { return *gameplayExport->gameplayContext; }
    // Constructions as "kind@(x,y)" in running order.
    std::vector<std::string> constructionsInRunningOrder() const;

    RecordingFrontend frontend;
    FakeDictionary dictionary;
    ChildGameConfig config;
    RandomSource random;
    std::vector<Language> languagesAsked;

private:
    std::unique_ptr<IdleGameplayExport> gameplayExport;
};

// A root record of the fake game, same shape as the island's.
struct FakeRoot {
    std::optional<GameplaySaveData> gameplay;
    std::optional<SystemSettingSaveData> system;
    bool operator==(const FakeRoot&) const = default;
};

class FakeRootExtension : public IRootSaveExtension<FakeRoot, SystemSettingSaveData, GameplaySaveData> {
public:
    const std::optional<SystemSettingSaveData>& getSystemSave(const FakeRoot& root) const override {
        return root.system;
    }
    const std::optional<GameplaySaveData>& getGameplaySave(const FakeRoot& root) const override {
        return root.gameplay;
    }
    FakeRoot newRootSave(std::optional<GameplaySaveData> gameplay,
                         std::optional<SystemSettingSaveData> system) const override {
        return FakeRoot{std::move(gameplay), std::move(system)};
    }
    GameplaySaveData newGameplaySave() const override { return GameplaySaveData(); }
    SystemSettingSaveData newSystemSave() const override { return SystemSettingSaveData(); }

    static const FakeRootExtension INSTANCE;
};

// Starter records: English settings, then stage A (a land and a hut) and stage B (one land).
class FakeSaveHandler : public PairChildrenSaveHandler<FakeRoot, SystemSettingSaveData, GameplaySaveData> {
public:
    FakeSaveHandler(IFrontend& frontend, ISaveTool<FakeRoot>& saveTool)
        : PairChildrenSaveHandler(frontend, FakeRootExtension::INSTANCE, saveTool) {}

    static GameplaySaveData stageA();
    static GameplaySaveData stageB();

protected:
    std::vector<FakeRoot> genereateStarterRootSaveData() override;
};

// Keeps the record in memory and counts the calls.
class MemorySaveTool : public ISaveTool<FakeRoot> {
public:
    void lazyInitOnGameCreate() override { ++initCalls; }
    bool hasRootSave() override { return stored.has_value(); }
    bool writeRootSaveData(const FakeRoot& root) override {
        if (failWrites) return false;
        stored = root;
        ++writes;
        return true;
    }
    std::optional<FakeRoot> readRootSaveData() override {
        ++reads;
        return stored;
    }
    SaveReadReport lastReadReport() const override { return SaveReadReport(); }

    std::optional<FakeRoot> stored;
    int initCalls = 0;
    int reads = 0;
    int writes = 0;
    // Every write fails and keeps the stored record, as a full disk would.
    bool failWrites = false;
};

// A record of a construction at (x, y).
ConstructionSaveData record(const std::string& kind, int32_t x, int32_t y, int32_t level = 1,
                            int32_t proficiency = 0);

// A fresh, empty folder for the running test under the build's test output.
std::filesystem::path freshFolder();
std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace fakegame

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DemoGameCore/logic/DemoChildGameConfig.h"
#include "DemoGameCore/logic/DemoGameDictionary.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/LevelComponent.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/construction/ProficiencyComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/context/IFrontend.h"
#include "gamelib/context/IdleGameplayExport.h"
#include "gamelib/event/EventListeners.h"
#include "gamelib/portable/RandomSource.h"

// Keeps every log line; the file operations are never used by the island.
class RecordingFrontend : public IFrontend {
public:
    struct Line {
        std::string tag;
        std::string message;
    };

    std::vector<std::string> fileGetChilePathNames(const std::string& folder) override;
    std::string fileGetContent(const std::string& file) override;
    void log(const std::string& logTag, const std::string& format) override {
        lines.push_back({logTag, format});
    }

    int32_t count(const std::string& tag, const std::string& message) const;

    std::vector<Line> lines;
};

// Stands in for the quest and notification panels: records what the core announces.
class RecordingBoards : public IAchievementUnlockCallback, public INotificationBoardCallerAndCallback {
public:
    void hideAchievementMaskBoard() override {}
    void showAchievementMaskBoard(const AbstractAchievement& prototype) override;
    void hideNotificationMaskBoard() override {}
    void showNotificationMaskBoard(const std::string& data) override { notifications.push_back(data); }

    std::vector<std::string> unlocked;
    std::vector<std::string> notifications;
};

// A whole island core as the game builds it (the component headers come along, since every
// test looks into components): the island's loaders, dictionary and
// configuration behind a real gameplay export, with a seeded random source.
// A cell off the island, where the government and the organization stand.
inline const GridPosition OFF_GRID(-10, -10);

class Island {
public:
    static constexpr int32_t FRAMES_PER_SECOND = 30;

    explicit Island(Language language = Language::EN, uint64_t seed = 20240611);

    IdleGameplayContext& context() { return *game->gameplayContext; }
    StorageManager& storage() { return *context().storageManager; }
    ConstructionManager& constructions() { return *context().constructionManager; }

    // Straight into the running map, as a loaded save puts it (level = working level).
    std::shared_ptr<BaseConstruction> place(const std::string& prototypeId, GridPosition position,
                                            int32_t proficiency = 0, int32_t level = 1);
    // The one construction standing on the cell; fails the test when there is none.
    std::shared_ptr<BaseConstruction> at(GridPosition position);

    void frames(int32_t count);
    void seconds(int32_t count) { frames(count * FRAMES_PER_SECOND); }

    int64_t amount(const std::string& resource) const;
    void setAmount(const std::string& resource, int64_t value);

    // Marks every configured achievement but `except` as already unlocked, so that awards do
    // not mix into the numbers under test.
    void silenceAchievements(const std::optional<std::string>& except = std::nullopt);

    RandomSource random;
    RecordingFrontend frontend;
    DemoGameDictionary dictionary;
    DemoChildGameConfig config;
    RecordingBoards boards;
    std::unique_ptr<IdleGameplayExport> game;
};

#pragma once

#include <optional>

#include "gamelib/save/GameplaySaveData.h"
#include "gamelib/save/IRootSaveExtension.h"
#include "gamelib/save/SystemSettingSaveData.h"

// The island's whole save: the game in progress and the system settings, either may be empty.
struct RootSaveData {
    class Factory;

    RootSaveData(std::optional<GameplaySaveData> gameplaySave,
                 std::optional<SystemSettingSaveData> systemSettingSaveData)
        : gameplaySave(std::move(gameplaySave)), systemSettingSaveData(std::move(systemSettingSaveData)) {}

    bool operator==(const RootSaveData&) const = default;

    std::optional<GameplaySaveData> gameplaySave;
    std::optional<SystemSettingSaveData> systemSettingSaveData;
};

// How the generic save handler builds and takes apart the island's root record. Stateless.
class RootSaveData::Factory
    : public IRootSaveExtension<RootSaveData, SystemSettingSaveData, GameplaySaveData> {
public:
    static const Factory INSTANCE;

    const std::optional<SystemSettingSaveData>& getSystemSave(
        const RootSaveData& rootSaveData) const override;
    const std::optional<GameplaySaveData>& getGameplaySave(const RootSaveData& rootSaveData) const override;
    RootSaveData newRootSave(std::optional<GameplaySaveData> gameplaySave,
                             std::optional<SystemSettingSaveData> systemSave) const override;
    GameplaySaveData newGameplaySave() const override;
    // Language CN.
    SystemSettingSaveData newSystemSave() const override;
};

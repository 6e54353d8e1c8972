/*
 * Gives the generic save code one shared, stateless object for reading the two optional halves of
 * a root record and for building new ones.
 */
#include "DemoGameCore/logic/RootSaveData.h"

const RootSaveData::Factory RootSaveData::Factory::INSTANCE;

// Returns a reference into the given record, so it must not be used after that record is gone.
const std::optional<SystemSettingSaveData>& RootSaveData::Factory::getSystemSave(
    const RootSaveData& rootSaveData) const {
    return rootSaveData.systemSettingSaveData;
}

const std::optional<GameplaySaveData>& RootSaveData::Factory::getGameplaySave(
    const RootSaveData& rootSaveData) const {
    return rootSaveData.gameplaySave;
}

RootSaveData RootSaveData::Factory::newRootSave(std::optional<GameplaySaveData> gameplaySave,
                                                std::optional<SystemSettingSaveData> systemSave) const {
    // Both halves arrive by value and are moved on, which spares a second copy of the game.
    return RootSaveData(std::move(gameplaySave), std::move(systemSave));
}

GameplaySaveData RootSaveData::Factory::newGameplaySave() const {
    return GameplaySaveData();
}

SystemSettingSaveData RootSaveData::Factory::newSystemSave() const {
    return SystemSettingSaveData(Language::CN);
}

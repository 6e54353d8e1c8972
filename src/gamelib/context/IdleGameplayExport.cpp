/*
 * Connects the gameplay context to its host: it steps the logic, sets up the content in a
 * language, and copies state between the running managers and the save records. Here the
 * construction and achievement providers reach the context only through applyLanguage, so that
 * call comes before a gameplay record is applied. Loading writes into the managers directly and
 * does not go through their queues.
 */
#include "gamelib/context/IdleGameplayExport.h"

#include <stdexcept>

#include "gamelib/grid/TileNodeUtils.h"
#include "gamelib/portable/CollectionFeatureExtension.h"

// Takes ownership of both loaders but keeps plain pointers to the dictionary and the
// configuration, which must outlive this object.
IdleGameplayExport::IdleGameplayExport(IFrontend& frontEnd, IGameDictionary& dictionary,
                                       std::unique_ptr<IBuiltinConstructionsLoader> constructionsLoader,
                                       std::unique_ptr<IBuiltinAchievementsLoader> achievementsLoader,
                                       int32_t logicFramePerSecond, const ChildGameConfig& config)
    : gameplayContext(std::make_unique<IdleGameplayContext>(frontEnd, dictionary, logicFramePerSecond)),
      gameDictionary(&dictionary),
      builtinConstructionsLoader(std::move(constructionsLoader)),
      builtinAchievementsLoader(std::move(achievementsLoader)),
      childGameConfig_(&config) {}

// Constructions step first, so their queued creations and removals are settled before the storage
// takes its step of the same frame.
void IdleGameplayExport::onLogicFrame() {
    gameplayContext->constructionManager->onSubLogicFrame();
    gameplayContext->storageManager->onSubLogicFrame();
}

void IdleGameplayExport::applyLanguage(Language lang) {
    // Remembered here because saving the system setting reads it back when no other language was
    // chosen for the next start.
    language = lang;
    gameplayContext->allLazyInit(lang, *childGameConfig_, builtinConstructionsLoader->getProviderMap(lang),
                                 builtinAchievementsLoader->getProviderMap(lang));
}

void IdleGameplayExport::applySystemSetting(const SystemSettingSaveData& systemSettingSave) {
    applyLanguage(systemSettingSave.language);
    log("applySystemSetting done");
}

// A language chosen for the next start wins over the running one. With neither set, the record
// keeps the language it came with.
void IdleGameplayExport::currentSituationToSystemSetting(SystemSettingSaveData& systemSettingSave) {
    if (languageForNextStart) {
        systemSettingSave.language = *languageForNextStart;
    } else if (language) {
        systemSettingSave.language = *language;
    }
}

// Adds the saved constructions without clearing those already running, so it expects a fresh
// context. Of three records with one of unknown kind, the other two are still loaded.
void IdleGameplayExport::applyGameplaySaveData(const GameplaySaveData& gameplaySaveData) {
    stageId = gameplaySaveData.stageId;
    ConstructionManager& manager = *gameplayContext->constructionManager;
    for (const auto& [key, record] : gameplaySaveData.constructionSaveDataMap) {
        // One record the game cannot rebuild must not cost the player the rest of the island.
        if (!gameplayContext->constructionFactory->hasPrototype(record.prototypeId)) {
            log("skipped saved construction of unknown kind " + record.prototypeId);
            continue;
        }
        if (!record.position) {
            log("skipped saved construction without position " + record.prototypeId);
            continue;
        }
        manager.loadInstance(record);
    }
    gameplayContext->storageManager->unlockedResourceTypes = gameplaySaveData.unlockedResourceTypes;
    gameplayContext->storageManager->ownResoueces = gameplaySaveData.ownResoueces;
    gameplayContext->achievementManager->setUnlockedAchievementIds(gameplaySaveData.unlockedAchievementIds);
}

void IdleGameplayExport::currentSituationToGameplaySaveData(GameplaySaveData& gameplaySaveData) {
    gameplaySaveData.stageId = stageId;
    // Built apart and then moved in, so the record's old map is replaced, not merged: a
    // construction removed since the last save does not come back.
    OrderedMap<std::string, ConstructionSaveData> constructions;
    for (const auto& [id, construction] : gameplayContext->constructionManager->runningConstructionModelMap) {
        constructions.insertOrAssign(id, construction->saveData);
    }
    gameplaySaveData.constructionSaveDataMap = std::move(constructions);
    gameplaySaveData.unlockedResourceTypes = gameplayContext->storageManager->unlockedResourceTypes;
    gameplaySaveData.ownResoueces = gameplayContext->storageManager->ownResoueces;
    gameplaySaveData.unlockedAchievementIds = gameplayContext->achievementManager->unlockedAchievementIds;
}

// Gives the first empty cell beside a running construction, in the order of the maps, so an
// unchanged island gives the same answer again. With nothing built yet the answer is the origin.
GridPosition IdleGameplayExport::getConnectedRandonPosition() const {
    const ConstructionManager& manager = *gameplayContext->constructionManager;
    if (manager.runningConstructionModelMap.empty()) return GridPosition(0, 0);
    for (const auto& [id, construction] : manager.runningConstructionModelMap) {
        for (const auto& [direction, neighbor] : construction->neighbors()) {
            // An expired link means that no construction lives in that direction.
            if (neighbor.expired()) {
                return *TileNodeUtils::tileNeighborPosition(*construction, manager, direction);
            }
        }
    }
    throw std::runtime_error("getConnectedRandonPosition fail");
}

void IdleGameplayExport::log(const std::string& message) const {
    gameplayContext->frontend->log(CollectionFeatureExtension::getClass(*this).getSimpleName(), message);
}

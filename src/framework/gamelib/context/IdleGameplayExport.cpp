/*
 * Connects the game shell to the gameplay core: it creates the context, passes each logic frame on
 * to it, and moves the language and the game state between the live managers and the save records.
 * The language has to be applied first, because that step gives the core the construction and
 * achievement maps that loading depends on. Loading then clears the old game, repairs the records,
 * rebuilds the constructions and sets the store and the achievements; saving reads the same
 * managers back. The language and the stage id are held here, not in the context.
 */
#include "gamelib/context/IdleGameplayExport.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>

#include "gamelib/construction/AbstractConstructionPrototype.h"
#include "gamelib/construction/BaseConstructionFactory.h"

#include "gamelib/grid/TileNodeUtils.h"
#include "gamelib/portable/CollectionFeatureExtension.h"

// Builds the context at once but asks neither loader for its map; that waits for applyLanguage.
// The config is kept as a pointer, so it must outlive this object.
IdleGameplayExport::IdleGameplayExport(IFrontend& frontEnd, IGameDictionary& dictionary,
                                       std::unique_ptr<IBuiltinConstructionsLoader> constructionsLoader,
                                       std::unique_ptr<IBuiltinAchievementsLoader> achievementsLoader,
                                       int32_t logicFramePerSecond, const ChildGameConfig& config)
    : gameplayContext(std::make_unique<IdleGameplayContext>(frontEnd, dictionary, logicFramePerSecond)),
      gameDictionary(&dictionary),
      builtinConstructionsLoader(std::move(constructionsLoader)),
      builtinAchievementsLoader(std::move(achievementsLoader)),
      childGameConfig_(&config) {}

void IdleGameplayExport::onLogicFrame() {
    gameplayContext->onLogicFrame();
}

void IdleGameplayExport::applyLanguage(Language lang) {
    language = lang;
    gameplayContext->allLazyInit(lang, *childGameConfig_, builtinConstructionsLoader->getProviderMap(lang),
                                 builtinAchievementsLoader->getProviderMap(lang));
}

void IdleGameplayExport::applySystemSetting(const SystemSettingSaveData& systemSettingSave) {
    applyLanguage(systemSettingSave.language);
    log("applySystemSetting done");
}

// The chosen language wins over the running one: with EN running and CN chosen, CN is written.
// With neither set, the record keeps the language it came with.
void IdleGameplayExport::currentSituationToSystemSetting(SystemSettingSaveData& systemSettingSave) {
    if (languageForNextStart) {
        systemSettingSave.language = *languageForNextStart;
    } else if (language) {
        systemSettingSave.language = *language;
    }
}

namespace {

// Returns true only when the value had to move, which tells the caller to report a repair. Needs
// low <= high, since std::clamp is undefined otherwise.
template <class T>
bool clampInto(T& value, T low, T high) {
    const T clamped = std::clamp(value, low, high);
    if (clamped == value) return false;
    value = clamped;
    return true;
}

}  // namespace

void IdleGameplayExport::repairGameplaySaveData(GameplaySaveData& gameplaySaveData,
                                                std::vector<std::string>& repairs) {
    BaseConstructionFactory& factory = *gameplayContext->constructionFactory;
    // Good records are gathered in a separate map, so the one being iterated stays unchanged until
    // the loop is done.
    OrderedMap<std::string, ConstructionSaveData> usable;
    std::unordered_map<GridPosition, std::string> cellTakenBy;
    for (const auto& [key, saved] : gameplaySaveData.constructionSaveDataMap) {
        // One record the game cannot rebuild must not cost the player the rest of the island.
        const auto leaveOut = [&, &key = key](const std::string& why) {
            log("skipped saved construction " + key + ": " + why);
            repairs.push_back("construction " + key + ": " + why + ", left out");
        };
        // The tests run in a fixed order and the first failure ends them, so a record with several
        // faults gets one repair line.
        if (saved.prototypeId.empty()) {
            leaveOut("no kind");
            continue;
        }
        if (!factory.hasPrototype(saved.prototypeId)) {
            leaveOut("unknown kind " + saved.prototypeId);
            continue;
        }
        if (!saved.position) {
            leaveOut("without position");
            continue;
        }
        const GridPosition at = *saved.position;
        // Widening to 64 bits before std::abs keeps the lowest 32-bit value from overflowing. The
        // limit itself is allowed: 1000000 stays, -1000001 is left out.
        if (std::abs(static_cast<int64_t>(at.x)) > MAX_SAVED_COORDINATE ||
            std::abs(static_cast<int64_t>(at.y)) > MAX_SAVED_COORDINATE) {
            leaveOut("position " + at.toShowText() + " beyond the grid");
            continue;
        }
        if (const auto first = cellTakenBy.find(at); first != cellTakenBy.end()) {
            leaveOut("cell " + at.toShowText() + " already taken by " + first->second);
            continue;
        }
        // A cell is claimed only after all the tests above, so a record that was left out never
        // blocks a good one at the same position.
        cellTakenBy.emplace(at, key);
        ConstructionSaveData record = saved;
        const SavedValueRanges& ranges = factory.getPrototype(record.prototypeId).savedValueRanges;
        // The level goes first because the working level's upper bound reads the clamped value:
        // with maxLevel 5 and minWorkingLevel 1, a saved level 9 and working level 7 become 5 and
        // 5.
        bool changed = clampInto(record.level, 0, ranges.maxLevel);
        // std::max keeps the bounds in order when the level is below the minimum: level 0 with
        // minWorkingLevel 1 gives the range 1 to 1. The |= does not short-circuit, so each clamp
        // runs even after an earlier change.
        changed |= clampInto(record.workingLevel, ranges.minWorkingLevel,
                             std::max(ranges.minWorkingLevel, record.level));
        changed |= clampInto(record.proficiency, ranges.minProficiency, ranges.maxProficiency);
        if (changed) {
            log("saved construction " + key + " brought into its kind's range");
            repairs.push_back("construction " + key + ": level, working level or proficiency out of range");
        }
        usable.insertOrAssign(key, std::move(record));
    }
    gameplaySaveData.constructionSaveDataMap = std::move(usable);
}

void IdleGameplayExport::clearRunningGame() {
    stageId.reset();
    gameplayContext->constructionManager->clear();
    gameplayContext->storageManager->clear();
    gameplayContext->buffManager->buffAmounts.clear();
    gameplayContext->achievementManager->setUnlockedAchievementIds({});
}

void IdleGameplayExport::applyGameplaySaveData(const GameplaySaveData& gameplaySaveData) {
    clearRunningGame();
    stageId = gameplaySaveData.stageId;
    ConstructionManager& manager = *gameplayContext->constructionManager;
    // A saved game was checked at start-up; this keeps any other record to the same rules.
    GameplaySaveData usable;
    // The repair works on a copy, as the caller's save is const. The repair lines gathered here
    // are dropped; the log still has one for each record.
    usable.constructionSaveDataMap = gameplaySaveData.constructionSaveDataMap;
    std::vector<std::string> repairs;
    repairGameplaySaveData(usable, repairs);
    for (const auto& [key, record] : usable.constructionSaveDataMap) manager.loadInstance(record);
    // Set after the constructions are loaded, so the saved values stand whatever loading did to
    // these two fields.
    gameplayContext->storageManager->unlockedResourceTypes = gameplaySaveData.unlockedResourceTypes;
    gameplayContext->storageManager->ownResoueces = gameplaySaveData.ownResoueces;
    gameplayContext->achievementManager->setUnlockedAchievementIds(gameplaySaveData.unlockedAchievementIds);
}

void IdleGameplayExport::currentSituationToGameplaySaveData(GameplaySaveData& gameplaySaveData) {
    gameplaySaveData.stageId = stageId;
    const auto& running = gameplayContext->constructionManager->runningConstructionModelMap;
    OrderedMap<std::string, ConstructionSaveData> constructions;
    constructions.reserve(running.size());
    for (const auto& [id, construction] : running) {
        constructions.tryEmplace(id, construction->saveData);
    }
    // Replaces the whole map, so constructions that are gone since the record was last filled do
    // not linger in it.
    gameplaySaveData.constructionSaveDataMap = std::move(constructions);
    gameplaySaveData.unlockedResourceTypes = gameplayContext->storageManager->unlockedResourceTypes;
    gameplaySaveData.ownResoueces = gameplayContext->storageManager->ownResoueces;
    gameplaySaveData.unlockedAchievementIds = gameplayContext->achievementManager->unlockedAchievementIds;
}

// Nothing here is random: it takes the first construction in running order that has an expired
// neighbour link and returns the cell in that direction, so the answer stays the same until the
// constructions change. With no constructions it is (0, 0); if every link is alive it throws.
GridPosition IdleGameplayExport::getConnectedRandonPosition() const {
    const ConstructionManager& manager = *gameplayContext->constructionManager;
    if (manager.runningConstructionModelMap.empty()) return GridPosition(0, 0);
    for (const auto& [id, construction] : manager.runningConstructionModelMap) {
        for (const auto& [direction, neighbor] : construction->neighbors()) {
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

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamelib/achievement/IBuiltinAchievementsLoader.h"
#include "gamelib/construction/IBuiltinConstructionsLoader.h"
#include "gamelib/context/ChildGameConfig.h"
#include "gamelib/context/GameplayListeners.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/grid/GridPosition.h"
#include "gamelib/save/GameplaySaveData.h"
#include "gamelib/save/ISubGameplaySaveHandler.h"
#include "gamelib/save/ISubSystemSettingSaveHandler.h"
#include "gamelib/save/SystemSettingSaveData.h"

// What the game shell and the screens hold of the gameplay core: it creates the context and
// advances it by one step per logic frame. It is also the part of the save system that owns the
// gameplay state and the language.
class IdleGameplayExport : public ILogicFrameListener,
                           public ISubGameplaySaveHandler<GameplaySaveData>,
                           public ISubSystemSettingSaveHandler<SystemSettingSaveData> {
public:
    IdleGameplayExport(IFrontend& frontEnd, IGameDictionary& gameDictionary,
                       std::unique_ptr<IBuiltinConstructionsLoader> builtinConstructionsLoader,
                       std::unique_ptr<IBuiltinAchievementsLoader> builtinAchievementsLoader,
                       int32_t LOGIC_FRAME_PER_SECOND, const ChildGameConfig& childGameConfig);

    // Construction step, then storage step.
    void onLogicFrame() override;

    // Fixes the run's language and initialises the core with the loaders' maps for it; the
    // system-setting side of the save handler calls it once per run.
    void applyLanguage(Language language);

    // Fixes the language and initialises the core; until then no construction can be made.
    void applySystemSetting(const SystemSettingSaveData& systemSettingSave) override;
    void currentSituationToSystemSetting(SystemSettingSaveData& systemSettingSave) override;
    // Saved coordinates beyond this are no island's: they are left out on loading.
    static constexpr int64_t MAX_SAVED_COORDINATE = 1000000;

    // Clears the running game first (clearRunningGame), then rebuilds the saved constructions
    // (each with a new id) and takes over the store's amounts and the unlocked achievements.
    // Records are held to repairGameplaySaveData's rules first.
    void applyGameplaySaveData(const GameplaySaveData& gameplaySaveData) override;
    // Leaves nothing of the game that ran: no construction (running or queued), no amount, change
    // or unlocked kind in the store, no buff, no unlocked achievement, no stage. The language and
    // the listeners of the host stay; a screen's listeners leave the lists when the screen goes.
    void clearRunningGame();
    // Leaves out records without a kind, of an unknown kind, without a position or beyond
    // MAX_SAVED_COORDINATE, and every record after the first on one cell; clamps level, working
    // level and proficiency into the kind's ranges. One log line and one repair line each.
    void repairGameplaySaveData(GameplaySaveData& gameplaySaveData,
                                std::vector<std::string>& repairs) override;
    // The live state, constructions keyed by their current ids in running order.
    void currentSituationToGameplaySaveData(GameplaySaveData& gameplaySaveData) override;

    // A free cell touching the existing constructions, found deterministically.
    GridPosition getConnectedRandonPosition() const;

    const std::unique_ptr<IdleGameplayContext> gameplayContext;
    IGameDictionary* const gameDictionary;
    std::optional<Language> language;
    // A language the player chose for the next start. The run keeps its own language, but every
    // save from now on records the chosen one.
    std::optional<Language> languageForNextStart;
    std::optional<std::string> stageId;

protected:
    const ChildGameConfig& childGameConfig() const { return *childGameConfig_; }

private:
    void log(const std::string& message) const;

    std::unique_ptr<IBuiltinConstructionsLoader> builtinConstructionsLoader;
    std::unique_ptr<IBuiltinAchievementsLoader> builtinAchievementsLoader;
    const ChildGameConfig* childGameConfig_;
};

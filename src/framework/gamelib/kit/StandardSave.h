#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gamelib/context/Language.h"
#include "gamelib/grid/GridPosition.h"
#include "gamelib/portable/OrderedMap.h"
#include "gamelib/save/GameplaySaveData.h"
#include "gamelib/save/IRootSaveExtension.h"
#include "gamelib/save/PairChildrenSaveHandler.h"
#include "gamelib/save/SystemSettingSaveData.h"

// The whole save of a game on the kit: the game in progress and the system settings, either may be
// empty; the file is the framework's "save.json" (FileSaveTool), the game's own fields inside the
// gameplay part (GameFields.h).
struct StandardSave {
    class Extension;

    std::optional<GameplaySaveData> gameplaySave;
    std::optional<SystemSettingSaveData> systemSettingSaveData;
};

class StandardSave::Extension
    : public IRootSaveExtension<StandardSave, SystemSettingSaveData, GameplaySaveData> {
public:
    static const Extension INSTANCE;

    const std::optional<SystemSettingSaveData>& getSystemSave(const StandardSave& save) const override {
        return save.systemSettingSaveData;
    }
    const std::optional<GameplaySaveData>& getGameplaySave(const StandardSave& save) const override {
        return save.gameplaySave;
    }
    StandardSave newRootSave(std::optional<GameplaySaveData> gameplay,
                             std::optional<SystemSettingSaveData> system) const override {
        return StandardSave{std::move(gameplay), std::move(system)};
    }
    GameplaySaveData newGameplaySave() const override { return GameplaySaveData(); }
    SystemSettingSaveData newSystemSave() const override { return SystemSettingSaveData(); }
};

// How a new game starts: its stage id, its stock (each resource in it is unlocked) and its buildings,
// each a kind on a cell at level 1.
struct StarterGame {
    std::string stage;
    OrderedMap<std::string, int64_t> stock;
    std::vector<std::pair<std::string, GridPosition>> buildings;

    GameplaySaveData toSave() const;
};

// The save handler of a game on the kit: it needs only the starting games and the language a new
// player starts in.
class StandardSaveHandler
    : public PairChildrenSaveHandler<StandardSave, SystemSettingSaveData, GameplaySaveData> {
public:
    // At least one starter game (std::invalid_argument).
    StandardSaveHandler(IFrontend& frontend, ISaveTool<StandardSave>& saveTool, Language starterLanguage,
                        std::vector<StarterGame> starters);

    std::vector<StandardSave> genereateStarterRootSaveData() override;
    // Called after every save written (empty: nothing).
    std::function<void()> afterWrite;

protected:
    void onRootSaveWritten(StandardSave written) override {
        PairChildrenSaveHandler::onRootSaveWritten(std::move(written));
        if (afterWrite) afterWrite();
    }

private:
    Language starterLanguage;
    std::vector<StarterGame> starters;
};

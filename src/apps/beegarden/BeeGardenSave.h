/*
 * Defines the garden's root save and teaches the kit's generic save handler to work with it. The
 * handler knows the save only through the factory, which takes a record apart into its two
 * optional halves and joins halves into a new record. The starter records come from the handler's
 * override.
 */
#pragma once

#include <optional>
#include <vector>

#include "gamelib/save/GameplaySaveData.h"
#include "gamelib/save/IRootSaveExtension.h"
#include "gamelib/save/PairChildrenSaveHandler.h"
#include "gamelib/save/SystemSettingSaveData.h"

// The bee garden's whole save: the garden in progress and the system settings, either may be empty.
struct BeeGardenSave {
    // Only declared here: its base and its methods use BeeGardenSave, which is complete only after
    // the closing brace.
    class Factory;

    std::optional<GameplaySaveData> gameplaySave;
    std::optional<SystemSettingSaveData> systemSettingSaveData;
};

class BeeGardenSave::Factory
    : public IRootSaveExtension<BeeGardenSave, SystemSettingSaveData, GameplaySaveData> {
public:
    static const Factory INSTANCE;

    // Returns a reference into the save given, valid only as long as that save lives.
    const std::optional<SystemSettingSaveData>& getSystemSave(const BeeGardenSave& save) const override {
        return save.systemSettingSaveData;
    }
    const std::optional<GameplaySaveData>& getGameplaySave(const BeeGardenSave& save) const override {
        return save.gameplaySave;
    }
    BeeGardenSave newRootSave(std::optional<GameplaySaveData> gameplay,
                              std::optional<SystemSettingSaveData> system) const override {
        return BeeGardenSave{std::move(gameplay), std::move(system)};
    }
    // A blank record, not the starter garden.
    GameplaySaveData newGameplaySave() const override { return GameplaySaveData(); }
    SystemSettingSaveData newSystemSave() const override { return SystemSettingSaveData(Language::EN); }
};

// English to begin with, and one starter garden: a flower bed and 30 honey.
class BeeGardenSaveHandler
    : public PairChildrenSaveHandler<BeeGardenSave, SystemSettingSaveData, GameplaySaveData> {
public:
    BeeGardenSaveHandler(IFrontend& frontend, ISaveTool<BeeGardenSave>& saveTool)
        : PairChildrenSaveHandler(frontend, BeeGardenSave::Factory::INSTANCE, saveTool) {}

    std::vector<BeeGardenSave> genereateStarterRootSaveData() override;
};
